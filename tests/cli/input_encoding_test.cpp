// The batch tool on printouts saved as UTF-16 or UTF-32, from a file or standard input, and on a
// file that is no printout at all.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "cli_run.h"

namespace auswerten::test {
namespace {

using CliKodierung = CliTest;

// Each UTF-8 character as UTF-16 or UTF-32 units in the given byte order (no mark).
std::string Breit(const std::u32string& text, int breite, bool grossEnde) {
  std::string aus;
  for (const char32_t c : text) {
    std::u32string einheiten;
    if (breite == 2 && c > 0xFFFF) {
      einheiten = {static_cast<char32_t>(0xD800 + ((c - 0x10000) >> 10)),
                   static_cast<char32_t>(0xDC00 + ((c - 0x10000) & 0x3FF))};
    } else {
      einheiten = {c};
    }
    for (const char32_t e : einheiten)
      for (int i = 0; i < breite; ++i) {
        const int stelle = grossEnde ? breite - 1 - i : i;
        aus += static_cast<char>((e >> (8 * stelle)) & 0xFF);
      }
  }
  return aus;
}

// The printout saved in each wide encoding gives the files and the caption the UTF-8 one gives.
TEST_F(CliKodierung, Utf16UndUtf32WieUtf8) {
  const std::u32string druck = U"LISTE MODULE\r\nModul: K1 K\u00FCche \u20AC\r\nWENN a\r\n";
  const std::string utf8 =
      "LISTE MODULE\r\nModul: K1 K\xC3\xBC"
      "che \xE2\x82\xAC\r\nWENN a\r\n";
  DateiSchreiben(ordner_ / "utf8.txt", utf8);
  const CliErgebnis soll = Aufruf({"--out", "soll", "utf8.txt"});
  ASSERT_EQ(soll.code, 0) << soll.fehler;
  ASSERT_EQ(Zeilen(soll.aus).front(), "[Modul]");

  const struct {
    const char* name;
    std::string inhalt;
  } faelle[] = {
      {"utf16le", "\xFF\xFE" + Breit(druck, 2, false)},
      {"utf16be", "\xFE\xFF" + Breit(druck, 2, true)},
      {"utf32le", std::string("\xFF\xFE\0\0", 4) + Breit(druck, 4, false)},
      {"utf32be", std::string("\0\0\xFE\xFF", 4) + Breit(druck, 4, true)},
      {"utf16le_ohne_marke", Breit(druck, 2, false)},
      {"utf16be_ohne_marke", Breit(druck, 2, true)},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::string name = std::string(f.name) + ".txt";
    DateiSchreiben(ordner_ / name, f.inhalt);
    Startart ein;
    ein.eingabe = name;
    for (const auto& [ausgabe, e] : {std::pair{std::string("datei"), Aufruf({"--out", "datei", name})},
                                     std::pair{std::string("ein"), Aufruf({"--out", "ein", "-"}, ein)}}) {
      SCOPED_TRACE(ausgabe);
      ASSERT_EQ(e.code, 0) << e.fehler;
      EXPECT_EQ(Zeilen(e.aus).front(), "[Modul]");
      for (const auto& datei : fs::directory_iterator(ordner_ / "soll"))
        EXPECT_EQ(DateiInhalt(ordner_ / ausgabe / datei.path().filename()), DateiInhalt(datei.path()))
            << datei.path().filename();
      fs::remove_all(ordner_ / ausgabe);
    }
  }
}

// A binary file, named or on standard input, ends the tool with exit 1 before anything is written.
TEST_F(CliKodierung, BinaerdateiEndetMitEinsUndSchreibtNichts) {
  std::string zufall;
  for (unsigned x = 7; zufall.size() < 20000; x = x * 1103515245u + 12345u) zufall += static_cast<char>(x >> 16);
  DateiSchreiben(ordner_ / "x.pdf", zufall);
  Startart ein;
  ein.eingabe = "x.pdf";
  for (const auto& [meldung, e] :
       {std::pair{std::string("x.pdf: die Datei ist keine Textdatei"), Aufruf({"--out", "aus", "x.pdf"})},
        std::pair{std::string("Standardeingabe: die Datei ist keine Textdatei"), Aufruf({"--out", "aus", "-"}, ein)}}) {
    SCOPED_TRACE(meldung);
    EXPECT_EQ(e.code, 1);
    EXPECT_NE(e.fehler.find(meldung), std::string::npos) << e.fehler;
    EXPECT_TRUE(e.aus.empty());
    EXPECT_FALSE(fs::exists(ordner_ / "aus"));
  }
}

// An endless or huge input is judged by its first 64 KiB before more is read, so it costs no more
// memory than they do (a 200 MiB address space): a device other than a terminal is refused outright,
// NUL bytes from a file, a FIFO or standard input are no text. Standard input from /dev/null stays
// an empty printout.
TEST_F(CliKodierung, ErsteBytesEntscheidenVorDemRest) {
  DateiSchreiben(ordner_ / "null.txt", "");
  ASSERT_EQ(::truncate((ordner_ / "null.txt").c_str(), off_t{8} << 30), 0);  // sparse: no room on disk
  ASSERT_EQ(::mkfifo((ordner_ / "fifo.txt").c_str(), 0600), 0);
  // A writer that never ends: NUL bytes until the reader goes.
  const pid_t schreiber = ::fork();
  if (schreiber == 0) {
    ::signal(SIGPIPE, SIG_DFL);
    const int fd = ::open((ordner_ / "fifo.txt").c_str(), O_WRONLY);
    const std::string nullen(std::size_t{1} << 16, '\0');
    while (::write(fd, nullen.data(), nullen.size()) > 0) {
    }
    ::_exit(0);
  }
  Startart grenze;
#if !defined(__SANITIZE_ADDRESS__)  // AddressSanitizer needs more address space than that
  grenze.vorspann = {"prlimit", "--as=" + std::to_string(200 << 20)};
#endif
  const std::string geraet = "das ist ein Ger\xC3\xA4t, keine Datei";
  const std::string keinText = "die Datei ist keine Textdatei";
  struct Fall {
    std::string eingabe;
    std::string standardeingabe;
    std::string meldung;  // empty: read
  };
  const Fall faelle[] = {
      {"/dev/zero", "", "/dev/zero: " + geraet},          {"/dev/urandom", "", "/dev/urandom: " + geraet},
      {"null.txt", "", "null.txt: " + keinText},          {"fifo.txt", "", "fifo.txt: " + keinText},
      {"-", "/dev/zero", "Standardeingabe: " + keinText}, {"-", "/dev/null", ""},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.eingabe + " " + f.standardeingabe);
    Startart art = grenze;
    art.eingabe = f.standardeingabe;
    const auto e = Aufruf({"--out", "aus", f.eingabe}, art);
    if (f.meldung.empty()) {
      EXPECT_EQ(e.code, 0) << e.fehler;
      continue;
    }
    EXPECT_EQ(e.code, 1);
    EXPECT_EQ(e.fehler, "auswerten-cli: kann die Eingabe nicht lesen: " + f.meldung + "\n");
    EXPECT_FALSE(fs::exists(ordner_ / "aus"));
  }
  ::kill(schreiber, SIGKILL);
  ::waitpid(schreiber, nullptr, 0);
}

}  // namespace
}  // namespace auswerten::test
