#include "files/stop_signals.h"

#include <csignal>
#include <initializer_list>

namespace auswerten {

namespace {

volatile std::sig_atomic_t empfangen = 0;

extern "C" void Vermerken(int signal) {
  if (empfangen == 0) empfangen = signal;
}

}  // namespace

void StopSignaleAbfangen() {
  struct sigaction aktion {};
  aktion.sa_handler = Vermerken;
  sigemptyset(&aktion.sa_mask);
  aktion.sa_flags = 0;
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    // A signal ignored by whoever started the tool (nohup) stays ignored.
    struct sigaction bisher {};
    if (::sigaction(signal, nullptr, &bisher) == 0 && bisher.sa_handler == SIG_IGN) continue;
    ::sigaction(signal, &aktion, nullptr);
  }
}

int StopSignal() { return empfangen; }

}  // namespace auswerten
