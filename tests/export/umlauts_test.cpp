#include <gtest/gtest.h>

#include "export/writers.h"

namespace auswerten {
namespace {

TEST(ErsetzeUmlaute, MaskiertJedesNichtAsciiZeichenFuerCodepage1252) {
  const struct {
    std::string_view ein;
    std::string_view aus;
  } faelle[] = {
      // The seven letters of the umlaut table, "C4" in capitals as the table has it.
      {"äÄöÖüÜß", "\\'e4\\'C4\\'f6\\'d6\\'fc\\'dc\\'df"},
      {"Küche", "K\\'fcche"},
      {"21°C", "21\\'b0C"},
      {"€ é „x“ …", "\\'80 \\'e9 \\'84x\\'93 \\'85"},
      {"\xC2\xA0", "\\'a0"},  // no-break space
      {"ÿ Ÿ", "\\'ff \\'9f"},
      // Outside the code page: UTF-16 units as signed numbers, a surrogate pair for astral characters.
      {"中", "\\u20013?"},
      {"\xEF\xBF\xBD", "\\u-3?"},
      {"😀", "\\u-10179?\\u-8704?"},
      {"\xC2\x81 \xC2\x90", "\\u129? \\u144?"},  // undefined bytes of the code page
      // Invalid UTF-8 passes byte by byte; what follows is still escaped.
      {"\xC3(ä", "\xC3(\\'e4"},
      {"\xFF\xFE", "\xFF\xFE"},
      {"\xE2\x82", "\xE2\x82"},
      {"\xED\xA0\x80", "\xED\xA0\x80"},  // an encoded surrogate
      {"\xC0\xAF", "\xC0\xAF"},          // overlong
      {"ASCII {\\} \r\n", "ASCII {\\} \r\n"},
      {"", ""},
  };
  for (const auto& f : faelle) EXPECT_EQ(ErsetzeUmlaute(f.ein), f.aus) << f.ein;
}

// The RTF writer escapes on the way to the file, in whatever pieces the text comes: cut anywhere,
// even inside a character, it must give the escaping of the whole text.
TEST(UmlautSenke, StueckeWieDerGanzeText) {
  const std::string texte[] = {"Küche ä€😀 x", "\xC3(ä\xFF\xE2\x82", "ßß", "😀😀"};
  for (const std::string& text : texte) {
    const std::string ganz = ErsetzeUmlaute(text);
    for (std::size_t a = 0; a <= text.size(); ++a) {
      for (std::size_t b = a; b <= text.size(); ++b) {
        StringSenke aus;
        UmlautSenke senke(aus);
        senke.Schreiben(std::string_view(text).substr(0, a));
        senke.Schreiben(std::string_view(text).substr(a, b - a));
        senke.Schreiben(std::string_view(text).substr(b));
        senke.Beenden();
        EXPECT_EQ(aus.Text(), ganz) << text << " cut at " << a << ", " << b;
      }
    }
  }
}

}  // namespace
}  // namespace auswerten
