/*
 * Checks how the highlighters cut a line into tokens, which kind a single word gets, what the word
 * lists hold and which colours and styles belong to each kind. The tokenizing tests go through one
 * helper that runs Tokenisiere, checks that the tokens cover the line, and writes them as one
 * string with a letter per kind, so a whole line is compared at once. The word and attribute tests
 * ask the highlighters directly. The tests keep no state between them and can run in any order.
 */
#include "highlight/highlighter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "highlight/findings_highlighter.h"
#include "highlight/word_lists.h"

namespace auswerten::highlight {
namespace {

// The expected strings below are built from these letters, so changing one means changing the
// tables too. A kind without a case, such as Variable, gives "?".
char Kuerzel(TokenArt art) {
  switch (art) {
    case TokenArt::Leerraum:
      return '_';
    case TokenArt::Bezeichner:
      return 'B';
    case TokenArt::Schluesselwort:
      return 'K';
    case TokenArt::Konstante:
      return 'C';
    case TokenArt::Objekt:
      return 'O';
    case TokenArt::Zahl:
      return 'Z';
    case TokenArt::Zeichenkette:
      return 'S';
    case TokenArt::Symbol:
      return '*';
    case TokenArt::Kommentar:
      return 'R';
    default:
      return '?';
  }
}

// "[text]A" per token; checks on the way that the tokens cover the line without gap or overlap.
std::string Zerlegung(const SynAnySyn& h, std::string_view zeile) {
  // EXPECT rather than ASSERT lets the string be finished after a mismatch, so the caller's
  // comparison still shows the whole cut.
  std::vector<Token> tokens;
  h.Tokenisiere(zeile, tokens);
  std::string s;
  std::uint32_t pos = 0;
  for (const Token& t : tokens) {
    EXPECT_EQ(t.start, pos) << zeile;
    // An empty token would pass the start check above, because it leaves pos where it was.
    EXPECT_GT(t.laenge, 0u) << zeile;
    s += '[';
    s += zeile.substr(t.start, t.laenge);
    s += ']';
    s += Kuerzel(t.art);
    pos = t.start + t.laenge;
  }
  // The loop only compares starts; a tail left without a token shows up here. An empty line passes
  // with no tokens, as 0 equals 0.
  EXPECT_EQ(pos, zeile.size()) << zeile;
  return s;
}

// One line with its expected cut by each highlighter.
struct Fall {
  std::string_view zeile;
  std::string_view erwartet1;  // SynAnySyn1
  std::string_view erwartet2;  // SynAnySyn2
};

TEST(Tokenisiere, ZerlegtNachDenTokenregeln) {
  // Numbers run on over hex digits, "." and "x" but not over a sign: "3.5e+2" becomes "3.5e", "+"
  // and "2". "$" needs a hex digit after it and "#" a decimal one, otherwise it is a symbol: in
  // "$$1" the first "$" stands alone and "$1" is the number, while "#12a" stops before the "a". In
  // three quotes the first two close an empty string and the third opens one that ends with the
  // line. Neighbouring symbol bytes join, so both bytes of an umlaut make one token.
  const Fall faelle[] = {
      {"", "", ""},
      {"wenn Wenn WENN", "[wenn]K[ ]_[Wenn]K[ ]_[WENN]K", "[wenn]O[ ]_[Wenn]O[ ]_[WENN]O"},
      {"STARTE DANN", "[STARTE]K[ ]_[DANN]K", "[STARTE]O[ ]_[DANN]K"},
      {"SCHREIBEDATEI(", "[SCHREIBEDATEI]K[(]*", "[SCHREIBEDATEI]K[(]*"},
      // A keyword followed directly by a letter, digit or "_" is another word.
      {"WENNx WENN1 WENN_", "[WENNx]B[ ]_[WENN1]B[ ]_[WENN_]B", "[WENNx]B[ ]_[WENN1]B[ ]_[WENN_]B"},
      {"WENN-DANN SONST? ODER!", "[WENN-DANN]B[ ]_[SONST?]B[ ]_[ODER!]B", "[WENN-DANN]B[ ]_[SONST?]B[ ]_[ODER!]B"},
      {"\"WENN x\" 'a'", "[\"WENN x\"]S[ ]_[']*[a]B[']*", ""},
      {"A \"offen bis zum Ende", "[A]B[ ]_[\"offen bis zum Ende]S", ""},
      {"\"\"\"", "[\"\"]S[\"]S", ""},
      {"12abc 3.5e+2 0x1F", "[12abc]Z[ ]_[3.5e]Z[+]*[2]Z[ ]_[0x1F]Z", ""},
      {"$1Fg $ $x #12a # #x", "[$1F]Z[g]B[ ]_[$]*[ ]_[$]*[x]B[ ]_[#12]S[a]B[ ]_[#]*[ ]_[#]*[x]B", ""},
      {"$$1 ##2 .,;", "[$]*[$1]Z[ ]_[#]*[#2]S[ ]_[.,;]*", ""},
      {"_x1-y 12? -1", "[_x1-y]B[ ]_[12]Z[?]*[ ]_[-]*[1]Z", ""},
      {"\t \x01x", "[\t \x01]_[x]B", ""},
      // Umlauts end a word, so the listed words with umlaut or colon never match.
      {"LÖSCHEANZEIGE", "[L]B[Ö]*[SCHEANZEIGE]B", ""},
      {"AUSFÜHRUNG_BEI: AUSFüHREN", "[AUSF]B[Ü]*[HRUNG_BEI]B[:]*[ ]_[AUSF]B[ü]*[HREN]B", ""},
      {"TEXTLÄNGE", "[TEXTL]B[Ä]*[NGE]B", ""},
      {"Schalter Küche", "[Schalter]B[ ]_[K]B[ü]*[che]B", ""},
      {"Aufrufe verbunden_mit_anschluss modul", "[Aufrufe]B[ ]_[verbunden_mit_anschluss]B[ ]_[modul]K",
       "[Aufrufe]O[ ]_[verbunden_mit_anschluss]O[ ]_[modul]K"},
      {"ausführen SETZEWERT", "[ausf]B[ü]*[hren]B[ ]_[SETZEWERT]K", "[ausf]B[ü]*[hren]B[ ]_[SETZEWERT]K"},
      {"\xff\x80", "[\xff\x80]*", ""},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(Zerlegung(SynAnySyn1(), f.zeile), f.erwartet1) << f.zeile;
    // An empty second expectation leaves SynAnySyn2 out for that row; it does not mean that no
    // tokens are expected.
    if (!f.erwartet2.empty()) {
      EXPECT_EQ(Zerlegung(SynAnySyn2(), f.zeile), f.erwartet2) << f.zeile;
    }
  }
}

// The check page: its columns as the other lists, its message and summary as plain text; the word
// that makes a finding an error stands out.
TEST(Tokenisiere, PruefungsseiteFaerbtNurIhreSpalten) {
  // Tabs part the columns, and a blank after a tab joins it in one whitespace token. Behind the
  // fourth tab the message stays whole, so its "kein Makro" is not coloured although the column
  // "Makro" is.
  EXPECT_EQ(Zerlegung(SynPruefung(), " Q-Zeile:= 9\t Z-Zeile:= 4\tMakro\tA\tHinweis: kein Objekt und kein Makro"),
            "[ ]_[Q-Zeile]B[:=]*[ ]_[9]Z[\t ]_[Z-Zeile]B[:=]*[ ]_[4]Z[\t]_[Makro]O[\t]_[A]B[\t]_"
            "[Hinweis: kein Objekt und kein Makro]B");
  // Without a tab the line is taken as the summary, so its numbers get no colour of their own.
  EXPECT_EQ(Zerlegung(SynPruefung(), "1 Fehler in 1 Makro"), "[1 Fehler in 1 Makro]B");
  // The empty message behind the fourth tab yields no token at all.
  EXPECT_EQ(Zerlegung(SynPruefung(), "a\tb\tc\td\t"), "[a]B[\t]_[b]B[\t]_[c]B[\t]_[d]B[\t]_");
  EXPECT_EQ(Zerlegung(SynPruefung(), ""), "");
  EXPECT_EQ(Zerlegung(SynPruefung(), "1\t2\tM\tO\tFehler: WENN ohne ENDEWENN"),
            "[1]Z[\t]_[2]Z[\t]_[M]B[\t]_[O]B[\t]_[Fehler]R[: WENN ohne ENDEWENN]B");
  // "Fehler" counts only at the very start of the message; further inside it stays plain text.
  EXPECT_EQ(Zerlegung(SynPruefung(), "1\t2\tM\tO\tHinweis: Fehler: x"),
            "[1]Z[\t]_[2]Z[\t]_[M]B[\t]_[O]B[\t]_[Hinweis: Fehler: x]B");
  // The error word is given the kind Kommentar, so that attribute decides whether it stands out
  // from the plain message.
  const Attribut& fehler = SynPruefung().AttributFuer(TokenArt::Kommentar);
  EXPECT_TRUE(fehler.fett);
  EXPECT_NE(fehler, SynPruefung().AttributFuer(TokenArt::Bezeichner));
}

// The change-over page: the macro colours, and the clash lines' "Fehler" as on the check page.
TEST(Tokenisiere, UmstellungsseiteHebtFehlerHervor) {
  // Blanks before "Fehler" do not stop it from being marked here.
  EXPECT_EQ(Zerlegung(SynUmstellung(), "  Fehler: \"A\" gibt es schon"),
            R"([  ]_[Fehler]R[:]*[ ]_["A"]S[ ]_[gibt]B[ ]_[es]B[ ]_[schon]B)");
  // With other text in front, the same word is coloured just as SynAnySyn1 does it.
  EXPECT_EQ(Zerlegung(SynUmstellung(), "  Quellzeile 8: WENN Fehler: x"),
            Zerlegung(SynAnySyn1(), "  Quellzeile 8: WENN Fehler: x"));
  EXPECT_EQ(SynUmstellung().AttributFuer(TokenArt::Kommentar), SynPruefung().AttributFuer(TokenArt::Kommentar));
}

TEST(WortArt, FolgtDerReihenfolgeSchluesselwortKonstanteObjekt) {
  // Every constant but one and every object of SynAnySyn1 is also a keyword.
  EXPECT_EQ(SynAnySyn1().WortArt("abfrage"), TokenArt::Schluesselwort);
  EXPECT_EQ(SynAnySyn1().WortArt("Makro"), TokenArt::Schluesselwort);
  // Within a line the tokenizer splits this word at the "ü", so the constant is asked for directly
  // here.
  EXPECT_EQ(SynAnySyn1().WortArt("AUSFüHREN"), TokenArt::Konstante);
  EXPECT_EQ(SynAnySyn2().WortArt("Objekt"), TokenArt::Schluesselwort);
  EXPECT_EQ(SynAnySyn2().WortArt("aufrufen"), TokenArt::Objekt);
  EXPECT_EQ(SynAnySyn2().WortArt("STARTEPROGRAMM"), TokenArt::Schluesselwort);
  // The empty word and the 200-byte one below must fall through all lists to Bezeichner.
  EXPECT_EQ(SynAnySyn2().WortArt(""), TokenArt::Bezeichner);
  EXPECT_EQ(SynAnySyn1().WortArt(std::string(200, 'A')), TokenArt::Bezeichner);
}

TEST(Wortlisten, ZweiteSchluesselwortlisteIstDieErsteOhneDieStrukturwoerter) {
  const std::string_view neun[] = {"AUFRUFEN", "AUSFÜHRUNG_BEI:", "ENDEWENN", "MAKRO", "OBJECTS",
                                   "SONST",    "STARTE",          "TYP",      "WENN"};
  std::vector<std::string_view> erwartet;
  for (auto w : SynAnySyn1Schluesselwoerter()) {
    // The words are kept in their order, so the comparison below checks the second list's order as
    // well as its content. The match is exact, including the colon and the umlaut.
    if (std::find(std::begin(neun), std::end(neun), w) == std::end(neun)) erwartet.push_back(w);
  }
  const auto zweite = SynAnySyn2Schluesselwoerter();
  EXPECT_EQ(std::vector<std::string_view>(zweite.begin(), zweite.end()), erwartet);
  // The sizes catch a word dropped from both keyword lists, which the comparison above would let
  // pass.
  EXPECT_EQ(SynAnySyn1Schluesselwoerter().size(), 116u);
  EXPECT_EQ(SynAnySyn1Konstanten().size(), 52u);
  EXPECT_EQ(SynAnySyn1Objekte().size(), 9u);
  EXPECT_EQ(SynAnySyn2Objekte().size(), 13u);
  EXPECT_EQ(SynAnySyn2Konstanten().size(), 1u);
  for (auto liste : {SynAnySyn1Schluesselwoerter(), SynAnySyn1Konstanten(), SynAnySyn1Objekte(),
                     SynAnySyn2Schluesselwoerter(), SynAnySyn2Konstanten(), SynAnySyn2Objekte()}) {
    // Equal neighbours pass is_sorted, so this checks the order but not that words are unique.
    EXPECT_TRUE(std::is_sorted(liste.begin(), liste.end()));
  }
  EXPECT_EQ(SynAnySyn1Konstanten()[0], "");
  EXPECT_EQ(SynAnySyn2Objekte()[0], "AUFRUFE");
}

TEST(AttributFuer, FarbenUndStileJeTabelle) {
  struct Erwartet {
    TokenArt art;
    // nullopt demands that the attribute holds no colour, which differs from a colour of 0.
    std::optional<std::uint32_t> farbe1;
    bool fett1;
    std::optional<std::uint32_t> farbe2;
    bool fett2;
  };
  const Erwartet tabelle[] = {
      {TokenArt::Schluesselwort, 0x0000FF, true, 0x0000FF, true},
      {TokenArt::Konstante, 0x0000FF, true, 0xFF00FF, true},
      {TokenArt::Objekt, 0x800000, true, 0xFF0000, true},
      {TokenArt::Bezeichner, std::nullopt, true, std::nullopt, false},
      {TokenArt::Zahl, 0xFF0000, false, std::nullopt, false},
      {TokenArt::Zeichenkette, 0x00FF00, true, 0x00FF00, false},
      {TokenArt::Symbol, std::nullopt, true, std::nullopt, false},
      {TokenArt::Leerraum, std::nullopt, false, std::nullopt, false},
      {TokenArt::Variable, 0xFF0000, true, 0x800080, true},
  };
  for (const auto& e : tabelle) {
    const Attribut& a1 = SynAnySyn1().AttributFuer(e.art);
    const Attribut& a2 = SynAnySyn2().AttributFuer(e.art);
    EXPECT_EQ(a1.farbe, e.farbe1) << Kuerzel(e.art);
    EXPECT_EQ(a1.fett, e.fett1) << Kuerzel(e.art);
    EXPECT_EQ(a2.farbe, e.farbe2) << Kuerzel(e.art);
    EXPECT_EQ(a2.fett, e.fett2) << Kuerzel(e.art);
    // Only the first highlighter is held to this, and only for the kinds in the table; Kommentar
    // is not among them, and the second one's is expected to be italic below.
    EXPECT_FALSE(a1.kursiv || a1.unterstrichen || a1.durchgestrichen);
  }
  EXPECT_TRUE(SynAnySyn1().AttributFuer(TokenArt::Objekt).wellenrahmen);
  EXPECT_TRUE(SynAnySyn2().AttributFuer(TokenArt::Kommentar).kursiv);
  EXPECT_EQ(SynAnySyn2().AttributFuer(TokenArt::Kommentar).farbe, 0x800000u);
  // This set does not tell where a word ends: the second highlighter's lacks "?", yet the table
  // above expects "SONST?" as one word from both.
  EXPECT_NE(SynAnySyn1().Bezeichnerzeichen().find('?'), std::string_view::npos);
  EXPECT_EQ(SynAnySyn2().Bezeichnerzeichen().find('?'), std::string_view::npos);
}

}  // namespace
}  // namespace auswerten::highlight
