#include "text/large_buffer.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace auswerten {

namespace {

constexpr std::size_t HUGE_PAGE = std::size_t{2} << 20;

std::size_t AufHugePage(std::size_t bytes) { return (bytes + HUGE_PAGE - 1) & ~(HUGE_PAGE - 1); }

// Address space for `bytes` starting on a 2 MiB boundary, not yet backed by memory: the room a
// mapping is created or moved into. Huge pages need the alignment, and a move between aligned
// places keeps them whole.
char* AusgerichteterBereich(std::size_t bytes) {
  void* p = ::mmap(nullptr, bytes + HUGE_PAGE, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (p == MAP_FAILED) throw std::bad_alloc();
  const auto anfang = reinterpret_cast<std::uintptr_t>(p);
  const auto ausgerichtet = (anfang + HUGE_PAGE - 1) & ~(HUGE_PAGE - 1);
  if (ausgerichtet > anfang) ::munmap(p, ausgerichtet - anfang);
  const std::size_t danach = anfang + bytes + HUGE_PAGE - (ausgerichtet + bytes);
  if (danach > 0) ::munmap(reinterpret_cast<void*>(ausgerichtet + bytes), danach);
  return reinterpret_cast<char*>(ausgerichtet);
}

char* NeueAbbildung(std::size_t bytes) {
  char* p = AusgerichteterBereich(bytes);
  if (::mmap(p, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) == MAP_FAILED) {
    ::munmap(p, bytes);
    throw std::bad_alloc();
  }
  ::madvise(p, bytes, MADV_HUGEPAGE);  // a kernel without huge pages keeps the small ones
  return p;
}

// The mapping made larger: in place when the address space after it is free, else its pages
// moved to a larger aligned place.
char* AbbildungVergroessern(char* alt, std::size_t altBytes, std::size_t bytes) {
  void* p = ::mremap(alt, altBytes, bytes, 0);
  if (p == MAP_FAILED) {
    char* ziel = AusgerichteterBereich(bytes);
    p = ::mremap(alt, altBytes, bytes, MREMAP_MAYMOVE | MREMAP_FIXED, ziel);
    if (p == MAP_FAILED) {
      ::munmap(ziel, bytes);
      throw std::bad_alloc();
    }
  }
  ::madvise(p, bytes, MADV_HUGEPAGE);
  return static_cast<char*>(p);
}

}  // namespace

GrossPuffer::GrossPuffer(GrossPuffer&& andere) noexcept
    : daten_(std::exchange(andere.daten_, nullptr)),
      kapazitaet_(std::exchange(andere.kapazitaet_, 0)),
      abgebildet_(std::exchange(andere.abgebildet_, false)) {}

GrossPuffer& GrossPuffer::operator=(GrossPuffer&& andere) noexcept {
  if (this != &andere) {
    Freigeben();
    daten_ = std::exchange(andere.daten_, nullptr);
    kapazitaet_ = std::exchange(andere.kapazitaet_, 0);
    abgebildet_ = std::exchange(andere.abgebildet_, false);
  }
  return *this;
}

void GrossPuffer::Freigeben() {
  if (abgebildet_) {
    ::munmap(daten_, kapazitaet_);
  } else {
    std::free(daten_);
  }
  daten_ = nullptr;
  kapazitaet_ = 0;
  abgebildet_ = false;
}

void GrossPuffer::Platz(std::size_t bytes, std::size_t behalten) {
  if (bytes <= kapazitaet_) return;
  std::size_t neu = kapazitaet_ + kapazitaet_ / 2;
  if (neu < bytes) neu = bytes;
  if (neu < 256) neu = 256;
  if (neu < GROSS_AB) {
    void* p = std::realloc(daten_, neu);
    if (!p) throw std::bad_alloc();
    daten_ = static_cast<char*>(p);
  } else if (abgebildet_) {
    neu = AufHugePage(neu);
    daten_ = AbbildungVergroessern(daten_, kapazitaet_, neu);
  } else {
    neu = AufHugePage(neu);
    char* p = NeueAbbildung(neu);
    if (behalten > 0) std::memcpy(p, daten_, behalten);
    std::free(daten_);
    daten_ = p;
    abgebildet_ = true;
  }
  kapazitaet_ = neu;
}

}  // namespace auswerten
