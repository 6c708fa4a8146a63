// A view as the formatting run writes it. Two entries put text in front of a line near the end of
// a view (the module address line, the type entry of the filtered view); done directly, a long run
// of such lines would copy an ever longer line again and again. The prefixes are collected here and
// put in place only when the line is needed or the list changes otherwise.
//
// With an origin array the view also records for each line the source line being processed when
// the line was written. An empty line gets none (the run writes those as separators) until text
// is put at its end or start.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "text/contract_check.h"
#include "text/line_list.h"
#include "text/line_origin.h"

namespace auswerten {

class LaufSicht {
 public:
  explicit LaufSicht(ZeilenListe& liste) : liste_(liste) {}
  // quelleJetzt: the run's current source line, read at every write.
  LaufSicht(ZeilenListe& liste, ZeilenHerkunft* herkunft, const std::int32_t* quelleJetzt)
      : liste_(liste), herkunft_(herkunft), quelleJetzt_(quelleJetzt) {}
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
  void Einloesen() {
    if (vorsatzZeile_ >= 0) VorsatzEinloesen();
  }

  // Records line i as coming from source line quelle (an entry that stands for an earlier line).
  void HerkunftSetzen(std::int32_t i, std::int32_t quelle);

  // Lines before `bis` are final: the caller may write them out and give them away. The run
  // promises to change them no more; the test builds check the promise on every change.
  void FestBis(std::int32_t bis) { fest_ = bis; }

 private:
  std::int32_t QuelleFuer(std::string_view zeile) const { return zeile.empty() ? KEINE_ZEILE : *quelleJetzt_; }
  void TextDazu(std::int32_t i);
  // Whether line i may still change: not final, not given away.
  bool Offen(std::int32_t i) const { return i < 0 || (i >= fest_ && i >= liste_.Abgegeben()); }
  void VorsatzEinloesen();

  ZeilenListe& liste_;
  ZeilenHerkunft* herkunft_ = nullptr;  // null: nothing recorded
  const std::int32_t* quelleJetzt_ = nullptr;
  std::int32_t fest_ = 0;
  std::int32_t vorsatzZeile_ = -1;
  std::string vorsatzUmgekehrt_;  // the prefixes reversed: prepending becomes appending
};

}  // namespace auswerten
