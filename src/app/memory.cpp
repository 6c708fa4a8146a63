#include "app/memory.h"

#include <malloc.h>

#include <cstdlib>

namespace auswerten::app {

void SpeicherEinstellen() {
  // Large blocks from the heap, not from separate mappings that are unmapped when freed.
  mallopt(M_MMAP_THRESHOLD, 1 << 30);
  // Never give freed memory at the top of the heap back.
  mallopt(M_TRIM_THRESHOLD, -1);
  // Grow the heap in large steps.
  mallopt(M_TOP_PAD, 64 << 20);
}

void SpeicherVorwaermen(std::size_t bytes, const std::function<void()>& zwischendurch) {
  constexpr std::size_t SCHRITT = std::size_t{4} << 20;
  constexpr std::size_t SEITE = 4096;
  auto* block = static_cast<volatile char*>(std::malloc(bytes));
  if (!block) return;
  for (std::size_t i = 0; i < bytes; i += SEITE) {
    block[i] = 0;
    if (zwischendurch && i % SCHRITT == 0) zwischendurch();
  }
  std::free(const_cast<char*>(block));
}

}  // namespace auswerten::app
