/*
 * Restarts the running program through /proc/self/exe, because glibc reads GLIBC_TUNABLES only at
 * program start. The marker variable passes into the new process and keeps it from restarting
 * again.
 */
#include "cli/speicher.h"

#include <unistd.h>
#include <cstdlib>
#include <string>

namespace auswerten {

namespace {

constexpr const char* MERKER = "AUSWERTEN_CLI_SPEICHER";
constexpr const char* EINSTELLUNGEN =
    "glibc.malloc.hugetlb=1:glibc.malloc.mmap_threshold=1073741824:glibc.malloc.trim_threshold=4294967295:"
    "glibc.malloc.top_pad=67108864";

}  // namespace

void SpeicherEinstellen(char** argv) {
  if (std::getenv(MERKER)) return;
  std::string tunables = EINSTELLUNGEN;
  // Settings the user already has stay in the list, ahead of these.
  if (const char* bisher = std::getenv("GLIBC_TUNABLES"); bisher && *bisher)
    tunables = std::string(bisher) + ":" + tunables;
  if (::setenv(MERKER, "1", 1) != 0 || ::setenv("GLIBC_TUNABLES", tunables.c_str(), 1) != 0) return;
  ::execv("/proc/self/exe", argv);
  // Not possible here: go on with the allocator as it is.
}

}  // namespace auswerten
