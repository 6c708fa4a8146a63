// The export folder of an installed program: never beside the program, always the documents'.
#include <unistd.h>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/export_folder.h"
#include "app_test_support.h"
#include "build_info.h"

namespace auswerten::app::test {
namespace {

void BauordnerMarkieren(const QString& ordner) {
  QDir().mkpath(ordner);
  ASSERT_TRUE(DateiSchreiben(ordner + QStringLiteral(AUSWERTEN_BAUORDNER_MARKE), ""));
}

TEST(ExportOrdnerInstalliert, NieNebenDemProgramm) {
  App();
  QTemporaryDir basis;
  const QString b = basis.path() + QStringLiteral("/");
  const QString dok = b + QStringLiteral("dokumente");
  BauordnerMarkieren(b + QStringLiteral("build/"));
  // A link to the build folder is the build folder.
  QFile::link(b + QStringLiteral("build"), b + QStringLiteral("verknuepft"));
  // A marker that is a folder marks nothing.
  QDir().mkpath(b + QStringLiteral("ordnermarke/") + QStringLiteral(AUSWERTEN_BAUORDNER_MARKE));
  // A build folder that belongs to someone else: as root, give one away; otherwise "/" is one.
  QString fremd = QStringLiteral("/");
  if (::geteuid() == 0) {
    fremd = b + QStringLiteral("fremd/");
    BauordnerMarkieren(fremd);
    ASSERT_EQ(::chown(QFile::encodeName(fremd).constData(), 65534, 65534), 0);
  }

  const struct {
    QString prg;
    bool installiert;
  } faelle[] = {
      // Installs under any prefix, the user's own included, and a program copied elsewhere.
      {b + QStringLiteral("usr/bin/"), true},
      {b + QStringLiteral("home/.local/bin/"), true},
      {b + QStringLiteral("kopie/"), true},
      {b + QStringLiteral("ordnermarke/"), true},
      {fremd, true},
      // The build folder keeps the rule of the program folder.
      {b + QStringLiteral("build/"), false},
      {b + QStringLiteral("verknuepft/"), false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.prg.toStdString());
    QDir().mkpath(f.prg);
    EXPECT_EQ(InstalliertesProgramm(f.prg), f.installiert);
    const QString ordner = ExportOrdnerBestimmen(f.prg, dok);
    EXPECT_EQ(ordner, f.installiert ? dok + QStringLiteral("/Export/") : f.prg + QStringLiteral("Export/"));
    EXPECT_TRUE(QFileInfo(ordner).isDir());
    // Nothing is created beside an installed program.
    if (f.installiert) {
      EXPECT_FALSE(QFileInfo::exists(f.prg + QStringLiteral("Export")));
    }
  }
}

TEST(ExportOrdnerInstalliert, DerGebauteIstNichtInstalliert) {
  App();
  EXPECT_FALSE(InstalliertesProgramm(QFileInfo(QStringLiteral(AUSWERTEN_GUI)).path()));
}

}  // namespace
}  // namespace auswerten::app::test
