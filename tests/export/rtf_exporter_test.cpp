/*
 * Compares exported RTF byte for byte with expected text, built from a common header and a body
 * per case. Lines pass through a helper that joins them, hands the exporter a sink and the text
 * size, feeds the text and closes the document, in that order. A highlighter has to be set before
 * the export starts, because colours and styles come from its tokens. The later tests cover the
 * colour table, the header settings and the underlining of marked words.
 */
#include "export/rtf_exporter.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "highlight/compare_highlighter.h"
#include "text/text_sink.h"

namespace auswerten {
namespace {

using highlight::SynAnySyn1;
using highlight::SynAnySyn2;

// The colour table is a parameter because its entries depend on the tokens of the exported text.
// The final blank only ends the font size code, so the body follows directly. RTF counts font
// sizes in half points, so fs20 means 10 points.
std::string Kopf(std::string_view farben, std::string_view titel = "T.RTF") {
  return "{\\rtf1\\ansi\\ansicpg1252\\uc1\\deff0\\deftab720{\\fonttbl{\\f0\\fmodern Courier New;}}\r\n"
         "{\\colortbl" +
         std::string(farben) + "}\r\n{\\title " + std::string(titel) + "}\r\n\\deflang1033\\pard\\plain\\f0\\fs20 ";
}

// The document of the lines, each ended by LF, given in one piece as the writers give a view.
std::string Dokument(TRtfSynExport& e, const std::vector<std::string>& zeilen) {
  // Every line gets its own LF, so {""} becomes a text of one byte while an empty list stays a
  // text of size 0; the two give different documents.
  std::string text;
  for (const auto& z : zeilen) text += z + "\n";
  StringSenke dokument;
  e.TextAnfangen(dokument, text.size());
  e.TextZeilen(text);
  e.TextBeenden();
  return dokument.Text();
}

std::string Export(const highlight::SynAnySyn& h, const std::vector<std::string>& zeilen) {
  TRtfSynExport e;
  e.SetzeHighlighter(&h);
  // Must match the default title of Kopf, which the table cases rely on.
  e.SetzeTitel("T.RTF");
  return Dokument(e, zeilen);
}

constexpr std::string_view BLAU = "\\red0\\green0\\blue255;";
constexpr std::string_view SCHWARZ = "\\red0\\green0\\blue0;";
constexpr std::string_view ROT = "\\red255\\green0\\blue0;";

struct Fall {
  const char* was;
  // A function, not an object, so the table names the highlighter and the loop fetches it for each
  // case.
  const highlight::SynAnySyn& (*h)();
  std::vector<std::string> zeilen;
  std::string farben;
  std::string rumpf;
};

// Colour numbers follow first use, and text in the initial font colour needs no entry. In "x DANN
// y DANN" the first x gets no code, DANN enters blue as 0, and y needs black again, which enters
// as 1; the second DANN reuses 0. Codes are written only in front of a token that is not blank, so
// a blank still carries the attributes of the token before it.
TEST(TRtfSynExport, SchreibtAttributcodesNurBeiAenderung) {
  const Fall faelle[] = {
      {"plain text: empty colour table, no codes", SynAnySyn2, {"x y"}, "", "x y\r\n\\par }"},
      {"bold keyword, space, plain word",
       SynAnySyn2,
       {"DANN x"},
       std::string(BLAU) + std::string(SCHWARZ),
       "\\cf0\\b DANN \\b0\\cf1 x\r\n\\par }"},
      {"first token in the font colour gets no code",
       SynAnySyn2,
       {"x DANN"},
       std::string(BLAU),
       "x \\cf0\\b DANN\r\n\\par }"},
      {"black enters the table once used after another colour",
       SynAnySyn2,
       {"x DANN y DANN"},
       std::string(BLAU) + std::string(SCHWARZ),
       "x \\cf0\\b DANN \\b0\\cf1 y \\cf0\\b DANN\r\n\\par }"},
      {"spaces keep the attributes of the token before",
       SynAnySyn2,
       {"DANN \t WENN"},
       std::string(BLAU) + std::string(ROT),
       "\\cf0\\b DANN \t \\cf1 WENN\r\n\\par }"},
      {"a leading space changes nothing", SynAnySyn1, {" x("}, "", " \\b x(\r\n\\par }"},
      {"style without colour change", SynAnySyn1, {"x 12"}, std::string(ROT), "\\b x \\b0\\cf0 12\r\n\\par }"},
      {"reserved characters escaped", SynAnySyn2, {"a{b}\\c"}, "", "a\\{b\\}\\\\c\r\n\\par }"},
      {"two lines, two paragraph marks", SynAnySyn2, {"x", "y"}, "", "x\r\n\\par y\r\n\\par }"},
      {"empty line", SynAnySyn2, {"x", "", "y"}, "", "x\r\n\\par \r\n\\par y\r\n\\par }"},
      {"only an empty line", SynAnySyn2, {""}, "", "\r\n\\par }"},
      {"attributes carry over line ends",
       SynAnySyn2,
       {"DANN", "DANN x"},
       std::string(BLAU) + std::string(SCHWARZ),
       "\\cf0\\b DANN\r\n\\par DANN \\b0\\cf1 x\r\n\\par }"},
      {"umlauts and other bytes pass", SynAnySyn2, {"Kü\xff"}, "", "Kü\xff\r\n\\par }"},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(Export(f.h(), f.zeilen), Kopf(f.farben) + f.rumpf) << f.was;
  }
}

// Without text not even the header is written.
TEST(TRtfSynExport, OhneZeilenBleibtDieAusgabeLeer) { EXPECT_EQ(Export(SynAnySyn1(), {}), ""); }

TEST(TRtfSynExport, OhneHighlighterScheitertDerExport) {
  TRtfSynExport e;
  StringSenke dokument;
  EXPECT_THROW(e.TextAnfangen(dokument), std::logic_error);
}

TEST(TRtfSynExport, KopfFolgtSchriftTitelUndHintergrundnutzung) {
  TRtfSynExport e;
  e.SetzeHighlighter(&SynAnySyn2());
  e.SetzeTitel("Z_ZielMemo.RTF");
  // Twelve points appear as fs24 in the header.
  e.Schriftart().groesse = 12;
  e.SetzeHintergrundNutzen(true);
  const std::string dokument = Dokument(e, {"x"});
  // The common header is cut before the language code and the rest is spelled out below, since
  // both the extra line break and the font size differ from it.
  const std::string erwartet = Kopf("", "Z_ZielMemo.RTF");
  // Background use adds an empty line before the paragraph settings.
  EXPECT_EQ(dokument,
            erwartet.substr(0, erwartet.find("\\deflang")) + "\r\n\\deflang1033\\pard\\plain\\f0\\fs24 x\r\n\\par }");
  EXPECT_EQ(e.GetFormatName(), "RTF");
  EXPECT_EQ(e.Filter(), "Rich Text Format Documents (*.rtf)|*.rtf");
}

TEST(TRtfSynExport, FarbtabelleInReihenfolgeDerErstenVerwendung) {
  TRtfSynExport e;
  // Asking for an unknown colour adds it, and asking again returns the same number, counted from
  // 0.
  EXPECT_EQ(e.GetColorIndex(0x00FF00), 0);
  EXPECT_EQ(e.GetColorIndex(0x0000FF), 1);
  EXPECT_EQ(e.GetColorIndex(0x00FF00), 0);
  EXPECT_EQ(TRtfSynExport::ColorToRtf(0x800080), "\\red128\\green0\\blue128;");
  // A second export starts with an empty table.
  e.SetzeHighlighter(&SynAnySyn2());
  // The colours entered above must not show up here: plain text expects an empty table, so
  // starting a document has to discard them.
  e.SetzeTitel("T.RTF");
  EXPECT_EQ(Dokument(e, {"x"}), Kopf("") + "x\r\n\\par }");
}

// A marked word of the comparison's report is underlined; the underline ends with the word, so
// the blanks after it, at the end of the line and at the start of the next one, stay plain.
TEST(TRtfSynExport, UnterstreichungEndetVorLeerraum) {
  highlight::VergleichsHighlighter h;
  // Columns count from 0 and the end is exclusive: 19 to 20 covers the single letter a, 24 to 28
  // the four letters of HALB.
  const std::string zeile = "+            13    a := HALB";
  h.WortMarkieren(zeile, 19, 20);
  h.WortMarkieren(zeile, 24, 28);
  const std::string rtf = Export(h, {zeile, "      14     14  ENDEWENN"});
  // Skips the header, so the searches below look at the body alone.
  const std::string rumpf = rtf.substr(rtf.find("\\fs20 "));
  // The first blank after cf1 only ends the code; the second is the real one between the words.
  // The next check works alike: the underline is switched off after the paragraph mark, before the
  // blanks that open the second line.
  EXPECT_NE(rumpf.find("\\ul a\\b0\\ul0\\cf1  \\b :="), std::string::npos) << rumpf;
  EXPECT_NE(rumpf.find("\\ul HALB\r\n\\par \\b0\\ul0\\cf1       "), std::string::npos) << rumpf;
}

}  // namespace
}  // namespace auswerten
