// Whole-file reading and atomic writing with a readable reason on failure.
#pragma once

#include <string>
#include <string_view>

namespace auswerten {

bool DateiLesen(const std::string& pfad, std::string& inhalt, std::string* fehler = nullptr);

// Writes to a temporary file beside the target, then renames it over the target, so a failure
// never leaves a half-written file.
bool DateiAtomarSchreiben(const std::string& pfad, std::string_view inhalt, std::string* fehler = nullptr);

}  // namespace auswerten
