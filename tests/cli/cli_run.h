// Running the built batch tool in a scratch folder.
#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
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

  // Arguments are passed through the shell in single quotes. `vorher` runs in the same shell first
  // (limits, signal settings); `ausgabe` is where standard output goes.
  CliErgebnis Aufruf(const std::vector<std::string>& argumente, const std::string& vorher = "",
                     const std::string& ausgabe = "stdout.txt") const {
    std::string befehl = "cd '" + ordner_.string() + "' && " + vorher + " '" AUSWERTEN_CLI "'";
    for (const auto& a : argumente) befehl += " '" + a + "'";
    befehl += " >" + ausgabe + " 2>stderr.txt";
    CliErgebnis e;
    const int status = std::system(befehl.c_str());
    e.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    e.aus = DateiInhalt(ordner_ / "stdout.txt");
    e.fehler = DateiInhalt(ordner_ / "stderr.txt");
    fs::remove(ordner_ / "stdout.txt");
    fs::remove(ordner_ / "stderr.txt");
    return e;
  }

  fs::path ordner_;
};

}  // namespace auswerten::test
