// Allocator settings of the window program.
#pragma once

#include <cstddef>
#include <functional>

namespace auswerten::app {

// A run over a large printout allocates and frees a few hundred megabytes in millions of small
// blocks. Keeping freed memory in the process (instead of returning it to the system and faulting
// it in again at the next run) makes large runs and the editors' buffers markedly cheaper where
// page faults are expensive, as in virtual machines. Call once, first thing in main.
void SpeicherEinstellen();

// Faults in `bytes` of heap memory in steps, calling zwischendurch between them, and frees it again.
// With freed memory kept (SpeicherEinstellen), a following large allocation then finds its pages
// ready instead of faulting them all in at once.
void SpeicherVorwaermen(std::size_t bytes, const std::function<void()>& zwischendurch);

}  // namespace auswerten::app
