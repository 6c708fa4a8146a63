/*
 * Keeps line references in step with a list whose lines are inserted or deleted. Two arrays
 * indexed by line shift their entries through one pair of helpers, while stored line numbers
 * pointing into a list are adjusted by value.
 */
#include "text/line_origin.h"

#include <algorithm>

namespace auswerten {

namespace {

std::int32_t Lesen(const std::vector<std::int32_t>& v, std::int32_t i) {
  return i >= 0 && static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : KEINE_ZEILE;
}

void Einfuegen(std::vector<std::int32_t>& v, std::int32_t i, std::int32_t anzahl) {
  // An empty array stays empty, so a view without target lines gains no entries here.
  if (v.empty() || anzahl <= 0) return;
  const auto stelle = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(i, 0)), 0, v.size());
  v.insert(v.begin() + static_cast<std::ptrdiff_t>(stelle), static_cast<std::size_t>(anzahl), KEINE_ZEILE);
}

void Loeschen(std::vector<std::int32_t>& v, std::int32_t i, std::int32_t anzahl) {
  if (i < 0 || anzahl <= 0 || static_cast<std::size_t>(i) >= v.size()) return;
  // A count reaching past the end is cut: deleting 5 at index 8 of 10 removes the last two.
  const auto ende = std::min(v.size(), static_cast<std::size_t>(i) + static_cast<std::size_t>(anzahl));
  v.erase(v.begin() + i, v.begin() + static_cast<std::ptrdiff_t>(ende));
}

}  // namespace

std::int32_t ZeilenHerkunft::Quelle(std::int32_t i) const { return Lesen(quelle, i); }
std::int32_t ZeilenHerkunft::Ziel(std::int32_t i) const { return Lesen(ziel, i); }

void ZeilenHerkunft::ZeilenEingefuegt(std::int32_t i, std::int32_t anzahl) {
  Einfuegen(quelle, i, anzahl);
  Einfuegen(ziel, i, anzahl);
}

void ZeilenHerkunft::ZeilenGeloescht(std::int32_t i, std::int32_t anzahl) {
  Loeschen(quelle, i, anzahl);
  Loeschen(ziel, i, anzahl);
}

void ZeilenNummernVerschieben(std::vector<std::int32_t>& nummern, std::int32_t ab, std::int32_t anzahl) {
  if (anzahl == 0) return;
  for (std::int32_t& n : nummern) {
    // With ab 10 and anzahl -3, 10 to 12 become ZEILE_GELOESCHT and 13 becomes 10. For ab >= 0 the
    // negative markers stay as they are.
    if (n < ab) continue;
    if (anzahl > 0)
      n += anzahl;
    else if (n < ab - anzahl)
      n = ZEILE_GELOESCHT;
    else
      n += anzahl;
  }
}

}  // namespace auswerten
