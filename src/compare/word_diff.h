// Which words of a changed line changed: the pieces of a removed line and of the added line that
// takes its place that the other line does not have, so the report can mark them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace auswerten {

// Bytes von..bis-1 of a line.
struct WortBereich {
  std::uint32_t von = 0;
  std::uint32_t bis = 0;
  bool operator==(const WortBereich&) const = default;
};

struct WortUnterschied {
  std::vector<WortBereich> alt;
  std::vector<WortBereich> neu;
};

// A line is compared as words (letters, digits, "_" and every byte of a UTF-8 sequence), runs of
// blanks and single other characters. A changed word with only blanks between it and the next
// changed one is one piece with it; blanks alone are no piece. Both sides stay empty when the lines
// have too little in common to be one line changed (the unchanged characters, blanks not counted,
// are fewer than a quarter of the shorter line's) or when the diff would cost too much.
WortUnterschied GeaenderteWorte(std::string_view alt, std::string_view neu);

}  // namespace auswerten
