// Statement lines and the label lines that are not module or object lines: indentation over
// WENN / SONST / ENDEWENN, fill character and separators.
#include <algorithm>
#include <string>

#include "engine/formatting_run_internal.h"
#include "text/string_utils.h"

namespace auswerten {

namespace {

// With this step no position of a prefix is a multiple of it: no separator is written.
constexpr std::int32_t OHNE_TRENNER = 999999999;

}  // namespace

// Puts the start of a remembered prefix in front of ZEILENWERT. A width of 0 or less leaves the
// line as it is, which happens for the "one step less" callers while POSZZ equals ZUSCHLAG.
void FormatierLauf::VorspannDavor(std::int32_t zz, std::string_view fuellzeichen, std::int32_t schritt) {
  if (zz <= 0) return;
  // Wider than the cap, every width gives the same prefix.
  zz = std::min(zz, VORSPANN_MAX_BREITE);
  // A step other than ZUSCHLAG has its own slot, so it does not push out the blank prefix used by
  // ordinary lines.
  auto& merker = vorspaenne_[schritt != ZUSCHLAG ? 2 : fuellzeichen == " " ? 0 : 1];
  if (merker.schritt != schritt || merker.fuellzeichen != fuellzeichen) {
    // Width 0 forces a rebuild below, since the remembered text belongs to another fill or step.
    merker.breite = 0;
    merker.schritt = schritt;
    merker.fuellzeichen = fuellzeichen;
  }
  if (merker.breite < zz) {
    // Built twice as wide as before, so growing nesting rebuilds it only now and then.
    merker.breite = std::max(zz, std::min(VORSPANN_MAX_BREITE, merker.breite * 2));
    merker.text = Vorspann(merker.breite, fuellzeichen, schritt, opt_.EinrueckenChk, opt_.FeldtrennerED);
  }
  // The cut is a length in the finished text, not zz itself, as the fill character may take
  // several bytes.
  const std::size_t laenge = VorspannLaenge(zz, fuellzeichen, schritt, opt_.EinrueckenChk, opt_.FeldtrennerED);
  Zusammensetzen(puffer_, std::string_view(merker.text).substr(0, laenge), ZEILENWERT);
  ZEILENWERT.swap(puffer_);
}

// Sorts a statement by assignment first, then by its first word, so a line containing an
// assignment never changes the nesting, whatever word it starts with. S is used for deciding,
// ZEILENWERT for output. Entries for the derived views are made before the prefix is put in front.
void FormatierLauf::AnweisungsZeile() {
  if (opt_.DefinitationenCheck && z_.IN_DEFINITATION) QuellZeilenEintrag(">\t\t", ZEILENWERT);

  if (const auto p = Finde(S, S_ZUWEISUNG); p != std::string::npos) {
    TEILS = ISTZUWEISUNG;
    // Two blanks go in at the position found in the working text, which may be one byte shorter
    // than the output text (a blank before a colon was dropped there).
    if (p > 0 && S[p - 1] != BLANK) ZEILENWERT.insert(std::min(p, ZEILENWERT.size()), "  ");
    VorspannDavor(POSZZ, " ");
    ziel_.Append(ZEILENWERT);
    return;
  }

  // The word ends before the first blank, or else just after the first "(": "STARTUHR(5)" gives
  // "STARTUHR(" and "STARTUHR (5)" gives "STARTUHR". That is why both forms are compared below.
  if (const auto p = S.find(BLANK); p != std::string::npos)
    TEILS = std::string_view(S).substr(0, p);
  else if (const auto q = S.find('('); q != std::string::npos)
    TEILS = std::string_view(S).substr(0, q + 1);
  else
    TEILS = S;

  auto& ziel = ziel_;
  const std::string_view t = TEILS;  // compared by its length first
  const auto statementEintrag = [this](bool haken) {
    if (haken) QuellZeilenEintrag(">\t\t", ZEILENWERT);
  };

  if (t == "MAKRO") {
    VorspannDavor(POSZZ, " ");
    ziel.Append(ZEILENWERT);
  } else if (t == "STARTUHR(" || t == "STARTUHR") {
    statementEintrag(opt_.StartUhrChk);
    VorspannDavor(POSZZ, " ");
    ziel.Append(ZEILENWERT);
  } else if (t == "SCHREIBEDATEI(" || t == "SCHREIBEDATEI") {
    statementEintrag(opt_.SchreibDateiChk);
    VorspannDavor(POSZZ, " ");
    ziel.Append(ZEILENWERT);
  } else if (t == "AUFRUFEN" || t == "STARTE") {
    // Called before the blanks become tabs and the prefix is added, so it gets the plain text;
    // Count() is then the index the line will have.
    ans_.pruefung.Aufruf(ZEILENNR, ziel.Count(), ZEILENWERT);  // the line it is about to get
    if (opt_.StarteChk) {
      ErsetzeCharDirekt(ZEILENWERT, BLANK, TAB);
      statementEintrag(true);
      AufrufEintrag();
    }
    VorspannDavor(POSZZ, " ");
    ziel.Append(ZEILENWERT);
    if (opt_.StarteChk) ModulObjektAufrufZeile();
  } else if (t == "WARTE") {
    statementEintrag(opt_.WarteChk);
    VorspannDavor(POSZZ, " ");
    ziel.Append(ZEILENWERT);
  } else if (t == "ENDEWENN") {
    statementEintrag(opt_.WennEndewenn);
    // The step back comes before the prefix, so the line stands under its WENN. With ZUSCHLAG 3, a
    // WENN at 3 raises POSZZ to 6 and ENDEWENN returns it to 3; a surplus ENDEWENN would give 0
    // and is held at 3.
    POSZZ = SattMinus(POSZZ, ZUSCHLAG);
    if (POSZZ < ZUSCHLAG) POSZZ = ZUSCHLAG;
    VorspannDavor(POSZZ, ERSATZZZ);
    ziel.Append(ZEILENWERT);
    ans_.pruefung.Endewenn(ZEILENNR, ziel.Count() - 1);
  } else if (t == "WENN") {
    statementEintrag(opt_.WennEndewenn);
    VorspannDavor(POSZZ, ERSATZZZ);
    ziel.Append(ZEILENWERT);
    ans_.pruefung.Wenn(ZEILENNR, ziel.Count() - 1);
    // Raised only after the WENN line is written, so the deeper indentation starts with the next
    // line.
    POSZZ = SattPlus(POSZZ, ZUSCHLAG);
  } else if (t == "SONST") {
    statementEintrag(opt_.WennEndewenn);
    // One step left for this line only; POSZZ stays, so the following lines keep the depth of the
    // WENN branch.
    VorspannDavor(SattMinus(POSZZ, ZUSCHLAG), ERSATZZZ);
    ziel.Append(ZEILENWERT);
    ans_.pruefung.Sonst(ZEILENNR, ziel.Count() - 1);
  } else {
    VorspannDavor(POSZZ, ERSATZZZ);
    ziel.Append(ZEILENWERT);
  }
}

// Ends an open macro or definition part, so later lines are no longer treated as belonging to it.
// The line stands one step left of the statements.
void FormatierLauf::DarstellungsZeile() {
  z_.IM_MAKRO = false;
  z_.IN_DEFINITATION = false;
  if (opt_.DarstellunginAnsicht) QuellZeilenEintrag(">\t", ZEILENWERT);
  VorspannDavor(SattMinus(POSZZ, ZUSCHLAG), " ");
  ziel_.Append(ZEILENWERT);
}

void FormatierLauf::VerbundenZeile() {
  z_.IN_DEFINITATION = false;
  z_.IM_MAKRO = false;
  if (opt_.VerbundenmitAnschluss) QuellZeilenEintrag(">\t", ZEILENWERT);
  VorspannDavor(SattMinus(POSZZ, ZUSCHLAG), " ");
  ziel_.Append(ZEILENWERT);
}

void FormatierLauf::AusfuehrungBeiZeile() {
  VorspannDavor(SattMinus(POSZZ, ZUSCHLAG), " ");
  // Inside a macro the target gets "// " in front of the prefix; ZEILENWERT itself stays without
  // it for the entry below.
  ziel_.Append(z_.IM_MAKRO ? Zusammensetzen(eintrag_, "// ", ZEILENWERT) : ZEILENWERT);
  if (opt_.Ausfuehrenbei) {
    QuellZeilenEintrag(">\t", ZEILENWERT);
    if (z_.IM_MAKRO) AusfuehrungsAufrufEintrag();
  }
}

void FormatierLauf::AusfuehrungZeile() {
  if (opt_.Ausfuehrenbei) QuellZeilenEintrag(">\t", ZEILENWERT);
  VorspannDavor(SattMinus(POSZZ, ZUSCHLAG), " ");
  ziel_.Append(z_.IM_MAKRO ? Zusammensetzen(eintrag_, "// ", ZEILENWERT) : ZEILENWERT);
  if (opt_.Ausfuehrenbei && z_.IM_MAKRO) AusfuehrungsAufrufEintrag();
}

void FormatierLauf::DefinitionenZeile() {
  z_.IM_MAKRO = false;
  // While this is set and DefinitationenCheck is on, statements and other label lines also get an
  // entry, until a handler that clears it runs.
  z_.IN_DEFINITATION = true;
  if (opt_.DefinitationenCheck) QuellZeilenEintrag(">\t", ZEILENWERT);
  VorspannDavor(SattMinus(POSZZ, ZUSCHLAG), " ");
  ziel_.Append(ZEILENWERT);
}

void FormatierLauf::NotizOderRaumZeile(std::string_view kommentar) {
  z_.IM_MAKRO = false;
  z_.IN_DEFINITATION = false;
  // The blank line and the heading are left out while IMMODUL is set, that is, between a module
  // line and the next object line.
  if (!IMMODUL) {
    ziel_.Append({});
    if (opt_.KommentarCheck) ziel_.Append(kommentar);
  }
  ziel_.Append(ZEILENWERT);
}

void FormatierLauf::ProjektZeile() {
  z_.IM_MAKRO = false;
  z_.IN_DEFINITATION = false;
  // The prefix is one step wide regardless of the current nesting and has no separators.
  VorspannDavor(ZUSCHLAG, " ", OHNE_TRENNER);
  ziel_.Append(ZEILENWERT);
}

void FormatierLauf::MakroZeile() {
  ziel_.Append({});
  z_.IN_DEFINITATION = false;
  if (opt_.KommentarCheck) ziel_.Append("// --------Makro--------");
  ziel_.Append(ZEILENWERT);
  // Count() - 1 is taken after the append, so it is the macro line itself and not the blank line
  // or heading before it.
  ans_.pruefung.Makro(ZEILENNR, ziel_.Count() - 1, ZEILENWERT);
  z_.IM_MAKRO = true;
}

// Leaves the macro and definition flags alone. The entry is made after the prefix, so it takes the
// indented text, trimmed on the left.
void FormatierLauf::AndereLabelZeile() {
  VorspannDavor(POSZZ, ERSATZZZ);
  ziel_.Append(ZEILENWERT);
  if (opt_.DefinitationenCheck && z_.IN_DEFINITATION) QuellZeilenEintrag(">\t\t", ZEILENWERT);
}

}  // namespace auswerten
