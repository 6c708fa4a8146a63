// Entries of the derived views: filtered view, calls list, call lines of the module/object list,
// references and the umlaut report.
#include <string>

#include "engine/formatting_run_internal.h"
#include "text/string_utils.h"

namespace auswerten {

namespace {

// NR of AusgabeFilterMemo that stands for "no number".
constexpr std::int32_t KEINE_NUMMER = -99;

std::string& UmlautZeile(std::string& eintrag, std::int32_t quelle, std::int32_t ziel, std::string_view zeile) {
  return Zusammensetzen(eintrag, " Q-Zeile:= ", Rechtsbuendig{quelle, 4}, "\t Z-Zeile:= ", Rechtsbuendig{ziel, 4}, "\t",
                        zeile);
}

}  // namespace

void FormatierLauf::AusgabeFilterMemo(std::string_view S_VORSPANN, std::int32_t NR, std::string_view ZUSATZ_1,
                                      std::string_view INFO, std::string_view ZUSATZ_2, std::string_view ERGAENZUNG) {
  // Built in a buffer kept from entry to entry: one entry for most lines of a listing.
  std::string& zeile = Zusammensetzen(eintrag_, S_VORSPANN);
  if (NR != KEINE_NUMMER) Anfuegen(zeile, NR);
  filter_.Append(Anfuegen(zeile, ZUSATZ_1, LinksTrimmen(INFO), ZUSATZ_2, ERGAENZUNG));
}

void FormatierLauf::QuellZeilenEintrag(std::string_view tail, std::string_view text) {
  AusgabeFilterMemo(" Q-Zeile: <", QuellZeile(), tail, text, "", "");
}

void FormatierLauf::FilterTypEintrag() {
  // The type joins the entry last written (the module's or object's line) in front of it.
  const std::string& vorsatz =
      Zusammensetzen(eintrag_, " Q-Zeile: <", QuellZeile(), ">\t", LinksTrimmen(ZEILENWERT), TAB);
  // An empty view has no last line to take: it counts as the empty text, nothing is deleted.
  if (filter_.Count() == 0)
    filter_.Append(vorsatz);
  else
    filter_.Voranstellen(filter_.Count() - 1, vorsatz);
  // The entry now starts with this line's number: the jump goes where the number says.
  filter_.HerkunftSetzen(filter_.Count() - 1, ZEILENNR);
}

void FormatierLauf::AufrufEintrag() {
  const auto& m = z_.AKT_MODUL_WERTBEREICH;
  const auto& o = z_.AKT_OBJEKT_WERTBEREICH;
  eintrag_.clear();
  if (!z_.ISTOPJEKTLISTE) Anfuegen(eintrag_, z_.MODULNR, ".\t", m.MODUL_NAME, TAB);
  aufrufe_.Append(Anfuegen(eintrag_, z_.OBJEKTNR, ".\t", o.OBJEKT_NAME, TAB, ZEILENWERT));
}

void FormatierLauf::AusfuehrungsAufrufEintrag() {
  aufrufe_.Append(Zusammensetzen(eintrag_, z_.MODULNR, ".\t", z_.AKT_MODUL_WERTBEREICH.MODUL_NAME, TAB, z_.OBJEKTNR,
                                 ".\t", z_.OBJEKTBEZEICHNUNG, TAB, ZEILENWERT));
}

void FormatierLauf::ModulObjektAufrufZeile() {
  NurAsciiAnhaengen(Zusammensetzen(eintrag_, "\t\t"), ZEILENWERT, false);
  modulObjektListe_.Append(eintrag_);
}

void FormatierLauf::VerweisEintrag() {
  auto& verweise = verweise_;
  verweise.Append(Zusammensetzen(eintrag_, verweise.Count() + 1, TAB, S, "\tObjekt\t",
                                 z_.AKT_OBJEKT_WERTBEREICH.OBJEKT_NAME, "\tModul\t",
                                 z_.AKT_MODUL_WERTBEREICH.MODUL_NAME));
}

void FormatierLauf::ModulUmlautPruefung() {
  if (!opt_.Umlaute_Filtern_Chk) return;
  auto& m = z_.AKT_MODUL_WERTBEREICH;
  m.UMLAUTGEF = UmlauteGefunden(S) > 0;
  if (m.UMLAUTGEF) umlaute_.Append(UmlautZeile(eintrag_, m.POS_QUELLE, m.POS_ZIEL, m.ZEILE));
}

void FormatierLauf::ObjektUmlautPruefung() {
  if (!opt_.Umlaute_Filtern_Chk) return;
  auto& o = z_.AKT_OBJEKT_WERTBEREICH;
  // Name and designation joined as one text, so an umlaut split across the two still counts.
  o.UMLAUTGEF =
      UmlauteGefunden(opt_.PruefenNameUndBezeichnungChk ? Zusammensetzen(puffer_, o.OBJEKT_NAME, o.OBJEKT_BEZEICHNUNG)
                                                        : o.OBJEKT_NAME) > 0;
  if (o.UMLAUTGEF) umlaute_.Append(UmlautZeile(eintrag_, o.POS_QUELLE, o.POS_ZIEL, o.ZEILE));
}

void FormatierLauf::SchnittstellenNachtrag() {
  auto& m = z_.AKT_MODUL_WERTBEREICH;
  m.CCU = BlankWeg(z_.SCHNITTSTELLENBEZEICHNUNG);
  auto& umlaute = umlaute_;
  if (umlaute.Count() == 0) return;
  umlaute.Anhaengen(umlaute.Count() - 1, Zusammensetzen(eintrag_, "\t <", m.CCU, ">"));
}

}  // namespace auswerten
