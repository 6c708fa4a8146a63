#include "engine/line_list.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/file_io.h"

namespace auswerten {
namespace {

namespace fs = std::filesystem;

class TempOrdner : public ::testing::Test {
 protected:
  void SetUp() override {
    ordner_ = fs::temp_directory_path() / ("zeilenliste_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(ordner_);
  }
  void TearDown() override { fs::remove_all(ordner_); }
  std::string Schreibe(const std::string& name, const std::string& inhalt) {
    const auto pfad = (ordner_ / name).string();
    std::ofstream(pfad, std::ios::binary) << inhalt;
    return pfad;
  }
  static std::string Lies(const std::string& pfad) {
    std::string s;
    EXPECT_TRUE(DateiLesen(pfad, s));
    return s;
  }
  fs::path ordner_;
};

TEST(ZeilenListe, ZeilenOperationen) {
  ZeilenListe l;
  l.Append("a");
  l.Append("c");
  l.Insert(1, "b");
  l.Insert(3, "d");
  EXPECT_EQ(l.Zeilen(), (std::vector<std::string>{"a", "b", "c", "d"}));
  l.Replace(0, "A");
  l.Delete(3);
  EXPECT_EQ(l.Text(), "A\nb\nc\n");
  EXPECT_EQ(l.Count(), 3);
  // Out of range: reads give the empty text, writes change nothing.
  EXPECT_EQ(l.Get(3), "");
  EXPECT_EQ(l.Get(-1), "");
  l.Replace(7, "x");
  l.Insert(9, "x");
  l.Delete(-1);
  EXPECT_EQ(l.Count(), 3);
  l.Clear();
  EXPECT_EQ(l.Count(), 0);
  EXPECT_EQ(l.Text(), "");
}

// The lines share one buffer: every change in the middle moves the lines after it, and a text
// taken from the list itself must survive the buffer growing or moving under it.
TEST(ZeilenListe, AenderungenMittenImPufferUndTexteAusDerListeSelbst) {
  ZeilenListe l({"eins", "zwei", "drei"});
  l.Replace(1, "zwei und mehr");
  l.Replace(0, "");
  l.Anhaengen(2, "!");
  l.Voranstellen(1, ">");
  l.Insert(1, "neu");
  EXPECT_EQ(l.Zeilen(), (std::vector<std::string>{"", "neu", ">zwei und mehr", "drei!"}));
  l.Delete(1);
  EXPECT_EQ(l.Text(), "\n>zwei und mehr\ndrei!\n");
  for (int i = 0; i < 200; ++i) l.Append(l.Get(1));  // grows the buffer many times
  l.Replace(0, l.Get(2));
  l.Insert(0, l.Get(1));
  l.Anhaengen(1, l.Get(1));
  EXPECT_EQ(l.Get(0), ">zwei und mehr");
  EXPECT_EQ(l.Get(1), "drei!drei!");
  EXPECT_EQ(l.Get(202), ">zwei und mehr");
  EXPECT_EQ(l.Count(), 204);
  // A break inside a line stays inside it; only the text of the whole list splits there.
  ZeilenListe m;
  m.Append("a\nb");
  m.Append("c\r");
  EXPECT_EQ(m.Count(), 2);
  EXPECT_EQ(m.Get(0), "a\nb");
  EXPECT_EQ(m.Text(), "a\nb\nc\r\n");
  EXPECT_EQ(ZeilenListe(m) == m, true);
  EXPECT_EQ(m == ZeilenListe({"a", "b", "c\r"}), false);
}

// Lists large enough for their bytes and their line ends to move into their own mappings and grow
// there: every operation agrees with a vector of strings, copies and moves included.
TEST(ZeilenListe, GrosseListenWieEinVektor) {
  ZeilenListe l;
  std::vector<std::string> modell;
  for (int i = 0; i < 150000; ++i) {
    const std::string z = "Zeile " + std::to_string(i);
    l.Append(z);
    modell.push_back(z);
    if (i % 20000 == 7) {  // changes in the middle while it grows
      l.Insert(i / 2, "eingefuegt");
      modell.insert(modell.begin() + i / 2, "eingefuegt");
      l.Delete(3);
      modell.erase(modell.begin() + 3);
      l.Voranstellen(i / 3, ">>");
      modell[static_cast<std::size_t>(i / 3)].insert(0, ">>");
    }
  }
  ASSERT_EQ(l.Zeilen(), modell);
  ZeilenListe kopie(l);
  ZeilenListe verschoben(std::move(l));
  EXPECT_TRUE(kopie == verschoben);
  kopie.Replace(100, "anders");
  EXPECT_FALSE(kopie == verschoben);
  kopie = verschoben;
  EXPECT_TRUE(kopie == verschoben);
  ZeilenListe text;
  text.SetzeText(verschoben.Daten());
  text.TextAnhaengen(verschoben.Daten());
  EXPECT_EQ(text.Count(), 2 * verschoben.Count());
  EXPECT_EQ(text.Get(verschoben.Count() + 5), modell[5]);
  verschoben.Freigeben();
  EXPECT_EQ(verschoben.Count(), 0);
  verschoben.Append("wieder");
  EXPECT_EQ(verschoben.Text(), "wieder\n");
}

// A list written out while it grows: the lines given away leave memory, what comes out in
// pieces (DatenBis before each AnfangAbgeben) is the whole text, and the lines still held keep
// their indexes for every change, as in a list that gave nothing away.
TEST(ZeilenListe, AnfangAbgebenBehaeltDieIndexe) {
  ZeilenListe l;
  ZeilenListe ganz;
  std::string geschrieben;
  const auto beide = [&](auto&& aenderung) {
    aenderung(l);
    aenderung(ganz);
  };
  for (int i = 0; i < 100000; ++i) {
    beide([&](ZeilenListe& z) { z.Append("Zeile " + std::to_string(i)); });
    if (i % 7 == 3) {  // the changes the run makes: at the last two lines
      beide([&](ZeilenListe& z) { z.Insert(z.Count() - 2, "neu"); });
      beide([&](ZeilenListe& z) { z.Anhaengen(z.Count() - 1, "!"); });
      beide([&](ZeilenListe& z) { z.Voranstellen(z.Count() - 2, ">"); });
      beide([&](ZeilenListe& z) { z.Replace(z.Count() - 1, z.Get(z.Count() - 2)); });
    }
    if (i % 9 == 0) beide([&](ZeilenListe& z) { z.Delete(z.Count() - 2); });
    if (i % 1000 == 999) {
      const std::int32_t bis = l.Count() - 2;
      geschrieben += l.DatenBis(bis);
      l.AnfangAbgeben(bis);
      ASSERT_EQ(l.Abgegeben(), bis);
      ASSERT_EQ(l.Count(), ganz.Count());
    }
  }
  EXPECT_LT(l.Daten().size(), 100u);  // two lines and what came after the last giving away
  EXPECT_EQ(geschrieben + std::string(l.Daten()), ganz.Text());
  EXPECT_EQ(l.Get(l.Count() - 1), ganz.Get(ganz.Count() - 1));
  // Lines given away read as empty (a change to them is a caller's fault, see final_lines_test.cpp);
  // Insert right after them works.
  const std::int32_t erste = l.Abgegeben();
  EXPECT_EQ(l.Get(erste - 1), "");
  EXPECT_EQ(l.DatenBis(erste), "");
  l.AnfangAbgeben(erste - 5);
  EXPECT_EQ(l.Count(), ganz.Count());
  l.Insert(erste, "vorne");
  EXPECT_EQ(l.Get(erste), "vorne");
  EXPECT_EQ(l.Count(), ganz.Count() + 1);
  EXPECT_EQ(l.Zeilen().size(), static_cast<std::size_t>(l.Count() - erste));
  ZeilenListe kopie(l);
  EXPECT_TRUE(kopie == l);
  EXPECT_EQ(kopie.Abgegeben(), erste);
  l.AnfangAbgeben(l.Count() + 10);  // everything
  EXPECT_EQ(l.Daten(), "");
  EXPECT_EQ(l.Count(), kopie.Count());
  l.Append("weiter");
  EXPECT_EQ(l.Get(kopie.Count()), "weiter");
  l.Clear();
  l.Append("a");
  EXPECT_EQ(l.Count(), 1);
  EXPECT_EQ(l.Abgegeben(), 0);
  EXPECT_EQ(l.Get(0), "a");
}

// An editor holds one empty line as no line; any other list as it is, a list written out in part
// (whose held lines read empty) too.
TEST(ZeilenListe, WieEinEditor) {
  struct Fall {
    std::vector<std::string> zeilen;
    std::int32_t abgegeben;
    bool leer;
  };
  const Fall faelle[] = {
      {{""}, 0, true},   {{}, 0, false},    {{"", ""}, 0, false},
      {{" "}, 0, false}, {{"a"}, 1, false}, {{"a", ""}, 1, false},
  };
  for (const auto& f : faelle) {
    ZeilenListe l(f.zeilen);
    l.AnfangAbgeben(f.abgegeben);
    EXPECT_EQ(WieLeererEditor(l), f.leer) << ::testing::PrintToString(f.zeilen) << " " << f.abgegeben;
    EXPECT_EQ(WieEditor(l).Count(), f.leer ? 0 : l.Count());
  }
}

TEST(ZeilenListe, TextZuZeilen) {
  struct Fall {
    std::string text;
    std::vector<std::string> zeilen;
  };
  const Fall faelle[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\n", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\rc", {"a", "b", "c"}},
      {"a\n\nb", {"a", "", "b"}},
      {"\n", {""}},
      {"\r\n\r\n", {"", ""}},
      {"a\r\rb", {"a", "", "b"}},
      {"a\n\r\nb", {"a", "", "b"}},
      {std::string("a\0b\nc", 5), {std::string("a\0b", 3), "c"}},
  };
  for (const auto& f : faelle) {
    ZeilenListe l;
    l.SetzeText(f.text);
    EXPECT_EQ(l.Zeilen(), f.zeilen) << f.text;
    // The same from a buffer the list takes over (or copies, for a text with CR), after other lines.
    GrossPuffer puffer;
    puffer.Platz(f.text.size() + 1, 0);
    if (!f.text.empty()) std::memcpy(puffer.Daten(), f.text.data(), f.text.size());
    l.SetzeText("alt\nalt");
    l.SetzeText(std::move(puffer), f.text.size());
    EXPECT_EQ(l.Zeilen(), f.zeilen) << f.text;
    l.Append("x");
    EXPECT_EQ(l.Get(l.Count() - 1), "x");
  }
}

TEST_F(TempOrdner, LadenUndSpeichernMitCrLf) {
  struct Fall {
    std::string inhalt;
    std::vector<std::string> zeilen;
    std::string gespeichert;
  };
  const Fall faelle[] = {
      {"a\r\nb\r\n", {"a", "b"}, "a\r\nb\r\n"},
      {"a\nb", {"a", "b"}, "a\r\nb\r\n"},
      {"a\rb\r", {"a", "b"}, "a\r\nb\r\n"},
      {"", {}, ""},
      {std::string("x\0y\n", 4), {std::string("x\0y", 3)}, std::string("x\0y\r\n", 5)},
      {"\xEF\xBB\xBFModul\n", {"Modul"}, "Modul\r\n"},  // byte-order mark dropped
  };
  for (const auto& f : faelle) {
    const auto pfad = Schreibe("ein.txt", f.inhalt);
    ZeilenListe l({"alt"});
    ASSERT_TRUE(l.LoadFromFile(pfad));
    EXPECT_EQ(l.Zeilen(), f.zeilen);
    const auto aus = (ordner_ / "aus.txt").string();
    ASSERT_TRUE(l.SaveToFile(aus));
    EXPECT_EQ(Lies(aus), f.gespeichert);
  }
}

TEST_F(TempOrdner, SpeichernSchreibtJedeZeileWieSieIst) {
  ZeilenListe l;
  l.Append("a\nb");
  l.Append("c\r");
  const auto aus = (ordner_ / "aus.txt").string();
  ASSERT_TRUE(l.SaveToFile(aus));
  EXPECT_EQ(Lies(aus), "a\nb\r\nc\r\r\n");
}

TEST_F(TempOrdner, Windows1252WirdUtf8UndUtf8BleibtUnveraendert) {
  ZeilenListe l;
  ASSERT_TRUE(l.LoadFromFile(Schreibe("cp.txt",
                                      "K\xFC"
                                      "che \xC4 \xDF \x80 \x81\r\n")));
  EXPECT_EQ(l.Get(0),
            "K\xC3\xBC"
            "che \xC3\x84 \xC3\x9F \xE2\x82\xAC \xC2\x81");
  const std::string utf8 =
      "K\xC3\xBC"
      "che \xE2\x82\xAC \xF0\x9F\x98\x80";
  ASSERT_TRUE(l.LoadFromFile(Schreibe("utf8.txt", utf8)));
  EXPECT_EQ(l.Get(0), utf8);
}

TEST_F(TempOrdner, FehlerBeimLesenUndSchreibenNennenDenGrundUndBehaltenDenInhalt) {
  ZeilenListe l({"bleibt"});
  std::string fehler;
  EXPECT_FALSE(l.LoadFromFile((ordner_ / "fehlt.txt").string(), &fehler));
  EXPECT_NE(fehler.find("fehlt.txt"), std::string::npos);
  EXPECT_EQ(l.Zeilen(), std::vector<std::string>{"bleibt"});
  EXPECT_FALSE(l.LoadFromFile(ordner_.string(), &fehler));  // a folder is no file
  EXPECT_FALSE(l.SaveToFile((ordner_ / "nicht" / "da.txt").string(), &fehler));
  // A failed write leaves no temporary file behind.
  const auto ziel = Schreibe("ziel.txt", "alt");
  fs::permissions(ordner_, fs::perms::owner_read | fs::perms::owner_exec);
  const bool geschrieben = l.SaveToFile(ziel, &fehler);
  fs::permissions(ordner_, fs::perms::owner_all);
  if (!geschrieben) {  // root can write anyway
    EXPECT_EQ(Lies(ziel), "alt");
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner_), fs::directory_iterator()), 1);
  }
}

}  // namespace
}  // namespace auswerten
