/*
 * Splits a line into tokens and supplies the colours for them, for two highlighters that share one
 * set of rules and differ in word lists, attributes and word characters. Tokenisiere calls
 * NaechstesToken from the start of the line until its end; the first byte's class picks the rule,
 * and words are looked up in a WortTabelle for their kind. Nothing is carried from one line to the
 * next, so a string left open ends with its line.
 */
#include "highlight/highlighter.h"

#include <array>

#include "highlight/word_lists.h"
#include "highlight/word_lookup.h"

namespace auswerten::highlight {

namespace {

// Byte classes of the token rules.
enum : std::uint8_t {
  kLeer = 1,        // bytes up to 32: blanks and control characters
  kWortAnfang = 2,  // A-Z a-z _
  kWortFolge = 4,   // A-Z a-z 0-9 _ ? ! -
  kZiffer = 8,      // 0-9
  kHexZiffer = 16,  // 0-9 A-F a-f
  kZahlFolge = 32,  // 0-9 A-Z a-z _ .
};

// Bytes from 128 up get no class, so the UTF-8 bytes of an umlaut count as symbols: "geändert"
// becomes the word "ge", a symbol of two bytes and the word "ndert".
constexpr std::array<std::uint8_t, 256> BaueKlassen() {
  std::array<std::uint8_t, 256> k{};
  for (std::size_t c = 0; c <= 32; ++c) k[c] |= kLeer;
  for (std::size_t c = 0; c < k.size(); ++c) {
    const bool buchstabe = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    const bool ziffer = c >= '0' && c <= '9';
    if (buchstabe || c == '_') k[c] |= kWortAnfang | kWortFolge | kZahlFolge;
    if (ziffer) k[c] |= kZiffer | kHexZiffer | kWortFolge | kZahlFolge;
    if ((c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f')) k[c] |= kHexZiffer;
    if (c == '?' || c == '!' || c == '-') k[c] |= kWortFolge;
    if (c == '.') k[c] |= kZahlFolge;
  }
  return k;
}

constexpr std::array<std::uint8_t, 256> KLASSEN = BaueKlassen();

// False past the end, so callers may ask about i + 1 or i + 2 unchecked. The cast keeps bytes
// above 127 from becoming a negative index where char is signed.
bool HatKlasse(std::string_view zeile, std::size_t i, std::uint8_t klasse) {
  return i < zeile.size() && (KLASSEN[static_cast<unsigned char>(zeile[i])] & klasse) != 0;
}

// The end of the run of bytes of the class that goes on at i.
std::size_t LaufEnde(std::string_view zeile, std::size_t i, std::uint8_t klasse) {
  while (HatKlasse(zeile, i, klasse)) ++i;
  return i;
}

// A byte that starts a token of its own rather than continuing a run of symbols.
bool BeginntKeinSymbol(std::string_view zeile, std::size_t i) {
  // These tests must match the ones in NaechstesToken: a token start missing here would be
  // swallowed by the symbols before it. In "=$1F" the run stops at "$" because a hex digit
  // follows; in "=$)" it goes on to the end.
  const auto c = static_cast<unsigned char>(zeile[i]);
  if (KLASSEN[c] & (kLeer | kWortAnfang | kZiffer)) return true;
  if (c == '"') return true;
  if (c == '$') return HatKlasse(zeile, i + 1, kHexZiffer);
  if (c == '#') return HatKlasse(zeile, i + 1, kZiffer);
  return false;
}

std::size_t SymbolEnde(std::string_view zeile, std::size_t i) {
  while (i < zeile.size() && !BeginntKeinSymbol(zeile, i)) ++i;
  return i;
}

class SchluesselwortHighlighter final : public SynAnySyn {
 public:
  SchluesselwortHighlighter(std::string_view name, std::string_view bezeichnerzeichen,
                            const std::array<Attribut, ANZAHL_TOKENARTEN>& attribute, const WortTabelle& woerter)
      : name_(name), bezeichnerzeichen_(bezeichnerzeichen), attribute_(attribute), woerter_(woerter) {}

  std::string_view Name() const override { return name_; }
  std::string_view Bezeichnerzeichen() const override { return bezeichnerzeichen_; }
  const Attribut& AttributFuer(TokenArt art) const override {
    return attribute_[static_cast<std::size_t>(art) % ANZAHL_TOKENARTEN];
  }
  TokenArt WortArt(std::string_view wort) const override { return woerter_.Suche(wort); }
  TokenArt NaechstesToken(std::string_view zeile, std::size_t& i) const override;

 private:
  // Both views keep no copy of the text, so the strings passed in must outlive the highlighter;
  // the two built below pass literals.
  std::string_view name_;
  std::string_view bezeichnerzeichen_;
  std::array<Attribut, ANZAHL_TOKENARTEN> attribute_;
  WortTabelle woerter_;
};

TokenArt SchluesselwortHighlighter::NaechstesToken(std::string_view zeile, std::size_t& i) const {
  const std::size_t start = i;
  // i must be inside the line; Tokenisiere checks this before each call.
  const auto c = static_cast<unsigned char>(zeile[i]);
  if (KLASSEN[c] & kLeer) {
    i = LaufEnde(zeile, i, kLeer);
    return TokenArt::Leerraum;
  }
  if (KLASSEN[c] & kWortAnfang) {
    // A hyphen continues a word but not a number: "A-1" is one word, "3-4" is a number, a symbol
    // and a number.
    i = LaufEnde(zeile, i + 1, kWortFolge);
    return woerter_.Suche(zeile.substr(start, i - start));
  }
  if (KLASSEN[c] & kZiffer) {
    // Letters and dots belong to the number, so "3.5mm" is a single token.
    i = LaufEnde(zeile, i + 1, kZahlFolge);
    return TokenArt::Zahl;
  }
  if (c == '$' && HatKlasse(zeile, i + 1, kHexZiffer)) {
    // The digit at i + 1 is already checked, so the run goes on at i + 2. "$1FG" gives the number
    // "$1F" and then the word "G".
    i = LaufEnde(zeile, i + 2, kHexZiffer);
    return TokenArt::Zahl;
  }
  if (c == '"') {
    // The search starts behind the opening quote, which would otherwise find itself. Without a
    // closing quote the string takes the rest of the line.
    const std::size_t ende = zeile.find('"', i + 1);
    i = ende == std::string_view::npos ? zeile.size() : ende + 1;
    return TokenArt::Zeichenkette;
  }
  if (c == '#' && HatKlasse(zeile, i + 1, kZiffer)) {
    // Stops at the next "#", so "#13#10" gives two tokens.
    i = LaufEnde(zeile, i + 2, kZiffer);
    return TokenArt::Zeichenkette;
  }
  // A "$" or "#" without its digit also ends up here. Starting at i + 1 takes at least this byte,
  // so the caller's loop moves on.
  i = SymbolEnde(zeile, i + 1);
  return TokenArt::Symbol;
}

constexpr std::uint32_t BLAU = 0x0000FF;
constexpr std::uint32_t KASTANIENBRAUN = 0x800000;
constexpr std::uint32_t ROT = 0xFF0000;
constexpr std::uint32_t LIMETTE = 0x00FF00;
constexpr std::uint32_t FUCHSIA = 0xFF00FF;
constexpr std::uint32_t PURPUR = 0x800080;
// The desktop's active-title-bar colour has no fixed value; this is a common light one. The
// comment attribute is never drawn (no comment styles), so the choice shows nowhere.
constexpr std::uint32_t AKTIVE_TITELLEISTE = 0x99B4D1;

Attribut Farbig(std::uint32_t farbe, bool fett) {
  Attribut a;
  a.farbe = farbe;
  a.fett = fett;
  return a;
}

// Sets no colour, so the default of Attribut stays.
Attribut Standard(bool fett) {
  Attribut a;
  a.fett = fett;
  return a;
}

// Kinds not assigned here, such as EntferntesWort and NeuesWort, keep a default Attribut; a
// highlighter that uses them sets its own.
std::array<Attribut, ANZAHL_TOKENARTEN> Attribute1() {
  std::array<Attribut, ANZAHL_TOKENARTEN> a{};
  a[static_cast<int>(TokenArt::Leerraum)] = Standard(false);
  a[static_cast<int>(TokenArt::Bezeichner)] = Standard(true);
  a[static_cast<int>(TokenArt::Schluesselwort)] = Farbig(BLAU, true);
  a[static_cast<int>(TokenArt::Konstante)] = Farbig(BLAU, true);
  a[static_cast<int>(TokenArt::Objekt)] = Farbig(KASTANIENBRAUN, true);
  // Has to follow the assignment above, which replaces the whole attribute.
  a[static_cast<int>(TokenArt::Objekt)].wellenrahmen = true;
  a[static_cast<int>(TokenArt::Zahl)] = Farbig(ROT, false);
  a[static_cast<int>(TokenArt::Zeichenkette)] = Farbig(LIMETTE, true);
  a[static_cast<int>(TokenArt::Symbol)] = Standard(true);
  a[static_cast<int>(TokenArt::Kommentar)] = Farbig(AKTIVE_TITELLEISTE, false);
  a[static_cast<int>(TokenArt::Variable)] = Farbig(ROT, true);
  return a;
}

std::array<Attribut, ANZAHL_TOKENARTEN> Attribute2() {
  std::array<Attribut, ANZAHL_TOKENARTEN> a{};
  a[static_cast<int>(TokenArt::Leerraum)] = Standard(false);
  a[static_cast<int>(TokenArt::Bezeichner)] = Standard(false);
  a[static_cast<int>(TokenArt::Schluesselwort)] = Farbig(BLAU, true);
  a[static_cast<int>(TokenArt::Konstante)] = Farbig(FUCHSIA, true);
  a[static_cast<int>(TokenArt::Objekt)] = Farbig(ROT, true);
  a[static_cast<int>(TokenArt::Zahl)] = Standard(false);
  a[static_cast<int>(TokenArt::Zeichenkette)] = Farbig(LIMETTE, false);
  a[static_cast<int>(TokenArt::Symbol)] = Standard(false);
  a[static_cast<int>(TokenArt::Kommentar)] = Farbig(KASTANIENBRAUN, false);
  a[static_cast<int>(TokenArt::Kommentar)].kursiv = true;
  a[static_cast<int>(TokenArt::Variable)] = Farbig(PURPUR, true);
  return a;
}

}  // namespace

// Tokens join without gaps, as each starts where the last one ended; an empty line gives none. An
// implementation of NaechstesToken that leaves i unchanged would make this loop endless.
void SynAnySyn::Tokenisiere(std::string_view zeile, std::vector<Token>& tokens) const {
  tokens.clear();
  std::size_t i = 0;
  while (i < zeile.size()) {
    const std::size_t start = i;
    const TokenArt art = NaechstesToken(zeile, i);
    tokens.push_back({static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(i - start), art});
  }
}

// Returns a copy, so a highlighter built on h can change single kinds without touching h.
std::array<Attribut, ANZAHL_TOKENARTEN> AttributeVon(const SynAnySyn& h) {
  std::array<Attribut, ANZAHL_TOKENARTEN> attribute{};
  for (std::size_t i = 0; i < attribute.size(); ++i) attribute[i] = h.AttributFuer(static_cast<TokenArt>(i));
  return attribute;
}

// Built on the first call and shared from then on, so other highlighters can use it in their
// constructors whatever the order of start-up. The word characters are just handed out by
// Bezeichnerzeichen; the tokens follow KLASSEN, where "?" continues a word in both highlighters
// although SynAnySyn2's string lacks it.
const SynAnySyn& SynAnySyn1() {
  static const SchluesselwortHighlighter h(
      "SynAnySyn1", "0123456789?ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz", Attribute1(),
      WortTabelle(SynAnySyn1Schluesselwoerter(), SynAnySyn1Konstanten(), SynAnySyn1Objekte()));
  return h;
}

const SynAnySyn& SynAnySyn2() {
  static const SchluesselwortHighlighter h(
      "SynAnySyn2", "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz", Attribute2(),
      WortTabelle(SynAnySyn2Schluesselwoerter(), SynAnySyn2Konstanten(), SynAnySyn2Objekte()));
  return h;
}

}  // namespace auswerten::highlight
