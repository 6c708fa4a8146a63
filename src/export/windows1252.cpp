#include "export/windows1252.h"

#include <array>

namespace auswerten {

namespace {

// Bytes 0x80 to 0x9F; 0 marks the five undefined ones.
constexpr std::array<std::uint16_t, 32> kBereich80 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

}  // namespace

int Windows1252Byte(std::uint32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  if (cp < 0xA0) return -1;  // the C1 controls are not characters of the code page
  for (std::size_t i = 0; i < kBereich80.size(); ++i) {
    if (kBereich80[i] == cp) return static_cast<int>(0x80 + i);
  }
  return -1;
}

}  // namespace auswerten
