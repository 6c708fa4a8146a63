/*
 * Empties the run's views in place and names the printout kind last adopted.
 */
#include "app/run_result.h"

namespace auswerten::app {

Ansichten& LaufErgebnis::Neu() {
  ansichten_ = Ansichten{};
  return ansichten_;
}

std::string LaufErgebnis::Kennung() const { return druckart_ ? DruckartKennung(*druckart_) : "."; }

}  // namespace auswerten::app
