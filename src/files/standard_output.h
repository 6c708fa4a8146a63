// Writing to standard output so that a failure is noticed: a full disk or a closed stream must end
// the tool with a message, not with exit code 0.
#pragma once

#include <string>
#include <string_view>

namespace auswerten {

// Writes and flushes; false and the system's reason when that fails.
bool StandardAusgabe(std::string_view text, std::string& grund);

}  // namespace auswerten
