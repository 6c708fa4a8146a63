/*
 * Recognises UTF-16 and UTF-32 text, by its byte-order mark or its NUL bytes, and rewrites it as
 * UTF-8. The recognition returns encoding and mark length as a pair, from which the conversion
 * takes the bytes to skip, the unit width and the byte order. KEINE must be sorted out in between:
 * the conversion would read it as UTF-16LE.
 */
#include "input/wide_text.h"

#include <algorithm>
#include <cstdint>

#include "text/utf8.h"

namespace auswerten {

namespace {

constexpr std::uint32_t ERSATZZEICHEN = 0xFFFD;
// As much of the text as the NUL pattern is judged on.
constexpr std::size_t PROBE = 64 * 1024;

// The caller guarantees pos + breite <= roh.size(). Little-endian units are read from their last
// byte backwards: 41 00 gives 0x0041.
std::uint32_t Einheit(std::string_view roh, std::size_t pos, std::size_t breite, bool grossEnde) {
  std::uint32_t wert = 0;
  for (std::size_t i = 0; i < breite; ++i) {
    const auto byte = static_cast<unsigned char>(roh[pos + (grossEnde ? i : breite - 1 - i)]);
    wert = (wert << 8) | byte;
  }
  return wert;
}

}  // namespace

BreiterText BreiteKodierungErkennen(std::string_view roh) {
  // The explicit length keeps the NUL bytes in the pattern; a plain literal would end at the first
  // one.
  if (roh.starts_with(std::string_view("\xFF\xFE\0\0", 4))) return {BreiteKodierung::UTF32LE, 4};
  if (roh.starts_with(std::string_view("\0\0\xFE\xFF", 4))) return {BreiteKodierung::UTF32BE, 4};
  if (roh.starts_with("\xFF\xFE")) return {BreiteKodierung::UTF16LE, 2};
  if (roh.starts_with("\xFE\xFF")) return {BreiteKodierung::UTF16BE, 2};
  const std::size_t paare = std::min(roh.size(), PROBE) / 2;
  std::size_t nullVorn = 0, nullHinten = 0;
  for (std::size_t i = 0; i < paare; ++i) {
    nullVorn += roh[2 * i] == '\0';
    nullHinten += roh[2 * i + 1] == '\0';
  }
  // Three in four characters below U+0100, and a NUL byte on the other side at most once in
  // sixteen: a text with a stray NUL byte is no UTF-16.
  const auto ueberwiegend = [paare](std::size_t nullHier, std::size_t nullDort) {
    // Without paare > 0, a text of fewer than two bytes would pass as UTF-16LE. Of 100 pairs with
    // 80 NUL bytes here, up to 5 on the other side are accepted.
    return paare > 0 && 4 * nullHier >= 3 * paare && 16 * nullDort <= nullHier;
  };
  if (ueberwiegend(nullHinten, nullVorn)) return {BreiteKodierung::UTF16LE, 0};
  if (ueberwiegend(nullVorn, nullHinten)) return {BreiteKodierung::UTF16BE, 0};
  return {};
}

std::string BreitNachUtf8(std::string_view roh, BreiterText art) {
  roh.remove_prefix(std::min(art.markeLaenge, roh.size()));
  const bool grossEnde = art.kodierung == BreiteKodierung::UTF16BE || art.kodierung == BreiteKodierung::UTF32BE;
  const std::size_t breite =
      art.kodierung == BreiteKodierung::UTF32LE || art.kodierung == BreiteKodierung::UTF32BE ? 4 : 2;
  std::string text;
  text.reserve(roh.size() / breite + roh.size() / 8);
  std::size_t pos = 0;
  for (; pos + breite <= roh.size(); pos += breite) {
    std::uint32_t zeichen = Einheit(roh, pos, breite, grossEnde);
    // A high surrogate without its partner is left as it is and replaced below; the unit after it
    // is then decoded on its own.
    if (breite == 2 && zeichen >= 0xD800 && zeichen <= 0xDBFF && pos + 4 <= roh.size()) {
      const std::uint32_t zweite = Einheit(roh, pos + 2, 2, grossEnde);
      if (zweite >= 0xDC00 && zweite <= 0xDFFF) {
        // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        zeichen = 0x10000 + ((zeichen - 0xD800) << 10) + (zweite - 0xDC00);
        pos += 2;
      }
    }
    if ((zeichen >= 0xD800 && zeichen <= 0xDFFF) || zeichen > 0x10FFFF) zeichen = ERSATZZEICHEN;
    Utf8Anhaengen(text, zeichen);
  }
  // One to breite - 1 bytes are left over, and together they give a single replacement character.
  if (pos < roh.size()) Utf8Anhaengen(text, ERSATZZEICHEN);
  return text;
}

}  // namespace auswerten
