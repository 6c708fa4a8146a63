/*
 * Ends the process through abort after one line on stderr, so no destructor runs.
 */
#include "text/contract_check.h"

#include <cstdio>
#include <cstdlib>

namespace auswerten {

void VertragVerletzt(const char* bedingung, const char* datei, int zeile) {
  std::fprintf(stderr, "%s:%d: contract violated: %s\n", datei, zeile, bedingung);
  std::abort();
}

}  // namespace auswerten
