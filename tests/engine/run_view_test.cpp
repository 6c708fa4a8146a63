// The run's view: prefixes collected for one line come out in the order of a direct prepend.
#include "engine/run_view.h"

#include <gtest/gtest.h>

namespace auswerten {
namespace {

using Zeilen = std::vector<std::string>;

TEST(LaufSicht, VorangestellteTexteWieDirektVorangestellt) {
  ZeilenListe liste({"a", "b", "c"});
  {
    LaufSicht sicht(liste);
    sicht.Voranstellen(1, "12");
    sicht.Anhaengen(1, "x");  // the end of the line does not wait for the prefix
    sicht.Voranstellen(1, "345");
    sicht.Voranstellen(7, "nie");
    sicht.Anhaengen(-1, "nie");
    EXPECT_EQ(sicht.Get(1), "34512bx");
    sicht.Voranstellen(1, "<");
    sicht.Voranstellen(2, ">");  // another line: the first prefix is put in place
    EXPECT_EQ(liste.Get(1), "<34512bx");
    sicht.Append("d");  // any other change puts it in place before
    EXPECT_EQ(liste.Zeilen(), (Zeilen{"a", "<34512bx", ">c", "d"}));
    sicht.Voranstellen(0, "0");
    sicht.Insert(0, "neu");
    sicht.Voranstellen(2, "!");
    sicht.Delete(0);
  }
  // Leaving the view puts the last prefix in place.
  EXPECT_EQ(liste.Zeilen(), (Zeilen{"0a", "!<34512bx", ">c", "d"}));
}

// Each line records the source line current when it was written; an empty line none until it gets
// text, and a prefix or an end leaves a recorded source alone.
TEST(LaufSicht, ZeichnetDieHerkunftDerZeilenAuf) {
  ZeilenListe liste;
  ZeilenHerkunft h;
  std::int32_t jetzt = 4;
  {
    LaufSicht sicht(liste, &h, &jetzt);
    sicht.Append("a");
    sicht.Append({});
    sicht.Append({});
    sicht.Append({});
    jetzt = 5;
    sicht.Anhaengen(2, "x");
    sicht.Voranstellen(3, "y");
    sicht.Voranstellen(0, "p");
    sicht.Anhaengen(0, "q");
    sicht.Insert(1, "b");
    sicht.Insert(9, "nie");
    sicht.Delete(0);
    sicht.Delete(-1);
  }
  EXPECT_EQ(liste.Zeilen(), (Zeilen{"b", "", "x", "y"}));
  EXPECT_EQ(h.quelle, (std::vector<std::int32_t>{5, KEINE_ZEILE, 5, 5}));
}

}  // namespace
}  // namespace auswerten
