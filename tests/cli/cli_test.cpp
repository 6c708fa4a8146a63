// The batch tool: arguments, the files it writes, its output and its exit codes.
#include <poll.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <map>
#include <set>

#include "../files/other_user.h"
#include "cli_run.h"
#include "engine/formatting_run.h"
#include "engine/views.h"
#include "export/export_format.h"
#include "export/file_naming.h"
#include "export/view_looks.h"

namespace auswerten::test {
namespace {

// The editors of the pages, in page order: the batch tool writes a file for each but the comparison.
std::vector<std::string> Editoren() {
  std::vector<std::string> namen;
  for (const Ansicht ansicht : SEITENREIHENFOLGE)
    if (!VomVergleich(ansicht)) namen.emplace_back(Name(ansicht));
  return namen;
}

std::vector<std::string> Pfade(const std::string& ordner, const std::string& praefix,
                               const std::vector<std::string>& namen, const std::string& endung) {
  std::vector<std::string> p;
  for (const auto& n : namen) p.push_back(ordner + "/" + praefix + n + endung);
  return p;
}

std::vector<std::string> Mit(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

using Cli = CliTest;

TEST_F(Cli, SchreibtJedeAnsichtInSeitenreihenfolge) {
  DateiSchreiben(ordner_ / "druck.txt", "LISTE MODULE\r\nModul: K1 Licht\r\nWENN a\r\n");
  const auto e = Aufruf({"druck.txt"});
  ASSERT_EQ(e.code, 0) << e.fehler;
  EXPECT_EQ(Zeilen(e.aus), Mit({"[Modul]"}, Pfade("Export", "M_", Editoren(), ".TXT")));
  EXPECT_EQ(DateiInhalt(ordner_ / "Export/M_QuellMemo.TXT"), "LISTE MODULE\r\nModul: K1 Licht\r\nWENN a\r\n");
  EXPECT_EQ(DateiInhalt(ordner_ / "Export/M_ZielMemo.TXT"),
            "       LISTE MODULE\r\n\r\n// [1]  -------- MODUL -------   \r\nMODUL: K1\tLICHT\r\n\r\n     WENN a\r\n");
  EXPECT_EQ(DateiInhalt(ordner_ / "Export/M_AufrufMemo.TXT"), "");
}

// A printout large enough that the views go to their files in many pieces while the run goes on
// gives the same files as the views written whole after the run, in every format.
TEST_F(Cli, StueckweiseGeschriebeneAnsichtenGleichenDenGanzen) {
  const std::string beispiel = DateiInhalt(fs::path(AUSWERTEN_QUELLORDNER) / "examples" / "modulliste.txt");
  std::string druck;
  while (druck.size() < (std::size_t{6} << 20)) druck += beispiel;
  DateiSchreiben(ordner_ / "gross.txt", druck);
  const auto e = Aufruf({"--out", "stueckweise", "--format", "txt,html,rtf", "gross.txt"});
  ASSERT_EQ(e.code, 0) << e.fehler;

  ZeilenListe QuellMemo;
  QuellMemo.SetzeText(druck);
  Ansichten ansichten;
  LaufZustand zustand;
  UebernehmeBtnClick(QuellMemo, Optionen{}, ansichten, zustand);
  const std::string ganz = (ordner_ / "ganz").string();
  fs::create_directories(ganz);
  for (const ExportFormat art : {ExportFormat::Text, ExportFormat::Html, ExportFormat::Rtf})
    for (const Ansicht ansicht : SEITENREIHENFOLGE) {
      if (VomVergleich(ansicht)) continue;
      const ZeilenListe& zeilen = VomLauf(ansicht) ? ansichten[ansicht].zeilen : QuellMemo;
      const ExportQuelle quelle{&WieEditor(zeilen), &Aussehen(ansicht).highlighter(), Aussehen(ansicht).hintergrund};
      const std::string datei =
          ExportDateiName(ganz + "/", DruckartKennung(ansichten.druckart), std::string(Name(ansicht)), Endung(art));
      bool ok = false;
      ExportNach(art, quelle, datei, ok);
      ASSERT_TRUE(ok) << datei;
      const fs::path stueckweise = ordner_ / "stueckweise" / fs::path(datei).filename();
      EXPECT_TRUE(DateiInhalt(stueckweise) == DateiInhalt(datei)) << stueckweise;
    }
}

TEST_F(Cli, EineLeereZeileWirdWieEinLeererEditorGeschrieben) {
  DateiSchreiben(ordner_ / "eins.txt", "\n");
  DateiSchreiben(ordner_ / "zwei.txt", " \n\n");
  ASSERT_EQ(Aufruf({"--out", "a", "eins.txt"}).code, 0);
  // The check page and the change-over page sum up even an empty printout.
  for (const auto& pfad : Pfade("a", "k_", Editoren(), ".TXT")) {
    std::string leer;
    if (pfad.find("PruefungMemo") != std::string::npos) leer = "keine Befunde\r\n";
    if (pfad.find("UmstellungMemo") != std::string::npos) leer = "keine Namen mit Umlauten\r\n";
    EXPECT_EQ(DateiInhalt(ordner_ / pfad), leer) << pfad;
  }
  ASSERT_EQ(Aufruf({"--out=b", "zwei.txt"}).code, 0);
  EXPECT_EQ(DateiInhalt(ordner_ / "b/k_QuellMemo.TXT"), " \r\n\r\n");
  EXPECT_EQ(DateiInhalt(ordner_ / "b/k_ZielMemo.TXT"), "");
}

// Names with a quote, a blank and a dollar reach the tool as they are.
TEST_F(Cli, NamenMitSonderzeichen) {
  DateiSchreiben(ordner_ / "it's $HOME.txt", "x\n");
  ASSERT_EQ(Aufruf({"--out", "a 'b'", "it's $HOME.txt"}).code, 0);
  EXPECT_EQ(DateiInhalt(ordner_ / "a 'b'/k_QuellMemo.TXT"), "x\r\n");
}

TEST_F(Cli, EingabeMitBomUndWindowsZeichensatz) {
  DateiSchreiben(ordner_ / "w.txt",
                 "\xEF\xBB\xBFK\xFC"
                 "che\rx");
  ASSERT_EQ(Aufruf({"w.txt"}).code, 0);
  EXPECT_EQ(DateiInhalt(ordner_ / "Export/k_QuellMemo.TXT"),
            "K\xC3\xBC"
            "che\r\nx\r\n");
}

TEST_F(Cli, OptionenPerSet) {
  DateiSchreiben(ordner_ / "d.txt", "WENN a\nx\n");
  const auto e = Aufruf({"--set", "VorgFuellZZ_ED=#", "--set=VorgStartPosEd=2", "--set", "EinrueckenChk=on", "--set",
                         "VorgZuschlagZZ_ED=2", "--set", "KommentarCheck=false", "d.txt"});
  ASSERT_EQ(e.code, 0) << e.fehler;
  EXPECT_EQ(DateiInhalt(ordner_ / "Export/k_ZielMemo.TXT"), "#|WENN a\r\n#|#|x\r\n");
  for (const char* wert : {"1", "0", "true", "off"})
    EXPECT_EQ(Aufruf({"--set", std::string("WarteChk=") + wert, "d.txt"}).code, 0) << wert;
  // A value that is not UTF-8 is read as Windows-1252, like the input.
  ASSERT_EQ(Aufruf({"--set", "VorgFuellZZ_ED=\xFF", "--set", "VorgStartPosEd=2", "--set", "VorgZuschlagZZ_ED=2",
                    "--set", "EinrueckenChk=1", "--format", "txt,html", "d.txt"})
                .code,
            0);
  EXPECT_EQ(DateiInhalt(ordner_ / "Export/k_ZielMemo.TXT"), "\xC3\xBF|WENN a\r\n\xC3\xBF|\xC3\xBF|x\r\n");
  EXPECT_NE(DateiInhalt(ordner_ / "Export/k_ZielMemo.HTML").find("\xC3\xBF|"), std::string::npos);
}

TEST_F(Cli, FalscherAufrufEndetMitZweiUndSchreibtNichts) {
  DateiSchreiben(ordner_ / "d.txt", "x\n");
  struct Fall {
    std::vector<std::string> argumente;
    std::string meldung;  // part of the message on stderr
  };
  const Fall faelle[] = {
      {{"--set", "Gibtsnicht=1", "d.txt"}, "EinrueckenChk"},
      {{"--set", "WarteChk=ja", "d.txt"}, "1, 0, true, false, on, off"},
      {{"--set", "WarteChk", "d.txt"}, "--set WarteChk: \"=WERT\" fehlt"},
      {{"--set", "VorgStartPosEd", "d.txt"}, "--set VorgStartPosEd: \"=WERT\" fehlt"},
      // A numeric field takes a plain whole number only; the message names the fields that take one.
      {{"--set", "VorgStartPosEd=", "d.txt"}, "(Zahlen nehmen VorgStartPosEd, VorgZuschlagZZ_ED)"},
      {{"--set", "VorgStartPosEd=x", "d.txt"}, "ung\xC3\xBCltiger Wert \"x\" f\xC3\xBCr VorgStartPosEd"},
      {{"--set", "VorgZuschlagZZ_ED=1e3", "d.txt"}, "\"1e3\" f\xC3\xBCr VorgZuschlagZZ_ED"},
      {{"--set", "VorgStartPosEd=0x10", "d.txt"}, "\"0x10\""},
      {{"--set", "VorgStartPosEd=99999999999", "d.txt"}, "\"99999999999\""},
      {{"--format", "pdf", "d.txt"}, "txt, html, rtf"},
      {{"--format", "txt,", "d.txt"}, "txt, html, rtf"},
      {{"--format", "TXT", "d.txt"}, "txt, html, rtf"},
      {{"--bunt", "d.txt"}, "--bunt"},
      {{"d.txt", "e.txt"}, "e.txt"},
      {{}, "Eingabe"},
      {{"d.txt", "--out"}, "--out"},
  };
  for (const auto& f : faelle) {
    const auto e = Aufruf(f.argumente);
    EXPECT_EQ(e.code, 2) << f.meldung;
    EXPECT_NE(e.fehler.find(f.meldung), std::string::npos) << e.fehler;
    EXPECT_NE(e.fehler.find("Verwendung"), std::string::npos);
    EXPECT_EQ(e.aus, "");
    EXPECT_FALSE(fs::exists(ordner_ / "Export"));
  }
}

TEST_F(Cli, FormateInDerGegebenenReihenfolgeOhneDoppelte) {
  DateiSchreiben(ordner_ / "d.txt", "x\n");
  const auto e = Aufruf({"--format", "txt,txt", "--format=txt", "d.txt"});
  ASSERT_EQ(e.code, 0);
  EXPECT_EQ(Zeilen(e.aus).size(), 1 + Editoren().size());
  // Further formats are known names: whatever their writers do, they are no usage error.
  EXPECT_NE(Aufruf({"--format", "html,rtf", "d.txt"}).code, 2);
}

TEST_F(Cli, FehlerBeimLesenOderSchreibenEndenMitEins) {
  DateiSchreiben(ordner_ / "d.txt", "x\n");
  DateiSchreiben(ordner_ / "datei", "");
  struct Fall {
    std::vector<std::string> argumente;
    std::string meldung;
  };
  const Fall faelle[] = {
      {{"fehlt.txt"}, "fehlt.txt"},
      {{"."}, "Eingabe"},
      {{"--out", "datei", "d.txt"}, "datei"},
      {{"--out", "datei/unter", "d.txt"}, "datei/unter"},
  };
  for (const auto& f : faelle) {
    const auto e = Aufruf(f.argumente);
    EXPECT_EQ(e.code, 1) << f.meldung;
    EXPECT_NE(e.fehler.find(f.meldung), std::string::npos) << e.fehler;
  }
  EXPECT_EQ(DateiInhalt(ordner_ / "datei"), "");
}

// Every entry with its content; what is not a file by its kind (reading a FIFO would wait).
std::map<std::string, std::string> OrdnerInhalt(const fs::path& ordner) {
  std::map<std::string, std::string> inhalt;
  for (const auto& eintrag : fs::directory_iterator(ordner)) {
    std::string& was = inhalt[eintrag.path().filename().string()];
    if (eintrag.is_symlink()) {
      was = "<Link " + fs::read_symlink(eintrag.path()).string() + ">";
    } else if (eintrag.is_regular_file()) {
      was = DateiInhalt(eintrag.path());
    } else {
      was = eintrag.is_directory() ? "<Ordner>" : eintrag.is_fifo() ? "<FIFO>" : "<anderes>";
    }
  }
  return inhalt;
}

// A run that fails leaves the files of the previous run as they were, nothing of its own (no
// half-written file, no temporary), and says why: exit 1 and a message naming the file or the
// input, the step and the system's reason.
TEST_F(Cli, FehlschlagLaesstDenBisherigenSatzGanz) {
  // 300 lines: every text view and the source's RTF stay below 3 KiB, the listing's RTF does not.
  std::string zeilen;
  for (int i = 0; i < 300; ++i) zeilen += "x\n";
  DateiSchreiben(ordner_ / "d.txt", zeilen);
  DateiSchreiben(ordner_ / "alt.txt", "alt\n");
  struct Fall {
    std::string name;
    std::string vorbereitung;  // shell commands in the test folder
    Startart art;
    std::string eingabe;
    std::string meldung;
    bool unterAsan = true;  // AddressSanitizer needs more address space than any limit allows
  };
  const Fall faelle[] = {
      {"Datei zu gross",
       "true",
       {{"prlimit", "--fsize=3072"}, true, "", "", {}, {}},
       "d.txt",
       std::string("kann \"o/k_ZielMemo.RTF\" nicht schreiben: ") + std::strerror(EFBIG) +
           "; die Dateien in \"o\" sind unver\xC3\xA4ndert"},
      {"Ordner statt Datei",
       "rm o/k_ModuleMemo.RTF && mkdir o/k_ModuleMemo.RTF",
       {},
       "d.txt",
       std::string("kann \"o/k_ModuleMemo.RTF\" nicht schreiben: ") + std::strerror(EISDIR)},
      {"schreibgesch\xC3\xBCtzt",
       "chmod 444 o/k_ZielMemo.TXT",
       {},
       "d.txt",
       "auswerten-cli: \"o/k_ZielMemo.TXT\" ist schreibgesch\xC3\xBCtzt; die Dateien in \"o\" sind unver\xC3\xA4ndert"},
      {"Socket",
       "rm o/k_AufrufMemo.RTF && python3 -c 'import socket; "
       "socket.socket(socket.AF_UNIX).bind(\"o/k_AufrufMemo.RTF\")'",
       {},
       "d.txt",
       "kann \"o/k_AufrufMemo.RTF\" nicht schreiben: \"o/k_AufrufMemo.RTF\" ist ein Socket"},
      {"Speicher beim Lesen",
       // Text in the first 64 KiB, which decide that it is read on; sparse after them.
       "yes x | head -c 65536 > gross.txt && truncate -s 1G gross.txt",
       {{"prlimit", "--as=402653184"}, false, "", "", {}, {}},
       "gross.txt",
       "nicht genug Arbeitsspeicher beim Lesen von \"gross.txt\"",
       false},
      {"Speicher beim Lesen der Standardeingabe",
       "yes x | head -c 65536 > gross.txt && truncate -s 1G gross.txt",
       {{"prlimit", "--as=402653184"}, false, "", "gross.txt", {}, {}},
       "-",
       "nicht genug Arbeitsspeicher beim Lesen von \"Standardeingabe\"",
       false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
#if defined(__SANITIZE_ADDRESS__)
    if (!f.unterAsan) continue;
#endif
    fs::remove_all(ordner_ / "o");
    ASSERT_EQ(Aufruf({"--out", "o", "--format", "txt,rtf", "alt.txt"}).code, 0);
    ASSERT_EQ(std::system(("cd '" + ordner_.string() + "' && " + f.vorbereitung).c_str()), 0);
    const auto vorher = OrdnerInhalt(ordner_ / "o");
    ASSERT_EQ(vorher.size(), 2 * ANZAHL_AUSDRUCK_ANSICHTEN);  // two formats

    const CliErgebnis e = Aufruf({"--out", "o", "--format", "txt,rtf", f.eingabe}, f.art);
    EXPECT_EQ(e.code, 1);
    EXPECT_NE(e.fehler.find(f.meldung), std::string::npos) << e.fehler;
    EXPECT_EQ(e.aus, "");  // neither the kind of printout nor a file reported
    EXPECT_EQ(OrdnerInhalt(ordner_ / "o"), vorher);
    fs::remove(ordner_ / "gross.txt");
  }
}

TEST_F(Cli, StandardausgabeDieNichtGeschriebenWerdenKannIstEinFehler) {
  DateiSchreiben(ordner_ / "d.txt", "x\n");
  for (const auto& argumente : {std::vector<std::string>{"--help"}, std::vector<std::string>{"d.txt"}}) {
    const auto e = Aufruf(argumente, {{}, false, "/dev/full", "", {}, {}});
    EXPECT_EQ(e.code, 1) << argumente[0];
    EXPECT_NE(e.fehler.find(std::string("Standardausgabe schreiben: ") + std::strerror(ENOSPC)), std::string::npos)
        << e.fehler;
  }
}

// Two runs into one folder at once: whichever moves its files last, the folder holds one run's
// complete set, never a mix.
TEST_F(Cli, ZweiLaeufeInEinenOrdnerHinterlassenEinenGanzenSatz) {
  std::string a;
  std::string b;
  for (int i = 0; i < 3000; ++i) {
    a += "WENN a" + std::to_string(i) + "\n";
    b += "Modul: K" + std::to_string(i) + " Licht\n";
  }
  DateiSchreiben(ordner_ / "a.txt", a);
  DateiSchreiben(ordner_ / "b.txt", b);
  const std::vector<std::string> formate = {"--format", "txt,html,rtf"};
  ASSERT_EQ(Aufruf(Mit(Mit({"--out", "nur_a"}, formate), {"a.txt"})).code, 0);
  ASSERT_EQ(Aufruf(Mit(Mit({"--out", "nur_b"}, formate), {"b.txt"})).code, 0);
  const auto satzA = OrdnerInhalt(ordner_ / "nur_a");
  const auto satzB = OrdnerInhalt(ordner_ / "nur_b");
  for (int versuch = 0; versuch < 3; ++versuch) {
    fs::remove_all(ordner_ / "beide");
    const std::string tool = "'" AUSWERTEN_CLI "' --out beide --format txt,html,rtf ";
    const std::string befehl = "cd '" + ordner_.string() + "' && (" + tool + "a.txt >/dev/null & " + tool +
                               "b.txt >/dev/null & wait %1 && wait %2)";
    ASSERT_EQ(std::system(befehl.c_str()), 0);
    const auto beide = OrdnerInhalt(ordner_ / "beide");
    EXPECT_TRUE(beide == satzA || beide == satzB) << versuch;
  }
}

// An existing file keeps its permissions; a symbolic link stays a link and the file it points to
// gets the new content, in the output folder or on another file system.
TEST_F(Cli, RechteUndVerknuepfungenBleiben) {
  DateiSchreiben(ordner_ / "d.txt", "x\n");
  fs::create_directories(ordner_ / "o");
  fs::create_directories(ordner_ / "woanders");
  DateiSchreiben(ordner_ / "o/k_QuellMemo.TXT", "alt");
  fs::permissions(ordner_ / "o/k_QuellMemo.TXT",
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  DateiSchreiben(ordner_ / "woanders/ziel.txt", "alt");
  fs::permissions(ordner_ / "woanders/ziel.txt", fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink("../woanders/ziel.txt", ordner_ / "o/k_ZielMemo.TXT");
  // A link to a file that does not exist yet: the file is made there.
  fs::create_symlink("../woanders/neu.txt", ordner_ / "o/k_AufrufMemo.TXT");
  // /dev/shm is a file system of its own on most machines: the file is copied, not renamed there.
  fs::path shm;
  if (fs::is_directory("/dev/shm")) {
    shm = fs::path("/dev/shm") / ordner_.filename();
    fs::create_directories(shm);
    DateiSchreiben(shm / "modul.txt", "alt");
    fs::create_symlink(shm / "modul.txt", ordner_ / "o/k_ModuleMemo.TXT");
  }

  const auto e = Aufruf({"--out", "o", "d.txt"});
  ASSERT_EQ(e.code, 0) << e.fehler;
  EXPECT_EQ(DateiInhalt(ordner_ / "o/k_QuellMemo.TXT"), "x\r\n");
  EXPECT_EQ(fs::status(ordner_ / "o/k_QuellMemo.TXT").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  for (const char* link : {"k_ZielMemo.TXT", "k_AufrufMemo.TXT", "k_ModuleMemo.TXT"}) {
    if (std::string(link) == "k_ModuleMemo.TXT" && shm.empty()) continue;
    EXPECT_TRUE(fs::is_symlink(ordner_ / "o" / link)) << link;
  }
  EXPECT_EQ(DateiInhalt(ordner_ / "woanders/ziel.txt"), "       x\r\n");
  EXPECT_EQ(fs::status(ordner_ / "woanders/ziel.txt").permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(DateiInhalt(ordner_ / "woanders/neu.txt"), "");
  if (!shm.empty()) {
    EXPECT_EQ(DateiInhalt(shm / "modul.txt"), "");
    EXPECT_EQ(std::distance(fs::directory_iterator(shm), fs::directory_iterator()), 1);  // no temporary left
    fs::remove_all(shm);
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(ordner_ / "woanders"), fs::directory_iterator()), 2);
}

TEST_F(Cli, AufteilenSchreibtDieArbeitslistenNachDenSeiten) {
  DateiSchreiben(ordner_ / "d.txt", "LISTE OBJEKTE\nObjekt: A B\n");
  const auto e = Aufruf({"--split", "--out", "o/", "d.txt"});
  ASSERT_EQ(e.code, 0) << e.fehler;
  const std::vector<std::string> listen = {"TempMemo", "Modul_Memo", "Objekt_Memo", "Makro_Memo", "KopfMemo", "Ziel1"};
  EXPECT_EQ(Zeilen(e.aus),
            Mit(Mit({"[Objekt]"}, Pfade("o", "O_", Editoren(), ".TXT")), Pfade("o", "O_", listen, ".TXT")));
}

// A tool started without standard input, output or error: no file of the set takes their number.
TEST_F(Cli, GeschlosseneStandardkanaele) {
  DateiSchreiben(ordner_ / "d.txt", "x\n");
  for (const int zu : {0, 1, 2}) {
    SCOPED_TRACE(zu);
    fs::remove_all(ordner_ / "Export");
    Startart art;
    art.geschlossen = {zu};
    EXPECT_EQ(Aufruf({"d.txt"}, art).code, 0);
    EXPECT_EQ(DateiInhalt(ordner_ / "Export/k_QuellMemo.TXT"), "x\r\n");
  }
}

// A view linked to /dev/null is dropped, one that is a FIFO goes to its reader; both stay what they
// are, and the regular files of the set are moved as usual.
TEST_F(Cli, GeraeteUndFifosWerdenAnOrtBeschrieben) {
  DateiSchreiben(ordner_ / "d.txt", "x\n");
  fs::create_directories(ordner_ / "o");
  // A null device of the test's own where root may make one: a tool that replaced devices would
  // replace the machine's /dev/null.
  fs::path null = ordner_ / "null";
  if (::mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) null = "/dev/null";
  fs::create_symlink(null, ordner_ / "o/k_ZielMemo.TXT");
  ASSERT_EQ(::mkfifo((ordner_ / "o/k_QuellMemo.TXT").c_str(), 0644), 0);
  // A reader from the start: the view fits into the pipe, the tool need not wait for it.
  const int fifo = ::open((ordner_ / "o/k_QuellMemo.TXT").c_str(), O_RDONLY | O_NONBLOCK);
  const auto e = Aufruf({"--out", "o", "d.txt"});
  char puffer[64];
  const ssize_t n = ::read(fifo, puffer, sizeof puffer);
  ::close(fifo);
  const std::string gelesen(puffer, static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
  ASSERT_EQ(e.code, 0) << e.fehler;
  EXPECT_EQ(gelesen, "x\r\n");
  EXPECT_TRUE(fs::is_fifo(ordner_ / "o/k_QuellMemo.TXT"));
  EXPECT_TRUE(fs::is_symlink(ordner_ / "o/k_ZielMemo.TXT"));
  EXPECT_TRUE(fs::is_character_file(null));
  EXPECT_EQ(DateiInhalt(ordner_ / "o/k_ModuleMemo.TXT"), "");
  EXPECT_TRUE(fs::is_regular_file(ordner_ / "o/k_ModuleMemo.TXT"));
}

// Each failure is named by what failed: the journal of a full disk, the output folder where the
// hidden folder cannot be made (a read-only folder, no descriptor left), the link that leads
// nowhere, the bound a number passes. Nothing is left behind.
TEST_F(Cli, MeldungenNennenWasScheiterte) {
  DateiSchreiben(ordner_ / "d.txt", "x\n");
  fs::create_symlink("nirgends", ordner_ / "insleere");
  const auto einhaengen = [&](const char* name, const std::string& optionen) {
    fs::create_directory(ordner_ / name);
    return ::mount("tmpfs", (ordner_ / name).c_str(), "tmpfs", 0, optionen.c_str()) == 0;
  };
  const std::string unveraendert = " sind unver\xC3\xA4ndert\n";
  struct Fall {
    const char* name;
    std::function<bool()> vorbereiten;  // false: cannot be set up here
    std::vector<std::string> argumente;
    Startart art;
    int code;
    std::string meldung;  // the first line of standard error, a hidden folder's random part as XXXXXX
    const char* ordner;   // left empty, when given
    // The sanitizers' runtime needs descriptors of its own (its pointer checks fail without them).
    bool unterSanitizern = true;
  };
  const Fall faelle[] = {
      {"Journal",
       // Inodes for the folder itself, the hidden folder and the views: none for the journal.
       [&] { return einhaengen("voll", "size=1m,nr_inodes=" + std::to_string(ANZAHL_AUSDRUCK_ANSICHTEN + 2)); },
       {"--out", "voll", "d.txt"},
       {},
       1,
       "auswerten-cli: kann \"voll/.auswerten-cli-XXXXXX/.journal\" nicht schreiben: " +
           std::string(std::strerror(ENOSPC)) + "; die Dateien in \"voll\"" + unveraendert,
       "voll"},
      {"schreibgesch\xC3\xBCtzter Ordner",
       [&] { return einhaengen("nurlesen", "ro,size=64k"); },
       {"--out", "nurlesen", "d.txt"},
       {},
       1,
       "auswerten-cli: kann in \"nurlesen\" keinen Ordner f\xC3\xBCr die neuen Dateien anlegen: " +
           std::string(std::strerror(EROFS)) + "; die Dateien in \"nurlesen\"" + unveraendert,
       "nurlesen"},
      {"Vergleich in einen schreibgesch\xC3\xBCtzten Ordner",
       [&] { return einhaengen("nurlesen2", "ro,size=64k"); },
       {"--compare", "--out", "nurlesen2", "d.txt", "d.txt"},
       {},
       2,
       "auswerten-cli: kann in \"nurlesen2\" keinen Ordner f\xC3\xBCr die neuen Dateien anlegen: " +
           std::string(std::strerror(EROFS)) + "; die Dateien in \"nurlesen2\"" + unveraendert,
       "nurlesen2"},
      {"nur neue Eintr\xC3\xA4ge",
       [&] {
         fs::create_directory(ordner_ / "anhaengen");
         return std::system(("chattr +a '" + (ordner_ / "anhaengen").string() + "' 2>/dev/null").c_str()) == 0;
       },
       {"--out", "anhaengen", "d.txt"},
       {},
       1,
       "auswerten-cli: kann in \"anhaengen\" keinen Ordner f\xC3\xBCr die neuen Dateien anlegen: der Ordner nimmt nur "
       "neue Eintr\xC3\xA4ge an (append-only), nichts darin lie\xC3\x9F"
       "e sich ersetzen oder wieder entfernen; die Dateien in \"anhaengen\"" +
           unveraendert,
       "anhaengen"},
      {"keine Deskriptoren",
       [] { return true; },
       {"--out", "o", "d.txt"},
       HoechstensDeskriptoren(4),
       1,
       "auswerten-cli: kann in \"o\" keinen Ordner f\xC3\xBCr die neuen Dateien anlegen: " +
           std::string(std::strerror(EMFILE)) + "; die Dateien in \"o\"" + unveraendert,
       "o",
       false},
      {"Verkn\xC3\xBCpfung ins Leere",
       [] { return true; },
       {"--out", "insleere/unter", "d.txt"},
       {},
       1,
       "auswerten-cli: kann den Ordner \"insleere/unter\" nicht anlegen: \"insleere\" ist eine symbolische "
       "Verkn\xC3\xBCpfung auf \"nirgends\", das es nicht gibt\n",
       nullptr},
      {"Zahl zu gro\xC3\x9F",
       [] { return true; },
       {"--set", "VorgStartPosEd=99999999999", "d.txt"},
       {},
       2,
       "auswerten-cli: ung\xC3\xBCltiger Wert \"99999999999\" f\xC3\xBCr VorgStartPosEd: die Zahl ist zu gro\xC3\x9F "
       "(h\xC3\xB6"
       "chstens 2147483647)\n",
       nullptr},
      {"Zahl zu klein",
       [] { return true; },
       {"--set", "VorgStartPosEd= -2147483649", "d.txt"},
       {},
       2,
       "auswerten-cli: ung\xC3\xBCltiger Wert \" -2147483649\" f\xC3\xBCr VorgStartPosEd: die Zahl ist zu klein "
       "(mindestens -2147483648)\n",
       nullptr},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
#if defined(__SANITIZE_ADDRESS__)
    if (!f.unterSanitizern) continue;
#endif
    if (!f.vorbereiten()) {
      std::cout << "skipped (no tmpfs or chattr here): " << f.name << '\n';
      continue;
    }
    const auto e = Aufruf(f.argumente, f.art);
    EXPECT_EQ(e.code, f.code);
    std::string zeile = e.fehler.substr(0, e.fehler.find('\n') + 1);
    if (const auto zufall = zeile.find(".auswerten-cli-"); zufall != std::string::npos)
      zeile.replace(zufall + 15, 6, "XXXXXX");
    EXPECT_EQ(zeile, f.meldung);
    EXPECT_EQ(e.aus, "");
    if (f.ordner) {
      EXPECT_TRUE(OrdnerInhalt(ordner_ / f.ordner).empty());
      ::umount2((ordner_ / f.ordner).c_str(), MNT_DETACH);
      std::system(("chattr -a '" + (ordner_ / f.ordner).string() + "' 2>/dev/null").c_str());
    }
    EXPECT_FALSE(fs::exists(ordner_ / "nirgends"));
  }
}

// A name with a newline in the list of written files and in the lines of --check is quoted as a
// shell reads it back, so every line still names one file; other names stay as they are.
TEST_F(Cli, NamenMitZeilenumbruchWerdenZitiert) {
  DateiSchreiben(ordner_ / "zeile\nzwei's.txt", "ENDEWENN\n");
  const auto pruefung = Aufruf({"--check", "zeile\nzwei's.txt"});
  EXPECT_EQ(pruefung.code, 3);
  EXPECT_EQ(pruefung.aus, "'zeile'$'\\n''zwei'\\''s.txt':1: Fehler: ENDEWENN ohne offenes WENN\n");
  const auto lauf = Aufruf({"--out", "a\tb\nc", "zeile\nzwei's.txt"});
  ASSERT_EQ(lauf.code, 0) << lauf.fehler;
  EXPECT_EQ(Zeilen(lauf.aus), Mit({"[keine Kennung]"}, Pfade("'a'$'\\t''b'$'\\n''c", "k_", Editoren(), ".TXT'")));
  EXPECT_EQ(DateiInhalt(ordner_ / "a\tb\nc/k_QuellMemo.TXT"), "ENDEWENN\r\n");
}

// Links and a FIFO that another user planted in a shared output folder (mode 1777, as /tmp) stop
// the run before anything moves: root's file keeps its content, no file appears where a link
// points, and the run does not wait for a reader of the FIFO.
TEST_F(Cli, FremdeVerknuepfungenImGeteiltenOrdnerHaltenDenLauf) {
  const FremderBenutzer fremd;
  if (!fremd.Da()) GTEST_SKIP() << fremd.Grund();
  DateiSchreiben(ordner_ / "d.txt", "x\n");
  DateiSchreiben(ordner_ / "geheim", "alt");
  fs::create_directory(ordner_ / "o");
  ASSERT_EQ(::chmod((ordner_ / "o").c_str(), 01777), 0);
  ASSERT_EQ(Aufruf({"--out", "o", "d.txt"}).code, 0);
  const auto fremdesAnlegen = [&](const std::string& name, const std::function<int(const fs::path&)>& machen) {
    fs::remove(ordner_ / "o" / name);
    ASSERT_EQ(machen(ordner_ / "o" / name), 0);
    ASSERT_EQ(::lchown((ordner_ / "o" / name).c_str(), fremd.Uid(), fremd.Gid()), 0);
  };
  const std::string geteilt =
      " des Benutzers " + fremd.Name() + " in einem Ordner, in den auch andere schreiben d\xC3\xBCrfen; ";
  struct Fall {
    const char* name;
    std::string datei;
    std::function<int(const fs::path&)> machen;
    std::string meldung;
  };
  const Fall faelle[] = {
      {"Verkn\xC3\xBCpfung", "k_QuellMemo.TXT",
       [&](const fs::path& p) { return ::symlink((ordner_ / "geheim").c_str(), p.c_str()); },
       "auswerten-cli: kann \"o/k_QuellMemo.TXT\" nicht schreiben: die Datei ist eine symbolische "
       "Verkn\xC3\xBCpfung" +
           geteilt + "ihr wird nicht gefolgt; die Dateien in \"o\" sind unver\xC3\xA4ndert\n"},
      {"ins Leere", "k_ZielMemo.TXT",
       [&](const fs::path& p) { return ::symlink((ordner_ / "neu").c_str(), p.c_str()); },
       "auswerten-cli: kann \"o/k_ZielMemo.TXT\" nicht schreiben: die Datei ist eine symbolische "
       "Verkn\xC3\xBCpfung" +
           geteilt + "ihr wird nicht gefolgt; die Dateien in \"o\" sind unver\xC3\xA4ndert\n"},
      {"FIFO", "k_AufrufMemo.TXT", [](const fs::path& p) { return ::mkfifo(p.c_str(), 0666); },
       "auswerten-cli: kann \"o/k_AufrufMemo.TXT\" nicht schreiben: die Datei ist eine FIFO" + geteilt +
           "sie wird nicht ge\xC3\xB6"
           "ffnet; die Dateien in \"o\" sind unver\xC3\xA4ndert\n"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    fremdesAnlegen(f.datei, f.machen);
    const auto vorher = OrdnerInhalt(ordner_ / "o");
    const auto e = Aufruf({"--out", "o", "d.txt"});
    EXPECT_EQ(e.code, 1);
    EXPECT_EQ(e.fehler, f.meldung);
    EXPECT_EQ(OrdnerInhalt(ordner_ / "o"), vorher);
    EXPECT_EQ(DateiInhalt(ordner_ / "geheim"), "alt");
    EXPECT_FALSE(fs::exists(ordner_ / "neu"));
    fs::remove(ordner_ / "o" / f.datei);
  }
}

// Fixture for a tool that is held while it writes: its source view goes to a FIFO, which the test
// reads. The view is larger than a pipe holds, so the tool waits in the middle of it.
class CliAngehalten : public CliTest {
 protected:
  void SetUp() override {
    CliTest::SetUp();
    std::string gross;
    while (gross.size() < (std::size_t{1} << 20)) gross += "alt\n";
    DateiSchreiben(ordner_ / "gross.txt", gross);
    DateiSchreiben(ordner_ / "alt.txt", "alt\n");
    ASSERT_EQ(Aufruf({"--out", "o", "alt.txt"}).code, 0);
    fs::remove(ordner_ / "o/k_QuellMemo.TXT");
    ASSERT_EQ(::mkfifo((ordner_ / "o/k_QuellMemo.TXT").c_str(), 0644), 0);
  }

  // Starts the tool on the large printout and sends `signal` once it writes the FIFO.
  CliErgebnis MitSignal(int signal) {
    const pid_t kind = Starten({"--out", "o", "gross.txt"});
    // Waiting for the first bytes without blocking in open, so a tool that never comes is noticed.
    const int fifo = ::open((ordner_ / "o/k_QuellMemo.TXT").c_str(), O_RDONLY | O_NONBLOCK);
    pollfd warten{fifo, POLLIN, 0};
    EXPECT_EQ(::poll(&warten, 1, 30000), 1);  // at most half a minute when the tool never comes
    ::fcntl(fifo, F_SETFL, 0);
    char puffer[1 << 16];
    EXPECT_GT(::read(fifo, puffer, sizeof puffer), 0);
    ::kill(kind, signal);
    while (::read(fifo, puffer, sizeof puffer) > 0) {
    }
    ::close(fifo);
    return Abwarten(kind);
  }

  std::vector<std::string> Versteckte() const {
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(ordner_ / "o"))
      if (e.path().filename().string().starts_with(".")) namen.push_back(e.path().filename().string());
    return namen;
  }
};

// SIGINT, SIGTERM and SIGHUP end the run: the old files stay, the hidden folder goes, and the exit
// code is the one a shell gives for the signal.
TEST_F(CliAngehalten, StopsignalLaesstDenBisherigenSatz) {
  const auto vorher = OrdnerInhalt(ordner_ / "o");
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    const auto e = MitSignal(signal);
    EXPECT_EQ(e.code, 128 + signal) << e.fehler;
    EXPECT_NE(e.fehler.find("abgebrochen"), std::string::npos) << e.fehler;
    EXPECT_EQ(e.aus, "");
    EXPECT_EQ(OrdnerInhalt(ordner_ / "o"), vorher);
  }
}

// A killed run leaves its hidden folder; the next run into the folder removes it.
TEST_F(CliAngehalten, NaechsterLaufRaeumtNachEinemGetoetetenAuf) {
  EXPECT_EQ(MitSignal(SIGKILL).code, -1);
  EXPECT_EQ(Versteckte().size(), 1u);
  fs::remove(ordner_ / "o/k_QuellMemo.TXT");
  const auto e = Aufruf({"--out", "o", "alt.txt"});
  ASSERT_EQ(e.code, 0) << e.fehler;
  EXPECT_TRUE(Versteckte().empty());
}

}  // namespace
}  // namespace auswerten::test
