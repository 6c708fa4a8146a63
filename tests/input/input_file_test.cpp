// Reading a printout file: PDF or text by content, a PDF's printed lines, and PDFs that cannot
// give a printout.
#include "input/input_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "../pdf/printout_pages.h"
#include "../pdf/raw_pdf.h"
#include "input/input_text.h"
#include "text/line_list.h"

namespace auswerten {
namespace {

namespace fs = std::filesystem;
using test::GedruckteZeilen;
using test::OhneBlanksAmEnde;

std::string Pfad(const std::string& relativ) { return std::string(AUSWERTEN_QUELLORDNER) + "/" + relativ; }

std::string Inhalt(const std::string& pfad) {
  std::ifstream ein(pfad, std::ios::binary);
  return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

// The lines of a text file as the PDF writer took them: CR LF or LF ends a line.
std::vector<std::string> Textzeilen(const std::string& text) {
  std::vector<std::string> zeilen;
  std::size_t anfang = 0;
  for (std::size_t nl; (nl = text.find('\n', anfang)) != std::string::npos; anfang = nl + 1) {
    std::string z = text.substr(anfang, nl - anfang);
    if (!z.empty() && z.back() == '\r') z.pop_back();
    zeilen.push_back(std::move(z));
  }
  if (anfang < text.size()) zeilen.push_back(text.substr(anfang));
  return zeilen;
}

std::vector<std::string> GelesenOhneBlanksAmEnde(const std::string& text) {
  std::vector<std::string> zeilen = TextZuZeilen(text);
  for (std::string& z : zeilen) z = OhneBlanksAmEnde(z);
  return zeilen;
}

class Scratch : public ::testing::Test {
 protected:
  void SetUp() override {
    ordner_ =
        fs::temp_directory_path() /
        ("auswerten-input-file-" + std::to_string(::testing::UnitTest::GetInstance()->current_test_info()->line()));
    fs::create_directories(ordner_);
  }
  void TearDown() override { fs::remove_all(ordner_); }
  std::string Schreibe(const std::string& name, const std::string& inhalt) {
    const std::string p = (ordner_ / name).string();
    std::ofstream(p, std::ios::binary) << inhalt;
    return p;
  }
  fs::path ordner_;
};

// The committed PDFs of the sample printouts (scripts/make-pdfs) read back to the printed lines:
// indentation and the blanks between words as printed, a form feed in front of every page after
// the first.
TEST(PdfLesen, BeispieleErgebenDieGedrucktenZeilen) {
  const struct {
    const char* pdf;
    const char* text;
    std::size_t zeilenJeSeite;
  } faelle[] = {{"examples/modulliste.pdf", "examples/modulliste.txt", 60},
                {"tests/fixtures/pdf/objektliste.pdf", "examples/objektliste.txt", 45},
                // Pages turned by 90, 180 and 270 degrees, as a landscape printout may be.
                {"tests/fixtures/pdf/objektliste_rotated.pdf", "examples/objektliste.txt", 45}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.pdf);
    std::string text;
    const Ergebnis gelesen = EingabeDateiLesen(Pfad(f.pdf), text);
    ASSERT_TRUE(gelesen.Ok()) << gelesen.Grund();
    const auto soll = GedruckteZeilen(test::Druckseiten(Textzeilen(Inhalt(Pfad(f.text))), f.zeilenJeSeite));
    const auto ist = GelesenOhneBlanksAmEnde(text);
    ASSERT_EQ(ist.size(), soll.size());
    for (std::size_t i = 0; i < soll.size(); ++i) EXPECT_EQ(ist[i], soll[i]) << "line " << i + 1;
  }
}

// A long document is read by another path for its empty pages: they stay empty, and the pages
// with text among them keep it.
TEST(PdfLesen, LangesDokumentMitLeerenSeiten) {
  std::vector<std::string> seiten(1500);
  seiten[0] = "BT /F1 10 Tf 20 700 Td (Modul: A1 Test) Tj ET\n";
  seiten[1234] = "BT /F1 10 Tf 20 700 Td (Objekt: B2) Tj ET\n";
  seiten[1499] = "BT /F1 10 Tf 20 700 Td (Ende) Tj ET\n";
  std::string text;
  const Ergebnis gelesen = EingabeTextLesen(test::PdfAusSeiten(seiten), text);
  ASSERT_TRUE(gelesen.Ok()) << gelesen.Grund();
  EXPECT_EQ(text, "Modul: A1 Test\n" + std::string(1234, '\f') + "Objekt: B2\n" + std::string(265, '\f') + "Ende\n");
}

// Each fault has its reason, which leaves the file's name to the caller, and the caller's text
// stays as it was.
TEST_F(Scratch, PdfOhneLesbarenTextMeldetUndLaesstDenTextStehen) {
  const std::pair<std::string, const char*> faelle[] = {
      {Schreibe("kaputt.pdf", "%PDF-1.7\n1 0 obj << /Type /Catalog /Pages 9 0 R >> endobj\nxref kaputt\n"),
       "die PDF-Datei ist beschädigt"},
      {Schreibe("nur_kopf.pdf", "%PDF-"), "die PDF-Datei ist beschädigt"},
      {Pfad("tests/fixtures/pdf/password.pdf"), "die PDF-Datei ist mit einem Kennwort geschützt"},
      {Pfad("tests/fixtures/pdf/scanned.pdf"), "die PDF-Datei enthält keinen Text"},
      {Pfad("tests/fixtures/pdf/no_pages.pdf"),
       "die PDF-Datei enthält keine lesbaren Seiten (oder ihr Seitenverzeichnis ist beschädigt)"},
  };
  for (const auto& [pfad, grund] : faelle) {
    SCOPED_TRACE(pfad);
    std::string text = "vorher";
    EXPECT_EQ(EingabeDateiLesen(pfad, text).Grund(), grund);
    EXPECT_EQ(text, "vorher");
  }
}

// The content decides, not the name.
TEST_F(Scratch, PdfWirdAmInhaltErkannt) {
  const std::string pdf = Inhalt(Pfad("examples/modulliste.pdf"));
  const struct {
    std::string name, inhalt, anfang;
  } faelle[] = {
      {"ausdruck.txt", pdf, "Projektdruck vom 12.03.2023 14:22\nLISTE MODULE\n"},
      {"ausdruck.pdf",
       "Modul: K\xFC"
       "che\r\n",
       "Modul: K\xC3\xBC"
       "che\r\n"},
      {"ohne_endung", " %PDF-1.7\n", " %PDF-1.7\n"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    std::string text;
    const std::string pfad = Schreibe(f.name, f.inhalt);
    const Ergebnis alsText = EingabeDateiLesen(pfad, text);
    ASSERT_TRUE(alsText.Ok()) << alsText.Grund();
    EXPECT_EQ(text.substr(0, f.anfang.size()), f.anfang);
    ZeilenListe zeilen;
    const Ergebnis alsZeilen = EingabeDateiLesen(pfad, zeilen);
    ASSERT_TRUE(alsZeilen.Ok()) << alsZeilen.Grund();
    EXPECT_EQ(zeilen.Zeilen(), TextZuZeilen(text));
  }
}

// A file read straight into a list: larger than one read and than a malloc'd buffer, with and
// without bytes to convert, gives the lines of the text; an unreadable file leaves the list.
TEST_F(Scratch, DateiDirektInDieListe) {
  std::string gross;
  for (int i = 0; gross.size() < (std::size_t{3} << 20); ++i) gross += "Modul: Aktor " + std::to_string(i) + "\r\n";
  const struct {
    std::string name, inhalt;
  } faelle[] = {
      {"gross.txt", gross},
      {"gross_1252.txt", "\xEF\xBB\xBF" + gross + "K\xFC" + "che"},
      {"leer.txt", ""},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    ZeilenListe zeilen;
    const Ergebnis gelesen = EingabeDateiLesen(Schreibe(f.name, f.inhalt), zeilen);
    ASSERT_TRUE(gelesen.Ok()) << gelesen.Grund();
    EXPECT_EQ(zeilen.Zeilen(), TextZuZeilen(EingabeTextNachUtf8(f.inhalt)));
  }
  ZeilenListe zeilen({"vorher"});
  EXPECT_EQ(EingabeDateiLesen((ordner_ / "fehlt.txt").string(), zeilen).Grund(), "No such file or directory");
  EXPECT_EQ(zeilen.Zeilen(), std::vector<std::string>{"vorher"});
}

// A file that is no printout (a NUL byte or many control characters at its start) is refused by
// both ways of reading, and leaves what the caller had; UTF-16 is no such file.
TEST_F(Scratch, BinaerdateiWirdAbgelehnt) {
  std::string zufall;
  for (unsigned x = 1; zufall.size() < 20000; x = x * 1103515245u + 12345u) zufall += static_cast<char>(x >> 16);
  const struct {
    std::string name, inhalt;
    bool text;
  } faelle[] = {
      {"zufall.pdf", zufall, false},
      {"nul.txt", std::string("Modul: A\0\r\n", 12), false},
      {"steuer.txt", "\x1B[1mModul\x1B[0m\x1B[1m\r\n", false},
      {"utf16.txt", std::string("\xFF\xFEM\0:\0\r\0\n\0", 10), true},
      {"utf16_ohne_marke.txt", std::string("M\0:\0\r\0\n\0", 8), true},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::string pfad = Schreibe(f.name, f.inhalt);
    std::string text = "vorher";
    ZeilenListe zeilen({"vorher"});
    const Ergebnis alsText = EingabeDateiLesen(pfad, text);
    const Ergebnis alsZeilen = EingabeDateiLesen(pfad, zeilen);
    EXPECT_EQ(alsText.Ok(), f.text);
    EXPECT_EQ(alsZeilen.Ok(), f.text);
    if (f.text) {
      EXPECT_EQ(text, "M:\r\n");
      EXPECT_EQ(zeilen.Zeilen(), std::vector<std::string>{"M:"});
    } else {
      EXPECT_EQ(alsText.Grund(), "die Datei ist keine Textdatei");
      EXPECT_EQ(alsZeilen.Grund(), alsText.Grund());
      EXPECT_EQ(text, "vorher");
      EXPECT_EQ(zeilen.Zeilen(), std::vector<std::string>{"vorher"});
    }
  }
}

// Reading reports every page in order (calls while a page takes long repeat the last count) and
// stops when asked to; a stopped read changes nothing.
TEST(PdfLesen, FortschrittJeSeiteUndAbbruch) {
  const std::string pdf = Inhalt(Pfad("examples/modulliste.pdf"));
  std::vector<std::pair<int, int>> gemeldet;
  std::string text;
  ASSERT_TRUE(EingabeTextLesen(pdf, text, [&](std::int32_t seite, std::int32_t seiten) {
                if (seite > 0 && (gemeldet.empty() || gemeldet.back().first != seite))
                  gemeldet.emplace_back(seite, seiten);
                EXPECT_LE(seite, seiten);
                return true;
              }).Ok());
  const int seiten = static_cast<int>(std::count(text.begin(), text.end(), '\f')) + 1;
  ASSERT_GT(seiten, 2);
  for (int i = 0; i < seiten; ++i) EXPECT_EQ(gemeldet.at(static_cast<std::size_t>(i)), std::make_pair(i + 1, seiten));
  EXPECT_EQ(gemeldet.size(), static_cast<std::size_t>(seiten));

  std::string unveraendert = "vorher";
  int aufrufe = 0;
  const Ergebnis gestoppt =
      EingabeTextLesen(pdf, unveraendert, [&](std::int32_t, std::int32_t) { return ++aufrufe < 2; });
  EXPECT_EQ(aufrufe, 2);
  EXPECT_EQ(unveraendert, "vorher");
  EXPECT_EQ(gestoppt.Grund(), "das Lesen wurde abgebrochen");
}

}  // namespace
}  // namespace auswerten
