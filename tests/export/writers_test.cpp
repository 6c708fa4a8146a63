#include "export/writers.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/file_io.h"
#include "engine/text_sink.h"
#include "export/html_exporter.h"
#include "export/line_views.h"
#include "export/rtf_exporter.h"

namespace auswerten {
namespace {

namespace fs = std::filesystem;

class Writer : public ::testing::Test {
 protected:
  void SetUp() override {
    ordner_ = fs::temp_directory_path() /
              ("export_writers_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(ordner_);
  }
  void TearDown() override { fs::remove_all(ordner_); }

  std::string Pfad(std::string_view name) const { return (ordner_ / name).string(); }
  static std::string Inhalt(const std::string& pfad) {
    std::string s;
    EXPECT_TRUE(DateiLesen(pfad, s)) << pfad;
    return s;
  }
  ExportQuelle Quelle(const highlight::SynAnySyn& h) const { return {&zeilen_, &h, 0xFFFFFF}; }

  fs::path ordner_;
  ZeilenListe zeilen_;
};

using Schreiber = void (*)(const ExportQuelle&, const std::string&, bool&);

TEST_F(Writer, LeererEditorGibtLeereDateienInAllenFormaten) {
  for (Schreiber s : {ExportNachText, ExportNachHTML, ExportNachRTF}) {
    const std::string pfad = Pfad("leer");
    bool ok = false;
    s(Quelle(highlight::SynAnySyn1()), pfad, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(Inhalt(pfad), "");
  }
}

TEST_F(Writer, FehlerMeldetNurOkFalsch) {
  zeilen_.Append("x");
  const ExportQuelle ohneHighlighter{&zeilen_, nullptr, 0xFFFFFF};
  const ExportQuelle ohneEditor{};
  for (Schreiber s : {ExportNachText, ExportNachHTML, ExportNachRTF}) {
    bool ok = true;
    EXPECT_NO_THROW(s(Quelle(highlight::SynAnySyn1()), Pfad("fehlt/x.RTF"), ok));
    EXPECT_FALSE(ok);
    ok = true;
    EXPECT_NO_THROW(s(Quelle(highlight::SynAnySyn1()), ordner_.string(), ok));  // a folder
    EXPECT_FALSE(ok);
    ok = true;
    s(ohneEditor, Pfad("x"), ok);
    EXPECT_FALSE(ok);
  }
  for (Schreiber s : {ExportNachHTML, ExportNachRTF}) {
    bool ok = true;
    s(ohneHighlighter, Pfad("x"), ok);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(fs::exists(Pfad("x")));
  }
}

TEST_F(Writer, TextJedeZeileMitCrLfUndUeberschreibt) {
  const std::string pfad = Pfad("Z_ZielMemo.TXT");
  ASSERT_TRUE(DateiAtomarSchreiben(pfad, "alter, laengerer Inhalt"));
  zeilen_ = ZeilenListe({"MAKRO Küche", "", "  WENN x\xff"});
  bool ok = false;
  ExportNachText(Quelle(highlight::SynAnySyn1()), pfad, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(Inhalt(pfad), "MAKRO Küche\r\n\r\n  WENN x\xff\r\n");
}

TEST_F(Writer, TextTeiltZeilenAnUmbruechenInDerZeile) {
  // The editor's whole text split into lines: a break inside a line ends a line of the file.
  zeilen_.Append("a\rb");
  zeilen_.Append("c\r");
  zeilen_.Append("d\n");
  zeilen_.Append("e\r\r");
  const std::string pfad = Pfad("t.TXT");
  bool ok = false;
  ExportNachText(Quelle(highlight::SynAnySyn1()), pfad, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(Inhalt(pfad), "a\r\nb\r\nc\r\nd\r\n\r\ne\r\n\r\n");
}

// Line ends come out the same however the text is cut into pieces on its way.
TEST(CrLfSenke, StueckeWieDerGanzeText) {
  const std::string faelle[] = {"a\r\nb", "a\rb\r", "\r\n\r\n", "a\n\rb\r\r\n", "ab", "", "\n", "x\r"};
  for (const std::string& text : faelle) {
    StringSenke ganz;
    CrLfSenke g(ganz);
    g.Schreiben(text);
    g.Beenden();
    for (std::size_t schnitt = 0; schnitt <= text.size(); ++schnitt) {
      StringSenke geteilt;
      CrLfSenke t(geteilt);
      t.Schreiben(std::string_view(text).substr(0, schnitt));
      t.Schreiben(std::string_view(text).substr(schnitt));
      t.Beenden();
      EXPECT_EQ(geteilt.Text(), ganz.Text()) << text << " cut at " << schnitt;
    }
    // Every break is CR LF, also after the last line.
    if (!text.empty()) {
      EXPECT_TRUE(ganz.Text().ends_with("\r\n")) << text;
    }
  }
}

// A view of several MiB goes to the file in pieces; the file must equal the document made in one
// piece and escaped as a whole (umlauts, other characters and invalid bytes at every offset).
TEST_F(Writer, GrosseAnsichtGleichDemDokumentAusEinemStueck) {
  const std::string muster[] = {"WENN Küche = 1 DANN", "  Straße €5 {x}\\", "\xff\xc3 Ä😀 // Kommentar", "é"};
  std::string zeile;
  for (int i = 0; zeilen_.Daten().size() < (std::size_t{5} << 20); ++i) {
    zeile.assign(static_cast<std::size_t>(i % 7), ' ');
    zeile += muster[i % 4];
    zeilen_.Append(zeile);
  }
  const auto ansichten = TextZuZeilenAnsichten(zeilen_.Daten());

  TRtfSynExport rtf;
  rtf.SetzeHighlighter(&highlight::SynAnySyn1());
  rtf.SetzeTitel("g.RTF");
  rtf.ExportiereZeilen(ansichten);
  StringSenke rtfErwartet;
  CrLfSenke crlf(rtfErwartet);
  crlf.Schreiben(ErsetzeUmlaute(rtf.Ausgabe()));
  crlf.Beenden();
  bool ok = false;
  ExportNachRTF(Quelle(highlight::SynAnySyn1()), Pfad("g.RTF"), ok);
  EXPECT_TRUE(ok);
  EXPECT_TRUE(Inhalt(Pfad("g.RTF")) == rtfErwartet.Text());

  HtmlExporter html;
  html.SetzeHighlighter(&highlight::SynAnySyn1());
  html.SetzeTitel("g.HTML");
  html.ExportiereZeilen(ansichten);
  ok = false;
  ExportNachHTML(Quelle(highlight::SynAnySyn1()), Pfad("g.HTML"), ok);
  EXPECT_TRUE(ok);
  EXPECT_TRUE(Inhalt(Pfad("g.HTML")) == html.Ausgabe());

  // A body beyond what stays in memory waits in a temporary file: the same bytes.
  for (const std::size_t imSpeicher : {std::size_t{1}, std::size_t{100000}}) {
    StringSenke gestueckelt;
    HtmlExporter klein;
    klein.SetzeHighlighter(&highlight::SynAnySyn1());
    klein.SetzeTitel("g.HTML");
    klein.SetzeRumpfImSpeicher(imSpeicher);
    klein.ExportiereText(zeilen_.Daten(), gestueckelt);
    EXPECT_TRUE(gestueckelt.Text() == html.Ausgabe()) << imSpeicher;
  }
}

TEST_F(Writer, RtfZweiterDurchgangMaskiertUndEndetJedeZeileMitCrLf) {
  zeilen_ = ZeilenListe({"Ä 21°C", "x"});
  const std::string pfad = Pfad("Z_ZielMemo.RTF");
  bool ok = false;
  ExportNachRTF(Quelle(highlight::SynAnySyn1()), pfad, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(Inhalt(pfad),
            "{\\rtf1\\ansi\\ansicpg1252\\uc1\\deff0\\deftab720{\\fonttbl{\\f0\\fmodern Courier New;}}\r\n"
            "{\\colortbl\\red255\\green0\\blue0;\\red0\\green0\\blue0;}\r\n"
            "{\\title Z_ZielMemo.RTF}\r\n"
            "\\deflang1033\\pard\\plain\\f0\\fs20 \\b \\'C4 \\b0\\cf0 21\\cf1\\b \\'b0C\r\n"
            "\\par x\r\n"
            "\\par }\r\n");
}

TEST_F(Writer, HtmlZeigtMarkupAlsTextUndErklaertUtf8) {
  zeilen_ = ZeilenListe({"<script>alert(1)</script> & \"x\"", "Küche 21°C"});
  const std::string pfad = Pfad("A_AufrufMemo.HTML");
  bool ok = false;
  ExportNachHTML(Quelle(highlight::SynAnySyn2()), pfad, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(Inhalt(pfad),
            "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>A_AufrufMemo.HTML</title>\n"
            "<style>\npre { font-family: \"Courier New\", monospace; font-size: 10pt; color: #000000; }\n"
            ".s0 { color: #00ff00; }\n</style>\n</head>\n<body>\n<pre>"
            "&lt;script&gt;alert(1)&lt;/script&gt; &amp; <span class=\"s0\">&quot;x&quot;\n"
            "</span>Küche 21°C\n"
            "</pre>\n</body>\n</html>\n");
}

TEST_F(Writer, HtmlLaeufeGleicherAttributeInEinemSpan) {
  zeilen_ = ZeilenListe({"WENN x(1) DANN", "WENN"});
  const std::string pfad = Pfad("Z.HTML");
  bool ok = false;
  ExportNachHTML(Quelle(highlight::SynAnySyn1()), pfad, ok);
  EXPECT_TRUE(ok);
  const std::string html = Inhalt(pfad);
  EXPECT_EQ(html.substr(html.find("\n.s0")),
            "\n.s0 { color: #0000ff; font-weight: bold; }\n"
            ".s1 { font-weight: bold; }\n"
            ".s2 { color: #ff0000; }\n"
            "</style>\n</head>\n<body>\n<pre>"
            "<span class=\"s0\">WENN </span><span class=\"s1\">x(</span><span class=\"s2\">1</span>"
            "<span class=\"s1\">) </span><span class=\"s0\">DANN\n"
            "WENN\n</span></pre>\n</body>\n</html>\n");
}

}  // namespace
}  // namespace auswerten
