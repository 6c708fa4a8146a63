// Whole-file reading with the system's reason on failure.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "text/large_buffer.h"
#include "text/result.h"

namespace auswerten {

// How many bytes of a file its AnfangPruefung sees (fewer when the file is shorter).
inline constexpr std::size_t ANFANG_BYTES = std::size_t{64} << 10;
// Decides from a file's first bytes, before more is read, whether it is read on: a failure ends
// the reading with its reason. Room for the rest is taken only after it, so a huge or endless
// file that fails costs no more than its first bytes.
using AnfangPruefung = std::function<Ergebnis(std::string_view anfang)>;

// A folder is refused (EISDIR), and so is a device other than a terminal: reading /dev/zero would
// never end. A FIFO is read until its writer closes it.
Ergebnis DateiLesen(const std::string& pfad, std::string& inhalt, const AnfangPruefung& pruefung = {});
// The same into a large buffer: the file's bytes are the first `groesse` bytes of `inhalt`.
Ergebnis DateiLesen(const std::string& pfad, GrossPuffer& inhalt, std::size_t& groesse,
                    const AnfangPruefung& pruefung = {});
// Reads a descriptor opened elsewhere (standard input) to its end, whatever it is; it stays open.
Ergebnis DeskriptorLesen(int fd, std::string& inhalt, const AnfangPruefung& pruefung = {});

}  // namespace auswerten
