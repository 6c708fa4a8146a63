// Where the lines of the views came from, kept beside the views for navigation only: it never
// goes into a view's text or an exported file.
//
// For each line: the index of the source line being processed when the line was written, and for
// the derived views the line of ZielMemo that the same source line produced. KEINE_ZEILE where
// there is none (separator lines, lines of an earlier run). The arrays follow the dense line index
// of ZeilenListe, so they stay in step with a list that gets the same Insert and Delete.
#pragma once

#include <cstdint>
#include <vector>

namespace auswerten {

inline constexpr std::int32_t KEINE_ZEILE = -1;
// A line number whose line was deleted after the run.
inline constexpr std::int32_t ZEILE_GELOESCHT = -2;

struct ZeilenHerkunft {
  std::vector<std::int32_t> quelle;
  std::vector<std::int32_t> ziel;  // empty for ZielMemo itself

  void Leeren() {
    quelle.clear();
    ziel.clear();
  }
  // Line i's source, KEINE_ZEILE outside the array.
  std::int32_t Quelle(std::int32_t i) const;
  std::int32_t Ziel(std::int32_t i) const;

  // Lines inserted or deleted at i, as the view was changed; the new lines have no origin.
  void ZeilenEingefuegt(std::int32_t i, std::int32_t anzahl);
  void ZeilenGeloescht(std::int32_t i, std::int32_t anzahl);
};

// A line number after lines were inserted or deleted before it in the list it points into:
// moved along, or ZEILE_GELOESCHT when the line itself was deleted (anzahl < 0: lines ab..ab-anzahl-1).
void ZeilenNummernVerschieben(std::vector<std::int32_t>& nummern, std::int32_t ab, std::int32_t anzahl);

}  // namespace auswerten
