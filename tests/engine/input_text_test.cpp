#include "engine/input_text.h"

#include <gtest/gtest.h>

#include "engine/options.h"
#include "engine/utf8.h"

namespace auswerten {
namespace {

TEST(EingabeTextNachUtf8, Tabelle) {
  struct Fall {
    std::string roh, erwartet;
  };
  const Fall faelle[] = {
      {"", ""},
      {"\xEF\xBB\xBF", ""},
      {"\xEF\xBB\xBF"
       "a\xEF\xBB\xBF",
       "a\xEF\xBB\xBF"},  // only a leading mark is dropped
      {"T\xFCr", "T\xC3\xBCr"},
      {"\x80\x81\x8D\x8F\x90\x9D\x9F", "\xE2\x82\xAC\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D\xC5\xB8"},
      {"\xC3\xBC\xFC", "\xC3\xBC\xC3\xBC"},              // valid UTF-8 kept, the stray byte decoded
      {"\xC3", "\xC3\x83"},                              // truncated sequence
      {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},  // surrogate: not valid UTF-8
      {"\xC0\xAF", "\xC3\x80\xC2\xAF"},                  // overlong
      {std::string("\0", 1), std::string("\0", 1)},
      // Stray bytes after, inside and at the end of long ASCII runs (read eight bytes at a time).
      {"abcdefghi\xFCjklmnopqrstu", "abcdefghi\xC3\xBCjklmnopqrstu"},
      {"abcdefg\xC3\xBChijklmnop\xFC", "abcdefg\xC3\xBChijklmnop\xC3\xBC"},
      {"abcdefgh\xC3", "abcdefgh\xC3\x83"},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(EingabeTextNachUtf8(f.roh), f.erwartet);
    // The shortcut for text that needs no conversion gives the same.
    std::string platz;
    EXPECT_EQ(EingabeTextAlsUtf8(f.roh, platz), f.erwartet);
  }
}

// Option values from the window or the command line are read like input text.
TEST(FeldwertSetzen, BytesDieKeinUtf8SindAlsWindows1252) {
  Optionen o;
  FeldwertSetzen(*FindeOption("VorgFuellZZ_ED"), "\xFF#\xC3\xBC", o);
  EXPECT_EQ(o.VorgFuellZZ_ED, "\xC3\xBF#\xC3\xBC");
  FeldwertSetzen(*FindeOption("FeldtrennerED"), "\xEF\xBB\xBF|", o);  // no file: the mark is a character
  EXPECT_EQ(o.FeldtrennerED, "\xEF\xBB\xBF|");
}

TEST(ErstesZeichen, GanzeSequenzOderErstesByte) {
  EXPECT_EQ(ErstesZeichen(""), "");
  EXPECT_EQ(ErstesZeichen("#x"), "#");
  EXPECT_EQ(ErstesZeichen("\xC3\xBCx"), "\xC3\xBC");
  EXPECT_EQ(ErstesZeichen("\xFCx"), "\xFC");
  EXPECT_EQ(ErstesZeichen("\xE2\x82\xAC"), "\xE2\x82\xAC");
}

}  // namespace
}  // namespace auswerten
