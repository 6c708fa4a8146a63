/*
 * Turns an option field's text into a signed 32-bit number in one pass over its digits, summed in
 * 64 bits.
 */
#include "engine/option_number.h"

#include "text/string_utils.h"

namespace auswerten {

std::optional<std::int32_t> OptionsZahl(std::string_view text) {
  std::string_view s = LinksTrimmen(RechtsTrimmen(text));
  bool negativ = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negativ = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return std::nullopt;
  std::int64_t wert = 0;
  for (const char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    wert = wert * 10 + (c - '0');
    // One above the maximum still passes, since -2147483648 needs it.
    if (wert > 2147483648LL) return std::nullopt;
  }
  if (negativ) wert = -wert;
  // Refuses +2147483648.
  if (wert > 2147483647LL) return std::nullopt;
  return static_cast<std::int32_t>(wert);
}

}  // namespace auswerten
