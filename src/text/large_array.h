// A growing array of plain values in a GrossPuffer: what a run collects per line or per name
// (findings, calls) grows with the printout, and in a vector every 4 KiB of it would cost a page
// fault of its own, and every doubling a copy.
#pragma once

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>

#include "text/large_buffer.h"

namespace auswerten {

// size, empty, begin, end and [] as the standard containers have them, for range-for and the
// standard algorithms; the array's own operations are named in German.
template <class T>
class GrossFeld {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                "the values are moved as bytes");

 public:
  GrossFeld() = default;
  GrossFeld(GrossFeld&& andere) noexcept
      : puffer_(std::move(andere.puffer_)), anzahl_(std::exchange(andere.anzahl_, 0)) {}
  GrossFeld& operator=(GrossFeld&& andere) noexcept {
    puffer_ = std::move(andere.puffer_);
    anzahl_ = std::exchange(andere.anzahl_, 0);
    return *this;
  }

  std::size_t size() const { return anzahl_; }
  bool empty() const { return anzahl_ == 0; }
  T* begin() { return Daten(); }
  T* end() { return Daten() + anzahl_; }
  const T* begin() const { return Daten(); }
  const T* end() const { return Daten() + anzahl_; }
  T& operator[](std::size_t i) { return Daten()[i]; }
  const T& operator[](std::size_t i) const { return Daten()[i]; }

  T& Anfuegen(const T& wert) {
    if ((anzahl_ + 1) * sizeof(T) > puffer_.Kapazitaet()) puffer_.Platz((anzahl_ + 1) * sizeof(T), anzahl_ * sizeof(T));
    T* const neu = Daten() + anzahl_++;
    std::memcpy(static_cast<void*>(neu), &wert, sizeof(T));
    return *neu;
  }
  void Anfuegen(const T* werte, std::size_t n) {
    if (n == 0) return;
    if ((anzahl_ + n) * sizeof(T) > puffer_.Kapazitaet()) puffer_.Platz((anzahl_ + n) * sizeof(T), anzahl_ * sizeof(T));
    std::memcpy(static_cast<void*>(Daten() + anzahl_), werte, n * sizeof(T));
    anzahl_ += n;
  }
  // The memory goes back to the system at once.
  void Freigeben() {
    puffer_.Freigeben();
    anzahl_ = 0;
  }

 private:
  T* Daten() const { return reinterpret_cast<T*>(puffer_.Daten()); }

  GrossPuffer puffer_;
  std::size_t anzahl_ = 0;
};

}  // namespace auswerten
