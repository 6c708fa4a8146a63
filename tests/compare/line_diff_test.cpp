#include "compare/line_diff.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace auswerten {
namespace {

// The diff as text: "=a" for a line in both, "-a" removed, "+a" added.
std::string Zeigen(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b,
                   const std::vector<DiffSchritt>& s) {
  std::string r;
  for (const DiffSchritt& t : s) {
    if (t.alt >= 0 && t.neu >= 0)
      r += "=" + std::to_string(a[static_cast<std::size_t>(t.alt)]) + " ";
    else if (t.alt >= 0)
      r += "-" + std::to_string(a[static_cast<std::size_t>(t.alt)]) + " ";
    else
      r += "+" + std::to_string(b[static_cast<std::size_t>(t.neu)]) + " ";
  }
  return r;
}

// Every old line once, in order, every new line once, in order; equal pairs are equal.
void PruefeGueltig(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b,
                   const std::vector<DiffSchritt>& s) {
  std::int32_t i = 0;
  std::int32_t j = 0;
  for (const DiffSchritt& t : s) {
    if (t.alt >= 0) {
      ASSERT_EQ(t.alt, i++);
    }
    if (t.neu >= 0) {
      ASSERT_EQ(t.neu, j++);
    }
    if (t.alt >= 0 && t.neu >= 0) {
      ASSERT_EQ(a[static_cast<std::size_t>(t.alt)], b[static_cast<std::size_t>(t.neu)]);
    }
  }
  EXPECT_EQ(i, static_cast<std::int32_t>(a.size()));
  EXPECT_EQ(j, static_cast<std::int32_t>(b.size()));
}

TEST(ZeilenDiff, Faelle) {
  struct Fall {
    std::vector<std::uint32_t> a, b;
    std::string erwartet;
  };
  // 9 stands for ENDEWENN, 8 for SONST: the unique lines anchor them where they belong.
  const std::vector<Fall> faelle = {
      {{}, {}, ""},
      {{1, 2}, {}, "-1 -2 "},
      {{}, {1}, "+1 "},
      {{1, 2, 3}, {1, 2, 3}, "=1 =2 =3 "},
      {{1, 9, 2, 9}, {1, 9, 5, 2, 9}, "=1 =9 +5 =2 =9 "},
      {{1, 8, 3, 9, 4, 8, 5, 9}, {1, 8, 3, 9, 6, 4, 8, 5, 9}, "=1 =8 =3 =9 +6 =4 =8 =5 =9 "},
      {{1, 2, 3}, {4, 5}, "-1 -2 -3 +4 +5 "},
      {{7, 7, 7}, {7, 7}, "=7 =7 -7 "},
  };
  for (const Fall& f : faelle) {
    std::vector<DiffSchritt> s;
    ASSERT_TRUE(ZeilenDiff(f.a, f.b, s));
    EXPECT_EQ(Zeigen(f.a, f.b, s), f.erwartet);
    PruefeGueltig(f.a, f.b, s);
  }
}

// Random sequences of few distinct lines, where the Myers part does the work: always a valid diff.
TEST(ZeilenDiff, ZufallIstGueltig) {
  std::mt19937 zufall(29);
  for (int runde = 0; runde < 200; ++runde) {
    std::vector<std::uint32_t> a(zufall() % 40);
    std::vector<std::uint32_t> b(zufall() % 40);
    for (auto& x : a) x = zufall() % 4;
    for (auto& x : b) x = zufall() % 4;
    std::vector<DiffSchritt> s;
    ASSERT_TRUE(ZeilenDiff(a, b, s));
    PruefeGueltig(a, b, s);
  }
}

TEST(ZeilenDiff, KostengrenzeGibtAuf) {
  std::vector<std::uint32_t> a(2000);
  std::vector<std::uint32_t> b(2000);
  for (std::size_t i = 0; i < a.size(); ++i) {
    a[i] = static_cast<std::uint32_t>(i % 3);
    b[i] = static_cast<std::uint32_t>((i * 7) % 5);
  }
  std::vector<DiffSchritt> s;
  EXPECT_FALSE(ZeilenDiff(a, b, s, 10000));
  EXPECT_TRUE(s.empty());
  EXPECT_TRUE(ZeilenDiff(a, b, s));
  PruefeGueltig(a, b, s);
}

}  // namespace
}  // namespace auswerten
