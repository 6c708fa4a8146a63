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

}  // namespace
}  // namespace auswerten
