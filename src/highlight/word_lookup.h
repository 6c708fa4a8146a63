// Case-insensitive lookup of a word in up to three word lists, without allocating per word.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "highlight/highlighter.h"

namespace auswerten::highlight {

class WortTabelle {
 public:
  // The lists in lookup order; a word held by several lists gets the art of the first.
  WortTabelle(std::span<const std::string_view> schluesselwoerter, std::span<const std::string_view> konstanten,
              std::span<const std::string_view> objekte);

  // Schluesselwort, Konstante or Objekt for a listed word (ASCII letters compared without case),
  // Bezeichner for any other word.
  TokenArt Suche(std::string_view wort) const;

 private:
  // Longer than every list word; longer words of the text are identifiers without a lookup.
  static constexpr std::size_t MAX_LAENGE = 32;
  static constexpr std::size_t PLAETZE = 512;  // power of two, well above twice the largest list

  struct Eintrag {
    std::string_view wort;  // upper case, as in the list
    TokenArt art = TokenArt::Bezeichner;
    bool belegt = false;
  };

  void Eintragen(std::string_view wort, TokenArt art);
  static std::uint32_t Streuwert(std::string_view grossWort);

  std::array<Eintrag, PLAETZE> plaetze_{};
};

}  // namespace auswerten::highlight
