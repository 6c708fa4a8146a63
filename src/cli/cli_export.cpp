#include "cli/cli_export.h"

#include <cassert>

#include "engine/block_split.h"
#include "engine/formatting_run.h"
#include "engine/header_analysis.h"
#include "engine/list_names.h"
#include "engine/messages.h"
#include "export/file_naming.h"
#include "export/pages.h"

namespace auswerten {

const ZeilenListe& WieEditor(const ZeilenListe& liste) {
  static const ZeilenListe leer;
  return liste.Count() == 1 && liste.Get(0).empty() ? leer : liste;
}

namespace {

std::string MitSchraegstrich(std::string ordner) {
  if (!ordner.empty() && ordner.back() != '/') ordner += '/';
  return ordner;
}

// The run changes only the last two lines of a view (it puts text at their start or end, or a
// line in front of the last but one): those stay in memory until the run is over.
constexpr std::int32_t OFFEN_BLEIBEN = 2;

// How often (in source lines) the size of the views is looked at, and from how many bytes of them
// on they go to the files.
constexpr std::int32_t PRUEFEN_ALLE = 1024;
constexpr std::size_t NACHREICHEN_AB = std::size_t{4} << 20;
// The room each view gets: what waits for the files, in lines and bytes.
constexpr std::size_t FENSTER_ZEILEN = std::size_t{128} << 10;
constexpr std::size_t FENSTER_BYTES = NACHREICHEN_AB + (std::size_t{1} << 20);

// The kind of printout the run and the split will find in the source's title: HTML and RTF
// documents carry their final file name from their first line on.
std::string KennungDerQuelle(const ZeilenListe& QuellMemo) {
  std::int32_t ABZEILE = 0;
  LaufZustand zustand;
  return DruckartKennung(UebernehmeKopfDaten(QuellMemo, ABZEILE, zustand));
}

ExportQuelle QuelleVon(const Seite* seite, std::string_view name) {
  ExportQuelle quelle;
  quelle.highlighter = seite && seite->highlighter ? &seite->highlighter() : nullptr;
  quelle.hintergrund = name == "ZielMemo" ? ZIELMEMO_HINTERGRUND : 0xFFFFFF;
  return quelle;
}

}  // namespace

// One page's file in one format, written into the hidden folder under the page's name.
struct CliAusgabe::Datei {
  ExportFormat art;
  std::string name;  // the editor's name
  std::string zwischen;
  ExportDatei datei;
};

CliAusgabe::CliAusgabe(std::string ordner, std::vector<ExportFormat> formate, std::string eingabe)
    : ordner_(MitSchraegstrich(std::move(ordner))),
      formate_(std::move(formate)),
      eingabe_(std::move(eingabe)),
      satz_(ordner_) {}

CliAusgabe::~CliAusgabe() = default;

std::string CliAusgabe::Ziel(ExportFormat art, const std::string& name) const {
  return ExportDateiName(ordner_, kennung_, name, Endung(art));
}

void CliAusgabe::Melden(std::string meldung, bool unveraendert) {
  const std::string ordner = ordner_.empty() ? "." : ordner_.substr(0, ordner_.size() - 1);
  if (unveraendert) meldung += "; die Dateien in \"" + ordner + "\" sind unver\xC3\xA4ndert";
  fehler_ = std::move(meldung);
}

void CliAusgabe::Fehlschlag(ExportFormat art, const std::string& name, const std::string& grund) {
  const std::string datei = Ziel(art, name);
  Melden(grund == SPEICHER_FEHLT ? SpeicherFehlt("Export von", eingabe_) + " nach \"" + datei + "\""
                                 : "kann \"" + datei + "\" nicht schreiben: " + grund,
         true);
}

bool CliAusgabe::Beginnen(const ZeilenListe& QuellMemo, Ansichten& ansichten) {
  for (const auto& a : ANSICHT_NAMEN) (ansichten.*a.liste).Reservieren(FENSTER_ZEILEN, FENSTER_BYTES);
  // Without the hidden folder the first file fails; the message names it once the names are known.
  const std::string zwischen = satz_.Zwischenordner(ordnerFehler_);
  if (zwischen.empty()) return false;
  kennung_ = KennungDerQuelle(QuellMemo);
  for (const ExportFormat art : formate_)
    for (const Seite& seite : Seiten()) {
      if (seite.editor.empty()) continue;
      const std::string name(seite.editor);
      const std::string datei = name + std::string(Endung(art));
      // An RTF body that waits for its colour table waits in the hidden folder too.
      seiten_.push_back(std::unique_ptr<Datei>(new Datei{
          art, name, datei,
          ExportDatei(art, QuelleVon(&seite, name), zwischen + datei, DateiNamensTeil(Ziel(art, name)), zwischen)}));
      if (name == "QuellMemo") seiten_.back()->datei.Schreiben(WieEditor(QuellMemo).Daten());
    }
  for (const auto& d : seiten_)
    if (!d->datei.Ok()) return false;
  return true;
}

bool CliAusgabe::Zwischendurch(std::int32_t zeile, Ansichten& ansichten) {
  if (zeile % PRUEFEN_ALLE != 0) return true;
  std::size_t offen = 0;
  for (const auto& a : ANSICHT_NAMEN) offen += (ansichten.*a.liste).Daten().size();
  return offen < NACHREICHEN_AB || Nachreichen(ansichten);
}

bool CliAusgabe::Nachreichen(Ansichten& ansichten) {
  if (!ordnerFehler_.empty()) return false;
  bool ok = true;
  for (const auto& [name, liste, herkunft] : ANSICHT_NAMEN) {
    ZeilenListe& zeilen = ansichten.*liste;
    const std::int32_t bis = zeilen.Count() - OFFEN_BLEIBEN;
    if (bis <= zeilen.Abgegeben()) continue;
    const std::string_view fertig = zeilen.DatenBis(bis);
    for (const auto& d : seiten_)
      if (d->name == name) {
        d->datei.Schreiben(fertig);
        ok = ok && d->datei.Ok();
      }
    zeilen.AnfangAbgeben(bis);
  }
  return ok;
}

bool CliAusgabe::SeitenBeenden(Ansichten& ansichten, const std::string& kennung) {
  assert(kennung_.empty() || kennung == kennung_);
  kennung_ = kennung;
  if (!ordnerFehler_.empty()) {
    Fehlschlag(formate_.front(), "QuellMemo", ordnerFehler_);
    return false;
  }
  // A file that failed while the run went on is named first: the others are not needed then.
  for (const auto& d : seiten_)
    if (!d->datei.Ok()) {
      std::string grund;
      d->datei.Einsetzen(&grund);
      Fehlschlag(d->art, d->name, grund);
      return false;
    }
  // Every file ended first, then each waited for: the disk writes them all meanwhile.
  for (const auto& d : seiten_) {
    if (d->name != "QuellMemo") {
      const ZeilenListe* zeilen = AnsichtMitName(d->name, ansichten);
      if (zeilen) d->datei.Schreiben(WieEditor(*zeilen).Daten());
    }
    d->datei.Beenden();
  }
  for (const auto& d : seiten_) {
    std::string grund;
    const std::string datei = Ziel(d->art, d->name);
    if (!d->datei.Einsetzen(&grund)) {
      Fehlschlag(d->art, d->name, grund);
      return false;
    }
    satz_.Hinzufuegen(d->zwischen, datei.substr(ordner_.size()));
    dateien_.push_back(datei);
  }
  seiten_.clear();
  return true;
}

bool CliAusgabe::ArbeitslistenSchreiben(const Arbeitslisten& l) {
  std::string grund;
  const std::string zwischen = satz_.Zwischenordner(grund);
  for (const auto& [name, liste] : ARBEITSLISTEN_NAMEN) {
    const std::string datei = Ziel(ExportFormat::Text, std::string(name));
    const std::string dateiName = datei.substr(ordner_.size());
    bool ok = false;
    if (!zwischen.empty()) ExportNachText({&WieEditor(l.*liste)}, zwischen + dateiName, ok, &grund);
    if (!ok) {
      Fehlschlag(ExportFormat::Text, std::string(name), grund);
      return false;
    }
    satz_.Hinzufuegen(dateiName, dateiName);
    dateien_.push_back(datei);
  }
  return true;
}

bool CliAusgabe::Abschliessen() {
  std::string datei;
  std::string grund;
  bool unveraendert = true;
  if (!satz_.Uebernehmen(datei, grund, unveraendert)) {
    Melden("kann \"" + datei + "\" nicht schreiben: " + grund, unveraendert);
    return false;
  }
  geschrieben_ = dateien_;
  return true;
}

}  // namespace auswerten
