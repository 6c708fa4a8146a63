// A line diff that keeps repeated lines (ENDEWENN, SONST) where they belong: lines that occur once
// on each side anchor it (their longest common run, as patience diffs take it), and only the stretches
// between anchors are compared line by line (the shortest edit script), within a cost limit.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace auswerten {

// One line of the diff: both indexes for a line on both sides, alt or neu -1 for a line on one side.
struct DiffSchritt {
  std::int32_t alt = -1;
  std::int32_t neu = -1;
};

// The steps the diff may take before it gives up.
inline constexpr std::int64_t DIFF_KOSTENGRENZE = 10'000'000;

// The diff of two sequences of line numbers (equal lines have equal numbers), in order: true, or
// false when it would cost more than `grenze` (schritte is empty then).
bool ZeilenDiff(std::span<const std::uint32_t> alt, std::span<const std::uint32_t> neu,
                std::vector<DiffSchritt>& schritte, std::int64_t grenze = DIFF_KOSTENGRENZE);

}  // namespace auswerten
