/*
 * Maps names to numbers, ignoring ASCII case. A hash picks the starting slot, and linear probing
 * from there finds the name's entry or a free slot. Slots refer to entries by number and entries
 * to keys by offset, so growing a block breaks no link.
 */
#include "text/name_table.h"

#include <cassert>
#include <cstring>
#include <utility>

#include "text/string_utils.h"

namespace auswerten {

std::uint32_t NamensTabelle::Streuwert(std::string_view name) {
  // FNV-1a over the upper-case bytes, its bits mixed at the end: names differ in their last
  // digits, and the slot comes from the low bits.
  std::uint32_t h = 2166136261u;
  // Folds case just as Gleich does; otherwise two spellings of one name would start at different
  // slots.
  for (const char c : name) h = (h ^ static_cast<unsigned char>(AsciiGross(c))) * 16777619u;
  h ^= h >> 16;
  h *= 0x85EBCA6Bu;
  h ^= h >> 13;
  h *= 0xC2B2AE35u;
  h ^= h >> 16;
  return h;
}

bool NamensTabelle::Gleich(const Name& n, std::string_view name) const {
  if (n.laenge != name.size()) return false;
  const char* const schluessel = schluessel_.begin() + n.anfang;
  for (std::size_t i = 0; i < name.size(); ++i)
    if (schluessel[i] != AsciiGross(name[i])) return false;
  return true;
}

// Needs a nonzero power of two of slots for the mask, and at least one free slot to end the search
// for an absent name.
std::size_t NamensTabelle::Suchen(std::string_view name, std::uint32_t streuwert) const {
  const std::size_t maske = anzahlPlaetze_ - 1;
  const Platz* const plaetze = Plaetze();
  for (std::size_t i = streuwert & maske;; i = (i + 1) & maske) {
    const Platz& p = plaetze[i];
    if (p.nummer == 0 || (p.streuwert == streuwert && Gleich(namen_[p.nummer - 1], name))) return i;
  }
}

void NamensTabelle::Wachsen(std::size_t anzahl) {
  GrossPuffer neu;
  neu.Platz(anzahl * sizeof(Platz), 0);
  std::memset(neu.Daten(), 0, anzahl * sizeof(Platz));
  auto* const plaetze = reinterpret_cast<Platz*>(neu.Daten());
  const std::size_t maske = anzahl - 1;
  for (std::size_t k = 0; k < anzahlPlaetze_; ++k) {
    const Platz& p = Plaetze()[k];
    if (p.nummer == 0) continue;
    // The names are already distinct, so the stored hash is enough to place them without reading
    // any key.
    std::size_t i = p.streuwert & maske;
    while (plaetze[i].nummer != 0) i = (i + 1) & maske;
    plaetze[i] = p;
  }
  plaetze_ = std::move(neu);
  anzahlPlaetze_ = anzahl;
}

std::pair<std::int32_t*, bool> NamensTabelle::Einfuegen(std::string_view name, std::int32_t wert) {
  assert(!name.empty());
  // Growth comes before the search because it moves the slots. With 44 names in 64 slots, the next
  // call compares 450 with 448 and doubles the table, even for a known name.
  if (10 * (namen_.size() + 1) > 7 * anzahlPlaetze_) Wachsen(anzahlPlaetze_ == 0 ? 64 : 2 * anzahlPlaetze_);
  const std::uint32_t streuwert = Streuwert(name);
  Platz& p = Plaetze()[Suchen(name, streuwert)];
  if (p.nummer != 0) return {&namen_[p.nummer - 1].wert, false};
  // The key's offset is the text's size before its bytes are appended below.
  Name& n =
      namen_.Anfuegen({static_cast<std::uint32_t>(schluessel_.size()), static_cast<std::uint32_t>(name.size()), wert});
  p = {streuwert, static_cast<std::uint32_t>(namen_.size())};
  schluessel_.Anfuegen(name.data(), name.size());
  for (char* c = schluessel_.end() - name.size(); c != schluessel_.end(); ++c) *c = AsciiGross(*c);
  return {&n.wert, true};
}

void NamensTabelle::Reservieren(std::size_t namen) {
  // From 64, a request for 100 names doubles twice to 256, since 128 slots take only 89.
  std::size_t anzahl = anzahlPlaetze_ == 0 ? 64 : anzahlPlaetze_;
  while (10 * namen > 7 * anzahl) anzahl *= 2;
  if (anzahl > anzahlPlaetze_) Wachsen(anzahl);
}

bool NamensTabelle::Enthaelt(std::string_view name) const { return Finden(name) != nullptr; }

const std::int32_t* NamensTabelle::Finden(std::string_view name) const {
  // Without slots the mask in Suchen would wrap to all ones.
  if (anzahlPlaetze_ == 0) return nullptr;
  const Platz& p = Plaetze()[Suchen(name, Streuwert(name))];
  return p.nummer == 0 ? nullptr : &namen_[p.nummer - 1].wert;
}

void NamensTabelle::Freigeben() {
  plaetze_.Freigeben();
  anzahlPlaetze_ = 0;
  namen_.Freigeben();
  schluessel_.Freigeben();
}

}  // namespace auswerten
