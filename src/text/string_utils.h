// The small text operations the listing's layout rests on. Byte strings in UTF-8, 1-based byte
// positions, 0 for "not found".
#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace auswerten {

// Widths of an indentation prefix above this are taken as this (an unbalanced WENN or a huge
// option value must not let the prefix grow without bound).
inline constexpr std::int32_t VORSPANN_MAX_BREITE = 4096;

// The position (from 1) of an umlaut or "ß" in WERT, "ä" looked for first; 0 when it has none.
std::int32_t UmlauteGefunden(std::string_view WERT);
// NurAscii: QS with only ASCII letters, "-", ".", ":", "_", tabs (":" with TAB_WANDELN) and the
// first blank of each run, then ";"; a text of blanks only stays as it is. Appended to ziel: the
// run builds its entries in buffers it keeps.
void NurAsciiAnhaengen(std::string& ziel, std::string_view QS, bool TAB_WANDELN);
// QS after the first TRENNER, and QS before it; both a part of QS itself, valid as long as QS.
std::string_view VorspannWeg(std::string_view QS, char TRENNER);
std::string_view RestWeg(std::string_view QS, char TRENNER);
// Takes the leading line number off QS (which is trimmed at its start) and gives it in ZS.
void UeberleseZeilnNr(std::string& QS, std::string& ZS);
// ErsetzeChar: every QC in S replaced by ZC, on the string itself.
void ErsetzeCharDirekt(std::string& S, char QC, char ZC);
std::string BlankWeg(std::string_view S);  // S trimmed at both ends
// MITZEICHEN is one character (possibly several UTF-8 bytes); the separator switch and text are
// the "Trenner beim einrücken" and "Feldtrenner" options.
std::string Vorspann(std::int32_t ZZ, std::string_view MITZEICHEN, std::int32_t ZUSCHLAG, bool EinrueckenChk,
                     std::string_view FeldtrennerED);
// The byte length of that prefix, without building it. A prefix is the start of every wider one
// with the same characters and step, so one wide prefix cut to this length gives any narrower one.
inline std::size_t VorspannLaenge(std::int32_t ZZ, std::string_view MITZEICHEN, std::int32_t ZUSCHLAG,
                                  bool EinrueckenChk, std::string_view FeldtrennerED) {
  if (ZZ < 0) return 0;
  const auto zeichen = static_cast<std::size_t>(std::min(ZZ, VORSPANN_MAX_BREITE));
  // The separators stand at the multiples of the step, whatever its sign.
  const bool trenner = EinrueckenChk && ZUSCHLAG != 0;
  const auto schritt = static_cast<std::size_t>(std::abs(static_cast<std::int64_t>(ZUSCHLAG)));
  const std::size_t trennerAnzahl = trenner ? zeichen / schritt : 0;
  return (zeichen - trennerAnzahl) * MITZEICHEN.size() + trennerAnzahl * FeldtrennerED.size();
}

// Shared helpers of the engine.
inline bool IstLeerraum(char c) { return static_cast<unsigned char>(c) <= 32; }
// The upper case of an ASCII letter; every other byte (UTF-8 ones too) stays as it is.
inline char AsciiGross(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
std::string Grossschreiben(std::string_view s);  // ASCII letters only
// Grossschreiben on the string itself, eight bytes at a time: every line of a run goes through it.
void GrossschreibenDirekt(std::string& s);

// First occurrence, 1-based, 0 if none.
inline std::int32_t Pos(std::string_view nadel, std::string_view heu) {
  const auto p = heu.find(nadel);
  return p == std::string_view::npos ? 0 : static_cast<std::int32_t>(p + 1);
}
inline std::int32_t PosZeichen(char c, std::string_view heu) {
  const auto p = heu.find(c);
  return p == std::string_view::npos ? 0 : static_cast<std::int32_t>(p + 1);
}

inline std::string_view LinksTrimmen(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && IstLeerraum(s[i])) ++i;
  return s.substr(i);
}
inline std::string_view RechtsTrimmen(std::string_view s) {
  std::size_t n = s.size();
  while (n > 0 && IstLeerraum(s[n - 1])) --n;
  return s.substr(0, n);
}
inline bool BeginntMit(std::string_view s, std::string_view anfang) { return s.starts_with(anfang); }

// A text to look for, with the byte the search runs along: one that is rare in the lines searched,
// so the search seldom stops at a place where the text cannot start (a keyword's first letter is
// in many lines, a colon or an umlaut in few).
struct Suchtext {
  std::string_view text;
  std::size_t anker;  // index in text
};

consteval Suchtext MitAnker(std::string_view text, char ankerZeichen) {
  const std::size_t anker = text.find(ankerZeichen);
  if (anker == std::string_view::npos) throw "the anchor must be a byte of the text";
  return {text, anker};
}

// The first occurrence of the text (made with MitAnker, so never empty) in heu, as heu.find(text)
// gives it. Inline: it runs several times for every line, mostly on lines without the anchor.
inline std::size_t Finde(std::string_view heu, const Suchtext& nadel) {
  const std::string_view text = nadel.text;
  if (text.size() > heu.size()) return std::string_view::npos;
  // The anchor's places in heu from the first to the last one a match could have.
  const char* const anfang = heu.data();
  const char* von = anfang + nadel.anker;
  const char* const bis = anfang + (heu.size() - text.size() + nadel.anker);
  while (von <= bis) {
    const auto* treffer =
        static_cast<const char*>(std::memchr(von, text[nadel.anker], static_cast<std::size_t>(bis - von + 1)));
    if (treffer == nullptr) break;
    const char* const kandidat = treffer - nadel.anker;
    if (std::memcmp(kandidat, text.data(), text.size()) == 0) return static_cast<std::size_t>(kandidat - anfang);
    von = treffer + 1;
  }
  return std::string_view::npos;
}

// Entries are built in a buffer kept from entry to entry: the pieces appended one after another,
// texts as they are and numbers in decimal, instead of a chain of temporary strings.
struct Rechtsbuendig {  // a number right-aligned in at least `breite` characters
  std::int32_t zahl;
  int breite;
};

inline void TeilAnfuegen(std::string& ziel, std::string_view text) { ziel += text; }
inline void TeilAnfuegen(std::string& ziel, char zeichen) { ziel += zeichen; }
inline void TeilAnfuegen(std::string& ziel, std::int32_t zahl) {
  char ziffern[16];
  ziel.append(ziffern, static_cast<std::size_t>(std::to_chars(ziffern, ziffern + sizeof ziffern, zahl).ptr - ziffern));
}
inline void TeilAnfuegen(std::string& ziel, Rechtsbuendig r) {
  char ziffern[16];
  const auto n = static_cast<int>(std::to_chars(ziffern, ziffern + sizeof ziffern, r.zahl).ptr - ziffern);
  if (r.breite > n) ziel.append(static_cast<std::size_t>(r.breite - n), ' ');
  ziel.append(ziffern, static_cast<std::size_t>(n));
}

template <typename... Teile>
std::string& Anfuegen(std::string& ziel, const Teile&... teile) {
  (TeilAnfuegen(ziel, teile), ...);
  return ziel;
}

// The buffer emptied first.
template <typename... Teile>
std::string& Zusammensetzen(std::string& ziel, const Teile&... teile) {
  ziel.clear();
  return Anfuegen(ziel, teile...);
}

}  // namespace auswerten
