#include "export/windows1252.h"

#include "text/utf8.h"

namespace auswerten {

int Windows1252Byte(std::uint32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  if (cp < 0xA0) return -1;  // the C1 controls are not characters of the code page
  for (std::size_t i = 0; i < WINDOWS1252_80_BIS_9F.size(); ++i) {
    if (WINDOWS1252_80_BIS_9F[i] == cp) return static_cast<int>(0x80 + i);
  }
  return -1;
}

}  // namespace auswerten
