// Arbitrary bytes through the batch tool's path: input decoding, line splitting, options taken from
// the first bytes, the formatting run (twice, so the references accumulate; once more handing out
// the final lines as it goes, compared with the whole run) and the block splitting.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/block_split.h"
#include "engine/finished_lines.h"
#include "engine/formatting_run.h"
#include "engine/views.h"
#include "input/input_text.h"
#include "text/line_list.h"

namespace {

using namespace auswerten;

constexpr std::size_t KOPF = 6;  // bytes that choose the options

Optionen OptionenAus(const std::uint8_t* d) {
  static const char* const zahlen[] = {"7", "5", "0", "-5", "1", "2147483647", "-2147483648", "x"};
  static const char* const fuellung[] = {"Blank", "", "#", "\xC3\xA4", "\xFF", " blank ", "--", "|"};
  static const char* const trenner[] = {"|", "", "||", "\xC3\xBC"};
  Optionen o;
  o.VorgStartPosEd = zahlen[d[0] & 7];
  o.VorgZuschlagZZ_ED = zahlen[(d[0] >> 3) & 7];
  o.VorgFuellZZ_ED = fuellung[d[1] & 7];
  o.FeldtrennerED = trenner[(d[1] >> 3) & 3];
  o.EinrueckenChk = d[1] & 0x20;
  bool* haken[] = {&o.ModulObjektTypAusgabeChk,
                   &o.VerbundenmitAnschluss,
                   &o.DarstellunginAnsicht,
                   &o.ModulObjektName_Lang_Chk,
                   &o.KommentarCheck,
                   &o.SchreibDateiChk,
                   &o.StarteChk,
                   &o.StartUhrChk,
                   &o.WarteChk,
                   &o.Ausfuehrenbei,
                   &o.WennEndewenn,
                   &o.ZuweisungenChk,
                   &o.DefinitationenCheck,
                   &o.Umlaute_Filtern_Chk,
                   &o.PruefenNameUndBezeichnungChk};
  const std::uint32_t bits = d[2] | (d[3] << 8) | (d[4] << 16);
  for (std::size_t i = 0; i < std::size(haken); ++i) *haken[i] = (bits >> i) & 1;
  return o;
}

// What the run hands out, view by view.
struct Sammler final : FertigeZeilenSenke {
  std::string geschrieben[ANZAHL_LAUF_ANSICHTEN];
  bool Annehmen(Ansicht ansicht, std::string_view zeilen) override {
    geschrieben[static_cast<std::size_t>(ansicht)] += zeilen;
    return true;
  }
};

// The run handing out every final line at each source line, as the batch tool writes its files
// while the run goes on, must give the views of the whole run, byte for byte.
void StueckweiseWieGanz(const ZeilenListe& quelle, const Optionen& optionen) {
  Ansichten ganz;
  Ansichten stueckweise;
  for (Ansichten* a : {&ganz, &stueckweise}) a->herkunftAufzeichnen = false;
  LaufZustand z1;
  LaufZustand z2;
  UebernehmeBtnClick(quelle, optionen, ganz, z1);
  Sammler sammler;
  UebernehmeBtnClick(quelle, optionen, stueckweise, z2, {}, &sammler);
  for (const AnsichtZeile& zeile : LaufAnsichten()) {
    std::string& text = sammler.geschrieben[static_cast<std::size_t>(zeile.ansicht)];
    text += stueckweise[zeile.ansicht].zeilen.Daten();
    if (text != ganz[zeile.ansicht].zeilen.Daten()) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  if (groesse < KOPF) return 0;
  const Optionen optionen = OptionenAus(daten);
  const std::string_view roh(reinterpret_cast<const char*>(daten + KOPF), groesse - KOPF);

  ZeilenListe quelle;
  quelle.SetzeText(EingabeTextNachUtf8(roh));

  Ansichten ansichten;
  LaufZustand zustand;
  std::int32_t aufrufe = 0;
  const std::int32_t stopp = daten[5] & 0x80 ? daten[5] & 0x7F : -1;
  UebernehmeBtnClick(quelle, optionen, ansichten, zustand, [&](std::int32_t zeile, std::int32_t max) {
    if (zeile < 0 || zeile > max) __builtin_trap();
    return aufrufe++ != stopp;
  });
  UebernehmeBtnClick(quelle, optionen, ansichten, zustand);
  StueckweiseWieGanz(quelle, optionen);

  Arbeitslisten listen;
  BitBtn1Click(quelle, listen, zustand);
  return 0;
}
