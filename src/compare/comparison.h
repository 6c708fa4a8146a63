// Two printouts compared block by block: which modules, objects and macros came, went, were
// renamed, moved or changed. Order alone is no change, nor is the header (print date, project).
#pragma once

#include <cstdint>
#include <vector>

#include "compare/line_diff.h"
#include "compare/printout_blocks.h"
#include "text/line_list.h"

namespace auswerten {

// A block that differs, or is the same in both.
struct VergleichsEintrag {
  std::int32_t alt = -1;  // the block in the old printout; -1: new
  std::int32_t neu = -1;  // the block in the new printout; -1: removed
  bool umbenannt = false;
  bool verschoben = false;  // under another module or object
  bool geaendert = false;   // its own lines differ
  // Too costly to diff: shown replaced whole.
  bool ganzErsetzt = false;
  // Changed: the diff of its own lines after the block line (indexes from 0 after it); the block
  // line itself differs where kopfGeaendert says.
  bool kopfGeaendert = false;
  std::vector<DiffSchritt> schritte;

  bool Anders() const { return alt < 0 || neu < 0 || umbenannt || verschoben || geaendert; }
};

struct Vergleich {
  DruckBloecke alt;
  DruckBloecke neu;
  // The blocks that differ, in the order of the new printout, removed ones where they stood.
  std::vector<VergleichsEintrag> eintraege;
  std::int64_t gleich = 0;  // blocks the same in both
  std::int64_t anzahlNeu = 0, anzahlEntfernt = 0, anzahlUmbenannt = 0, anzahlVerschoben = 0, anzahlGeaendert = 0;

  bool Unterschiede() const { return !eintraege.empty(); }
};

// Both lists must outlive the result and stay unchanged.
Vergleich Vergleichen(const ZeilenListe& alt, const ZeilenListe& neu, const VergleichsOptionen& optionen = {},
                      std::int64_t kostengrenze = DIFF_KOSTENGRENZE);

}  // namespace auswerten
