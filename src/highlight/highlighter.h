// The keyword highlighter of the macro language: one tokenizer, two attribute tables.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace auswerten::highlight {

enum class TokenArt : std::uint8_t {
  Leerraum,        // space
  Bezeichner,      // identifier
  Schluesselwort,  // keyword
  Konstante,       // constant
  Objekt,          // object
  Zahl,            // number
  Zeichenkette,    // string
  Symbol,          // symbol
  Kommentar,       // comment (never produced)
  Variable,        // variable (never produced)
  // The comparison's report: the changed words of a removed and of an added line.
  EntferntesWort,
  NeuesWort,
};
inline constexpr int ANZAHL_TOKENARTEN = 12;
// The kinds every highlighter has a look for; the ones after them only the report's.
inline constexpr int ANZAHL_GRUNDARTEN = 10;

struct Token {
  std::uint32_t start = 0;   // byte offset in the line
  std::uint32_t laenge = 0;  // bytes
  TokenArt art = TokenArt::Symbol;
};

struct Attribut {
  std::optional<std::uint32_t> farbe;  // 0xRRGGBB; none: the default (text/font) colour
  bool fett = false;
  bool kursiv = false;
  bool unterstrichen = false;
  bool durchgestrichen = false;
  bool wellenrahmen = false;  // wavy frame, no frame colour

  bool operator==(const Attribut&) const = default;
};

class SynAnySyn {
 public:
  virtual ~SynAnySyn() = default;
  virtual std::string_view Name() const = 0;  // "SynAnySyn1", "SynAnySyn2", or a page's own
  // Characters that belong to a word for caret movement and word selection in the editors.
  virtual std::string_view Bezeichnerzeichen() const = 0;
  virtual const Attribut& AttributFuer(TokenArt art) const = 0;
  // Splits one line (no line break in it) into tokens covering every byte in order.
  void Tokenisiere(std::string_view zeile, std::vector<Token>& tokens) const;
  // The kind of the token of the line that starts at byte i (i < zeile.size()); i moves to its end.
  // One token at a time, for a line too long to hold all of its tokens at once.
  virtual TokenArt NaechstesToken(std::string_view zeile, std::size_t& i) const = 0;
  // The art a word token gets: Schluesselwort, Konstante or Objekt from the word lists (looked up in
  // that order, ASCII letters without case), otherwise Bezeichner.
  virtual TokenArt WortArt(std::string_view) const { return TokenArt::Bezeichner; }
};

// A highlighter's attributes, one per token kind: where a page's own highlighter starts from.
std::array<Attribut, ANZAHL_TOKENARTEN> AttributeVon(const SynAnySyn& h);

// SynAnySyn1 colours QuellMemo, ZielMemo, ModuleMemo and UmlauteMemo; SynAnySyn2 the other lists.
const SynAnySyn& SynAnySyn1();
const SynAnySyn& SynAnySyn2();

}  // namespace auswerten::highlight
