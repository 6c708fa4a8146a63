// The Start command and the frame of the run: options, pre-processing of every source line,
// phrase rewriting, the label test and the dispatch to the handlers.
#include "engine/formatting_run.h"

#include <array>
#include <utility>
#include <vector>

#include "engine/formatting_run_internal.h"
#include "engine/header_analysis.h"
#include "engine/option_number.h"
#include "text/string_utils.h"
#include "text/utf8.h"

namespace auswerten {

namespace {

// What each line is searched for, with the byte the search runs along.
constexpr Suchtext S_NOTIZEN = MitAnker(K_NOTIZEN, ':');
constexpr Suchtext S_DARSTELLUNG_IN_ANSICHT = MitAnker(V_DARSTELLUNG_IN_ANSICHT, ':');
constexpr Suchtext S_VERBUNDEN = MitAnker(V_VERBUNDEN, 'V');
// 0xC3 is the first of the two bytes that encode Ü in UTF-8.
constexpr Suchtext S_AUSFUEHRUNG_BEI = MitAnker(V_AUSFUEHRUNG_BEI, '\xC3');

// "BLANK" is recognised in any case and with blanks around it. Any other field goes to
// ErstesZeichen untrimmed, so a leading blank counts as part of it.
std::string FuellZeichen(std::string_view feld) {
  if (feld.empty()) return " ";
  if (Grossschreiben(LinksTrimmen(RechtsTrimmen(feld))) == "BLANK") return " ";
  return ErstesZeichen(feld);
}

// The origin array of one view, or none when the run records nothing.
ZeilenHerkunft* Herkunft(Ansichten& a, std::size_t ansicht) {
  return a.herkunftAufzeichnen ? &a.inhalt[ansicht].herkunft : nullptr;
}

// Builds the array in place with one LaufSicht per view index. All share the pointer quelleJetzt,
// so one assignment in Ausfuehren gives every view the current source line.
template <std::size_t... I>
std::array<LaufSicht, sizeof...(I)> SichtenAnlegen(Ansichten& a, const std::int32_t* quelleJetzt,
                                                   std::index_sequence<I...>) {
  return {LaufSicht(a.inhalt[I].zeilen, Herkunft(a, I), quelleJetzt)...};
}

}  // namespace

bool UebernehmeBtnClick(const ZeilenListe& QuellMemo, const Optionen& optionen, Ansichten& ansichten,
                        LaufZustand& zustand, const Fortschritt& fortschritt, FertigeZeilenSenke* senke) {
  zustand.INI_DATEN();
  zustand.MODULNR = 0;
  zustand.OBJEKTNR = 0;
  return UebernehmeDatenNachZiel(QuellMemo, optionen, ansichten, zustand, fortschritt, senke);
}

bool UebernehmeDatenNachZiel(const ZeilenListe& QuellenEd, const Optionen& optionen, Ansichten& ansichten,
                             LaufZustand& zustand, const Fortschritt& fortschritt, FertigeZeilenSenke* senke) {
  FormatierLauf lauf(QuellenEd, optionen, ansichten, zustand, senke);
  return lauf.Ausfuehren(fortschritt);
}

FormatierLauf::FormatierLauf(const ZeilenListe& quelle, const Optionen& optionen, Ansichten& ansichten,
                             LaufZustand& zustand, FertigeZeilenSenke* senke)
    : quelle_(quelle),
      opt_(optionen),
      ans_(ansichten),
      z_(zustand),
      senke_(senke),
      sichten_(SichtenAnlegen(ansichten, &herkunftQuelle_, std::make_index_sequence<ANZAHL_LAUF_ANSICHTEN>{})) {}

bool FormatierLauf::Ausfuehren(const Fortschritt& fortschritt) {
  // A view kept over runs keeps its lines with no origin: their source is gone.
  for (const AnsichtZeile& zeile : LaufAnsichten()) {
    AnsichtInhalt& ansicht = ans_[zeile.ansicht];
    if (!zeile.bleibt) ansicht.zeilen.Clear();
    ansicht.herkunft.Leeren();
    if (zeile.bleibt && ans_.herkunftAufzeichnen)
      ansicht.herkunft.quelle.assign(static_cast<std::size_t>(ansicht.zeilen.Count()), KEINE_ZEILE);
  }
  ans_.pruefung.Beginnen();
  umstellung_.Beginnen(quelle_);

  IMMODUL = false;
  z_.IM_MAKRO = false;
  z_.IM_OBJEKT = false;
  z_.ISTOPJEKTLISTE = false;
  z_.VORZEILEWARLEER = false;
  z_.IN_DEFINITATION = false;

  POSZZ = OptionsZahl(opt_.VorgStartPosEd).value_or(10);
  ZUSCHLAG = OptionsZahl(opt_.VorgZuschlagZZ_ED).value_or(15);
  ERSATZZZ = FuellZeichen(opt_.VorgFuellZZ_ED);

  const std::int32_t anzahl = quelle_.Count();
  // The listing has about a line for each source line and at least as many bytes: room for that
  // at once spares the copies of growing it step by step.
  ans_[Ansicht::ZielMemo].zeilen.Reservieren(static_cast<std::size_t>(anzahl), quelle_.Daten().size());
  const std::int32_t maximum = anzahl - 1;

  std::int32_t ABZEILE = 0;
  ans_.druckart = UebernehmeKopfDaten(quelle_, ABZEILE, z_);

  bool vollstaendig = true;
  for (ZEILENNR = ABZEILE; ZEILENNR < anzahl; ++ZEILENNR) {
#ifdef AUSWERTEN_PRUEFUNGEN
    for (const AnsichtZeile& zeile : LaufAnsichten()) Sicht(zeile.ansicht).FestBis(FertigeZeilen(ans_, zeile.ansicht));
#endif
    const bool weiter = (!fortschritt || fortschritt(ZEILENNR, maximum)) && Nachreichen(ZEILENNR, maximum);
    herkunftQuelle_ = ZEILENNR;
    ZeileVerarbeiten();
    if (!weiter) {
      vollstaendig = ZEILENNR == maximum;
      break;
    }
  }
  // The change-over page's sections and uses are made beside the checks' end.
  umstellung_.Abschliessen();
  ans_.pruefung.AusdruckEnde(ans_.druckart == Druckart::KeineKennung);
  for (LaufSicht& sicht : sichten_) sicht.Einloesen();
  // The pages written at the end are a while in the making when they are long: the caller gets its
  // turns on the way, at the last line.
  const auto weiter = [&] { return (!fortschritt || fortschritt(maximum, maximum)) && Nachreichen(maximum, maximum); };
  // Its lines know their source lines only: written before the ZielMemo lines are looked up.
  AnsichtInhalt& umstellung = ans_[Ansicht::UmstellungMemo];
  const bool umstellungGanz =
      umstellung_.Zeilen(quelle_, umstellung.zeilen, ans_.herkunftAufzeichnen ? &umstellung.herkunft : nullptr, weiter);
  if (ans_.herkunftAufzeichnen) ZielZeilenZuordnen();
  // The findings know their ZielMemo lines themselves.
  AnsichtInhalt& pruefung = ans_[Ansicht::PruefungMemo];
  const bool seiteGanz =
      PruefungsZeilen(ans_.pruefung, pruefung.zeilen, ans_.herkunftAufzeichnen ? &pruefung.herkunft : nullptr, weiter);
  return vollstaendig && umstellungGanz && seiteGanz;
}

bool FormatierLauf::Nachreichen(std::int32_t zeile, std::int32_t letzte) {
  if (!senke_ || (zeile % senke_->Alle() != 0 && zeile != letzte)) return true;
  std::size_t gehalten = 0;
  for (const AnsichtZeile& reihe : LaufAnsichten()) gehalten += ans_[reihe.ansicht].zeilen.Daten().size();
  if (gehalten < senke_->Ab()) return true;
  // Every view is handed over even after a refusal: the sink decides what a refusal leaves.
  bool ok = true;
  for (const AnsichtZeile& reihe : LaufAnsichten()) {
    ZeilenListe& zeilen = ans_[reihe.ansicht].zeilen;
    const std::int32_t bis = FertigeZeilen(ans_, reihe.ansicht);
    if (bis <= zeilen.Abgegeben()) continue;
    ok = senke_->Annehmen(reihe.ansicht, zeilen.DatenBis(bis)) && ok;
    zeilen.AnfangAbgeben(bis);
  }
  return ok;
}

void FormatierLauf::ZielZeilenZuordnen() {
  std::vector<std::int32_t> zielVon(static_cast<std::size_t>(quelle_.Count()), KEINE_ZEILE);
  const auto& ziel = ans_[Ansicht::ZielMemo].herkunft.quelle;
  for (std::size_t i = 0; i < ziel.size(); ++i)
    if (ziel[i] >= 0 && ziel[i] < quelle_.Count())
      zielVon[static_cast<std::size_t>(ziel[i])] = static_cast<std::int32_t>(i);
  for (const AnsichtZeile& zeile : LaufAnsichten()) {
    if (zeile.ansicht == Ansicht::ZielMemo) continue;
    ZeilenHerkunft& h = ans_[zeile.ansicht].herkunft;
    h.ziel.resize(h.quelle.size());
    for (std::size_t i = 0; i < h.quelle.size(); ++i) {
      const std::int32_t q = h.quelle[i];
      // An entry without a source, or whose source line left nothing in ZielMemo, gets
      // KEINE_ZEILE.
      h.ziel[i] = q >= 0 && q < quelle_.Count() ? zielVon[static_cast<std::size_t>(q)] : KEINE_ZEILE;
    }
  }
}

void FormatierLauf::ZeileVerarbeiten() {
  // Keeps the label of the previous line from showing up on a line that has none.
  TEILS = {};
  // Cut and trimmed in place in the source, so the line is copied once.
  std::string_view zeile = quelle_.Get(ZEILENNR);
  // Drops everything up to and including the first FF, such as the rest of a page before it. A FF
  // at index 0 is not cut here.
  if (const auto ff = zeile.find(FF); ff != std::string_view::npos && ff > 0) zeile.remove_prefix(ff + 1);
  zeile = LinksTrimmen(RechtsTrimmen(zeile));

  if (zeile.empty()) {
    // A run of empty lines leaves one empty line in the listing. The flag is cleared further down,
    // once a line with content arrives.
    if (!z_.VORZEILEWARLEER) {
      ziel_.Append({});
      z_.VORZEILEWARLEER = true;
    }
    return;
  }
  S.assign(zeile);

  if (S[0] >= '0' && S[0] <= '9') {
    std::string nummer;
    UeberleseZeilnNr(S, nummer);
    // A line that held only its number writes nothing and leaves the empty-line flag as it was.
    if (S.empty()) return;
  }
  z_.VORZEILEWARLEER = false;

  // Stands before the phrase rewriting and the upper-casing, so the entry shows the text as the
  // source spells it.
  if (z_.IM_MAKRO && opt_.ZuweisungenChk && Finde(S, S_ZUWEISUNG) != std::string::npos) QuellZeilenEintrag(">\t\t", S);

  PhrasenUmschreiben();

  // From here S is the upper-case copy for comparing and ZEILENWERT keeps the spelling. Later
  // changes to S do not reach ZEILENWERT by themselves.
  ZEILENWERT = S;
  GrossschreibenDirekt(S);

  if (IMMODUL && S.find(V_SCHNITTSTELLE) != std::string::npos) SchnittstelleErfassen();

  // The label test below needs a blank after the colon, and trimming removed any at the end.
  // "NOTIZEN:" alone has its colon at 8 and no blank; with one appended at 9 it passes.
  if (Finde(S, S_NOTIZEN) != std::string::npos) S += BLANK;
  if (BeginntMit(S, K_MAKRO)) S += ERG1;
  if (BeginntMit(S, C_DEFINITIONEN)) {
    S += ERG1;
    ZEILENWERT += ':';
  }

  // Positions count from 1, and 0 means not found, hence the p1 - 2 for the index of the character
  // before the colon.
  std::int32_t p1 = PosZeichen(':', S);
  std::int32_t p2 = PosZeichen(BLANK, S);
  if (p1 > p2 && p1 > 0 && p1 > 1 && S[static_cast<std::size_t>(p1 - 2)] == BLANK) {
    // Closes a single blank before the colon: "TYP : X" has p1 = 5 and p2 = 4, and becomes "TYP:
    // X" with 4 and 5. "A B : C" still has a blank before its colon and stays a statement.
    S.erase(static_cast<std::size_t>(p1 - 2), 1);
    p1 = PosZeichen(':', S);
    p2 = PosZeichen(BLANK, S);
  }

  // A label is a first word ending in a colon and followed by a blank; the colon stays part of
  // TEILS. With no blank in the line p2 is 0 and the line is a statement.
  if (p1 > 0 && p1 < p2) {
    TEILS = std::string_view(S).substr(0, static_cast<std::size_t>(p1));
    LabelVerteilen();
  } else {
    AnweisungsZeile();
  }
}

void FormatierLauf::PhrasenUmschreiben() {
  if (opt_.DarstellunginAnsicht) PhraseErsetzen(S_DARSTELLUNG_IN_ANSICHT, C_DARSTELLUNG_IN_ANSICHT);

  // The phrase is replaced outside macros too; only the reference and the "//" depend on the
  // macro. VerweisEintrag writes S, so it has to come before Davor puts the "//" in front.
  if (PhraseErsetzen(S_VERBUNDEN, C_VERBUNDEN) && z_.IM_MAKRO) {
    VerweisEintrag();
    Davor("//");
  }

  if (PhraseErsetzen(S_AUSFUEHRUNG_BEI, z_.IM_MAKRO ? C_AUSFUEHRUNG_BEI_MAK : C_AUSFUEHRUNG_BEI_DEF) && z_.IM_MAKRO) {
    VerweisEintrag();
    Davor("//");
  }
}

bool FormatierLauf::PhraseErsetzen(const Suchtext& phrase, std::string_view label) {
  const auto p = Finde(S, phrase);
  if (p == std::string::npos) return false;
  LabelStattPhrase(p, phrase.text.size(), label);
  return true;
}

// The label goes to the start of the line, not to where the phrase stood: "abc PHRASE x" becomes
// the label, a TAB and "abc  x".
void FormatierLauf::LabelStattPhrase(std::size_t p, std::size_t laenge, std::string_view label) {
  // One copy of the line instead of closing the gap and then shifting it all for the label.
  Zusammensetzen(puffer_, label, TAB, std::string_view(S).substr(0, p), std::string_view(S).substr(p + laenge));
  // Swapping hands the old text's memory to puffer_ for the next line instead of releasing it.
  S.swap(puffer_);
}

void FormatierLauf::Davor(std::string_view label) {
  Zusammensetzen(puffer_, label, TAB, S);
  S.swap(puffer_);
}

void FormatierLauf::LabelVerteilen() {
  // As a view the label is compared by its length first: most labels differ from it there.
  const std::string_view t = TEILS;
  if (t == "DARSTELLUNG_IN_ANSICHT:") return DarstellungsZeile();
  if (t == "VERBUNDEN_MIT_ANSCHLUSS:") return VerbundenZeile();
  if (t == "AUSF\xC3\x9CHRUNG_BEI:") return AusfuehrungBeiZeile();
  if (t == "AUSFUEHRUNG:") return AusfuehrungZeile();
  if (t == "DEFINITIONEN:") return DefinitionenZeile();
  if (t == K_NOTIZEN) return NotizOderRaumZeile("// --------Notizen--------");
  if (t == K_RAUM) return NotizOderRaumZeile("// -------Raum---------");
  if (t == "PROJEKT:") return ProjektZeile();
  if (t == "OBJEKT:") return ObjektZeile();
  if (t == "MAKRO:") return MakroZeile();
  if (t == "MODUL:") return ModulZeile();
  if (t == "TYP:") return TypZeile();
  if (IMMODUL) ModulAdressZeile();
  AndereLabelZeile();
}

}  // namespace auswerten
