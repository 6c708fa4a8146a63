// Whole-file reading with a readable reason on failure.
#pragma once

#include <string>

#include "text/large_buffer.h"

namespace auswerten {

// `fehler` gets the path and the system's reason.
bool DateiLesen(const std::string& pfad, std::string& inhalt, std::string* fehler = nullptr);
// The same into a large buffer: the file's bytes are the first `groesse` bytes of `inhalt`.
bool DateiLesen(const std::string& pfad, GrossPuffer& inhalt, std::size_t& groesse, std::string* fehler = nullptr);

}  // namespace auswerten
