#include "export/writers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <stdexcept>

#include "export/export_file.h"
#include "export/export_stream.h"
#include "export/html_exporter.h"
#include "export/rtf_exporter.h"
#include "files/atomic_file.h"
#include "files/file_io.h"
#include "files/messages.h"
#include "files/target_file.h"
#include "text/text_sink.h"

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
    EXPECT_TRUE(DateiLesen(pfad, s).Ok()) << pfad;
    return s;
  }
  ExportQuelle Quelle(const highlight::SynAnySyn& h) const { return {&zeilen_, &h, 0xFFFFFF}; }

  fs::path ordner_;
  ZeilenListe zeilen_;
};

using Schreiber = void (*)(const ExportQuelle&, const std::string&, bool&, std::string*);

TEST_F(Writer, LeererEditorGibtLeereDateienInAllenFormaten) {
  for (Schreiber s : {ExportNachText, ExportNachHTML, ExportNachRTF}) {
    const std::string pfad = Pfad("leer");
    bool ok = false;
    s(Quelle(highlight::SynAnySyn1()), pfad, ok, nullptr);
    EXPECT_TRUE(ok);
    EXPECT_EQ(Inhalt(pfad), "");
  }
}

// A highlighter that finds no memory for its tokens.
class OhneSpeicher final : public highlight::SynAnySyn {
 public:
  std::string_view Name() const override { return "OhneSpeicher"; }
  std::string_view Bezeichnerzeichen() const override { return highlight::SynAnySyn1().Bezeichnerzeichen(); }
  const highlight::Attribut& AttributFuer(highlight::TokenArt art) const override {
    return highlight::SynAnySyn1().AttributFuer(art);
  }
  highlight::TokenArt NaechstesToken(std::string_view, std::size_t&) const override { throw std::bad_alloc(); }
};

TEST_F(Writer, FehlerGebenOkFalschUndDenGrund) {
  zeilen_.Append("x");
  const OhneSpeicher ohneSpeicher;
  struct Fall {
    std::string pfad;
    ExportQuelle quelle;
    std::string grund;
    bool auchText;  // the text writer uses no highlighter
  };
  const Fall faelle[] = {
      {Pfad("fehlt/x.RTF"), Quelle(highlight::SynAnySyn1()), std::strerror(ENOENT), true},
      {ordner_.string(), Quelle(highlight::SynAnySyn1()), std::strerror(EISDIR), true},
      {Pfad("x"), ExportQuelle{}, "kein Editor", true},
      {Pfad("x"), Quelle(ohneSpeicher), std::string(SPEICHER_FEHLT), false},
  };
  for (const auto& f : faelle) {
    for (Schreiber s : {ExportNachText, ExportNachHTML, ExportNachRTF}) {
      if (s == ExportNachText && !f.auchText) continue;
      bool ok = true;
      std::string grund;
      EXPECT_NO_THROW(s(f.quelle, f.pfad, ok, &grund));
      EXPECT_FALSE(ok) << f.pfad;
      EXPECT_EQ(grund, f.grund) << f.pfad;
    }
  }
  for (Schreiber s : {ExportNachHTML, ExportNachRTF}) {
    bool ok = true;
    s(ExportQuelle{&zeilen_, nullptr, 0xFFFFFF}, Pfad("x"), ok, nullptr);
    EXPECT_FALSE(ok);
  }
  EXPECT_TRUE(fs::is_empty(ordner_));  // no file, no temporary left
}

TEST_F(Writer, TextJedeZeileMitCrLfUndUeberschreibt) {
  const std::string pfad = Pfad("Z_ZielMemo.TXT");
  std::ofstream(pfad, std::ios::binary) << "alter, laengerer Inhalt";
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

// Long texts without CR, as the views give them: every LF becomes CR LF wherever it stands among
// the bytes and however the text is cut, lines longer than the sink's pieces included.
TEST(CrLfSenke, LangeTexteOhneCr) {
  std::string text;
  std::uint32_t zufall = 12345;
  const auto naechste = [&] { return zufall = zufall * 1103515245u + 12345u, (zufall >> 16) & 0x7FFF; };
  while (text.size() < 300'000) {
    const std::uint32_t laenge = naechste() % 50 == 0 ? 70'000 + naechste() : naechste() % 40;
    for (std::uint32_t i = 0; i < laenge; ++i) text += static_cast<char>(naechste() % 2 ? 'a' + i % 26 : 0x80 + i % 64);
    text += '\n';
    if (naechste() % 7 == 0) text += '\n';
  }
  for (const std::string& t : {text, text.substr(0, text.size() - 1) + "ende"}) {
    std::string erwartet;
    for (const char c : t) erwartet += c == '\n' ? std::string("\r\n") : std::string(1, c);
    if (t.back() != '\n') erwartet += "\r\n";
    for (const std::size_t schnitt :
         {std::size_t{0}, std::size_t{1}, std::size_t{15}, std::size_t{16}, std::size_t{31}, std::size_t{33},
          std::size_t{65'536}, t.size() / 2, t.size() - 17, t.size() - 1}) {
      StringSenke geteilt;
      CrLfSenke s(geteilt);
      s.Schreiben(std::string_view(t).substr(0, schnitt));
      s.Schreiben(std::string_view(t).substr(schnitt));
      s.Beenden();
      ASSERT_EQ(geteilt.Text(), erwartet) << "cut at " << schnitt;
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
  // The documents made in one piece, all in memory.
  const auto dokument = [&](ExporterBasis& e, std::string titel) {
    e.SetzeHighlighter(&highlight::SynAnySyn1());
    e.SetzeTitel(std::move(titel));
    StringSenke ganz;
    e.TextAnfangen(ganz);
    e.TextZeilen(zeilen_.Daten());
    e.TextBeenden();
    return ganz.Text();
  };
  TRtfSynExport rtf;
  StringSenke rtfErwartet;
  CrLfSenke crlf(rtfErwartet);
  crlf.Schreiben(ErsetzeUmlaute(dokument(rtf, "g.RTF")));
  crlf.Beenden();
  bool ok = false;
  ExportNachRTF(Quelle(highlight::SynAnySyn1()), Pfad("g.RTF"), ok);
  EXPECT_TRUE(ok);
  EXPECT_TRUE(Inhalt(Pfad("g.RTF")) == rtfErwartet.Text());

  HtmlExporter html;
  const std::string htmlErwartet = dokument(html, "g.HTML");
  ok = false;
  ExportNachHTML(Quelle(highlight::SynAnySyn1()), Pfad("g.HTML"), ok);
  EXPECT_TRUE(ok);
  EXPECT_TRUE(Inhalt(Pfad("g.HTML")) == htmlErwartet);

  // In pieces of whole lines, as the batch tool writes a view while the run goes on: the same
  // bytes. The RTF body beyond a few MiB waits in a file in the folder given, which keeps nothing.
  const std::string ablage = Pfad("ablage");
  fs::create_directory(ablage);
  const struct {
    ExportFormat art;
    std::string erwartet;
  } formate[] = {{ExportFormat::Rtf, rtfErwartet.Text()}, {ExportFormat::Html, htmlErwartet}};
  for (const auto& [art, erwartet] : formate) {
    StringSenke gestueckelt;
    ExportStrom strom(art, Quelle(highlight::SynAnySyn1()), art == ExportFormat::Rtf ? "g.RTF" : "g.HTML", ablage,
                      gestueckelt);
    std::string_view rest = zeilen_.Daten();
    while (!rest.empty()) {
      const std::size_t ende = rest.find('\n', std::min(rest.size() - 1, std::size_t{300000}));
      strom.Schreiben(rest.substr(0, ende + 1));
      rest.remove_prefix(ende + 1);
    }
    strom.Beenden();
    EXPECT_TRUE(gestueckelt.Text() == erwartet) << Endung(art);
  }
  EXPECT_TRUE(fs::is_empty(ablage));
}

// One line far longer than a piece: its codes reach the file piece by piece as they are made,
// never the whole line's at once (a line's HTML is many times the line).
TEST_F(Writer, LangeZeileGehtInStueckenWeiter) {
  class GroesstesStueck final : public TextSenke {
   public:
    void Schreiben(std::string_view text) override {
      groesstes = std::max(groesstes, text.size());
      summe += text.size();
    }
    std::size_t groesstes = 0, summe = 0;
  };
  std::string zeile;
  while (zeile.size() < (std::size_t{6} << 20)) zeile += "WENN a<b & c DANN x:=\"<&>\"; ";
  zeile += '\n';
  GroesstesStueck senke;
  ExportStrom strom(ExportFormat::Html, Quelle(highlight::SynAnySyn1()), "l.HTML", {}, senke);
  strom.Schreiben(zeile);
  strom.Beenden();
  EXPECT_GT(senke.summe, 8 * zeile.size());
  EXPECT_LE(senke.groesstes, std::size_t{2} << 20);
}

// The RTF body waits for its colour table in the folder it is given, nowhere else: where that
// folder cannot take it, the export fails with the file and the system's reason, and the target
// stays as it was.
TEST_F(Writer, RtfRumpfWartetImGenanntenOrdner) {
  for (int i = 0; zeilen_.Daten().size() < (std::size_t{5} << 20); ++i) zeilen_.Append("WENN Küche = 1 DANN {x}");
  const std::string ablage = Pfad("fehlt");
  const std::string pfad = Pfad("r.RTF");
  std::ofstream(pfad, std::ios::binary) << "alt";
  ExportDatei datei(ExportFormat::Rtf, Quelle(highlight::SynAnySyn1()), std::make_unique<AtomareDatei>(pfad), "r.RTF",
                    ablage);
  datei.Schreiben(zeilen_.Daten());
  datei.Beenden();
  const Ergebnis eingesetzt = datei.Einsetzen();
  const std::string& grund = eingesetzt.Grund();
  EXPECT_FALSE(eingesetzt.Ok());
  EXPECT_TRUE(grund.starts_with("Zwischendatei \"" + ablage + "/.")) << grund;
  EXPECT_TRUE(grund.ends_with(std::string("\": ") + std::strerror(ENOENT))) << grund;
  EXPECT_EQ(Inhalt(pfad), "alt");
}

// A target that fails with an exception saying nothing: the write still counts as failed.
class StummScheiterndesZiel final : public Zieldatei {
 public:
  void Schreiben(std::string_view) override { throw std::runtime_error(""); }
  void Anstossen() override {}
  Ergebnis Beenden() override { return {}; }
  Ergebnis Einsetzen() override { return {}; }
  bool Fehlgeschlagen() const override { return false; }
};

TEST_F(Writer, AusnahmeOhneTextIstEinFehlschlag) {
  zeilen_.Append("WENN a DANN");
  ExportDatei datei(ExportFormat::Text, Quelle(highlight::SynAnySyn1()), std::make_unique<StummScheiterndesZiel>(),
                    "t.TXT", Pfad(""));
  datei.Schreiben(zeilen_.Daten());
  EXPECT_FALSE(datei.Ok());
  const Ergebnis eingesetzt = datei.Einsetzen();
  EXPECT_FALSE(eingesetzt.Ok());
  EXPECT_EQ(eingesetzt.Grund(), "unbekannter Fehler");
}

// HTML writes its header first and passes every piece of the body on as it comes: nothing of a
// view waits for its end.
TEST_F(Writer, HtmlStroemtKopfUndRumpfSofort) {
  StringSenke ziel;
  ExportStrom strom(ExportFormat::Html, Quelle(highlight::SynAnySyn1()), "s.HTML", {}, ziel);
  EXPECT_EQ(ziel.Text(), "");  // an empty view stays an empty file
  strom.Schreiben("WENN a\n");
  EXPECT_TRUE(ziel.Text().starts_with("<!DOCTYPE html>")) << ziel.Text();
  EXPECT_TRUE(
      ziel.Text().ends_with("<pre>\n<span class=\"schluesselwort\">WENN </span><span "
                            "class=\"bezeichner\">a\n"))
      << ziel.Text();
  strom.Schreiben("12\n");
  EXPECT_TRUE(ziel.Text().ends_with("a\n</span><span class=\"zahl\">12\n")) << ziel.Text();
  strom.Beenden();
  EXPECT_TRUE(ziel.Text().ends_with("12\n</span></pre>\n</body>\n</html>\n")) << ziel.Text();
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
            // A class for every token kind of the highlighter's table, used or not.
            ".leerraum { }\n.bezeichner { }\n.schluesselwort { color: #0000ff; font-weight: bold; }\n"
            ".konstante { color: #ff00ff; font-weight: bold; }\n.objekt { color: #ff0000; font-weight: bold; }\n"
            ".zahl { }\n.zeichenkette { color: #00ff00; }\n.symbol { }\n"
            ".kommentar { color: #800000; font-style: italic; }\n.variable { color: #800080; font-weight: bold; }\n"
            "</style>\n</head>\n<body>\n<pre>\n"
            "&lt;script&gt;alert(1)&lt;/script&gt; &amp; <span class=\"zeichenkette\">&quot;x&quot;\n"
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
  // "x" and "(" are an identifier and a symbol, drawn alike: one run.
  EXPECT_EQ(html.substr(html.find("<pre>")),
            "<pre>\n"
            "<span class=\"schluesselwort\">WENN </span><span class=\"bezeichner\">x(</span>"
            "<span class=\"zahl\">1</span><span class=\"symbol\">) </span><span class=\"schluesselwort\">DANN\n"
            "WENN\n</span></pre>\n</body>\n</html>\n");
}

// Readers drop control characters: RTF gets a page break for a form feed and the control picture
// (U+2400 plus the byte) for the others but the tab; HTML the picture for NUL only.
TEST_F(Writer, SteuerzeichenBleibenSichtbar) {
  zeilen_ =
      ZeilenListe({std::string("a\fb\x01"
                               "c\0d\te\x1f",
                               10)});
  bool ok = false;
  ExportNachRTF(Quelle(highlight::SynAnySyn1()), Pfad("s.RTF"), ok);
  ASSERT_TRUE(ok);
  EXPECT_NE(Inhalt(Pfad("s.RTF")).find("a\\page b\\u9217?c\\u9216?d\te\\u9247?\r\n\\par }"), std::string::npos)
      << Inhalt(Pfad("s.RTF"));
  ExportNachHTML(Quelle(highlight::SynAnySyn1()), Pfad("s.HTML"), ok);
  ASSERT_TRUE(ok);
  EXPECT_NE(Inhalt(Pfad("s.HTML"))
                .find("a\fb\x01"
                      "c\xE2\x90\x80"
                      "d\te\x1f\n"),
            std::string::npos)
      << Inhalt(Pfad("s.HTML"));
}

}  // namespace
}  // namespace auswerten
