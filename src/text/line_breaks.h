// The line-break rule of every text the program reads as lines: a line ends at CR LF, LF or a lone
// CR; the empty text has no line, and a break at the end of the text no empty line after it. The
// line lists, the exporters and the CR LF sink all split by these functions.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

namespace auswerten {

inline bool HatCr(std::string_view text) { return std::memchr(text.data(), '\r', text.size()) != nullptr; }

// The position of the next CR or LF at or after `ab`, or text.size() when there is none. Without a
// CR in the text (`mitCr` false) only LFs are looked for, with one fast search per line.
inline std::size_t NaechsterUmbruch(std::string_view text, std::size_t ab, bool mitCr) {
  const char* const anfang = text.data();
  const std::size_t n = text.size();
  if (ab >= n) return n;
  const void* lf = std::memchr(anfang + ab, '\n', n - ab);
  const std::size_t bisLf = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - anfang) : n;
  if (!mitCr) return bisLf;
  const void* cr = std::memchr(anfang + ab, '\r', bisLf - ab);
  return cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - anfang) : bisLf;
}

// How many bytes the break at `pos` takes: 2 for CR LF, 1 for LF or a lone CR.
inline std::size_t UmbruchLaenge(std::string_view text, std::size_t pos) {
  return text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n' ? 2 : 1;
}

// Calls zeile(line) for every line of the text, in order; the lines are views into the text.
// `mitCr` as HatCr(text) says, for a caller that knows it already.
template <class Aufruf>
void FuerJedeZeile(std::string_view text, bool mitCr, Aufruf&& zeile) {
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n) {
    const std::size_t umbruch = NaechsterUmbruch(text, i, mitCr);
    zeile(text.substr(i, umbruch - i));
    if (umbruch >= n) break;
    i = umbruch + UmbruchLaenge(text, umbruch);
  }
}

template <class Aufruf>
void FuerJedeZeile(std::string_view text, Aufruf&& zeile) {
  FuerJedeZeile(text, HatCr(text), zeile);
}

}  // namespace auswerten
