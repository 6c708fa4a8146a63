#include "export/line_views.h"

#include <cstring>

namespace auswerten {

std::vector<std::string_view> TextZuZeilenAnsichten(std::string_view text) {
  std::vector<std::string_view> zeilen;
  zeilen.reserve(text.size() / 24 + 1);
  const char* const anfangText = text.data();
  const std::size_t n = text.size();
  std::size_t anfang = 0;
  std::size_t i = 0;
  while (i < n) {
    // Skip to the next CR or LF; LF is found quickly, a CR before it is rare.
    const void* lf = std::memchr(anfangText + i, '\n', n - i);
    const std::size_t bisLf = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - anfangText) : n;
    const void* cr = std::memchr(anfangText + i, '\r', bisLf - i);
    const std::size_t umbruch = cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - anfangText) : bisLf;
    if (umbruch >= n) break;
    zeilen.emplace_back(anfangText + anfang, umbruch - anfang);
    i = umbruch + ((text[umbruch] == '\r' && umbruch + 1 < n && text[umbruch + 1] == '\n') ? 2 : 1);
    anfang = i;
  }
  if (anfang < n) zeilen.emplace_back(anfangText + anfang, n - anfang);
  return zeilen;
}

}  // namespace auswerten
