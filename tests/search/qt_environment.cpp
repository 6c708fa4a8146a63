// One QApplication for every widget test of this executable.
#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

namespace {

class QtUmgebung : public ::testing::Environment {
 public:
  void SetUp() override {
    // QApplication keeps references to argc and argv, so they are static and outlive it.
    static int argc = 1;
    static char name[] = "search_tests";
    static char* argv[] = {name, nullptr};
    anwendung_ = std::make_unique<QApplication>(argc, argv);
  }
  void TearDown() override { anwendung_.reset(); }

 private:
  std::unique_ptr<QApplication> anwendung_;
};

// Registering during static initialisation puts the environment in place before the tests run;
// GoogleTest takes ownership of it.
[[maybe_unused]] const auto* const kUmgebung = ::testing::AddGlobalTestEnvironment(new QtUmgebung);

}  // namespace
