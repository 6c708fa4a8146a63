#include "files/atomic_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "files/file_io.h"
#include "files/messages.h"
#include "other_user.h"

namespace auswerten {
namespace {

namespace fs = std::filesystem;

class AtomarSchreiben : public ::testing::Test {
 protected:
  void SetUp() override {
    ordner_ = fs::temp_directory_path() / ("atomic_file_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(ordner_);
    fs::create_directories(ordner_ / "ziele");
  }
  void TearDown() override { fs::remove_all(ordner_); }
  void Schreibe(const fs::path& pfad, const std::string& inhalt) { std::ofstream(pfad, std::ios::binary) << inhalt; }
  static std::string Lies(const fs::path& pfad) {
    std::string s;
    EXPECT_TRUE(DateiLesen(pfad.string(), s).Ok());
    return s;
  }
  static Ergebnis Einsetzen(const fs::path& pfad, std::string_view inhalt) {
    AtomareDatei datei(pfad.string());
    datei.Schreiben(inhalt);
    return datei.Einsetzen();
  }
  static std::size_t Eintraege(const fs::path& ordner) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()));
  }
  fs::path ordner_;
};

// The file that is replaced, what stays a link, and the permissions the new content gets.
TEST_F(AtomarSchreiben, BehaeltRechteUndVerknuepfungen) {
  const mode_t maske = ::umask(022);
  const auto rw_r = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  const auto neu = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
  struct Fall {
    std::string name;
    std::function<void()> vorbereiten;
    fs::path ziel;  // the file that holds the new content
    fs::perms rechte;
  };
  const Fall faelle[] = {
      {"neu", [] {}, "neu", neu},
      {"vorhanden", [&] { Schreibe(ordner_ / "vorhanden", "alt"), fs::permissions(ordner_ / "vorhanden", rw_r); },
       "vorhanden", rw_r},
      {"link",
       [&] {
         Schreibe(ordner_ / "ziele/a", "alt");
         fs::permissions(ordner_ / "ziele/a", fs::perms::owner_read | fs::perms::owner_write);
         fs::create_symlink("ziele/a", ordner_ / "link");
       },
       "ziele/a", fs::perms::owner_read | fs::perms::owner_write},
      {"kette",
       [&] {
         Schreibe(ordner_ / "ziele/b", "alt");
         fs::create_symlink("b", ordner_ / "ziele/zwischen");
         fs::create_symlink(ordner_ / "ziele/zwischen", ordner_ / "kette");
       },
       "ziele/b", neu},
      {"ins_leere", [&] { fs::create_symlink("ziele/c", ordner_ / "ins_leere"); }, "ziele/c", neu},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    f.vorbereiten();
    const bool warLink = fs::is_symlink(ordner_ / f.name);
    const Ergebnis eingesetzt = Einsetzen(ordner_ / f.name, "neu");
    ASSERT_TRUE(eingesetzt.Ok()) << eingesetzt.Grund();
    EXPECT_EQ(Lies(ordner_ / f.ziel), "neu");
    EXPECT_EQ(fs::status(ordner_ / f.ziel).permissions(), f.rechte);
    EXPECT_EQ(fs::is_symlink(ordner_ / f.name), warLink);
  }
  ::umask(maske);
  // No temporary file is left anywhere.
  EXPECT_EQ(Eintraege(ordner_), 6u);
  EXPECT_EQ(Eintraege(ordner_ / "ziele"), 4u);
}

// Root may give the new file the old one's owner and group; a user keeps what the system allows.
TEST_F(AtomarSchreiben, BehaeltEigentuemerUndGruppe) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  Schreibe(ordner_ / "fremd", "alt");
  ASSERT_EQ(::chown((ordner_ / "fremd").c_str(), 4321, 4322), 0);
  ASSERT_EQ(::chmod((ordner_ / "fremd").c_str(), 02640), 0);
  const Ergebnis eingesetzt = Einsetzen(ordner_ / "fremd", "neu");
  ASSERT_TRUE(eingesetzt.Ok()) << eingesetzt.Grund();
  struct stat st {};
  ASSERT_EQ(::stat((ordner_ / "fremd").c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 4321u);
  EXPECT_EQ(st.st_gid, 4322u);
  EXPECT_EQ(st.st_mode & 07777, 02640u);
}

// What may not be replaced keeps its content, and the reason names what it is.
TEST_F(AtomarSchreiben, FehlerNenntDenGrundUndLaesstNichtsZurueck) {
  Schreibe(ordner_ / "nur_lesen", "alt");
  fs::permissions(ordner_ / "nur_lesen", fs::perms::owner_read | fs::perms::group_read);
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un adresse{};
  adresse.sun_family = AF_UNIX;
  const std::string sockPfad = (ordner_ / "sock").string();
  ASSERT_LT(sockPfad.size(), sizeof adresse.sun_path);
  std::strcpy(adresse.sun_path, sockPfad.c_str());
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
  fs::create_symlink("sock", ordner_ / "link_zum_sock");
  struct Fall {
    fs::path pfad;
    std::string grund;
  };
  const Fall faelle[] = {
      {ordner_ / "fehlt/x", std::strerror(ENOENT)},
      {ordner_ / "ziele", std::strerror(EISDIR)},
      {ordner_ / "nur_lesen", std::string(SCHREIBGESCHUETZT)},
      {ordner_ / "sock", "\"" + sockPfad + "\" ist ein Socket"},
      {ordner_ / "link_zum_sock", "\"" + sockPfad + "\" ist ein Socket"},
  };
  for (const auto& f : faelle) {
    const Ergebnis eingesetzt = Einsetzen(f.pfad, "neu");
    EXPECT_FALSE(eingesetzt.Ok()) << f.pfad;
    EXPECT_EQ(eingesetzt.Grund(), f.grund) << f.pfad;
  }
  ::close(sock);
  EXPECT_EQ(Lies(ordner_ / "nur_lesen"), "alt");
  EXPECT_TRUE(fs::is_socket(ordner_ / "sock"));
  EXPECT_EQ(Eintraege(ordner_), 4u);
}

// A rename that fails (the target became a folder with a file in it meanwhile) is a failure
// however often the file is asked again, and nothing of it stays.
TEST_F(AtomarSchreiben, FehlgeschlagenesEinsetzenBleibtFehlgeschlagen) {
  AtomareDatei datei((ordner_ / "x").string());
  datei.Schreiben("neu");
  ASSERT_TRUE(datei.Beenden().Ok());
  fs::create_directory(ordner_ / "x");
  Schreibe(ordner_ / "x" / "drin", "");
  const Ergebnis erstes = datei.Einsetzen();
  EXPECT_FALSE(erstes.Ok());
  for (const Ergebnis& wieder : {datei.Einsetzen(), datei.Beenden()}) {
    EXPECT_FALSE(wieder.Ok());
    EXPECT_EQ(wieder.Grund(), erstes.Grund());
  }
  EXPECT_EQ(Eintraege(ordner_), 2u);  // "ziele" and the folder "x"
}

// A null device of the test's own where root may make one: a writer that replaced devices would
// replace the machine's /dev/null.
fs::path NullGeraet(const fs::path& ordner) {
  const fs::path eigenes = ordner / "null";
  return ::mknod(eigenes.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0 ? eigenes : fs::path("/dev/null");
}

// A character device or FIFO is written in place like a shell's ">": the link to the null device
// stays a link and the device stays a device; a FIFO's reader gets the text.
TEST_F(AtomarSchreiben, GeraeteUndFifosWerdenAnOrtBeschrieben) {
  const fs::path null = NullGeraet(ordner_ / "ziele");
  fs::create_symlink(null, ordner_ / "weg");
  const Ergebnis weg = Einsetzen(ordner_ / "weg", "verworfen");
  ASSERT_TRUE(weg.Ok()) << weg.Grund();
  EXPECT_TRUE(fs::is_symlink(ordner_ / "weg"));
  EXPECT_TRUE(fs::is_character_file(null));

  ASSERT_EQ(::mkfifo((ordner_ / "fifo").c_str(), 0600), 0);
  // A reader from the start; the text fits into the pipe.
  const int leser = ::open((ordner_ / "fifo").c_str(), O_RDONLY | O_NONBLOCK);
  const Ergebnis durch = Einsetzen(ordner_ / "fifo", "durch die Leitung");
  char puffer[256];
  const ssize_t n = ::read(leser, puffer, sizeof puffer);
  ::close(leser);
  const std::string gelesen(puffer, static_cast<std::size_t>(n > 0 ? n : 0));
  EXPECT_TRUE(durch.Ok()) << durch.Grund();
  EXPECT_EQ(gelesen, "durch die Leitung");
  EXPECT_TRUE(fs::is_fifo(ordner_ / "fifo"));
  // Without a reader the writer does not wait for one.
  const Ergebnis ohneLeser = Einsetzen(ordner_ / "fifo", "niemand liest");
  EXPECT_FALSE(ohneLeser.Ok());
  EXPECT_EQ(ohneLeser.Grund(), std::strerror(ENXIO));
  EXPECT_EQ(Eintraege(ordner_), 3u);
}

// In a folder others may write into, another user's link or FIFO is neither followed nor opened
// (the kernel's protected_symlinks and protected_fifos rules, which do not help a program that
// follows links itself); the user's own, the folder owner's, and any in a folder of the user's
// alone are taken.
TEST_F(AtomarSchreiben, FremdeVerknuepfungInGeteiltemOrdner) {
  const test::FremderBenutzer fremd;
  if (!fremd.Da()) GTEST_SKIP() << fremd.Grund();
  Schreibe(ordner_ / "ziele/geheim", "alt");
  const auto ordnerMit = [&](const char* name, mode_t rechte, uid_t eigner) {
    fs::create_directory(ordner_ / name);
    EXPECT_EQ(::chmod((ordner_ / name).c_str(), rechte), 0);
    EXPECT_EQ(::chown((ordner_ / name).c_str(), eigner, 0), 0);
  };
  ordnerMit("geteilt", 01777, 0);
  ordnerMit("gruppe", 0770, 0);
  ordnerMit("seiner", 01777, fremd.Uid());
  ordnerMit("privat", 0755, 0);
  const auto fremdeVerknuepfung = [&](const fs::path& ziel, const fs::path& link) {
    fs::create_symlink(ziel, link);
    EXPECT_EQ(::lchown(link.c_str(), fremd.Uid(), fremd.Gid()), 0);
  };
  const std::string gesperrt = " des Benutzers " + fremd.Name() +
                               " in einem Ordner, in den auch andere schreiben d\xC3\xBCrfen; ihr wird nicht gefolgt";
  struct Fall {
    const char* name;
    std::function<fs::path()> pflanzen;  // the path written to
    std::string grund;                   // empty: written through the link
  };
  const Fall faelle[] = {
      {"fremd in 1777",
       [&] {
         fremdeVerknuepfung(ordner_ / "ziele/geheim", ordner_ / "geteilt/M_QuellMemo.TXT");
         return ordner_ / "geteilt/M_QuellMemo.TXT";
       },
       "die Datei ist eine symbolische Verkn\xC3\xBCpfung" + gesperrt},
      {"fremd ins Leere",
       [&] {
         fremdeVerknuepfung(ordner_ / "ziele/neu", ordner_ / "geteilt/M_ZielMemo.TXT");
         return ordner_ / "geteilt/M_ZielMemo.TXT";
       },
       "die Datei ist eine symbolische Verkn\xC3\xBCpfung" + gesperrt},
      {"fremd in 0770",
       [&] {
         fremdeVerknuepfung(ordner_ / "ziele/geheim", ordner_ / "gruppe/a");
         return ordner_ / "gruppe/a";
       },
       "die Datei ist eine symbolische Verkn\xC3\xBCpfung" + gesperrt},
      {"eigene auf fremde",
       [&] {
         fremdeVerknuepfung(ordner_ / "ziele/geheim", ordner_ / "geteilt/b");
         fs::create_symlink(ordner_ / "geteilt/b", ordner_ / "geteilt/eigene");
         return ordner_ / "geteilt/eigene";
       },
       "\"" + (ordner_ / "geteilt/b").string() + "\" ist eine symbolische Verkn\xC3\xBCpfung" + gesperrt},
      {"eigene in 1777",
       [&] {
         fs::create_symlink(ordner_ / "ziele/geheim", ordner_ / "geteilt/c");
         return ordner_ / "geteilt/c";
       },
       ""},
      {"des Ordnereigners",
       [&] {
         fremdeVerknuepfung(ordner_ / "ziele/geheim", ordner_ / "seiner/d");
         return ordner_ / "seiner/d";
       },
       ""},
      {"fremd in 0755",
       [&] {
         fremdeVerknuepfung(ordner_ / "ziele/geheim", ordner_ / "privat/e");
         return ordner_ / "privat/e";
       },
       ""},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    Schreibe(ordner_ / "ziele/geheim", "alt");
    const Ergebnis eingesetzt = Einsetzen(f.pflanzen(), "Ausdruck");
    EXPECT_EQ(eingesetzt.Grund(), f.grund);
    EXPECT_EQ(Lies(ordner_ / "ziele/geheim"), f.grund.empty() ? "Ausdruck" : "alt");
    EXPECT_FALSE(fs::exists(ordner_ / "ziele/neu"));
  }

  // Another user's FIFO in the shared folder is not opened: no wait for a reader, no text given.
  ASSERT_EQ(::mkfifo((ordner_ / "geteilt/fifo").c_str(), 0666), 0);
  ASSERT_EQ(::chown((ordner_ / "geteilt/fifo").c_str(), fremd.Uid(), fremd.Gid()), 0);
  const int leser = ::open((ordner_ / "geteilt/fifo").c_str(), O_RDONLY | O_NONBLOCK);
  const Ergebnis fifo = Einsetzen(ordner_ / "geteilt/fifo", "Ausdruck");
  char puffer[16];
  EXPECT_LE(::read(leser, puffer, sizeof puffer), 0);
  ::close(leser);
  EXPECT_EQ(fifo.Grund(), "die Datei ist eine FIFO des Benutzers " + fremd.Name() +
                              " in einem Ordner, in den auch andere schreiben d\xC3\xBCrfen; sie wird nicht ge\xC3\xB6"
                              "ffnet");
}

}  // namespace
}  // namespace auswerten
