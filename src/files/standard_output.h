// Writing to standard output so that a failure is noticed: a full disk or a closed stream must end
// the tool with a message, not with exit code 0.
#pragma once

#include <string_view>

#include "text/result.h"

namespace auswerten {

// Writes and flushes; the system's reason when that fails.
Ergebnis StandardAusgabe(std::string_view text);

}  // namespace auswerten
