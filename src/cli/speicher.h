// Memory settings of the batch tool's process.
#pragma once

namespace auswerten {

// Large printouts make the tool allocate a few hundred megabytes in millions of small blocks; on
// machines where every page fault is expensive (virtual machines) that costs more than the
// formatting itself. Starts the program once more with the C library's allocator asked for huge
// pages and to keep freed memory; returns only when that is not possible or already done.
void SpeicherEinstellen(char** argv);

}  // namespace auswerten
