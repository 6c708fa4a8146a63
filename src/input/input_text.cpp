/*
 * Turns raw input bytes into UTF-8 and judges whether the result reads like text. Wide encodings
 * are ruled out first, then a byte-order mark is dropped, and only then are single bytes examined.
 * The view-returning decoder falls back to the copying one, so both give the same text.
 */
#include "input/input_text.h"

#include <cstdint>
#include <cstring>

#include "input/wide_text.h"
#include "text/utf8.h"

namespace auswerten {

std::string EingabeTextNachUtf8(std::string_view roh) {
  const BreiterText breit = BreiteKodierungErkennen(roh);
  if (breit.kodierung != BreiteKodierung::KEINE) return BreitNachUtf8(roh, breit);
  if (roh.starts_with("\xEF\xBB\xBF")) roh.remove_prefix(3);
  return NachUtf8(roh);
}

// The view points into roh or platz, so both must outlive it unchanged.
std::string_view EingabeTextAlsUtf8(std::string_view roh, std::string& platz) {
  if (BreiteKodierungErkennen(roh).kodierung != BreiteKodierung::KEINE) {
    platz = EingabeTextNachUtf8(roh);
    return platz;
  }
  std::string_view text = roh;
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  for (std::size_t i = 0; i < text.size();) {
    // Eight ASCII bytes at a time: a printout is mostly ASCII.
    if (i + 8 <= text.size()) {
      std::uint64_t acht = 0;
      std::memcpy(&acht, text.data() + i, 8);
      // A top bit set in any of the eight bytes fails this, whatever the byte order.
      if ((acht & 0x8080808080808080u) == 0) {
        i += 8;
        continue;
      }
    }
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    const std::size_t n = Utf8SequenzLaenge(text, i);
    if (n == 0) {
      platz = EingabeTextNachUtf8(roh);
      return platz;
    }
    i += n;
  }
  return text;
}

bool SiehtNachTextAus(std::string_view utf8) {
  const std::string_view probe = utf8.substr(0, 64 * 1024);
  std::size_t steuerzeichen = 0;
  for (const char c : probe) {
    const auto b = static_cast<unsigned char>(c);
    if (b == 0) return false;
    if ((b < 0x20 && b != '\t' && b != '\n' && b != '\f' && b != '\r') || b == 0x7F) ++steuerzeichen;
  }
  // One control character in 20 bytes passes (20 <= 20), one in 19 fails; empty text passes.
  return steuerzeichen * 20 <= probe.size();
}

std::string NachUtf8(std::string_view roh) {
  std::string text;
  text.reserve(roh.size());
  std::size_t i = 0;
  while (i < roh.size()) {
    // Copy plain ASCII runs in one go; large printouts are mostly ASCII.
    std::size_t j = i;
    while (j < roh.size() && static_cast<unsigned char>(roh[j]) < 0x80) ++j;
    text.append(roh.data() + i, j - i);
    i = j;
    if (i >= roh.size()) break;
    const std::size_t n = Utf8SequenzLaenge(roh, i);
    if (n > 0) {
      text.append(roh.data() + i, n);
      i += n;
    } else {
      // Only this one byte is converted, so valid UTF-8 right after it is still recognised.
      Utf8Anhaengen(text, Cp1252NachUnicode(static_cast<unsigned char>(roh[i])));
      ++i;
    }
  }
  return text;
}

}  // namespace auswerten
