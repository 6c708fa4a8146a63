// The Windows-1252 code page seen from Unicode.
#pragma once

#include <cstdint>

namespace auswerten {

// The Windows-1252 byte of a code point, or -1 when the code page has no such character. Only its
// 251 defined characters count: U+0081, U+008D, U+008F, U+0090 and U+009D are not among them.
int Windows1252Byte(std::uint32_t codepunkt);

}  // namespace auswerten
