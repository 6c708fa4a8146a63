// Module, type, object and module address lines, and the capture of a module's interface.
#include <algorithm>
#include <string>

#include "engine/formatting_run_internal.h"
#include "engine/line_conversion.h"
#include "engine/string_utils.h"

namespace auswerten {

void FormatierLauf::ModulZeile() {
  z_.IM_MAKRO = false;
  z_.IN_DEFINITATION = false;
  z_.OBJEKTBEZEICHNUNG.clear();
  z_.INI_OBJEKT();
  z_.SCHNITTSTELLENBEZEICHNUNG.clear();

  auto& m = z_.AKT_MODUL_WERTBEREICH;
  m.ZEILE = WandelnModul(ZEILENWERT, BLANK, TAB, z_);
  z_.MODULNR = SattPlus(z_.MODULNR, 1);
  m.NR = z_.MODULNR;
  m.POS_QUELLE = QuellZeile();
  m.POS_ZIEL = ziel_.Count() + (opt_.KommentarCheck ? 3 : 2);
  if (!z_.ISTOPJEKTLISTE) z_.OBJEKTNR = 0;

  filter_.Append({});

  modulObjektListe_.Append({});
  if (opt_.KommentarCheck) {
    modulObjektListe_.Append("// [" + std::to_string(z_.MODULNR) + "] --------- Modul --------- 1   " + " Q-Zeile: <" +
                             std::to_string(QuellZeile()) + ">" + " Z-Zeile: {" + std::to_string(ziel_.Count() + 3) +
                             "}");
  }
  modulObjektListe_.Append(m.ZEILE);
  modulObjektListe_.Append({});  // later collects the module's type and address

  if (opt_.ModulObjektTypAusgabeChk)
    filter_.Append(std::string(LinksTrimmen(m.ZEILE)));
  else
    QuellZeilenEintrag(">\t", ZEILENWERT);

  ziel_.Append({});
  if (opt_.KommentarCheck) ziel_.Append("// [" + std::to_string(z_.MODULNR) + "]  -------- MODUL -------   ");

  ModulUmlautPruefung();

  ziel_.Append(m.ZEILE);
  ziel_.Append({});

  POSZZ = ZUSCHLAG;
  IMMODUL = true;
}

void FormatierLauf::TypZeile() {
  z_.IM_MAKRO = false;
  z_.IN_DEFINITATION = false;

  if (IMMODUL) {
    ZEILENWERT = ErsetzeChar(ZEILENWERT, BLANK, TAB);
    z_.AKT_MODUL_WERTBEREICH.TYP = ZEILENWERT;
  } else if (const auto p = Pos("TYP:", Grossschreiben(ZEILENWERT)); p > 0) {
    ZEILENWERT.insert(static_cast<std::size_t>(p - 1 + 4), 1, TAB);
  }

  // Before any module or object line the list is empty: the missing line counts as empty text.
  std::string anhang = "\t\t" + ZEILENWERT;
  if (modulObjektListe_.Count() == 0)
    modulObjektListe_.Append(std::move(anhang));
  else
    modulObjektListe_.Anhaengen(modulObjektListe_.Count() - 1, anhang);

  if (opt_.ModulObjektTypAusgabeChk) FilterTypEintrag();

  ziel_.Append(ZEILENWERT);
  POSZZ = ZUSCHLAG;
}

void FormatierLauf::ObjektZeile() {
  IMMODUL = false;
  z_.IM_MAKRO = false;
  z_.IN_DEFINITATION = false;

  auto& o = z_.AKT_OBJEKT_WERTBEREICH;
  z_.OBJEKTNR = SattPlus(z_.OBJEKTNR, 1);
  o.NR = z_.OBJEKTNR;
  o.ZEILE = WandelnObjektTyp(ZEILENWERT, BLANK, TAB, opt_.ModulObjektName_Lang_Chk, z_);

  if (z_.ISTOPJEKTLISTE && opt_.KommentarCheck) {
    modulObjektListe_.Append("// Objekt-Nr:= " + Rechtsbuendig(z_.OBJEKTNR, 3) + "\t Q-Zeile:= " +
                             Rechtsbuendig(QuellZeile(), 4) + "\t Z-Zeile:= " + Rechtsbuendig(ziel_.Count() + 2, 4));
  }
  modulObjektListe_.Append("Nr:= " + Rechtsbuendig(z_.OBJEKTNR, 3) + "\t" + o.ZEILE);

  filter_.Append({});
  if (opt_.ModulObjektTypAusgabeChk)
    filter_.Append(std::to_string(z_.OBJEKTNR) + ".\t" + std::string(LinksTrimmen(o.ZEILE)));
  else
    QuellZeilenEintrag(">\t", o.ZEILE);

  auto& ziel = ziel_;
  if (z_.ISTOPJEKTLISTE) {
    ziel.Append({});
    if (opt_.KommentarCheck) filter_.Append(" //   " + std::to_string(z_.OBJEKTNR) + ".  ----- Objekt ----");
    filter_.Append(std::string(LinksTrimmen(o.ZEILE)));
    ziel.Append(o.ZEILE);
    o.POS_ZIEL = ziel.Count();
  } else {
    // Each text goes two above the end, the count taken afresh: in a short target this reverses
    // their order, and POS_ZIEL follows the order that results.
    const auto einfuegen = [&ziel](std::string text) { ziel.Insert(std::max(0, ziel.Count() - 2), std::move(text)); };
    einfuegen({});
    if (opt_.KommentarCheck)
      einfuegen("//   [" + std::to_string(z_.MODULNR) + "/" + std::to_string(z_.OBJEKTNR) + "]  -----  Objekt ----");
    einfuegen("OBJEKT: " + o.OBJEKT_NAME + " " + o.OBJEKT_BEZEICHNUNG);
    o.POS_ZIEL = ziel.Count() - 2;
  }

  o.POS_QUELLE = QuellZeile();
  ObjektUmlautPruefung();

  POSZZ = ZUSCHLAG;
  IMMODUL = false;
}

void FormatierLauf::ModulAdressZeile() {
  z_.IN_DEFINITATION = false;
  ZEILENWERT = ErsetzeChar(ZEILENWERT, BLANK, TAB);
  z_.MODULADRESSBEZEICHNUNG = RestWeg(VorspannWeg(ZEILENWERT, TAB), ':');

  const auto& m = z_.AKT_MODUL_WERTBEREICH;
  const std::int32_t n = modulObjektListe_.Count();
  modulObjektListe_.Voranstellen(n - 2, "Nr :=  " + std::to_string(m.NR) + "\t" + z_.SCHNITTSTELLENBEZEICHNUNG + "\t");
  modulObjektListe_.Anhaengen(n - 1, "\t" + ZEILENWERT);

  std::string zeile = std::to_string(module_.Count() + 1);
  zeile += '\t';
  zeile += z_.SCHNITTSTELLENBEZEICHNUNG;
  zeile += '\t';
  zeile += m.ZEILE;
  zeile += '\t';
  zeile += z_.TYPBEZEICHNUNG;
  zeile += '\t';
  zeile += z_.MODULADRESSBEZEICHNUNG;
  zeile += "\tQ_Zeile: [" + std::to_string(m.POS_QUELLE) + "]";
  zeile += "\tZ_Zeile: [" + std::to_string(m.POS_ZIEL) + "]";
  zeile += "\tZ_Module_Objekte: [" + std::to_string(modulObjektListe_.Count() - 1) + "]";
  module_.Append(std::move(zeile));
  // The entry stands for the module, as its Q_Zeile says.
  module_.HerkunftSetzen(module_.Count() - 1, m.POS_QUELLE > 0 ? m.POS_QUELLE - 1 : KEINE_ZEILE);
}

void FormatierLauf::SchnittstelleErfassen() {
  // The text after the word wherever it stands: cutting a fixed 13 bytes off the line start would
  // give garbage (and could split a UTF-8 character) when the word is not at the start.
  const auto p = S.find("SCHNITTSTELLE");
  z_.SCHNITTSTELLENBEZEICHNUNG = S.substr(p + 13);
  if (z_.AKT_MODUL_WERTBEREICH.UMLAUTGEF) SchnittstellenNachtrag();
}

}  // namespace auswerten
