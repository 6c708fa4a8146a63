#include "cli/cli_export.h"

#include <algorithm>
#include <cassert>

#include "engine/block_split.h"
#include "engine/formatting_run.h"
#include "engine/header_analysis.h"
#include "engine/list_names.h"
#include "export/export_file.h"
#include "export/file_naming.h"
#include "export/view_looks.h"
#include "files/messages.h"
#include "files/plain_file.h"

namespace auswerten {

namespace {

std::string MitSchraegstrich(std::string ordner) {
  if (!ordner.empty() && ordner.back() != '/') ordner += '/';
  return ordner;
}

// How often (in source lines) the run looks at the size of the views, and from how many bytes of
// them on it hands them to the files.
constexpr std::int32_t PRUEFEN_ALLE = 1024;
constexpr std::size_t NACHREICHEN_AB = std::size_t{4} << 20;
// The room each view gets: what waits for the files, in lines and bytes.
constexpr std::size_t FENSTER_ZEILEN = std::size_t{128} << 10;
constexpr std::size_t FENSTER_BYTES = NACHREICHEN_AB + (std::size_t{1} << 20);

// "kann "o/M_ZielMemo.TXT" nicht schreiben: <reason>", or ""o/M_ZielMemo.TXT" ist schreibgeschützt".
std::string DateiFehler(const std::string& datei, const Ergebnis& fehler) {
  if (fehler.Grund() == SCHREIBGESCHUETZT) return "\"" + datei + "\" " + fehler.Grund();
  return "kann \"" + datei + "\" nicht schreiben: " + fehler.Grund();
}

// A view's file in the hidden folder, which is its temporary place: written directly.
ExportDatei DateiImZwischenordner(ExportFormat art, const ExportQuelle& quelle, const std::string& pfad,
                                  const std::string& titel, const std::string& ablage) {
  return ExportDatei(art, quelle, std::make_unique<DirekteDatei>(pfad), titel, ablage);
}

// The kind of printout the run and the split will find in the source's title: HTML and RTF
// documents carry their final file name from their first line on.
std::string KennungDerQuelle(const ZeilenListe& QuellMemo) {
  std::int32_t ABZEILE = 0;
  LaufZustand zustand;
  return DruckartKennung(UebernehmeKopfDaten(QuellMemo, ABZEILE, zustand));
}

ExportQuelle QuelleVon(Ansicht ansicht) {
  ExportQuelle quelle;
  quelle.highlighter = &Aussehen(ansicht).highlighter();
  quelle.hintergrund = Aussehen(ansicht).hintergrund;
  return quelle;
}

}  // namespace

// One page's file in one format, written into the hidden folder under the page's name.
struct CliAusgabe::Datei {
  ExportFormat art;
  Ansicht ansicht;
  std::string zwischen;
  ExportDatei datei;
};

CliAusgabe::CliAusgabe(std::string ordner, std::vector<ExportFormat> formate, std::string eingabe)
    : FertigeZeilenSenke(PRUEFEN_ALLE, NACHREICHEN_AB),
      ordner_(MitSchraegstrich(std::move(ordner))),
      formate_(std::move(formate)),
      eingabe_(std::move(eingabe)),
      satz_(ordner_) {}

CliAusgabe::~CliAusgabe() = default;

std::string CliAusgabe::Ziel(ExportFormat art, const std::string& name) const {
  return ExportDateiName(ordner_, kennung_, name, Endung(art));
}

std::string CliAusgabe::ZwischenordnerFehler(const Ergebnis& fehler) const {
  return "kann in \"" + AusgabeOrdner() + "\" keinen Ordner f\xC3\xBCr die neuen Dateien anlegen: " + fehler.Grund();
}

std::string CliAusgabe::AusgabeOrdner() const { return ordner_.empty() ? "." : ordner_.substr(0, ordner_.size() - 1); }

void CliAusgabe::Melden(std::string meldung, bool unveraendert) {
  const std::string ordner = AusgabeOrdner();
  meldung += unveraendert ? "; die Dateien in \"" + ordner + "\" sind unver\xC3\xA4ndert"
                          : "; der n\xC3\xA4"
                            "chste Lauf in \"" +
                                ordner + "\" stellt die bisherigen Dateien wieder her";
  fehler_ = std::move(meldung);
}

void CliAusgabe::Fehlschlag(ExportFormat art, std::string_view name, const Ergebnis& fehler) {
  const std::string datei = Ziel(art, std::string(name));
  Melden(fehler.Grund() == SPEICHER_FEHLT ? SpeicherFehlt("Export von", eingabe_) + " nach \"" + datei + "\""
                                          : DateiFehler(datei, fehler),
         true);
}

bool CliAusgabe::Beginnen(const ZeilenListe& QuellMemo, Ansichten& ansichten) {
  // The change-over page is written at the end, and mostly short: room made for it now would be
  // memory touched by its first line for nothing.
  for (const AnsichtZeile& reihe : LaufAnsichten())
    if (reihe.ansicht != Ansicht::UmstellungMemo)
      ansichten[reihe.ansicht].zeilen.Reservieren(FENSTER_ZEILEN, FENSTER_BYTES);
  // Without the hidden folder the first file fails; the message names it once the names are known.
  zwischenordner_ = satz_.ZwischenordnerAnlegen();
  if (!zwischenordner_) return false;
  const std::string& zwischen = satz_.Zwischenordner();
  kennung_ = KennungDerQuelle(QuellMemo);
  for (const ExportFormat art : formate_)
    for (const Ansicht ansicht : SEITENREIHENFOLGE) {
      // The comparison has files of its own only where one is made (ListeSchreiben).
      if (VomVergleich(ansicht)) continue;
      const std::string name(Name(ansicht));
      const std::string datei = name + std::string(Endung(art));
      // An RTF body that waits for its colour table waits in the hidden folder too.
      seiten_.push_back(
          std::unique_ptr<Datei>(new Datei{art, ansicht, datei,
                                           DateiImZwischenordner(art, QuelleVon(ansicht), zwischen + datei,
                                                                 DateiNamensTeil(Ziel(art, name)), zwischen)}));
      // The source is complete before the run: it goes to its files at once.
      if (ansicht == Ansicht::QuellMemo) seiten_.back()->datei.Schreiben(WieEditor(QuellMemo).Daten());
    }
  for (const auto& d : seiten_)
    if (!d->datei.Ok()) return false;
  return true;
}

bool CliAusgabe::Annehmen(Ansicht ansicht, std::string_view zeilen) {
  if (!zwischenordner_) return false;
  bool ok = true;
  for (const auto& d : seiten_)
    if (d->ansicht == ansicht) {
      d->datei.Schreiben(zeilen);
      ok = ok && d->datei.Ok();
    }
  return ok;
}

bool CliAusgabe::SeitenBeenden(Ansichten& ansichten, const std::string& kennung) {
  assert(kennung_.empty() || kennung == kennung_);
  kennung_ = kennung;
  if (!zwischenordner_) {
    Melden(ZwischenordnerFehler(zwischenordner_), true);
    return false;
  }
  // A file that failed while the run went on is named first: the others are not needed then.
  for (const auto& d : seiten_)
    if (!d->datei.Ok()) {
      Fehlschlag(d->art, Name(d->ansicht), d->datei.Einsetzen());
      return false;
    }
  // Every file ended first, then each waited for: the disk writes them all meanwhile.
  for (const auto& d : seiten_) {
    if (VomLauf(d->ansicht)) d->datei.Schreiben(WieEditor(ansichten[d->ansicht].zeilen).Daten());
    d->datei.Beenden();
  }
  for (const auto& d : seiten_) {
    const std::string datei = Ziel(d->art, std::string(Name(d->ansicht)));
    if (const Ergebnis eingesetzt = d->datei.Einsetzen(); !eingesetzt) {
      Fehlschlag(d->art, Name(d->ansicht), eingesetzt);
      return false;
    }
    satz_.Hinzufuegen(d->zwischen, datei.substr(ordner_.size()));
    dateien_.push_back(datei);
  }
  seiten_.clear();
  return true;
}

bool CliAusgabe::ListenDatei(ExportFormat art, std::string_view name, const ExportQuelle& quelle,
                             const ZeilenListe& liste) {
  const std::string datei = Ziel(art, std::string(name));
  const std::string dateiName = datei.substr(ordner_.size());
  const std::string& zwischen = satz_.Zwischenordner();
  ExportDatei d = DateiImZwischenordner(art, quelle, zwischen + dateiName, DateiNamensTeil(datei), zwischen);
  d.Schreiben(WieEditor(liste).Daten());
  if (const Ergebnis geschrieben = d.Einsetzen(); !geschrieben) {
    Fehlschlag(art, name, geschrieben);
    return false;
  }
  satz_.Hinzufuegen(dateiName, dateiName);
  dateien_.push_back(datei);
  return true;
}

bool CliAusgabe::ZwischenordnerBereit() {
  if (const Ergebnis angelegt = satz_.ZwischenordnerAnlegen(); !angelegt) {
    Melden(ZwischenordnerFehler(angelegt), true);
    return false;
  }
  return true;
}

bool CliAusgabe::ArbeitslistenSchreiben(const Arbeitslisten& l) {
  if (!ZwischenordnerBereit()) return false;
  for (const auto& [name, liste] : ARBEITSLISTEN_NAMEN)
    if (!ListenDatei(ExportFormat::Text, name, {}, l.*liste)) return false;
  return true;
}

bool CliAusgabe::ListeSchreiben(std::string_view name, Ansicht aussehen, const ZeilenListe& liste,
                                const ZeilenListe& QuellMemo, const highlight::SynAnySyn* farben) {
  ExportQuelle quelle = QuelleVon(aussehen);
  if (farben) quelle.highlighter = farben;
  kennung_ = KennungDerQuelle(QuellMemo);
  if (!ZwischenordnerBereit()) return false;
  for (const ExportFormat art : formate_)
    if (!ListenDatei(art, name, quelle, liste)) return false;
  return true;
}

bool CliAusgabe::Uebernehmen() {
  std::string datei;
  bool unveraendert = true;
  if (const Ergebnis uebernommen = satz_.Uebernehmen(datei, unveraendert); !uebernommen) {
    Melden(DateiFehler(datei, uebernommen), unveraendert);
    return false;
  }
  geschrieben_ = dateien_;
  return true;
}

}  // namespace auswerten
