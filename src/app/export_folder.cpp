#include "app/export_folder.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include "build_info.h"

namespace auswerten::app {

namespace {

QString MitSchraegstrich(QString pfad) {
  if (!pfad.endsWith(QLatin1Char('/'))) pfad += QLatin1Char('/');
  return pfad;
}

bool OrdnerVorhandenOderAngelegt(const QString& pfad) {
  // A symbolic link to a folder counts as the folder.
  if (QFileInfo(pfad).isDir()) return true;
  return QDir().mkpath(pfad) && QFileInfo(pfad).isDir();
}

// Trying to create a file is the only reliable test (permission bits say nothing about ACLs or
// read-only mounts).
bool Beschreibbar(const QString& ordner) {
  QTemporaryFile probe(ordner + QStringLiteral(".schreibprobe-XXXXXX"));
  return probe.open();
}

bool Unterhalb(const QString& ordner, const QString& praefix) {
  // Compared without links, so that /bin -> usr/bin and similar aliases count as the install.
  const QString o = QFileInfo(ordner).canonicalFilePath();
  const QString p = QFileInfo(praefix).canonicalFilePath();
  // A prefix of "/" would make every folder an install.
  if (o.isEmpty() || p.isEmpty() || p == QLatin1String("/")) return false;
  return o == p || o.startsWith(MitSchraegstrich(p));
}

bool Fremd(const QString& ordner) {
  const QFileInfo info(ordner);
  return info.exists() && info.ownerId() != ::geteuid();
}

}  // namespace

QString InstallPraefix() { return QStringLiteral(AUSWERTEN_INSTALL_PRAEFIX); }

bool InstalliertesProgramm(const QString& PRGPFAD, const QString& praefix) {
  return Unterhalb(PRGPFAD, praefix) || Fremd(PRGPFAD);
}

QString ExportOrdnerBestimmen(const QString& PRGPFAD, const QString& dokumente, const QString& praefix) {
  const QString prg = MitSchraegstrich(PRGPFAD);
  const QString ersatz = MitSchraegstrich(dokumente) + QStringLiteral("Export/");
  if (InstalliertesProgramm(prg, praefix)) {
    QDir().mkpath(ersatz);
    return ersatz;
  }
  QString ordner = prg + QStringLiteral("Export/");
  if (!OrdnerVorhandenOderAngelegt(ordner)) ordner = prg;
  if (Beschreibbar(ordner)) return ordner;
  QDir().mkpath(ersatz);
  return ersatz;
}

QString ProgrammOrdner() { return MitSchraegstrich(QCoreApplication::applicationDirPath()); }

}  // namespace auswerten::app
