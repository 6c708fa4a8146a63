// A growing byte buffer for the engine's large data: the bytes of a view, its line offsets, a
// printout as it is read.
//
// Filling fresh memory costs a page fault per 4 KiB page. A buffer that outgrows GROSS_AB therefore
// lives in its own mapping, aligned to 2 MiB and advised for huge pages, so a fault fills 2 MiB at
// once. It grows by moving the page tables to a larger aligned mapping (no copy, the huge pages
// stay whole) and is unmapped when freed, so its memory goes straight back to the system instead
// of staying in the heap. Small buffers stay on malloc.
#pragma once

#include <cstddef>

namespace auswerten {

class GrossPuffer {
 public:
  // From this capacity on a buffer gets its own mapping.
  static constexpr std::size_t GROSS_AB = std::size_t{512} << 10;

  GrossPuffer() = default;
  GrossPuffer(const GrossPuffer&) = delete;
  GrossPuffer& operator=(const GrossPuffer&) = delete;
  GrossPuffer(GrossPuffer&& andere) noexcept;
  GrossPuffer& operator=(GrossPuffer&& andere) noexcept;
  ~GrossPuffer() { Freigeben(); }

  char* Daten() const { return daten_; }
  std::size_t Kapazitaet() const { return kapazitaet_; }
  // Room for at least `bytes`; the first `behalten` bytes keep their content. Grows by half
  // again at least, so appending stays cheap. Throws std::bad_alloc when there is no memory.
  void Platz(std::size_t bytes, std::size_t behalten);
  void Freigeben();

 private:
  char* daten_ = nullptr;
  std::size_t kapazitaet_ = 0;
  bool abgebildet_ = false;  // own mapping, else malloc'd
};

}  // namespace auswerten
