// Texts of failure messages shared by the window and the batch tool.
#pragma once

#include <string>
#include <string_view>

namespace auswerten {

// The reason given when an allocation fails.
inline constexpr std::string_view SPEICHER_FEHLT = "nicht genug Arbeitsspeicher";

// The reason given for a file the user may not write: the message reads "<file> ist schreibgeschützt".
inline constexpr std::string_view SCHREIBGESCHUETZT = "ist schreibgesch\xC3\xBCtzt";

// "nicht genug Arbeitsspeicher beim Lesen von "druck.txt"": the step and the file it worked on.
inline std::string SpeicherFehlt(std::string_view schritt, std::string_view datei) {
  return std::string(SPEICHER_FEHLT) + " beim " + std::string(schritt) + " \"" + std::string(datei) + "\"";
}

}  // namespace auswerten
