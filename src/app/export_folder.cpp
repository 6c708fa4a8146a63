/*
 * Chooses the folder for exports: a subfolder beside the program when it runs from its own build
 * folder, otherwise one under the documents. Both candidates are built first, each ending in a
 * slash, so the pieces join directly. The installed case is settled before anything is created or
 * probed beside the program.
 */
#include "app/export_folder.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include "build_info.h"
#include "model/vocabulary.h"

namespace auswerten::app {

namespace {

QString MitSchraegstrich(QString pfad) {
  if (!pfad.endsWith(QLatin1Char('/'))) pfad += QLatin1Char('/');
  return pfad;
}

QString ExportUnterordner() {
  return MitSchraegstrich(QString::fromUtf8(KVORGABEPRGPFAD.data(), static_cast<qsizetype>(KVORGABEPRGPFAD.size())));
}

bool OrdnerVorhandenOderAngelegt(const QString& pfad) {
  // A symbolic link to a folder counts as the folder.
  if (QFileInfo(pfad).isDir()) return true;
  return QDir().mkpath(pfad) && QFileInfo(pfad).isDir();
}

// Trying to create a file is the only reliable test (permission bits say nothing about ACLs or
// read-only mounts).
bool Beschreibbar(const QString& ordner) {
  // Opening really creates the file, with the X's replaced by a unique ending; the probe deletes
  // it when it leaves scope.
  QTemporaryFile probe(ordner + QStringLiteral(".schreibprobe-XXXXXX"));
  return probe.open();
}

bool Fremd(const QString& ordner) {
  const QFileInfo info(ordner);
  // A missing folder has no owner to compare, so it does not count as someone else's.
  return info.exists() && info.ownerId() != ::geteuid();
}

}  // namespace

bool InstalliertesProgramm(const QString& PRGPFAD) {
  const bool imBauordner = QFileInfo(MitSchraegstrich(PRGPFAD) + QStringLiteral(AUSWERTEN_BAUORDNER_MARKE)).isFile();
  return !imBauordner || Fremd(PRGPFAD);
}

QString ExportOrdnerBestimmen(const QString& PRGPFAD, const QString& dokumente) {
  const QString prg = MitSchraegstrich(PRGPFAD);
  const QString ersatz = MitSchraegstrich(dokumente) + ExportUnterordner();
  if (InstalliertesProgramm(prg)) {
    QDir().mkpath(ersatz);
    return ersatz;
  }
  QString ordner = prg + ExportUnterordner();
  // An existing subfolder is kept even if read-only; the probe below then leads to the documents,
  // not to prg.
  if (!OrdnerVorhandenOderAngelegt(ordner)) ordner = prg;
  if (Beschreibbar(ordner)) return ordner;
  QDir().mkpath(ersatz);
  return ersatz;
}

QString ProgrammOrdner() { return MitSchraegstrich(QCoreApplication::applicationDirPath()); }

}  // namespace auswerten::app
