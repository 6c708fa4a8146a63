// A program started with standard input, output or error closed would hand that number to the
// first file it opens, and its messages would land in that file. POSIX.
#pragma once

namespace auswerten {

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed; first thing in main.
void StandardKanaeleOeffnen();

}  // namespace auswerten
