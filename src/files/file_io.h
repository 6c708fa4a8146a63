// Whole-file reading with the system's reason on failure.
#pragma once

#include <string>

#include "text/large_buffer.h"
#include "text/result.h"

namespace auswerten {

// A folder is refused (EISDIR).
Ergebnis DateiLesen(const std::string& pfad, std::string& inhalt);
// The same into a large buffer: the file's bytes are the first `groesse` bytes of `inhalt`.
Ergebnis DateiLesen(const std::string& pfad, GrossPuffer& inhalt, std::size_t& groesse);

}  // namespace auswerten
