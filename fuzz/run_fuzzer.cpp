// Arbitrary bytes through the batch tool's path: input decoding, line splitting, options taken from
// the first bytes, the formatting run (twice, so the references accumulate) and the block splitting.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/block_split.h"
#include "engine/formatting_run.h"
#include "engine/input_text.h"
#include "engine/line_list.h"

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

  Arbeitslisten listen;
  BitBtn1Click(quelle, listen, zustand);
  return 0;
}
