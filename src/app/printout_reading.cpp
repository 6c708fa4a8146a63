// Reading a printout into the window, shared by "&öffnen" and "vergleichen mit ...".
#include <QFile>
#include <QProgressBar>
#include <algorithm>
#include <new>
#include <optional>
#include <string>

#include "app/desktop.h"
#include "app/main_window.h"
#include "app/run_lock.h"
#include "files/messages.h"
#include "input/input_file.h"

namespace auswerten::app {

namespace {

// From this size on a printout read goes into its editors with turns for the window.
constexpr std::size_t LANGER_TEXT = std::size_t{1} << 20;

}  // namespace

bool TForm1::AusdruckEinlesen(
    const QString& pfad, const LeseMeldungen& meldungen,
    const std::function<void(ZeilenListe& zeilen, std::optional<Laufrahmen>& rahmen)>& uebernehmen) {
  std::string datei;
  Ergebnis gelesen;
  // While the helper reads a PDF the window repaints the progress and stays usable, locked like
  // during a run. Called after every page and, while a page takes long, in between, so closing the
  // window stops the reading at any moment; the page count comes with the first page.
  std::optional<Laufrahmen> rahmen;
  const auto seiteGelesen = [&](std::int32_t seite, std::int32_t seiten) {
    if (!rahmen) rahmen.emplace(*this);
    if (FortSchritt_->maximum() != std::max(1, seiten)) FortSchritt_->setRange(0, std::max(1, seiten));
    return FortschrittMelden(seite, seiten);
  };
  bool speicherFehlt = false;
  try {
    ZeilenListe zeilen;
    datei = QFile::encodeName(pfad).toStdString();
    gelesen = EingabeDateiLesen(datei, zeilen, seiteGelesen);
    if (gelesen && !(rahmen && abbrechen_)) {
      // A long text goes into its editors with turns of the event loop, as a PDF's pages had them.
      if (zeilen.Daten().size() > LANGER_TEXT && !rahmen) rahmen.emplace(*this);
      uebernehmen(zeilen, rahmen);
    }
  } catch (const std::bad_alloc&) {
    // A file too large for the memory: the window stays as it was and usable.
    speicherFehlt = true;
  }
  if (rahmen && rahmen->Aufheben()) return false;
  if (speicherFehlt) {
    ZeigeMeldung(this, meldungen.titel, QString::fromStdString(SpeicherFehlt(meldungen.schritt, pfad.toStdString())));
    return false;
  }
  if (!gelesen) {
    ZeigeMeldung(this, meldungen.titel, meldungen.kannNicht.arg(pfad, QString::fromStdString(gelesen.MitPfad(datei))));
    return false;
  }
  return true;
}

}  // namespace auswerten::app
