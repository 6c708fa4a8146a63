#include "cli/cli_export.h"

#include "engine/block_split.h"
#include "engine/formatting_run.h"
#include "engine/list_names.h"
#include "engine/messages.h"
#include "export/export_format.h"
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

}  // namespace

CliAusgabe::CliAusgabe(std::string ordner, std::string kennung, std::string eingabe)
    : ordner_(MitSchraegstrich(std::move(ordner))),
      kennung_(std::move(kennung)),
      eingabe_(std::move(eingabe)),
      satz_(ordner_) {}

void CliAusgabe::Melden(std::string meldung, bool unveraendert) {
  const std::string ordner = ordner_.empty() ? "." : ordner_.substr(0, ordner_.size() - 1);
  if (unveraendert) meldung += "; die Dateien in \"" + ordner + "\" sind unver\xC3\xA4ndert";
  fehler_ = std::move(meldung);
}

bool CliAusgabe::Schreiben(const std::string& format, const std::string& name, const ZeilenListe& zeilen) {
  const Seite* seite = SeiteMitEditor(name);
  ExportQuelle quelle;
  quelle.zeilen = &WieEditor(zeilen);
  quelle.highlighter = seite && seite->highlighter ? &seite->highlighter() : nullptr;
  quelle.hintergrund = name == "ZielMemo" ? ZIELMEMO_HINTERGRUND : 0xFFFFFF;

  const ExportFormat art = ExportFormatAusName(format).value_or(ExportFormat::Text);
  const std::string datei = ExportDateiName(ordner_, kennung_, name, Endung(art));
  std::string grund;
  const std::string zwischen = satz_.Zwischenordner(grund);
  if (zwischen.empty()) {
    Melden("kann \"" + datei + "\" nicht schreiben: " + grund, true);
    return false;
  }
  const std::string dateiName = datei.substr(ordner_.size());
  bool ok = false;
  ExportNach(art, quelle, zwischen + dateiName, ok, &grund);
  if (!ok) {
    Melden(grund == SPEICHER_FEHLT ? SpeicherFehlt("Export von", eingabe_) + " nach \"" + datei + "\""
                                   : "kann \"" + datei + "\" nicht schreiben: " + grund,
           true);
    return false;
  }
  satz_.Hinzufuegen(dateiName);
  dateien_.push_back(datei);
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

bool CliAusgabe::SeitenSchreiben(const std::string& format, const ZeilenListe& QuellMemo, const Ansichten& ansichten) {
  for (const Seite& seite : Seiten()) {
    if (seite.editor.empty()) continue;
    const ZeilenListe* zeilen = seite.editor == "QuellMemo" ? &QuellMemo : AnsichtMitName(seite.editor, ansichten);
    if (zeilen && !Schreiben(format, std::string(seite.editor), *zeilen)) return false;
  }
  return true;
}

bool CliAusgabe::ArbeitslistenSchreiben(const Arbeitslisten& l) {
  for (const auto& [name, liste] : ARBEITSLISTEN_NAMEN)
    if (!Schreiben("txt", std::string(name), l.*liste)) return false;
  return true;
}

}  // namespace auswerten
