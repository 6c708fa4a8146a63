#include "text/line_list.h"

#include <gtest/gtest.h>

#include <cstring>

namespace auswerten {
namespace {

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

}  // namespace
}  // namespace auswerten
