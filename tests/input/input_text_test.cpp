#include "input/input_text.h"

#include <gtest/gtest.h>

#include "input/option_value.h"
#include "model/options.h"
#include "text/utf8.h"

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
      // UTF-16 and UTF-32 by their byte-order marks; UTF-16 without one by its NUL bytes.
      {std::string("\xFF\xFEM\0\xFC\0\xAC\x20\r\0\n\0", 12), "M\xC3\xBC\xE2\x82\xAC\r\n"},
      {std::string("\xFE\xFF\0M\0\xFC\x20\xAC", 8), "M\xC3\xBC\xE2\x82\xAC"},
      {std::string("\xFF\xFE\0\0M\0\0\0\x00\xF6\x01\x00", 12), "M\xF0\x9F\x98\x80"},
      {std::string("\0\0\xFE\xFF\0\0\0M\0\x11\0\0", 12), "M\xEF\xBF\xBD"},  // beyond Unicode
      {std::string("M\0o\0d\0u\0l\0:\0 \0K\0\xFC\0", 18), "Modul: K\xC3\xBC"},
      {std::string("\0M\0o\0d\0u\0l", 10), "Modul"},
      // A surrogate pair, a lone surrogate, and a last unit cut short.
      {std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), "\xF0\x9F\x98\x80"},
      {std::string("\xFF\xFE\x3D\xD8M\0", 6), "\xEF\xBF\xBDM"},
      {std::string("\xFF\xFEM\0x", 5), "M\xEF\xBF\xBD"},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(EingabeTextNachUtf8(f.roh), f.erwartet);
    // The shortcut for text that needs no conversion gives the same.
    std::string platz;
    EXPECT_EQ(EingabeTextAlsUtf8(f.roh, platz), f.erwartet);
  }
}

TEST(SiehtNachTextAus, NulOderVieleSteuerzeichenSindKeinText) {
  const std::string neunzehn(19, 'a');
  const struct {
    std::string text;
    bool text_;
  } faelle[] = {
      {"", true},
      {"Modul: A1\r\n\tWENN\f\n", true},
      {std::string("Modul\0", 6), false},
      {neunzehn + "\x1B", true},  // one control character in twenty
      {neunzehn.substr(1) + "\x1B\x1B", false},
      {neunzehn.substr(1) + "\x1B\x7F", false},
      {"\xC2\x81\xC2\x8D", true},  // C1 characters of Windows-1252 bytes are no control bytes
      {std::string(64 * 1024, 'a') + std::string("\0\x01\x02", 3), true},  // only the start counts
  };
  for (const auto& f : faelle) EXPECT_EQ(SiehtNachTextAus(f.text), f.text_) << f.text.substr(0, 30);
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
