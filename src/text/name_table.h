// Names as names compare in the checks (ASCII letters in upper case, as the run compares
// keywords), each with a value: an open-addressing table over one text of keys, so all the names of a
// printout take three growing blocks, not an allocation each.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "text/large_array.h"
#include "text/large_buffer.h"

namespace auswerten {

class NamensTabelle {
 public:
  // The name's value, and true when the name was new and got `wert`. The name is not empty; the
  // pointer holds until the next Einfuegen.
  std::pair<std::int32_t*, bool> Einfuegen(std::string_view name, std::int32_t wert);
  bool Enthaelt(std::string_view name) const;
  // The name's value, or null when the table does not hold it.
  const std::int32_t* Finden(std::string_view name) const;
  std::size_t Anzahl() const { return namen_.size(); }
  // Room for that many names in all, so that filling the table needs no rehash.
  void Reservieren(std::size_t namen);
  void Freigeben();

 private:
  // A slot holds the hash and the name's number: small, so that more of the table stays in the
  // cache, which the slots of a printout's names, each looked up once or twice, would not.
  struct Platz {
    std::uint32_t streuwert = 0;
    std::uint32_t nummer = 0;  // in namen_, from 1; 0: the slot is free
  };
  struct Name {
    std::uint32_t anfang;  // in schluessel_
    std::uint32_t laenge;
    std::int32_t wert;
  };

  static std::uint32_t Streuwert(std::string_view name);
  // The slot of the name, or the free slot where it belongs.
  std::size_t Suchen(std::string_view name, std::uint32_t streuwert) const;
  bool Gleich(const Name& n, std::string_view name) const;
  void Wachsen(std::size_t anzahl);
  Platz* Plaetze() const { return reinterpret_cast<Platz*>(plaetze_.Daten()); }

  GrossPuffer plaetze_;  // Platz[anzahlPlaetze_], a power of two of them, at most 70 % used
  std::size_t anzahlPlaetze_ = 0;
  GrossFeld<Name> namen_;
  GrossFeld<char> schluessel_;  // the keys in upper case, one after the other
};

}  // namespace auswerten
