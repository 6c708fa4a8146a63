// The batch tool on PDF printouts: read by content, and a PDF without a printout stops the tool
// before any file is written.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "../pdf/raw_pdf.h"
#include "cli_run.h"

namespace auswerten::test {
namespace {

using CliPdf = CliTest;

std::string Quelle(const std::string& relativ) { return std::string(AUSWERTEN_QUELLORDNER) + "/" + relativ; }

// The PDF under a text file's name gives the same files as under its own name.
TEST_F(CliPdf, PdfUnterJedemNamen) {
  fs::copy_file(Quelle("examples/modulliste.pdf"), ordner_ / "ausdruck.txt");
  const CliErgebnis pdf = Aufruf({"--out", "a", Quelle("examples/modulliste.pdf")});
  const CliErgebnis umbenannt = Aufruf({"--out", "b", "ausdruck.txt"});
  ASSERT_EQ(pdf.code, 0) << pdf.fehler;
  ASSERT_EQ(umbenannt.code, 0) << umbenannt.fehler;
  EXPECT_EQ(Zeilen(pdf.aus).front(), "[Modul]");
  const std::string quelle = DateiInhalt(ordner_ / "a" / "M_QuellMemo.TXT");
  EXPECT_TRUE(quelle.starts_with("Projektdruck vom 12.03.2023 14:22\r\nLISTE MODULE\r\n")) << quelle.substr(0, 80);
  for (const auto& datei : fs::directory_iterator(ordner_ / "a"))
    EXPECT_EQ(DateiInhalt(datei.path()), DateiInhalt(ordner_ / "b" / datei.path().filename()))
        << datei.path().filename();
}

TEST_F(CliPdf, PdfOhneAusdruckEndetMitEinsUndSchreibtNichts) {
  const std::pair<const char*, const char*> faelle[] = {
      {"tests/fixtures/pdf/password.pdf", "ist mit einem Kennwort geschützt"},
      {"tests/fixtures/pdf/scanned.pdf", "enthält keinen Text"},
      {"tests/fixtures/pdf/no_pages.pdf", "enthält keine lesbaren Seiten"},
  };
  DateiSchreiben(ordner_ / "kaputt.pdf", "%PDF-1.4\n%\xE2\xE3\xCF\xD3\nnichts als Rauschen\n");
  std::vector<std::pair<std::string, std::string>> eingaben = {{(ordner_ / "kaputt.pdf").string(), "ist beschädigt"}};
  for (const auto& [pfad, grund] : faelle) eingaben.emplace_back(Quelle(pfad), grund);
  for (const auto& [pfad, grund] : eingaben) {
    SCOPED_TRACE(pfad);
    const CliErgebnis e = Aufruf({"--out", "aus", pfad});
    EXPECT_EQ(e.code, 1);
    EXPECT_NE(e.fehler.find(pfad + ": die PDF-Datei " + grund), std::string::npos) << e.fehler;
    EXPECT_TRUE(e.aus.empty());
    EXPECT_FALSE(fs::exists(ordner_ / "aus"));
  }
}

// A small PDF that makes the PDF library grow without end, with the tool's address space limited
// to 1 GiB: the helper runs out instead of the tool, which ends with exit 1 and the message.
TEST_F(CliPdf, BombeUnterSpeichergrenze) {
  if (HELFER_OHNE_SPEICHERGRENZE) GTEST_SKIP() << "the helper has no memory limit in this build";
  DateiSchreiben(ordner_ / "bombe.pdf", SpeicherBombe(1'000'000));
  Startart begrenzt;
  begrenzt.vorspann = {"prlimit", "--as=1073741824"};
  const CliErgebnis e = Aufruf({"--out", "aus", "bombe.pdf"}, begrenzt);
  EXPECT_EQ(e.code, 1);
  EXPECT_NE(e.fehler.find("bombe.pdf: die PDF-Datei ist zu groß zum Lesen"), std::string::npos) << e.fehler;
  // Only the German message: none of the PDF library's own lines.
  EXPECT_EQ(e.fehler.find("Out of memory"), std::string::npos) << e.fehler;
  EXPECT_TRUE(e.aus.empty());
  EXPECT_FALSE(fs::exists(ordner_ / "aus"));
}

// A small PDF that keeps the PDF library busy for minutes (one form drawn 20,000 times): the
// helper's CPU time runs out, and the tool ends with exit 1 and the message before writing.
TEST_F(CliPdf, FormularBombeIstZuAufwendig) {
  DateiSchreiben(ordner_ / "formulare.pdf", FormularBombe(20'000));
  const CliErgebnis e = Aufruf({"--out", "aus", "formulare.pdf"});
  EXPECT_EQ(e.code, 1);
  EXPECT_NE(e.fehler.find("formulare.pdf: die PDF-Datei ist zu aufwendig zu lesen"), std::string::npos) << e.fehler;
  EXPECT_TRUE(e.aus.empty());
  EXPECT_FALSE(fs::exists(ordner_ / "aus"));
}

// A copied tool finds the helper only where an installation puts it, relative to the tool; without
// it, a PDF gives the message that names where it was looked for.
TEST_F(CliPdf, HelferNebenDemInstalliertenProgramm) {
  const fs::path bin = ordner_ / "p" / "bin";
  const fs::path helfer = (bin / AUSWERTEN_PDF_HELFER_ORDNER / "auswerten-pdf").lexically_normal();
  fs::create_directories(bin);
  fs::copy_file(AUSWERTEN_CLI, bin / "auswerten-cli");
  // The build's tool named as the shell's $0 is left out: the copy runs with the arguments.
  Startart kopie;
  kopie.vorspann = {"sh", "-c", "exec \"" + (bin / "auswerten-cli").string() + "\" \"$@\""};

  const CliErgebnis ohne = Aufruf({"--out", "a", Quelle("examples/modulliste.pdf")}, kopie);
  EXPECT_EQ(ohne.code, 1);
  EXPECT_NE(ohne.fehler.find("PDF-Dateien können nicht gelesen werden, das Programm dazu fehlt (" + helfer.string() +
                             ": No such file or directory)"),
            std::string::npos)
      << ohne.fehler;
  EXPECT_FALSE(fs::exists(ordner_ / "a"));

  // There but not executable: the message says so, with the system's reason.
  fs::create_directories(helfer.parent_path());
  fs::copy_file(AUSWERTEN_PDF_HELFER, helfer);
  fs::permissions(helfer, fs::perms::owner_read | fs::perms::owner_write);
  const CliErgebnis gesperrt = Aufruf({"--out", "a", Quelle("examples/modulliste.pdf")}, kopie);
  EXPECT_EQ(gesperrt.code, 1);
  EXPECT_NE(gesperrt.fehler.find("PDF-Dateien können nicht gelesen werden, das Programm dazu startet nicht (" +
                                 helfer.string() + ": " + std::strerror(EACCES) + ")"),
            std::string::npos)
      << gesperrt.fehler;

  fs::permissions(helfer, fs::perms::owner_all);
  const CliErgebnis mit = Aufruf({"--out", "a", Quelle("examples/modulliste.pdf")}, kopie);
  EXPECT_EQ(mit.code, 0) << mit.fehler;
  EXPECT_TRUE(DateiInhalt(ordner_ / "a" / "M_QuellMemo.TXT").starts_with("Projektdruck vom 12.03.2023"));
}

// Failures around the helper that are not the PDF's: no descriptor left for the socket to the
// helper, and a page tree whose count is wrong (the library then sees no page).
TEST_F(CliPdf, MeldungenNennenDenWahrenGrund) {
  std::string pdf = DateiInhalt(Quelle("examples/modulliste.pdf"));
  const auto zahl = pdf.find("/Count 7");
  ASSERT_NE(zahl, std::string::npos);
  pdf.replace(zahl, 8, "/Count 2000000000");
  DateiSchreiben(ordner_ / "luege.pdf", pdf);
  // The three standard ones and the input's, closed before the helper starts: none for the socket.
  const Startart wenigeDeskriptoren = HoechstensDeskriptoren(4);
  const auto ohneDeskriptor = Aufruf({"--out", "a", Quelle("examples/modulliste.pdf")}, wenigeDeskriptoren);
  EXPECT_EQ(ohneDeskriptor.code, 1);
  EXPECT_NE(ohneDeskriptor.fehler.find(
                "das Programm dazu startet nicht (socketpair: " + std::string(std::strerror(EMFILE)) + ")"),
            std::string::npos)
      << ohneDeskriptor.fehler;
  const auto luege = Aufruf({"--out", "a", "luege.pdf"});
  EXPECT_EQ(luege.code, 1);
  EXPECT_NE(luege.fehler.find("luege.pdf: die PDF-Datei enthält keine lesbaren Seiten (oder ihr Seitenverzeichnis ist "
                              "beschädigt)"),
            std::string::npos)
      << luege.fehler;
  EXPECT_FALSE(fs::exists(ordner_ / "a"));
}

}  // namespace
}  // namespace auswerten::test
