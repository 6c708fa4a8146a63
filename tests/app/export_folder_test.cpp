// The export folder of an installed program: never beside the program, always the documents'.
#include <unistd.h>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/export_folder.h"
#include "app_test_support.h"

namespace auswerten::app::test {
namespace {

TEST(ExportOrdnerInstalliert, NieNebenDemProgramm) {
  App();
  QTemporaryDir basis;
  const QString b = basis.path() + QStringLiteral("/");
  const QString dok = b + QStringLiteral("dokumente");
  const QString praefix = b + QStringLiteral("usr");
  QDir().mkpath(praefix + QStringLiteral("/bin"));
  QDir().mkpath(b + QStringLiteral("build"));
  // A link into the prefix is the install all the same.
  QFile::link(praefix + QStringLiteral("/bin"), b + QStringLiteral("bin"));
  // A program folder that belongs to someone else: as root, give one away; otherwise "/" is one.
  QString fremd = QStringLiteral("/");
  if (::geteuid() == 0) {
    fremd = b + QStringLiteral("fremd/");
    QDir().mkpath(fremd);
    ASSERT_EQ(::chown(QFile::encodeName(fremd).constData(), 65534, 65534), 0);
  }

  const struct {
    QString prg;
    bool installiert;
  } faelle[] = {
      {praefix + QStringLiteral("/bin/"), true},
      {b + QStringLiteral("bin/"), true},
      {fremd, true},
      // A build or portable folder of the user's own keeps the rule of the program folder.
      {b + QStringLiteral("build/"), false},
      {b + QStringLiteral("usrx/"), false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.prg.toStdString());
    QDir().mkpath(f.prg);
    EXPECT_EQ(InstalliertesProgramm(f.prg, praefix), f.installiert);
    const QString ordner = ExportOrdnerBestimmen(f.prg, dok, praefix);
    EXPECT_EQ(ordner, f.installiert ? dok + QStringLiteral("/Export/") : f.prg + QStringLiteral("Export/"));
    EXPECT_TRUE(QFileInfo(ordner).isDir());
    // Nothing is created beside an installed program.
    if (f.installiert) {
      EXPECT_FALSE(QFileInfo::exists(f.prg + QStringLiteral("Export")));
    }
  }
}

}  // namespace
}  // namespace auswerten::app::test
