// A real word processor reads the exported files: LibreOffice converts them to plain text, which
// must equal the editor's text. Skipped where LibreOffice is not installed.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>

#include "engine/file_io.h"
#include "export/writers.h"

namespace auswerten {
namespace {

namespace fs = std::filesystem;

bool SofficeVorhanden() { return std::system("command -v soffice >/dev/null 2>&1") == 0; }

TEST(Textverarbeitung, LiestRtfUndHtmlMitDemTextDesEditors) {
  if (!SofficeVorhanden()) GTEST_SKIP() << "soffice not installed";
  std::string vorlage = (fs::temp_directory_path() / "export_office_XXXXXX").string();
  ASSERT_NE(::mkdtemp(vorlage.data()), nullptr);
  const fs::path ordner = vorlage;

  const ZeilenListe zeilen({
      "MAKRO Küche Öl Übung Äpfel Straße",
      "  WENN Temperatur > 21°C DANN",
      "    SETZEWERT \"Wert\" {a} \\b0 € é 中 😀",
      "",
      "ENDEWENN",
  });
  const ExportQuelle quelle{&zeilen, &highlight::SynAnySyn1(), 0xFFFFFF};
  bool ok = false;
  ExportNachRTF(quelle, (ordner / "z.RTF").string(), ok);
  ASSERT_TRUE(ok);
  ExportNachHTML(quelle, (ordner / "h.HTML").string(), ok);
  ASSERT_TRUE(ok);

  // One run for both files: starting the office is most of the time.
  const std::string befehl = "cd '" + ordner.string() + "' && soffice -env:UserInstallation=file://" + ordner.string() +
                             "/profil --headless --convert-to 'txt:Text (encoded):UTF8' --outdir txt z.RTF h.HTML"
                             " >/dev/null 2>&1";
  ASSERT_EQ(std::system(befehl.c_str()), 0);
  for (const char* datei : {"z.txt", "h.txt"}) {
    std::string text;
    ASSERT_TRUE(DateiLesen((ordner / "txt" / datei).string(), text)) << datei;
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    EXPECT_EQ(TextZuZeilen(text), zeilen.Zeilen()) << datei;
  }
  fs::remove_all(ordner);
}

}  // namespace
}  // namespace auswerten
