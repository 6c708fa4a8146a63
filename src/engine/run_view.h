// A view as the formatting run writes it. Two entries put text in front of a line near the end of
// a view (the module address line, the type entry of the filtered view); done directly, a long run
// of such lines would copy an ever longer line again and again. The prefixes are collected here and
// put in place only when the line is needed or the list changes otherwise.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/line_list.h"

namespace auswerten {

class LaufSicht {
 public:
  explicit LaufSicht(ZeilenListe& liste) : liste_(liste) {}
  LaufSicht(const LaufSicht&) = delete;
  LaufSicht& operator=(const LaufSicht&) = delete;
  ~LaufSicht() { Einloesen(); }

  std::int32_t Count() const { return liste_.Count(); }
  void Append(std::string_view zeile);
  void Insert(std::int32_t i, std::string_view zeile);
  void Delete(std::int32_t i);
  std::string_view Get(std::int32_t i);

  // Text at the end or at the start of line i; nothing happens outside 0..Count()-1.
  void Anhaengen(std::int32_t i, std::string_view text);
  void Voranstellen(std::int32_t i, std::string_view text);

  // Puts the collected prefix in place.
  void Einloesen();

 private:
  ZeilenListe& liste_;
  std::int32_t vorsatzZeile_ = -1;
  std::string vorsatzUmgekehrt_;  // the prefixes reversed: prepending becomes appending
};

}  // namespace auswerten
