// The state of one formatting run and its handlers, shared by the run's source files only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/formatting_run.h"
#include "engine/run_view.h"

namespace auswerten {

// Width arithmetic stays inside 32 bits: an endless WENN chain or a huge option must not wrap.
std::int32_t SattPlus(std::int32_t a, std::int32_t b);
std::int32_t SattMinus(std::int32_t a, std::int32_t b);

// The number right-aligned in at least `breite` characters.
std::string Rechtsbuendig(std::int32_t zahl, int breite);

class FormatierLauf {
 public:
  FormatierLauf(const ZeilenListe& quelle, const Optionen& optionen, Ansichten& ansichten, LaufZustand& zustand);

  // Run start, then the per-line steps; false when the progress callback stopped the run early.
  bool Ausfuehren(const Fortschritt& fortschritt);

 private:
  // formatting_run.cpp: pre-processing, classification and dispatch.
  void ZeileVerarbeiten();
  void PhrasenUmschreiben();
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

  std::int32_t QuellZeile() const { return ZEILENNR + 1; }

  const ZeilenListe& quelle_;
  const Optionen opt_;  // a copy: the options count as read at the start of the run
  Ansichten& ans_;
  LaufZustand& z_;
  LaufSicht filter_;
  LaufSicht modulObjektListe_;

  std::int32_t POSZZ = 0;
  std::int32_t ZUSCHLAG = 0;
  std::string ERSATZZZ;  // one character, possibly several UTF-8 bytes
  bool IMMODUL = false;
  std::int32_t ZEILENNR = 0;
  std::string ZEILENWERT;
  std::string S;
  std::string TEILS;
  std::string eintrag_;  // the filtered-view entry being built

  struct VorspannMerker {
    std::int32_t breite = -1;
    std::int32_t schritt = 0;
    std::string fuellzeichen;
    std::string text;
  };
  VorspannMerker vorspaenne_[2];  // blank fill, other fill
};

}  // namespace auswerten
