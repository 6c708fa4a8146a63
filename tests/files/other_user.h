// A second user made for a test and removed after it: the owner of links, FIFOs and folders that
// the user running the tests must not trust. Only root can make one.
#pragma once

#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace auswerten::test {

class FremderBenutzer {
 public:
  FremderBenutzer() {
    if (::geteuid() != 0) {
      grund_ = "only root can make a second user";
      return;
    }
    name_ = "ausw" + std::to_string(::getpid());
    // Other tests may hold the user database's lock for a moment.
    for (int versuch = 0; versuch < 20 && uid_ < 0; ++versuch) {
      if (Befehl("useradd --system --no-create-home --shell /usr/sbin/nologin " + name_ + " 2>/dev/null") == 0 ||
          Befehl("id -u " + name_ + " >/dev/null 2>&1") == 0) {
        if (const passwd* p = ::getpwnam(name_.c_str())) {
          uid_ = static_cast<int>(p->pw_uid);
          gid_ = static_cast<int>(p->pw_gid);
          break;
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (uid_ < 0) grund_ = "useradd could not make a second user";
  }
  ~FremderBenutzer() {
    if (uid_ >= 0)
      for (int versuch = 0; versuch < 20 && Befehl("userdel " + name_ + " 2>/dev/null") != 0; ++versuch)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  FremderBenutzer(const FremderBenutzer&) = delete;
  FremderBenutzer& operator=(const FremderBenutzer&) = delete;

  bool Da() const { return uid_ >= 0; }
  // Why there is none.
  const std::string& Grund() const { return grund_; }
  const std::string& Name() const { return name_; }
  uid_t Uid() const { return static_cast<uid_t>(uid_); }
  gid_t Gid() const { return static_cast<gid_t>(gid_); }

 private:
  static int Befehl(const std::string& befehl) {
    const int status = std::system(befehl.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string name_;
  std::string grund_;
  int uid_ = -1;
  int gid_ = -1;
};

}  // namespace auswerten::test
