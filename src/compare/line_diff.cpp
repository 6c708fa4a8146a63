/*
 * Finds the steps that turn one sequence of line numbers into another: a pair of indexes for an
 * equal line, -1 on the side where a line is missing. Differ works from a stack of stretches
 * instead of recursion, and appends to the result strictly from front to back. Bereich strips
 * equal ends and splits a stretch at lines that occur once on each side; where there are none,
 * Myers solves it directly. All stretches draw on one cost limit, and passing it gives up the
 * whole diff.
 */
#include "compare/line_diff.h"

#include <algorithm>
#include <unordered_map>

namespace auswerten {

namespace {

using Folge = std::span<const std::uint32_t>;

// A stretch still to compare, or a run of equal lines to put out as they stand.
struct Aufgabe {
  // Half-open ranges: a1 and b1 are the first indexes after the stretch.
  std::int32_t a0, a1, b0, b1;
  bool gleich = false;  // a0..a1 equal to b0.. one by one
};

// The positions are those of the last occurrence, so they identify a line only where its count is
// 1.
struct Vorkommen {
  std::int32_t inAlt = 0;
  std::int32_t inNeu = 0;
  std::int32_t posAlt = 0;
  std::int32_t posNeu = 0;
};

class Differ {
 public:
  Differ(Folge alt, Folge neu, std::vector<DiffSchritt>& schritte, std::int64_t grenze)
      : a_(alt), b_(neu), s_(schritte), grenze_(grenze) {}

  bool Ausfuehren() {
    stapel_.push_back({0, static_cast<std::int32_t>(a_.size()), 0, static_cast<std::int32_t>(b_.size())});
    while (!stapel_.empty()) {
      const Aufgabe t = stapel_.back();
      stapel_.pop_back();
      if (t.gleich) {
        for (std::int32_t i = 0; i < t.a1 - t.a0; ++i) s_.push_back({t.a0 + i, t.b0 + i});
        continue;
      }
      if (!Bereich(t)) return false;
    }
    return true;
  }

 private:
  std::uint32_t A(std::int32_t i) const { return a_[static_cast<std::size_t>(i)]; }
  std::uint32_t B(std::int32_t i) const { return b_[static_cast<std::size_t>(i)]; }

  // Removed lines come before added ones, so a replaced stretch reads as old, then new.
  void Einseitig(std::int32_t a0, std::int32_t a1, std::int32_t b0, std::int32_t b1) {
    for (std::int32_t i = a0; i < a1; ++i) s_.push_back({i, -1});
    for (std::int32_t j = b0; j < b1; ++j) s_.push_back({-1, j});
  }

  bool Bereich(Aufgabe t) {
    while (t.a0 < t.a1 && t.b0 < t.b1 && A(t.a0) == B(t.b0)) s_.push_back({t.a0++, t.b0++});
    // a0 and b0 have already moved past the equal head, so no line is counted at both ends: old 1
    // 1 against new 1 pairs the first line and leaves no tail.
    std::int32_t ende = 0;
    while (t.a1 - ende > t.a0 && t.b1 - ende > t.b0 && A(t.a1 - ende - 1) == B(t.b1 - ende - 1)) ++ende;
    // Stacked before anything from the middle, so it comes out after it.
    if (ende > 0) stapel_.push_back({t.a1 - ende, t.a1, t.b1 - ende, t.b1, true});
    t.a1 -= ende;
    t.b1 -= ende;
    if (t.a0 == t.a1 || t.b0 == t.b1) {
      Einseitig(t.a0, t.a1, t.b0, t.b1);
      return true;
    }
    // Charged again for each stretch that is split further, so deep splitting also uses up the
    // limit.
    kosten_ += (t.a1 - t.a0) + (t.b1 - t.b0);
    if (kosten_ > grenze_) return false;

    // The lines once on each side, in the order of the old side, and the longest run of them in
    // the same order on the new side.
    vorkommen_.clear();
    for (std::int32_t i = t.a0; i < t.a1; ++i) {
      Vorkommen& v = vorkommen_[A(i)];
      ++v.inAlt;
      v.posAlt = i;
    }
    bool gemeinsam = false;
    for (std::int32_t j = t.b0; j < t.b1; ++j)
      if (const auto it = vorkommen_.find(B(j)); it != vorkommen_.end()) {
        ++it->second.inNeu;
        it->second.posNeu = j;
        gemeinsam = true;
      }
    if (!gemeinsam) {
      Einseitig(t.a0, t.a1, t.b0, t.b1);
      return true;
    }
    paare_.clear();
    for (std::int32_t i = t.a0; i < t.a1; ++i) {
      const Vorkommen& v = vorkommen_[A(i)];
      if (v.inAlt == 1 && v.inNeu == 1) paare_.push_back({i, v.posNeu});
    }
    const std::vector<DiffSchritt> anker = LaengsteFolge();
    // Lines in common, but none unique on both sides, as with old 1 1 against new 2 1 1 2. Myers
    // gives (-1,0), (0,1), (1,2), (-1,3) for it.
    if (anker.empty()) return Myers(t);
    // Pushed last to first, so they come out first to last.
    std::int32_t a1 = t.a1;
    std::int32_t b1 = t.b1;
    for (std::size_t k = anker.size(); k-- > 0;) {
      const DiffSchritt p = anker[k];
      // The gap behind an anchor may be empty; Bereich then adds nothing.
      stapel_.push_back({p.alt + 1, a1, p.neu + 1, b1});
      stapel_.push_back({p.alt, p.alt + 1, p.neu, p.neu + 1, true});
      a1 = p.alt;
      b1 = p.neu;
    }
    stapel_.push_back({t.a0, a1, t.b0, b1});
    return true;
  }

  // The longest run of paare_ rising on the new side (patience sorting).
  std::vector<DiffSchritt> LaengsteFolge() {
    std::vector<std::int32_t> stapelEnde;  // per length: the index in paare_ of the smallest end
    std::vector<std::int32_t> vorher(paare_.size(), -1);
    for (std::size_t k = 0; k < paare_.size(); ++k) {
      const std::int32_t neu = paare_[k].neu;
      // For new positions 3, 1, 2 the 1 replaces the 3 as the end of length 1, then the 2 opens
      // length 2 with the 1 before it. The result is 1, 2.
      const auto pos = std::lower_bound(
          stapelEnde.begin(), stapelEnde.end(), neu,
          [&](std::int32_t idx, std::int32_t w) { return paare_[static_cast<std::size_t>(idx)].neu < w; });
      if (pos != stapelEnde.begin()) vorher[k] = *(pos - 1);
      if (pos == stapelEnde.end())
        stapelEnde.push_back(static_cast<std::int32_t>(k));
      else
        *pos = static_cast<std::int32_t>(k);
    }
    std::vector<DiffSchritt> folge;
    for (std::int32_t k = stapelEnde.empty() ? -1 : stapelEnde.back(); k >= 0; k = vorher[static_cast<std::size_t>(k)])
      folge.push_back(paare_[static_cast<std::size_t>(k)]);
    std::reverse(folge.begin(), folge.end());
    return folge;
  }

  // The shortest edit script of the stretch (Myers), each round's furthest points kept for the way back.
  bool Myers(const Aufgabe& t) {
    const std::int32_t n = t.a1 - t.a0;
    const std::int32_t m = t.b1 - t.b0;
    const std::int32_t max = n + m;
    const std::int32_t mitte = max + 1;
    // Room for the diagonals -max-1 to max+1, since round d also reads the neighbours of its
    // outermost diagonals; mitte shifts them to indexes from 0.
    std::vector<std::int32_t> v(static_cast<std::size_t>(2 * max + 3), 0);
    std::vector<std::int32_t> spur;
    std::vector<std::size_t> spurAnfang;
    auto V = [&](std::int32_t k) -> std::int32_t& { return v[static_cast<std::size_t>(k + mitte)]; };
    std::int32_t dEnde = -1;
    for (std::int32_t d = 0; d <= max && dEnde < 0; ++d) {
      spurAnfang.push_back(spur.size());
      // Keeps diagonals -d-1 to d+1 as they stand before round d, 2d+3 values, which is also what
      // the round is charged.
      spur.insert(spur.end(), v.begin() + (mitte - d - 1), v.begin() + (mitte + d + 2));
      kosten_ += 2 * d + 3;
      if (kosten_ > grenze_) return false;
      for (std::int32_t k = -d; k <= d; k += 2) {
        // V(k) is the furthest old index on diagonal k = x - y. Coming from k+1 adds a new line
        // and leaves x alone; coming from k-1 removes an old line.
        std::int32_t x = (k == -d || (k != d && V(k - 1) < V(k + 1))) ? V(k + 1) : V(k - 1) + 1;
        std::int32_t y = x - k;
        while (x < n && y < m && A(t.a0 + x) == B(t.b0 + y)) {
          ++x;
          ++y;
        }
        kosten_ += 1;
        V(k) = x;
        if (x >= n && y >= m) {
          dEnde = d;
          break;
        }
      }
    }
    std::vector<DiffSchritt> rueck;
    std::int32_t x = n;
    std::int32_t y = m;
    for (std::int32_t d = dEnde; d >= 0; --d) {
      const std::int32_t* alt = spur.data() + spurAnfang[static_cast<std::size_t>(d)];
      auto W = [&](std::int32_t k) { return alt[k + d + 1]; };
      const std::int32_t k = x - y;
      // Must make the same choice as the forward round. The copy suffices because round d writes
      // only diagonals of its own parity and reads those of the other.
      const std::int32_t vorK = (k == -d || (k != d && W(k - 1) < W(k + 1))) ? k + 1 : k - 1;
      const std::int32_t vorX = d == 0 ? 0 : W(vorK);
      const std::int32_t vorY = d == 0 ? 0 : vorX - vorK;
      // Undoes the equal lines first, back to the single added or removed line that began this
      // round.
      while (x > vorX && y > vorY) {
        --x;
        --y;
        rueck.push_back({t.a0 + x, t.b0 + y});
      }
      if (d > 0) {
        if (x == vorX)
          rueck.push_back({-1, t.b0 + vorY});
        else
          rueck.push_back({t.a0 + vorX, -1});
      }
      x = vorX;
      y = vorY;
    }
    s_.insert(s_.end(), rueck.rbegin(), rueck.rend());
    return true;
  }

  Folge a_;
  Folge b_;
  std::vector<DiffSchritt>& s_;
  std::int64_t grenze_;
  std::int64_t kosten_ = 0;
  std::vector<Aufgabe> stapel_;
  // This and paare_ are refilled for each stretch; LaengsteFolge returns a copy, so the anchors do
  // not depend on them.
  std::unordered_map<std::uint32_t, Vorkommen> vorkommen_;
  std::vector<DiffSchritt> paare_;
};

}  // namespace

bool ZeilenDiff(Folge alt, Folge neu, std::vector<DiffSchritt>& schritte, std::int64_t grenze) {
  schritte.clear();
  Differ differ(alt, neu, schritte, grenze);
  if (differ.Ausfuehren()) return true;
  // Drops the steps found before the limit was passed, so false comes with an empty list.
  schritte.clear();
  return false;
}

}  // namespace auswerten
