#include "app/memory.h"

#include <malloc.h>

namespace auswerten::app {

void SpeicherEinstellen() {
  // Large blocks from the heap, not from separate mappings that are unmapped when freed.
  mallopt(M_MMAP_THRESHOLD, 1 << 30);
  // Never give freed memory at the top of the heap back.
  mallopt(M_TRIM_THRESHOLD, -1);
  // Grow the heap in large steps.
  mallopt(M_TOP_PAD, 64 << 20);
}

}  // namespace auswerten::app
