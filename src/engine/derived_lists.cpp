// Entries of the derived views: filtered view, calls list, call lines of the module/object list,
// references and the umlaut report.
#include <charconv>
#include <cstdio>
#include <string>

#include "engine/formatting_run_internal.h"
#include "engine/string_utils.h"

namespace auswerten {

namespace {

// NR of AusgabeFilterMemo that stands for "no number".
constexpr std::int32_t KEINE_NUMMER = -99;

std::string UmlautZeile(std::int32_t quelle, std::int32_t ziel, const std::string& zeile) {
  return " Q-Zeile:= " + Rechtsbuendig(quelle, 4) + "\t Z-Zeile:= " + Rechtsbuendig(ziel, 4) + "\t" + zeile;
}

}  // namespace

std::string Rechtsbuendig(std::int32_t zahl, int breite) {
  char puffer[32];
  std::snprintf(puffer, sizeof puffer, "%*d", breite, static_cast<int>(zahl));
  return puffer;
}

void FormatierLauf::AusgabeFilterMemo(std::string_view S_VORSPANN, std::int32_t NR, std::string_view ZUSATZ_1,
                                      std::string_view INFO, std::string_view ZUSATZ_2, std::string_view ERGAENZUNG) {
  // Built in a buffer kept from entry to entry: one entry for most lines of a listing.
  std::string& zeile = eintrag_;
  zeile.assign(S_VORSPANN);
  if (NR != KEINE_NUMMER) {
    char zahl[16];
    zeile.append(zahl, static_cast<std::size_t>(std::to_chars(zahl, zahl + sizeof zahl, NR).ptr - zahl));
  }
  zeile += ZUSATZ_1;
  zeile += LinksTrimmen(INFO);
  zeile += ZUSATZ_2;
  zeile += ERGAENZUNG;
  filter_.Append(zeile);
}

void FormatierLauf::QuellZeilenEintrag(std::string_view tail, std::string_view text) {
  AusgabeFilterMemo(" Q-Zeile: <", QuellZeile(), tail, text, "", "");
}

void FormatierLauf::FilterTypEintrag() {
  // The type joins the entry last written (the module's or object's line) in front of it.
  std::string vorsatz = " Q-Zeile: <" + std::to_string(QuellZeile()) + ">\t";
  vorsatz += LinksTrimmen(ZEILENWERT);
  vorsatz += '\t';
  // An empty view has no last line to take: it counts as the empty text, nothing is deleted.
  if (filter_.Count() == 0)
    filter_.Append(std::move(vorsatz));
  else
    filter_.Voranstellen(filter_.Count() - 1, vorsatz);
}

void FormatierLauf::AufrufEintrag() {
  const auto& m = z_.AKT_MODUL_WERTBEREICH;
  const auto& o = z_.AKT_OBJEKT_WERTBEREICH;
  std::string zeile;
  if (!z_.ISTOPJEKTLISTE) zeile = std::to_string(z_.MODULNR) + ".\t" + m.MODUL_NAME + "\t";
  zeile += std::to_string(z_.OBJEKTNR) + ".\t" + o.OBJEKT_NAME + "\t" + ZEILENWERT;
  ans_.AufrufMemo.Append(std::move(zeile));
}

void FormatierLauf::AusfuehrungsAufrufEintrag() {
  ans_.AufrufMemo.Append(std::to_string(z_.MODULNR) + ".\t" + z_.AKT_MODUL_WERTBEREICH.MODUL_NAME + "\t" +
                         std::to_string(z_.OBJEKTNR) + ".\t" + z_.OBJEKTBEZEICHNUNG + "\t" + ZEILENWERT);
}

void FormatierLauf::ModulObjektAufrufZeile() { modulObjektListe_.Append("\t\t" + NurAscii(ZEILENWERT, false)); }

void FormatierLauf::VerweisEintrag() {
  auto& verweise = ans_.VerweiseAusMemo;
  verweise.Append(std::to_string(verweise.Count() + 1) + "\t" + S + "\tObjekt\t" +
                  z_.AKT_OBJEKT_WERTBEREICH.OBJEKT_NAME + "\tModul\t" + z_.AKT_MODUL_WERTBEREICH.MODUL_NAME);
}

void FormatierLauf::ModulUmlautPruefung() {
  if (!opt_.Umlaute_Filtern_Chk) return;
  auto& m = z_.AKT_MODUL_WERTBEREICH;
  m.UMLAUTGEF = UmlauteGefunden(S) > 0;
  if (m.UMLAUTGEF) ans_.UmlauteMemo.Append(UmlautZeile(m.POS_QUELLE, m.POS_ZIEL, m.ZEILE));
}

void FormatierLauf::ObjektUmlautPruefung() {
  if (!opt_.Umlaute_Filtern_Chk) return;
  auto& o = z_.AKT_OBJEKT_WERTBEREICH;
  std::string text = o.OBJEKT_NAME;
  if (opt_.PruefenNameUndBezeichnungChk) text += o.OBJEKT_BEZEICHNUNG;
  o.UMLAUTGEF = UmlauteGefunden(text) > 0;
  if (o.UMLAUTGEF) ans_.UmlauteMemo.Append(UmlautZeile(o.POS_QUELLE, o.POS_ZIEL, o.ZEILE));
}

void FormatierLauf::SchnittstellenNachtrag() {
  auto& m = z_.AKT_MODUL_WERTBEREICH;
  m.CCU = BlankWeg(z_.SCHNITTSTELLENBEZEICHNUNG);
  auto& umlaute = ans_.UmlauteMemo;
  if (umlaute.Count() == 0) return;
  umlaute.Anhaengen(umlaute.Count() - 1, "\t <" + m.CCU + ">");
}

}  // namespace auswerten
