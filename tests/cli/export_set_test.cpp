// The file set moved into place as a whole: a kill at every step, a failing rename, a full disk and
// a stop signal each leave the old set or the new one, byte for byte, and nothing else.
#include "files/export_set.h"

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "cli/cli_args.h"
#include "cli/run_command.h"
#include "cli_run.h"
#include "engine/views.h"
#include "files/messages.h"
#include "files/stop_signals.h"

namespace auswerten::test {
namespace {

using satz_probe::Schritt;

// One file of the set: its name in the output folder and the new content.
struct Neu {
  std::string name;
  std::string inhalt;
};

// What the tests' hooks do; set in the process that moves the set.
Schritt haltSchritt = Schritt::Geprueft;
std::size_t haltNummer = 0;
int haltSignal = SIGKILL;
std::size_t fehlerNummer = 0;

class Satz : public ::testing::Test {
 protected:
  void SetUp() override {
    ordner_ = fs::temp_directory_path() / ("export_set_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(ordner_);
    fs::create_directories(ordner_ / "o");
    fs::create_directories(ordner_ / "woanders");
    // The old set: a file with its own permissions, a link into another folder, a file, and one
    // name that has no file yet.
    DateiSchreiben(ordner_ / "o/A.TXT", "alt A");
    fs::permissions(ordner_ / "o/A.TXT", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    DateiSchreiben(ordner_ / "woanders/b.txt", "alt B");
    fs::permissions(ordner_ / "woanders/b.txt", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("../woanders/b.txt", ordner_ / "o/B.TXT");
    DateiSchreiben(ordner_ / "o/D.TXT", "alt D");
    neu_ = {{"A.TXT", "neu A"}, {"B.TXT", "neu B"}, {"C.TXT", "neu C"}, {"D.TXT", "neu D"}};
  }
  void TearDown() override {
    ::umount2((ordner_ / "voll").c_str(), MNT_DETACH);
    fs::remove_all(ordner_);
  }

  // Every entry under the test folder, hidden ones included, with its kind, permissions and content.
  std::map<std::string, std::string> Schnappschuss() const {
    std::map<std::string, std::string> bild;
    for (const auto& e : fs::recursive_directory_iterator(ordner_)) {
      const std::string name = e.path().lexically_relative(ordner_).string();
      const auto rechte = std::to_string(static_cast<int>(e.symlink_status().permissions()));
      if (e.is_symlink()) {
        bild[name] = "link " + fs::read_symlink(e.path()).string();
      } else if (e.is_directory()) {
        bild[name] = "ordner";
      } else {
        bild[name] = rechte + " " + DateiInhalt(e.path());
      }
    }
    return bild;
  }

  // The old set with the new contents in place, as a complete move leaves it.
  std::map<std::string, std::string> NeuerSatz() const {
    auto bild = Schnappschuss();
    for (const auto& n : neu_) {
      const fs::path ziel = fs::is_symlink(ordner_ / "o" / n.name)
                                ? (ordner_ / "o" / fs::read_symlink(ordner_ / "o" / n.name)).lexically_normal()
                                : ordner_ / "o" / n.name;
      const std::string name = ziel.lexically_relative(ordner_).string();
      const std::string alt = bild.count(name) ? bild[name] : "420 ";  // a new file: 0644 under umask 022
      bild[name] = alt.substr(0, alt.find(' ')) + " " + n.inhalt;
    }
    return bild;
  }

  // Writes the new files into a fresh hidden folder and moves them; what a run of the tool does.
  Ergebnis Uebernehmen(std::string& datei, bool& unveraendert) const {
    ExportSatz satz((ordner_ / "o").string() + "/");
    if (Ergebnis angelegt = satz.ZwischenordnerAnlegen(); !angelegt) return angelegt;
    for (const auto& n : neu_) {
      DateiSchreiben(satz.Zwischenordner() + n.name, n.inhalt);
      satz.Hinzufuegen(n.name, n.name);
    }
    return satz.Uebernehmen(datei, unveraendert);
  }

  // Moves the set in a child process with the hooks set; its exit status.
  int ImKind(void (*beiSchritt)(Schritt, std::size_t), bool signaleAbfangen) const {
    const pid_t kind = ::fork();
    if (kind == 0) {
      if (signaleAbfangen) StopSignaleAbfangen();
      satz_probe::BeiSchritt = beiSchritt;
      std::string datei;
      bool unveraendert = false;
      const bool ok = Uebernehmen(datei, unveraendert).Ok();
      ::_exit(ok ? 0 : unveraendert ? 1 : 2);
    }
    int status = 0;
    ::waitpid(kind, &status, 0);
    return status;
  }

  fs::path ordner_;
  std::vector<Neu> neu_;
};

TEST_F(Satz, GanzerSatzKommtMitRechtenUndVerknuepfungen) {
  const mode_t maske = ::umask(022);
  const auto erwartet = NeuerSatz();
  std::string datei;
  bool unveraendert = false;
  const Ergebnis uebernommen = Uebernehmen(datei, unveraendert);
  EXPECT_TRUE(uebernommen.Ok()) << uebernommen.Grund();
  ::umask(maske);
  EXPECT_EQ(Schnappschuss(), erwartet);
}

// A kill at every step, then the next run's clean-up: the old set, or the new one once every
// file has moved. A stop signal at a step: the old set at once, or, from the last rename on, the
// new set and no failure.
TEST_F(Satz, AbbruchInJedemSchrittLaesstEinenGanzenSatz) {
  const mode_t maske = ::umask(022);
  const auto alt = Schnappschuss();
  const auto neu = NeuerSatz();
  struct Fall {
    const char* name;
    Schritt schritt;
    std::size_t nummer;
    int signal;
    bool neuerSatz;
  };
  const Fall faelle[] = {
      {"geprueft", Schritt::Geprueft, 0, SIGKILL, false},
      {"vorbereitet", Schritt::Vorbereitet, 0, SIGKILL, false},
      {"erste umbenannt", Schritt::Umbenannt, 0, SIGKILL, false},
      {"zweite umbenannt", Schritt::Umbenannt, 1, SIGKILL, false},
      {"alle umbenannt", Schritt::Umbenannt, 3, SIGKILL, true},
      {"uebernommen", Schritt::Uebernommen, 0, SIGKILL, true},
      {"SIGTERM vorbereitet", Schritt::Vorbereitet, 0, SIGTERM, false},
      {"SIGINT nach der ersten", Schritt::Umbenannt, 0, SIGINT, false},
      {"SIGHUP nach der dritten", Schritt::Umbenannt, 2, SIGHUP, false},
      {"SIGINT nach der letzten", Schritt::Umbenannt, 3, SIGINT, true},
      {"SIGTERM uebernommen", Schritt::Uebernommen, 0, SIGTERM, true},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    haltSchritt = f.schritt;
    haltNummer = f.nummer;
    haltSignal = f.signal;
    const int status = ImKind(
        [](Schritt s, std::size_t n) {
          if (s == haltSchritt && n == haltNummer) ::raise(haltSignal);
        },
        f.signal != SIGKILL);
    if (f.signal == SIGKILL) {
      ASSERT_TRUE(WIFSIGNALED(status));
      VerwaisteSaetzeAufraeumen((ordner_ / "o").string() + "/");
    } else {
      // Stopped: every old file back, or the new set in place; the hidden folder gone either way.
      ASSERT_TRUE(WIFEXITED(status));
      EXPECT_EQ(WEXITSTATUS(status), f.neuerSatz ? 0 : 1);
    }
    EXPECT_EQ(Schnappschuss(), f.neuerSatz ? neu : alt);
    if (f.neuerSatz) {
      // Back to the old set for the next row.
      for (const auto& [name, inhalt] : alt)
        if (inhalt.rfind("ordner", 0) != 0 && inhalt.rfind("link", 0) != 0) {
          DateiSchreiben(ordner_ / name, inhalt.substr(inhalt.find(' ') + 1));
          fs::permissions(ordner_ / name, static_cast<fs::perms>(std::stoi(inhalt.substr(0, inhalt.find(' ')))));
        }
      fs::remove(ordner_ / "o/C.TXT");
      ASSERT_EQ(Schnappschuss(), alt);
    }
  }
  ::umask(maske);
}

// The whole run of the tool with a stop signal at a step: before the set is in place it stops the
// run (the old set stays, "abgebrochen", 128 + the signal); once the set is in place the run ends
// as if none had come, with its list of files and exit 0.
TEST_F(Satz, StopsignalNachDemUebernehmenAendertNichts) {
  DateiSchreiben(ordner_ / "d.txt", "x\n");
  struct Fall {
    Schritt schritt;
    std::size_t nummer;
    int signal;
    int code;
    const char* fehler;
  };
  const Fall faelle[] = {
      {Schritt::Vorbereitet, 0, SIGTERM, 128 + SIGTERM, "auswerten-cli: abgebrochen\n"},
      {Schritt::Umbenannt, 0, SIGHUP, 128 + SIGHUP, "auswerten-cli: abgebrochen\n"},
      {Schritt::Umbenannt, ANZAHL_ANSICHTEN - 1, SIGINT, 0, ""},  // after the last rename
      {Schritt::Uebernommen, 0, SIGINT, 0, ""},
      {Schritt::Uebernommen, 0, SIGTERM, 0, ""},
      {Schritt::Uebernommen, 0, SIGHUP, 0, ""},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.signal);
    fs::remove_all(ordner_ / "aus");
    haltSchritt = f.schritt;
    haltNummer = f.nummer;
    haltSignal = f.signal;
    const pid_t kind = ::fork();
    if (kind == 0) {
      ::chdir(ordner_.c_str());
      ::close(1);
      ::close(2);
      ::open("aus.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
      ::open("fehler.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
      StopSignaleAbfangen();
      satz_probe::BeiSchritt = [](Schritt s, std::size_t n) {
        if (s == haltSchritt && n == haltNummer) ::raise(haltSignal);
      };
      CliAufruf aufruf;
      if (!ArgumenteLesen({"--out", "aus", "d.txt"}, aufruf).Ok()) ::_exit(99);
      ::_exit(Ausfuehren(aufruf));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), f.code);
    EXPECT_EQ(DateiInhalt(ordner_ / "fehler.txt"), f.fehler);
    std::vector<std::string> versteckt;
    for (const auto& e : fs::directory_iterator(ordner_ / "aus"))
      if (e.path().filename().string().starts_with(".")) versteckt.push_back(e.path().filename().string());
    EXPECT_TRUE(versteckt.empty());
    if (f.code == 0) {
      EXPECT_EQ(Zeilen(DateiInhalt(ordner_ / "aus.txt")).front(), "[keine Kennung]");
      EXPECT_EQ(DateiInhalt(ordner_ / "aus/k_QuellMemo.TXT"), "x\r\n");
    } else {
      EXPECT_EQ(DateiInhalt(ordner_ / "aus.txt"), "");
      EXPECT_FALSE(fs::exists(ordner_ / "aus/k_QuellMemo.TXT"));
    }
  }
}

// A rename that fails (an immutable file, another user's file in a sticky folder) at any place:
// every old file is back, no temporary is left, and the message names the file.
TEST_F(Satz, ScheiterndeUmbenennungStelltDenAltenSatzWiederHer) {
  const auto alt = Schnappschuss();
  satz_probe::UmbenennenFehler = [](std::size_t nummer) { return nummer == fehlerNummer ? EPERM : 0; };
  const char* namen[] = {"A.TXT", "B.TXT", "C.TXT", "D.TXT"};
  for (fehlerNummer = 0; fehlerNummer < 4; ++fehlerNummer) {
    SCOPED_TRACE(fehlerNummer);
    std::string datei;
    bool unveraendert = false;
    EXPECT_EQ(Uebernehmen(datei, unveraendert).Grund(), std::strerror(EPERM));
    EXPECT_TRUE(unveraendert);
    EXPECT_EQ(datei, (ordner_ / "o").string() + "/" + namen[fehlerNummer]);
    EXPECT_EQ(Schnappschuss(), alt);
  }
  satz_probe::UmbenennenFehler = nullptr;
}

// A device in the set is written in place before the renames: when a rename fails afterwards, the
// old files are back but the device's content is not, and the set does not claim to be unchanged.
TEST_F(Satz, GeschriebenesGeraetIstNachEinemFehlschlagNichtUnveraendert) {
  const fs::path null = ordner_ / "o/F.TXT";
  if (::mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
    GTEST_SKIP() << "cannot make a null device: " << std::strerror(errno);
  neu_.push_back({"F.TXT", "neu F"});
  satz_probe::UmbenennenFehler = [](std::size_t nummer) { return nummer == 0 ? EPERM : 0; };
  std::string datei;
  bool unveraendert = true;
  EXPECT_EQ(Uebernehmen(datei, unveraendert).Grund(), std::strerror(EPERM));
  satz_probe::UmbenennenFehler = nullptr;
  EXPECT_FALSE(unveraendert);
  EXPECT_EQ(DateiInhalt(ordner_ / "o/A.TXT"), "alt A");  // the files are back
}

// The disk where a link points fills up while the new file is copied there: the old set stays.
TEST_F(Satz, VolleFestplatteLaesstDenAltenSatz) {
  fs::create_directories(ordner_ / "voll");
  if (::mount("tmpfs", (ordner_ / "voll").c_str(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "cannot mount a small tmpfs: " << std::strerror(errno);
  DateiSchreiben(ordner_ / "voll/e.txt", "alt E");
  fs::create_symlink("../voll/e.txt", ordner_ / "o/E.TXT");
  neu_.push_back({"E.TXT", std::string(std::size_t{1} << 20, 'e')});
  const auto alt = Schnappschuss();
  std::string datei;
  bool unveraendert = false;
  EXPECT_EQ(Uebernehmen(datei, unveraendert).Grund(), std::strerror(ENOSPC));
  EXPECT_TRUE(unveraendert);
  EXPECT_EQ(Schnappschuss(), alt);
}

// A write-protected file or a folder in the way stops the move before anything changed.
TEST_F(Satz, PruefungVorDemErstenSchritt) {
  fs::permissions(ordner_ / "o/D.TXT", fs::perms::owner_read);
  const auto alt = Schnappschuss();
  std::string datei;
  bool unveraendert = false;
  EXPECT_EQ(Uebernehmen(datei, unveraendert).Grund(), SCHREIBGESCHUETZT);
  EXPECT_TRUE(unveraendert);
  EXPECT_EQ(datei, (ordner_ / "o/D.TXT").string());
  EXPECT_EQ(Schnappschuss(), alt);
}

// A killed run whose journal cannot be read (a folder where it stood: open takes it, read refuses)
// keeps its hidden folder, which holds the only way back to the old files; once the journal reads
// again, the next clean-up brings the old set back.
TEST_F(Satz, UnlesbaresJournalLaesstDenOrdnerStehen) {
  const mode_t maske = ::umask(022);
  const auto alt = Schnappschuss();
  NeuerSatz();
  haltSchritt = Schritt::Umbenannt;
  haltNummer = 0;
  haltSignal = SIGKILL;
  const int status = ImKind(
      [](Schritt s, std::size_t n) {
        if (s == haltSchritt && n == haltNummer) ::raise(haltSignal);
      },
      false);
  ASSERT_TRUE(WIFSIGNALED(status));
  fs::path zwischen;
  for (const auto& e : fs::directory_iterator(ordner_ / "o"))
    if (e.path().filename().string().starts_with(".auswerten-cli-")) zwischen = e.path();
  ASSERT_FALSE(zwischen.empty());
  fs::rename(zwischen / ".journal", zwischen / "journal-beiseite");
  fs::create_directory(zwischen / ".journal");
  VerwaisteSaetzeAufraeumen((ordner_ / "o").string() + "/");
  EXPECT_TRUE(fs::exists(zwischen / "journal-beiseite"));
  fs::remove(zwischen / ".journal");
  fs::rename(zwischen / "journal-beiseite", zwischen / ".journal");
  VerwaisteSaetzeAufraeumen((ordner_ / "o").string() + "/");
  EXPECT_FALSE(fs::exists(zwischen));
  EXPECT_EQ(Schnappschuss(), alt);
  ::umask(maske);
}

// The hidden folder of a live run stays; that of a dead one goes.
TEST_F(Satz, AufraeumenLaesstLaufendeLaeufe) {
  ExportSatz lebend((ordner_ / "o").string() + "/");
  const Ergebnis angelegt = lebend.ZwischenordnerAnlegen();
  ASSERT_TRUE(angelegt.Ok()) << angelegt.Grund();
  const std::string zwischen = lebend.Zwischenordner();
  fs::create_directory(ordner_ / "o/.auswerten-cli-tot123", ordner_ / "o");
  fs::permissions(ordner_ / "o/.auswerten-cli-tot123", fs::perms::owner_all);
  DateiSchreiben(ordner_ / "o/.auswerten-cli-tot123/A.TXT", "halb");
  VerwaisteSaetzeAufraeumen((ordner_ / "o").string() + "/");
  EXPECT_TRUE(fs::is_directory(zwischen));
  EXPECT_FALSE(fs::exists(ordner_ / "o/.auswerten-cli-tot123"));
}

}  // namespace
}  // namespace auswerten::test
