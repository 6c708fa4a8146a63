// The batch tool's work once its arguments are read: the run, its files, and the exit code.
#pragma once

#include <string>

#include "cli/cli_args.h"

namespace auswerten {

inline constexpr int ERFOLG = 0;
inline constexpr int FEHLER = 1;
inline constexpr int FALSCHER_AUFRUF = 2;
inline constexpr int BEFUNDE = 3;  // --check found errors
// --compare, as diff(1): no block differs, some do, trouble (wrong arguments, an unreadable input).
inline constexpr int GLEICH = 0;
inline constexpr int VERSCHIEDEN = 1;
inline constexpr int VERGLEICH_GESTOERT = 2;

// Writes to standard output; a failure to do so is reported on standard error and gives false.
bool Ausgeben(const std::string& text);

// Reads the input, runs, and writes the views (or, with --check, the findings); gives the exit
// code. Out of memory ends it with a message naming the input and the step; the files of the
// output folder stay as they were. A stop signal ends it at the next step ("abgebrochen" on
// standard error, 128 + the signal); once the new set is in place it changes nothing.
int Ausfuehren(const CliAufruf& aufruf);

}  // namespace auswerten
