// The state of one formatting run and its handlers, shared by the run's source files only.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/changeover.h"
#include "engine/formatting_run.h"
#include "engine/run_view.h"
#include "text/string_utils.h"

namespace auswerten {

// Width arithmetic stays inside 32 bits: an endless WENN chain or a huge option must not wrap.
inline std::int32_t Saettigen(std::int64_t r) {
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(r, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}
inline std::int32_t SattPlus(std::int32_t a, std::int32_t b) { return Saettigen(static_cast<std::int64_t>(a) + b); }
inline std::int32_t SattMinus(std::int32_t a, std::int32_t b) { return Saettigen(static_cast<std::int64_t>(a) - b); }

// An assignment in a line, looked for from its "=": most lines have none.
inline constexpr Suchtext S_ZUWEISUNG = MitAnker(ISTZUWEISUNG, '=');

class FormatierLauf {
 public:
  FormatierLauf(const ZeilenListe& quelle, const Optionen& optionen, Ansichten& ansichten, LaufZustand& zustand,
                FertigeZeilenSenke* senke);

  // Run start, then the per-line steps; false when the progress callback or the sink stopped the
  // run early.
  bool Ausfuehren(const Fortschritt& fortschritt);

 private:
  // At the progress call of line `zeile`: the final lines of every view to the sink, when it is
  // time to look and the views hold enough. False when the sink refused.
  bool Nachreichen(std::int32_t zeile, std::int32_t letzte);

  // formatting_run.cpp: pre-processing, classification and dispatch.
  void ZeileVerarbeiten();
  void PhrasenUmschreiben();
  // Takes the phrase out of S at its first occurrence and puts the label and a tab in front. The
  // search is inline, the rare rewrite is not.
  inline bool PhraseErsetzen(const Suchtext& phrase, std::string_view label);
  void LabelStattPhrase(std::size_t p, std::size_t laenge, std::string_view label);
  // The label and a tab in front of S.
  void Davor(std::string_view label);
  void LabelVerteilen();

  // module_output.cpp
  void ModulZeile();
  void TypZeile();
  void ObjektZeile();
  void ModulAdressZeile();
  void SchnittstelleErfassen();

  // macro_formatting.cpp
  void AnweisungsZeile();
  void DarstellungsZeile();
  void VerbundenZeile();
  void AusfuehrungBeiZeile();
  void AusfuehrungZeile();
  void DefinitionenZeile();
  void NotizOderRaumZeile(std::string_view kommentar);
  void ProjektZeile();
  void MakroZeile();
  void AndereLabelZeile();
  // ZEILENWERT with the indentation prefix of width zz and fill character in front.
  void VorspannDavor(std::int32_t zz, std::string_view fuellzeichen, std::int32_t schritt);
  void VorspannDavor(std::int32_t zz, std::string_view fuellzeichen) { VorspannDavor(zz, fuellzeichen, ZUSCHLAG); }

  // derived_lists.cpp
  void AusgabeFilterMemo(std::string_view S_VORSPANN, std::int32_t NR, std::string_view ZUSATZ_1, std::string_view INFO,
                         std::string_view ZUSATZ_2, std::string_view ERGAENZUNG);
  // " Q-Zeile: <" + source line number + tail + text trimmed left.
  void QuellZeilenEintrag(std::string_view tail, std::string_view text);
  void FilterTypEintrag();
  void AufrufEintrag();
  void AusfuehrungsAufrufEintrag();
  void ModulObjektAufrufZeile();
  void VerweisEintrag();
  void ModulUmlautPruefung();
  void ObjektUmlautPruefung();
  void SchnittstellenNachtrag();

  // The ZielMemo line each derived line's source produced: the last one written for it.
  void ZielZeilenZuordnen();

  std::int32_t QuellZeile() const { return ZEILENNR + 1; }

  const ZeilenListe& quelle_;
  const Optionen opt_;  // a copy: the options count as read at the start of the run
  Ansichten& ans_;
  LaufZustand& z_;
  FertigeZeilenSenke* senke_;  // null: the views keep every line
  // The source line that the views record as the origin of what they get (ZEILENNR in the loop).
  std::int32_t herkunftQuelle_ = KEINE_ZEILE;
  // The views as the run writes them, one per row of the views' table, and each by its name.
  std::array<LaufSicht, ANZAHL_LAUF_ANSICHTEN> sichten_;
  LaufSicht& Sicht(Ansicht a) { return sichten_[static_cast<std::size_t>(a)]; }
  LaufSicht& ziel_ = Sicht(Ansicht::ZielMemo);
  LaufSicht& filter_ = Sicht(Ansicht::FilterListeMemo);
  LaufSicht& modulObjektListe_ = Sicht(Ansicht::ModulObjektListMemo);
  LaufSicht& aufrufe_ = Sicht(Ansicht::AufrufMemo);
  LaufSicht& module_ = Sicht(Ansicht::ModuleMemo);
  LaufSicht& umlaute_ = Sicht(Ansicht::UmlauteMemo);
  LaufSicht& verweise_ = Sicht(Ansicht::VerweiseAusMemo);
  Umstellung umstellung_{opt_.PruefenNameUndBezeichnungChk};

  std::int32_t POSZZ = 0;
  std::int32_t ZUSCHLAG = 0;
  std::string ERSATZZZ;  // one character, possibly several UTF-8 bytes
  bool IMMODUL = false;
  std::int32_t ZEILENNR = 0;
  std::string ZEILENWERT;
  std::string S;
  std::string_view TEILS;  // the start of S that decides the handler
  // The buffers keep their memory from line to line, so a line costs no allocation: the entry of
  // a derived view being built, and the new text of S or ZEILENWERT being put together (the two
  // then swap).
  std::string eintrag_;
  std::string puffer_;

  // Every prefix is the start of a wider one with the same fill and step: one text, as wide as
  // needed so far, gives every width (under deep nesting the width changes from line to line).
  struct VorspannMerker {
    std::int32_t breite = 0;
    std::int32_t schritt = 0;
    std::string fuellzeichen;
    std::string text;
  };
  VorspannMerker vorspaenne_[3];  // blank fill, the fill character, blank fill without separators
};

}  // namespace auswerten
