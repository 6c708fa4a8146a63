// The integer reading of a numeric option field.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace auswerten {

// Trimmed of bytes <= 32 at both ends: an optional sign and one or more ASCII digits whose value
// fits in signed 32 bits; anything else gives no number.
std::optional<std::int32_t> OptionsZahl(std::string_view text);

}  // namespace auswerten
