// The lines of a text as views into it, split by the rule of the line lists (TextZuZeilen), so the
// exporters walk a large text without a string per line.
#pragma once

#include <string_view>
#include <vector>

namespace auswerten {

std::vector<std::string_view> TextZuZeilenAnsichten(std::string_view text);

}  // namespace auswerten
