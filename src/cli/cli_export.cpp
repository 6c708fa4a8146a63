#include "cli/cli_export.h"

#include "engine/block_split.h"
#include "engine/formatting_run.h"
#include "export/export_format.h"
#include "export/file_naming.h"
#include "export/pages.h"

namespace auswerten {

namespace {

const ZeilenListe* AnsichtMitName(std::string_view name, const ZeilenListe& QuellMemo, const Ansichten& a) {
  if (name == "QuellMemo") return &QuellMemo;
  if (name == "ZielMemo") return &a.ZielMemo;
  if (name == "ModulObjektListMemo") return &a.ModulObjektListMemo;
  if (name == "ModuleMemo") return &a.ModuleMemo;
  if (name == "FilterListeMemo") return &a.FilterListeMemo;
  if (name == "AufrufMemo") return &a.AufrufMemo;
  if (name == "UmlauteMemo") return &a.UmlauteMemo;
  if (name == "VerweiseAusMemo") return &a.VerweiseAusMemo;
  return nullptr;
}

}  // namespace

const ZeilenListe& WieEditor(const ZeilenListe& liste) {
  static const ZeilenListe leer;
  return liste.Count() == 1 && liste.Get(0).empty() ? leer : liste;
}

CliAusgabe::CliAusgabe(std::string ordner, std::string HW_Panel)
    : ordner_(std::move(ordner)), HW_Panel_(std::move(HW_Panel)) {
  if (!ordner_.empty() && ordner_.back() != '/') ordner_ += '/';
}

bool CliAusgabe::Schreiben(const std::string& format, const std::string& name, const ZeilenListe& zeilen) {
  const Seite* seite = SeiteMitEditor(name);
  ExportQuelle quelle;
  quelle.zeilen = &WieEditor(zeilen);
  quelle.highlighter = seite && seite->highlighter ? &seite->highlighter() : nullptr;
  quelle.hintergrund = name == "ZielMemo" ? ZIELMEMO_HINTERGRUND : 0xFFFFFF;

  const ExportFormat art = ExportFormatAusName(format).value_or(ExportFormat::Text);
  const std::string datei = ExportDateiName(ordner_, HW_Panel_, name, Endung(art));
  bool ok = false;
  ExportNach(art, quelle, datei, ok);
  if (!ok) {
    fehler_ = "kann \"" + datei + "\" nicht schreiben";
    return false;
  }
  geschrieben_.push_back(datei);
  return true;
}

bool CliAusgabe::SeitenSchreiben(const std::string& format, const ZeilenListe& QuellMemo, const Ansichten& ansichten) {
  for (const Seite& seite : Seiten()) {
    if (seite.editor.empty()) continue;
    const ZeilenListe* zeilen = AnsichtMitName(seite.editor, QuellMemo, ansichten);
    if (zeilen && !Schreiben(format, std::string(seite.editor), *zeilen)) return false;
  }
  return true;
}

bool CliAusgabe::ArbeitslistenSchreiben(const Arbeitslisten& l) {
  const std::pair<const char*, const ZeilenListe*> listen[] = {
      {"TempMemo", &l.TempMemo},     {"Modul_Memo", &l.Modul_Memo}, {"Objekt_Memo", &l.Objekt_Memo},
      {"Makro_Memo", &l.Makro_Memo}, {"KopfMemo", &l.KopfMemo},     {"Ziel1", &l.Ziel1},
  };
  for (const auto& [name, zeilen] : listen)
    if (!Schreiben("txt", name, *zeilen)) return false;
  return true;
}

}  // namespace auswerten
