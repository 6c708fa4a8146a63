// Allocator settings of the window program.
#pragma once

namespace auswerten::app {

// A run over a large printout allocates and frees a few hundred megabytes in millions of small
// blocks. Keeping freed memory in the process (instead of returning it to the system and faulting
// it in again at the next run) makes large runs and the editors' buffers markedly cheaper where
// page faults are expensive, as in virtual machines. Call once, first thing in main.
void SpeicherEinstellen();

}  // namespace auswerten::app
