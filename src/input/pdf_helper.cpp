#include "input/pdf_helper.h"

#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "pdf/pdf_protocol.h"

extern char** environ;

namespace auswerten {

namespace {

namespace fs = std::filesystem;

struct Festgelegt {
  std::mutex sperre;
  std::string pfad;
};

Festgelegt& FestgelegterHelfer() {
  static Festgelegt festgelegt;
  return festgelegt;
}

// Why the helper cannot be started: missing, or there and failing for the system's reason `err`;
// `was` names its place or the step that failed.
Ergebnis NichtStartbar(const std::string& was, int err) {
  return Ergebnis::Fehler(std::string(err == ENOENT ? "das Programm dazu fehlt" : "das Programm dazu startet nicht") +
                          " (" + MitPfad(was, std::strerror(err)) + ")");
}

// The helper to start, or the reason why there is none.
Ergebnis HelferFinden(std::string& pfad) {
  {
    Festgelegt& f = FestgelegterHelfer();
    const std::lock_guard<std::mutex> sperre(f.sperre);
    pfad = f.pfad;
  }
  if (!pfad.empty()) return {};
  std::error_code ec;
  const fs::path programm = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return NichtStartbar("/proc/self/exe", ec.value());
  const fs::path ordner = programm.parent_path();
  const fs::path installiert = (ordner / PDF_HELFER_ORDNER / PDF_HELFER_NAME).lexically_normal();
  // Where neither is there, the installed place is named; a helper that is there but may not be
  // run is named by its own place and reason.
  fs::path genannt = installiert;
  int grund = ENOENT;
  for (const fs::path& p : {installiert, ordner / PDF_HELFER_NAME}) {
    if (::access(p.c_str(), X_OK) == 0) {
      pfad = p.string();
      return {};
    }
    if (errno != ENOENT && grund == ENOENT) {
      grund = errno;
      genannt = p;
    }
  }
  return NichtStartbar(genannt.string(), grund);
}

}  // namespace

void PdfHelferSetzen(std::string pfad) {
  Festgelegt& f = FestgelegterHelfer();
  const std::lock_guard<std::mutex> sperre(f.sperre);
  f.pfad = std::move(pfad);
}

PdfHelferProzess::~PdfHelferProzess() {
  if (pid_ > 0) Toeten();
  SchliesseFd();
}

Ergebnis PdfHelferProzess::Starten() {
  std::string pfad;
  if (Ergebnis gefunden = HelferFinden(pfad); !gefunden) return gefunden;
  int paar[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, paar) != 0) return NichtStartbar("socketpair", errno);
  // Only the socket, as standard input and output; standard error stays the program's. Every
  // other descriptor is closed, and signals start with their default actions.
  posix_spawn_file_actions_t aktionen;
  posix_spawnattr_t attribute;
  ::posix_spawn_file_actions_init(&aktionen);
  ::posix_spawn_file_actions_adddup2(&aktionen, paar[1], STDIN_FILENO);
  ::posix_spawn_file_actions_adddup2(&aktionen, paar[1], STDOUT_FILENO);
  ::posix_spawn_file_actions_addclosefrom_np(&aktionen, STDERR_FILENO + 1);
  ::posix_spawnattr_init(&attribute);
  sigset_t signale;
  ::sigemptyset(&signale);
  ::posix_spawnattr_setsigmask(&attribute, &signale);
  ::sigfillset(&signale);
  ::posix_spawnattr_setsigdefault(&attribute, &signale);
  ::posix_spawnattr_setflags(&attribute, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  // No argument at all: the PDF comes through standard input, so no name can be taken for an option.
  char name[] = PDF_HELFER_NAME;
  char* argumente[] = {name, nullptr};
  const int ergebnis = ::posix_spawn(&pid_, pfad.c_str(), &aktionen, &attribute, argumente, environ);
  ::posix_spawn_file_actions_destroy(&aktionen);
  ::posix_spawnattr_destroy(&attribute);
  ::close(paar[1]);
  if (ergebnis != 0) {
    pid_ = -1;
    ::close(paar[0]);
    return NichtStartbar(pfad, ergebnis);
  }
  fd_ = paar[0];
  return {};
}

int PdfHelferProzess::Warten() {
  SchliesseFd();
  int status = 0;
  if (pid_ <= 0) return status;
  while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
  return status;
}

void PdfHelferProzess::Toeten() {
  if (pid_ > 0) ::kill(pid_, SIGKILL);
  Warten();
}

void PdfHelferProzess::SchliesseFd() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace auswerten
