// The word lists of the two keyword highlighters, as the window description holds them: sorted,
// upper case, and (except the object list of SynAnySyn2) with an empty first entry.
#pragma once

#include <span>
#include <string_view>

namespace auswerten::highlight {

std::span<const std::string_view> SynAnySyn1Schluesselwoerter();
std::span<const std::string_view> SynAnySyn1Konstanten();
std::span<const std::string_view> SynAnySyn1Objekte();
std::span<const std::string_view> SynAnySyn2Schluesselwoerter();
std::span<const std::string_view> SynAnySyn2Konstanten();
std::span<const std::string_view> SynAnySyn2Objekte();

}  // namespace auswerten::highlight
