// Whole-file reading: the check of the first bytes sees them before anything more is read.
#include "files/file_io.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace auswerten {
namespace {

namespace fs = std::filesystem;

// What the check saw, for each file size: all of a short file, the first 64 KiB of a long one; a
// refusal ends the reading with its reason, in both kinds of buffer.
TEST(DateiLesen, AnfangPruefungSiehtDieErstenBytes) {
  const fs::path pfad = fs::temp_directory_path() / ("file_io_" + std::to_string(::getpid()));
  for (const std::size_t groesse :
       {std::size_t{0}, std::size_t{10}, ANFANG_BYTES, ANFANG_BYTES + 1, std::size_t{300000}}) {
    SCOPED_TRACE(groesse);
    std::string inhalt;
    for (std::size_t i = 0; i < groesse; ++i) inhalt += static_cast<char>('a' + i % 26);
    std::ofstream(pfad, std::ios::binary) << inhalt;
    for (const bool annehmen : {true, false}) {
      std::vector<std::string> gesehen;
      const AnfangPruefung pruefung = [&](std::string_view anfang) {
        gesehen.emplace_back(anfang);
        return annehmen ? Ergebnis{} : Ergebnis::Fehler("nein");
      };
      std::string text;
      const Ergebnis alsText = DateiLesen(pfad.string(), text, pruefung);
      GrossPuffer puffer;
      std::size_t gelesen = 0;
      const Ergebnis alsPuffer = DateiLesen(pfad.string(), puffer, gelesen, pruefung);
      const std::string anfang = inhalt.substr(0, ANFANG_BYTES);
      EXPECT_EQ(gesehen, (std::vector<std::string>{anfang, anfang}));
      EXPECT_EQ(alsText.Grund(), annehmen ? "" : "nein");
      EXPECT_EQ(alsPuffer.Grund(), annehmen ? "" : "nein");
      if (annehmen) {
        EXPECT_EQ(text, inhalt);
        EXPECT_EQ(std::string(puffer.Daten(), gelesen), inhalt);
      }
    }
  }
  fs::remove(pfad);
}

}  // namespace
}  // namespace auswerten
