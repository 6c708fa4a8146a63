// The checks' table of names: names compare with ASCII letters in any case and other bytes as they
// are, and every name keeps its value through the table's growth.
#include "text/name_table.h"

#include <gtest/gtest.h>

#include <string>

namespace auswerten::test {
namespace {

TEST(NamensTabelle, VergleichtWieDieSchluesselwoerter) {
  NamensTabelle t;
  EXPECT_FALSE(t.Enthaelt("Licht"));
  EXPECT_TRUE(t.Einfuegen("Licht_Kü1", 7).second);
  const auto [wert, neu] = t.Einfuegen("LICHT_kü1", 9);
  EXPECT_FALSE(neu);
  EXPECT_EQ(*wert, 7);
  EXPECT_FALSE(t.Enthaelt("licht_KÜ1"));  // only ASCII letters fold: "ü" and "Ü" differ
  EXPECT_TRUE(t.Enthaelt("licht_kü1"));
  EXPECT_FALSE(t.Enthaelt("Licht_Kü"));
  EXPECT_FALSE(t.Enthaelt("Licht_Kü12"));
  *wert = 3;
  EXPECT_EQ(*t.Einfuegen("licht_kü1", 0).first, 3);
}

TEST(NamensTabelle, BehaeltJedenNamenBeimWachsen) {
  NamensTabelle t;
  constexpr int N = 100'000;
  for (int i = 0; i < N; ++i) ASSERT_TRUE(t.Einfuegen("Aktor" + std::to_string(i), i).second) << i;
  EXPECT_EQ(t.Anzahl(), static_cast<std::size_t>(N));
  for (int i = 0; i < N; i += 997) {
    const auto [wert, neu] = t.Einfuegen("AKTOR" + std::to_string(i), -1);
    EXPECT_FALSE(neu);
    EXPECT_EQ(*wert, i);
  }
  EXPECT_FALSE(t.Enthaelt("Aktor" + std::to_string(N)));
  t.Freigeben();
  EXPECT_FALSE(t.Enthaelt("Aktor1"));
  EXPECT_TRUE(t.Einfuegen("Aktor1", 5).second);
}

}  // namespace
}  // namespace auswerten::test
