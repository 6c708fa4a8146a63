// Module, type, object and module address lines, and the capture of a module's interface.
#include <algorithm>
#include <string>

#include "engine/formatting_run_internal.h"
#include "engine/line_conversion.h"
#include "text/string_utils.h"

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
    modulObjektListe_.Append(Zusammensetzen(eintrag_, "// [", z_.MODULNR, "] --------- Modul --------- 1   ",
                                            " Q-Zeile: <", QuellZeile(), ">", " Z-Zeile: {", ziel_.Count() + 3, "}"));
  }
  modulObjektListe_.Append(m.ZEILE);
  modulObjektListe_.Append({});  // later collects the module's type and address

  if (opt_.ModulObjektTypAusgabeChk)
    filter_.Append(LinksTrimmen(m.ZEILE));
  else
    QuellZeilenEintrag(">\t", ZEILENWERT);

  ziel_.Append({});
  if (opt_.KommentarCheck) ziel_.Append(Zusammensetzen(eintrag_, "// [", z_.MODULNR, "]  -------- MODUL -------   "));

  ModulUmlautPruefung();

  ziel_.Append(m.ZEILE);
  ziel_.Append({});
  ans_.pruefung.Modul(ZEILENNR, m.POS_ZIEL - 1, m.MODUL_NAME);
  umstellung_.Modul(ZEILENNR, ZEILENWERT);

  POSZZ = ZUSCHLAG;
  IMMODUL = true;
}

void FormatierLauf::TypZeile() {
  z_.IM_MAKRO = false;
  z_.IN_DEFINITATION = false;

  if (IMMODUL) {
    ErsetzeCharDirekt(ZEILENWERT, BLANK, TAB);
    z_.AKT_MODUL_WERTBEREICH.TYP = ZEILENWERT;
  } else {
    puffer_ = ZEILENWERT;
    GrossschreibenDirekt(puffer_);
    if (const auto p = Pos("TYP:", puffer_); p > 0) ZEILENWERT.insert(static_cast<std::size_t>(p - 1 + 4), 1, TAB);
  }

  // Before any module or object line the list is empty: the missing line counts as empty text.
  Zusammensetzen(eintrag_, "\t\t", ZEILENWERT);
  if (modulObjektListe_.Count() == 0)
    modulObjektListe_.Append(eintrag_);
  else
    modulObjektListe_.Anhaengen(modulObjektListe_.Count() - 1, eintrag_);

  if (opt_.ModulObjektTypAusgabeChk) FilterTypEintrag();

  ziel_.Append(ZEILENWERT);
  ans_.pruefung.Typ(ZEILENNR, ziel_.Count() - 1);
  POSZZ = ZUSCHLAG;
}

void FormatierLauf::ObjektZeile() {
  ans_.pruefung.BlockEnde();
  IMMODUL = false;
  z_.IM_MAKRO = false;
  z_.IN_DEFINITATION = false;

  auto& o = z_.AKT_OBJEKT_WERTBEREICH;
  z_.OBJEKTNR = SattPlus(z_.OBJEKTNR, 1);
  o.NR = z_.OBJEKTNR;
  o.ZEILE = WandelnObjektTyp(ZEILENWERT, BLANK, TAB, opt_.ModulObjektName_Lang_Chk, z_);

  if (z_.ISTOPJEKTLISTE && opt_.KommentarCheck) {
    modulObjektListe_.Append(Zusammensetzen(eintrag_, "// Objekt-Nr:= ", Rechtsbuendig{z_.OBJEKTNR, 3},
                                            "\t Q-Zeile:= ", Rechtsbuendig{QuellZeile(), 4},
                                            "\t Z-Zeile:= ", Rechtsbuendig{ziel_.Count() + 2, 4}));
  }
  modulObjektListe_.Append(Zusammensetzen(eintrag_, "Nr:= ", Rechtsbuendig{z_.OBJEKTNR, 3}, "\t", o.ZEILE));

  filter_.Append({});
  if (opt_.ModulObjektTypAusgabeChk)
    filter_.Append(Zusammensetzen(eintrag_, z_.OBJEKTNR, ".\t", LinksTrimmen(o.ZEILE)));
  else
    QuellZeilenEintrag(">\t", o.ZEILE);

  auto& ziel = ziel_;
  if (z_.ISTOPJEKTLISTE) {
    ziel.Append({});
    if (opt_.KommentarCheck) filter_.Append(Zusammensetzen(eintrag_, " //   ", z_.OBJEKTNR, ".  ----- Objekt ----"));
    filter_.Append(LinksTrimmen(o.ZEILE));
    ziel.Append(o.ZEILE);
    o.POS_ZIEL = ziel.Count();
  } else {
    // Each text goes two above the end, the count taken afresh: in a short target this reverses
    // their order, and POS_ZIEL follows the order that results.
    const auto einfuegen = [this, &ziel](std::string_view text) {
      const std::int32_t pos = std::max(0, ziel.Count() - 2);
      ziel.Insert(pos, text);
      ans_.pruefung.ZielEingefuegt(pos);
    };
    einfuegen({});
    if (opt_.KommentarCheck)
      einfuegen(Zusammensetzen(eintrag_, "//   [", z_.MODULNR, "/", z_.OBJEKTNR, "]  -----  Objekt ----"));
    einfuegen(Zusammensetzen(eintrag_, "OBJEKT: ", o.OBJEKT_NAME, " ", o.OBJEKT_BEZEICHNUNG));
    o.POS_ZIEL = ziel.Count() - 2;
  }

  o.POS_QUELLE = QuellZeile();
  ObjektUmlautPruefung();
  ans_.pruefung.Objekt(ZEILENNR, o.POS_ZIEL - 1, o.OBJEKT_NAME);
  umstellung_.Objekt(ZEILENNR, ZEILENWERT);

  POSZZ = ZUSCHLAG;
  IMMODUL = false;
}

void FormatierLauf::ModulAdressZeile() {
  z_.IN_DEFINITATION = false;
  ErsetzeCharDirekt(ZEILENWERT, BLANK, TAB);
  z_.MODULADRESSBEZEICHNUNG = RestWeg(VorspannWeg(ZEILENWERT, TAB), ':');

  const auto& m = z_.AKT_MODUL_WERTBEREICH;
  const std::int32_t n = modulObjektListe_.Count();
  modulObjektListe_.Voranstellen(n - 2,
                                 Zusammensetzen(eintrag_, "Nr :=  ", m.NR, "\t", z_.SCHNITTSTELLENBEZEICHNUNG, "\t"));
  modulObjektListe_.Anhaengen(n - 1, Zusammensetzen(eintrag_, "\t", ZEILENWERT));

  module_.Append(Zusammensetzen(eintrag_, module_.Count() + 1, TAB, z_.SCHNITTSTELLENBEZEICHNUNG, TAB, m.ZEILE, TAB,
                                z_.TYPBEZEICHNUNG, TAB, z_.MODULADRESSBEZEICHNUNG, "\tQ_Zeile: [", m.POS_QUELLE, "]",
                                "\tZ_Zeile: [", m.POS_ZIEL, "]", "\tZ_Module_Objekte: [", modulObjektListe_.Count() - 1,
                                "]"));
  // The entry stands for the module, as its Q_Zeile says.
  module_.HerkunftSetzen(module_.Count() - 1, m.POS_QUELLE > 0 ? m.POS_QUELLE - 1 : KEINE_ZEILE);
}

void FormatierLauf::SchnittstelleErfassen() {
  // The text after the word wherever it stands: cutting the word's length off the line start would
  // give garbage (and could split a UTF-8 character) when the word is not at the start.
  const auto p = S.find(V_SCHNITTSTELLE);
  z_.SCHNITTSTELLENBEZEICHNUNG.assign(S, p + V_SCHNITTSTELLE.size());
  if (z_.AKT_MODUL_WERTBEREICH.UMLAUTGEF) SchnittstellenNachtrag();
}

}  // namespace auswerten
