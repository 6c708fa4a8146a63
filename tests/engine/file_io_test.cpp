/*
 * Writes real files through DateiAtomarSchreiben and checks what is on disk afterwards. The
 * fixture gives each test an empty directory with a subdirectory for link targets and removes both
 * at the end. One test walks through plain files and links, the other through targets that cannot
 * be written; both count directory entries to catch leftovers.
 */
#include "engine/file_io.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

namespace auswerten {
namespace {

namespace fs = std::filesystem;

class AtomarSchreiben : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep test processes that run side by side apart; the removal below
    // clears what an aborted run with the same id left.
    ordner_ = fs::temp_directory_path() / ("file_io_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(ordner_);
    fs::create_directories(ordner_ / "ziele");
  }
  void TearDown() override { fs::remove_all(ordner_); }
  // The temporary stream closes at the end of the statement, so the content is in the file before
  // a case sets permissions.
  void Schreibe(const fs::path& pfad, const std::string& inhalt) { std::ofstream(pfad, std::ios::binary) << inhalt; }
  static std::string Lies(const fs::path& pfad) {
    std::string s;
    // EXPECT, since ASSERT needs a function that returns void.
    EXPECT_TRUE(DateiLesen(pfad.string(), s));
    return s;
  }
  static std::size_t Eintraege(const fs::path& ordner) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()));
  }
  fs::path ordner_;
};

// The file that is replaced, what stays a link, and the permissions the new content gets.
TEST_F(AtomarSchreiben, BehaeltRechteUndVerknuepfungen) {
  // Fixes the mode of new files: 0666 without 022 is 0644, the value in neu. The mask belongs to
  // the whole process, so it is put back after the loop.
  const mode_t maske = ::umask(022);
  // 0640 differs from what the mask would give, so it shows that the old file's mode is carried
  // over.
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
         // A relative link resolves from its own directory, so "b" means ziele/b.
         fs::create_symlink("b", ordner_ / "ziele/zwischen");
         fs::create_symlink(ordner_ / "ziele/zwischen", ordner_ / "kette");
       },
       "ziele/b", neu},
      {"ins_leere", [&] { fs::create_symlink("ziele/c", ordner_ / "ins_leere"); }, "ziele/c", neu},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    f.vorbereiten();
    // Read before the write, which could otherwise turn the link into a plain file unnoticed.
    const bool warLink = fs::is_symlink(ordner_ / f.name);
    std::string fehler;
    ASSERT_TRUE(DateiAtomarSchreiben((ordner_ / f.name).string(), "neu", &fehler)) << fehler;
    EXPECT_EQ(Lies(ordner_ / f.ziel), "neu");
    EXPECT_EQ(fs::status(ordner_ / f.ziel).permissions(), f.rechte);
    EXPECT_EQ(fs::is_symlink(ordner_ / f.name), warLink);
  }
  ::umask(maske);
  // No temporary file is left anywhere.
  EXPECT_EQ(Eintraege(ordner_), 6u);
  // Here a, b, zwischen and c; above, the five case names and ziele itself.
  EXPECT_EQ(Eintraege(ordner_ / "ziele"), 4u);
}

// A missing parent directory and a directory as target must each fail with the system's own error
// text. The one entry left at the end is ziele.
TEST_F(AtomarSchreiben, FehlerNenntDenGrundUndLaesstNichtsZurueck) {
  std::string fehler;
  EXPECT_FALSE(DateiAtomarSchreiben((ordner_ / "fehlt/x").string(), "neu", &fehler));
  EXPECT_EQ(fehler, std::strerror(ENOENT));
  EXPECT_FALSE(DateiAtomarSchreiben((ordner_ / "ziele").string(), "neu", &fehler));
  EXPECT_EQ(fehler, std::strerror(EISDIR));
  EXPECT_EQ(Eintraege(ordner_), 1u);
}

}  // namespace
}  // namespace auswerten
