// Running the built batch tool in a scratch folder.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace auswerten::test {

namespace fs = std::filesystem;

inline std::string DateiInhalt(const fs::path& pfad) {
  std::ifstream ein(pfad, std::ios::binary);
  return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

inline void DateiSchreiben(const fs::path& pfad, const std::string& inhalt) {
  std::ofstream aus(pfad, std::ios::binary);
  aus << inhalt;
}

inline std::vector<std::string> Zeilen(const std::string& text) {
  std::vector<std::string> z;
  std::istringstream ein(text);
  for (std::string zeile; std::getline(ein, zeile);) z.push_back(zeile);
  return z;
}

// How the tool is started: `vorspann` is a program (with its arguments) that starts it, e.g.
// {"prlimit", "--fsize=3072"}; `ausgabe` is a file for standard output other than the one read back;
// `eingabe` a file in the scratch folder for standard input; `umgebung` entries NAME=VALUE that
// replace or add to the environment; `geschlossen` standard descriptors the tool starts without.
struct Startart {
  std::vector<std::string> vorspann;
  bool dateigroessenSignalIgnorieren = false;
  std::string ausgabe;
  std::string eingabe;
  std::vector<std::string> umgebung;
  std::vector<int> geschlossen;
};

// A start with at most `n` descriptors: every one above the standard three that the test runner
// lets the tests inherit is closed first, so the tool gets the same room under any runner.
inline Startart HoechstensDeskriptoren(int n) {
  Startart art;
  art.vorspann = {"bash", "-c",
                  "for fd in $(seq 3 255); do eval \"exec $fd>&-\"; done; exec prlimit --nofile=" + std::to_string(n) +
                      " \"$0\" \"$@\""};
  return art;
}

// The environment of this process with the given NAME=VALUE entries in place of their names.
inline std::vector<std::string> UmgebungMit(const std::vector<std::string>& eintraege) {
  std::vector<std::string> umgebung;
  for (char** e = environ; *e; ++e) {
    const std::string eintrag(*e);
    const std::string name = eintrag.substr(0, eintrag.find('='));
    bool ersetzt = false;
    for (const auto& neu : eintraege) ersetzt = ersetzt || neu.substr(0, neu.find('=')) == name;
    if (!ersetzt) umgebung.push_back(eintrag);
  }
  umgebung.insert(umgebung.end(), eintraege.begin(), eintraege.end());
  return umgebung;
}

struct CliErgebnis {
  int code = -1;
  std::string aus;
  std::string fehler;
};

// A fresh folder per test; the tool runs with it as the working folder.
class CliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    ordner_ = fs::temp_directory_path() /
              ("auswerten-cli-test-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    fs::remove_all(ordner_);
    fs::create_directories(ordner_);
  }
  void TearDown() override { fs::remove_all(ordner_); }

  // Runs the tool with exactly these arguments: no shell between, so no word is split or quoted.
  CliErgebnis Aufruf(const std::vector<std::string>& argumente, const Startart& art = {}) const {
    return Abwarten(Starten(argumente, art));
  }

  // Starts the tool as Aufruf does and returns at once; -1 when it cannot be started.
  pid_t Starten(const std::vector<std::string>& argumente, const Startart& art = {}) const {
    std::vector<std::string> worte = art.vorspann;
    worte.push_back(AUSWERTEN_CLI);
    worte.insert(worte.end(), argumente.begin(), argumente.end());
    std::vector<char*> argv;
    for (auto& w : worte) argv.push_back(w.data());
    argv.push_back(nullptr);

    const fs::path aus = ordner_ / "stdout.txt";
    const fs::path fehler = ordner_ / "stderr.txt";
    const fs::path ausgabe = art.ausgabe.empty() ? aus : fs::path(art.ausgabe);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addchdir_np(&aktionen, ordner_.c_str());
    const fs::path eingabe = art.eingabe.empty() ? fs::path("/dev/null") : ordner_ / art.eingabe;
    posix_spawn_file_actions_addopen(&aktionen, 0, eingabe.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&aktionen, 1, ausgabe.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&aktionen, 2, fehler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    for (const int fd : art.geschlossen) posix_spawn_file_actions_addclose(&aktionen, fd);
    // An ignored signal stays ignored in the child: ignore it here just around the start.
    struct sigaction bisher {};
    if (art.dateigroessenSignalIgnorieren) {
      struct sigaction ignorieren {};
      ignorieren.sa_handler = SIG_IGN;
      sigaction(SIGXFSZ, &ignorieren, &bisher);
    }
    std::vector<std::string> umgebung = UmgebungMit(art.umgebung);
    std::vector<char*> envp;
    for (auto& u : umgebung) envp.push_back(u.data());
    envp.push_back(nullptr);
    // The stop signals as a fresh shell has them, whatever the test runner ignores.
    posix_spawnattr_t attribute;
    posix_spawnattr_init(&attribute);
    sigset_t standard;
    sigemptyset(&standard);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&standard, signal);
    posix_spawnattr_setsigdefault(&attribute, &standard);
    posix_spawnattr_setflags(&attribute, POSIX_SPAWN_SETSIGDEF);
    pid_t kind = -1;
    const int fehlerStart = posix_spawnp(&kind, argv[0], &aktionen, &attribute, argv.data(), envp.data());
    posix_spawnattr_destroy(&attribute);
    if (art.dateigroessenSignalIgnorieren) sigaction(SIGXFSZ, &bisher, nullptr);
    posix_spawn_file_actions_destroy(&aktionen);
    EXPECT_EQ(fehlerStart, 0) << "cannot start " << argv[0] << ": " << std::strerror(fehlerStart);
    return fehlerStart == 0 ? kind : -1;
  }

  // Waits for a tool started by Starten; its exit code (-1 when a signal ended it) and output.
  CliErgebnis Abwarten(pid_t kind) const {
    CliErgebnis e;
    int status = 0;
    if (kind > 0 && waitpid(kind, &status, 0) == kind) e.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    const fs::path aus = ordner_ / "stdout.txt";
    const fs::path fehler = ordner_ / "stderr.txt";
    e.aus = DateiInhalt(aus);
    e.fehler = DateiInhalt(fehler);
    fs::remove(aus);
    fs::remove(fehler);
    return e;
  }

  fs::path ordner_;
};

}  // namespace auswerten::test
