/*
 * Checks how an export file's path is put together: the second character of the display text
 * becomes a prefix with "_", so "[Modul]" gives "M_". A text without a second character gives no
 * prefix, and an empty folder leaves just the name.
 */
#include "export/file_naming.h"

#include <gtest/gtest.h>

namespace auswerten {
namespace {

TEST(ExportDateiName, PraefixAusDemZweitenZeichenDerAnzeige) {
  struct Fall {
    std::string anzeige, name;
  };
  const Fall faelle[] = {
      {".", "/x/Export/ZielMemo.TXT"},
      {"", "/x/Export/ZielMemo.TXT"},
      {"[Modul]", "/x/Export/M_ZielMemo.TXT"},
      {"[Objekt]", "/x/Export/O_ZielMemo.TXT"},
      {"[keine Kennung]", "/x/Export/k_ZielMemo.TXT"},
      {"[\xC3\x9C]", "/x/Export/\xC3\x9C_ZielMemo.TXT"},  // a whole character, never half of one
  };
  for (const auto& f : faelle) EXPECT_EQ(ExportDateiName("/x/Export/", f.anzeige, "ZielMemo", ENDUNG_TEXT), f.name);
  EXPECT_EQ(ExportDateiName("", "[Modul]", "AufrufMemo", ENDUNG_RTF), "M_AufrufMemo.RTF");
  EXPECT_EQ(DateiNamensTeil("/a/b/O_ZielMemo.HTML"), "O_ZielMemo.HTML");
  EXPECT_EQ(DateiNamensTeil("x.RTF"), "x.RTF");
}

}  // namespace
}  // namespace auswerten
