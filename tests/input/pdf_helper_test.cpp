// The PDF helper process: a bomb ends the helper and not the reader, a stop kills it at once
// (also in the middle of a page), and every way a helper can fail or lie gives a message.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "../pdf/raw_pdf.h"
#include "input/input_file.h"
#include "input/pdf_helper.h"
#include "input/pdf_text.h"

namespace auswerten {
namespace {

namespace fs = std::filesystem;

// No child of this process is left, running or as a zombie.
void KeinKindUebrig() {
  errno = 0;
  EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

// Millions of text operators on one page: the helper hits its memory limit, and the reader gets
// the message instead of dying with it.
TEST(PdfHelfer, BombeIstZuGrossZumLesen) {
  if (test::HELFER_OHNE_SPEICHERGRENZE) GTEST_SKIP() << "the helper has no memory limit in this build";
  const std::string bombe = test::SpeicherBombe(1'000'000);
  ASSERT_LT(bombe.size(), 100'000u);
  std::string text = "vorher";
  EXPECT_EQ(EingabeTextLesen(bombe, text).Grund(), "die PDF-Datei ist zu groß zum Lesen");
  EXPECT_EQ(text, "vorher");
  KeinKindUebrig();
}

// The caller gets its turn while the helper is still on the first page, and false from it kills
// the helper there.
TEST(PdfHelfer, AbbruchMittenInDerSeite) {
  const std::string bombe = test::SpeicherBombe(1'000'000);
  std::string text = "vorher";
  int aufrufe = 0;
  std::int32_t gelesen = -1;
  const Ergebnis gestoppt = EingabeTextLesen(bombe, text, [&](std::int32_t seite, std::int32_t) {
    gelesen = seite;
    return ++aufrufe < 3;
  });
  EXPECT_EQ(gestoppt.Grund(), "das Lesen wurde abgebrochen");
  EXPECT_EQ(aufrufe, 3);
  EXPECT_EQ(gelesen, 0);
  EXPECT_EQ(text, "vorher");
  KeinKindUebrig();
}

class FalscherHelfer : public ::testing::Test {
 protected:
  void SetUp() override {
    ordner_ = fs::temp_directory_path() / ("auswerten-pdf-helper-" + std::to_string(::getpid()));
    fs::create_directories(ordner_);
  }
  void TearDown() override {
    PdfHelferSetzen(AUSWERTEN_PDF_HELFER);
    fs::remove_all(ordner_);
  }
  // A shell script as the helper.
  std::string Skript(const std::string& name, const std::string& rumpf) {
    const fs::path pfad = ordner_ / name;
    std::ofstream(pfad) << "#!/bin/sh\n" << rumpf << "\n";
    fs::permissions(pfad, fs::perms::owner_all);
    return pfad.string();
  }
  fs::path ordner_;
};

// Records as the shell writes them: kind, length and a 32-bit number, in this machine's order.
constexpr const char* ENDE_GELESEN = "\\004\\000\\000\\000\\004\\000\\000\\000\\000\\000\\000\\000";
constexpr const char* ENDE_ZU_GROSS = "\\004\\000\\000\\000\\004\\000\\000\\000\\005\\000\\000\\000";
constexpr const char* ENDE_ZU_AUFWENDIG = "\\004\\000\\000\\000\\004\\000\\000\\000\\006\\000\\000\\000";
constexpr const char* SEITEN_EINS = "\\001\\000\\000\\000\\004\\000\\000\\000\\001\\000\\000\\000";

TEST_F(FalscherHelfer, JedesVersagenWirdZurMeldung) {
  const std::string beschaedigt = "die PDF-Datei ist beschädigt";
  const std::string zuGross = "die PDF-Datei ist zu groß zum Lesen";
  const std::string zuAufwendig = "die PDF-Datei ist zu aufwendig zu lesen";
  const struct {
    const char* name;
    std::string rumpf;
    std::string meldung;
  } faelle[] = {
      {"bricht_ab", "cat >/dev/null; kill -ABRT $$", beschaedigt},
      {"sagt_zu_gross_und_bricht_ab", std::string("cat >/dev/null; printf '") + ENDE_ZU_GROSS + "'; kill -ABRT $$",
       zuGross},
      {"vom_system_beendet", "cat >/dev/null; kill -KILL $$", zuGross},
      {"sagt_zu_aufwendig", std::string("cat >/dev/null; printf '") + ENDE_ZU_AUFWENDIG + "'", zuAufwendig},
      {"rechenzeit_aus", "cat >/dev/null; ulimit -c 0; kill -XCPU $$", zuAufwendig},
      {"endet_ohne_ende", "cat >/dev/null; exit 0", beschaedigt},
      {"liest_nicht", "exit 0", beschaedigt},
      {"endet_mit_fehler", std::string("cat >/dev/null; printf '") + ENDE_GELESEN + "'; exit 3", beschaedigt},
      {"schreibt_unsinn", "cat >/dev/null; echo 'das ist kein Satz'", beschaedigt},
      {"satz_zu_lang", "cat >/dev/null; printf '\\002\\000\\000\\000\\377\\377\\377\\177'", beschaedigt},
      {"satz_abgeschnitten", std::string("cat >/dev/null; printf '") + SEITEN_EINS + "\\002\\000\\000\\000\\010\\000'",
       beschaedigt},
      {"seite_uebersprungen",
       std::string("cat >/dev/null; printf '") + SEITEN_EINS +
           "\\003\\000\\000\\000\\004\\000\\000\\000\\002\\000\\000\\000" + ENDE_GELESEN + "'",
       beschaedigt},
      {"nach_dem_ende", std::string("cat >/dev/null; printf '") + ENDE_GELESEN + ENDE_GELESEN + "'", beschaedigt},
      {"fehlt", "",
       "PDF-Dateien können nicht gelesen werden, das Programm dazu fehlt (" + (ordner_ / "fehlt").string() +
           ": No such file or directory)"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    PdfHelferSetzen(f.rumpf.empty() ? (ordner_ / f.name).string() : Skript(f.name, f.rumpf));
    std::string text = "vorher";
    EXPECT_EQ(EingabeTextLesen("%PDF-1.4\n" + std::string(1 << 20, ' '), text).Grund(), f.meldung);
    EXPECT_EQ(text, "vorher");
    KeinKindUebrig();
  }
}

// A helper that stops (SIGSTOP, or a machine that gives it no time) before, while or after it
// takes the PDF, or in the middle of the pages, is killed once it has taken and given nothing
// for the longest stillness.
TEST_F(FalscherHelfer, StillstehenderHelferWirdBeendet) {
  // Stopped for good: a process group that loses its last parent outside sends its stopped
  // members SIGHUP and SIGCONT, which happens under a test runner.
  const std::string halten = "trap '' HUP; while :; do kill -STOP $$; done";
  const struct {
    const char* name;
    std::string rumpf;
  } faelle[] = {
      {"haelt_vor_dem_lesen", halten},
      {"haelt_nach_dem_lesen", "cat >/dev/null; " + halten},
      {"haelt_nach_der_seitenzahl", std::string("cat >/dev/null; printf '") + SEITEN_EINS + "'; " + halten},
      {"schlaeft", "cat >/dev/null; exec sleep 600"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    PdfHelferSetzen(Skript(f.name, f.rumpf));
    std::string text = "vorher";
    const Ergebnis gelesen =
        PdfTextLesen("%PDF-1.4\n" + std::string(8 << 20, ' '), text, {}, std::chrono::milliseconds(300));
    EXPECT_EQ(gelesen.Grund(), "die PDF-Datei ist zu aufwendig zu lesen");
    EXPECT_EQ(text, "vorher");
    KeinKindUebrig();
  }
  // The stillness counts from the last byte, not from the start: a helper that answers slowly
  // but keeps answering is waited for.
  PdfHelferSetzen(
      Skript("langsam", std::string("cat >/dev/null; sleep 0.4; printf '") + SEITEN_EINS +
                            "'; sleep 0.4; printf '\\002\\000\\000\\000\\003\\000\\000\\000ab\\n'; "
                            "sleep 0.4; printf '\\003\\000\\000\\000\\004\\000\\000\\000\\001\\000\\000\\000" +
                            ENDE_GELESEN + "'"));
  std::string text;
  const Ergebnis gelesen = PdfTextLesen("%PDF-1.4\n", text, {}, std::chrono::milliseconds(1000));
  EXPECT_TRUE(gelesen.Ok()) << gelesen.Grund();
  EXPECT_EQ(text, "ab\n");
}

// A well-formed answer is taken as it is, whatever produced it.
TEST_F(FalscherHelfer, GueltigeAntwort) {
  PdfHelferSetzen(Skript("antwortet", std::string("cat >/dev/null; printf '") + SEITEN_EINS +
                                          "\\002\\000\\000\\000\\003\\000\\000\\000ab\\n"
                                          "\\003\\000\\000\\000\\004\\000\\000\\000\\001\\000\\000\\000" +
                                          ENDE_GELESEN + "'"));
  std::string text;
  const Ergebnis gelesen = EingabeTextLesen("%PDF-1.4\n", text);
  EXPECT_TRUE(gelesen.Ok()) << gelesen.Grund();
  EXPECT_EQ(text, "ab\n");
}

}  // namespace
}  // namespace auswerten
