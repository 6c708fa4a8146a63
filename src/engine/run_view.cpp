/*
 * Edits the lines of liste_ and, when herkunft_ is set, keeps one source number per line beside
 * them. Text put in front of a line is collected in vorsatzUmgekehrt_ and reaches the list later,
 * in one step.
 */
#include "engine/run_view.h"

#include <algorithm>

namespace auswerten {

void LaufSicht::Append(std::string_view zeile) {
  Einloesen();
  if (herkunft_) herkunft_->quelle.push_back(QuelleFuer(zeile));
  liste_.Append(zeile);
}

void LaufSicht::Insert(std::int32_t i, std::string_view zeile) {
  AUSWERTEN_PRUEFEN(Offen(i));
  // A pending prefix is tied to a line index, so it must be settled before the insertion shifts
  // the lines.
  Einloesen();
  if (i < 0 || i > liste_.Count()) return;
  if (herkunft_) herkunft_->quelle.insert(herkunft_->quelle.begin() + i, QuelleFuer(zeile));
  liste_.Insert(i, zeile);
}

void LaufSicht::Delete(std::int32_t i) {
  AUSWERTEN_PRUEFEN(Offen(i));
  Einloesen();
  if (i < 0 || i >= liste_.Count()) return;
  if (herkunft_) herkunft_->quelle.erase(herkunft_->quelle.begin() + i);
  liste_.Delete(i);
}

std::string_view LaufSicht::Get(std::int32_t i) {
  AUSWERTEN_PRUEFEN(i < 0 || i >= liste_.Abgegeben());
  Einloesen();
  return liste_.Get(i);
}

void LaufSicht::Anhaengen(std::int32_t i, std::string_view text) {
  AUSWERTEN_PRUEFEN(Offen(i));
  if (i < 0 || i >= liste_.Count()) return;
  // Empty text gives a line no source.
  if (!text.empty()) TextDazu(i);
  liste_.Anhaengen(i, text);
}

void LaufSicht::Voranstellen(std::int32_t i, std::string_view text) {
  AUSWERTEN_PRUEFEN(Offen(i));
  if (i < 0 || i >= liste_.Count()) return;
  if (i != vorsatzZeile_) {
    Einloesen();
    vorsatzZeile_ = i;
  }
  if (!text.empty()) TextDazu(i);
  // Stored backwards, so prepending is a cheap append: "ab" then "cd" gives "badc", which
  // VorsatzEinloesen reverses to "cdab".
  vorsatzUmgekehrt_.append(text.rbegin(), text.rend());
}

void LaufSicht::VorsatzEinloesen() {
  if (vorsatzZeile_ >= liste_.Count()) {  // the list was shrunk behind the view's back
    vorsatzUmgekehrt_.clear();
    vorsatzZeile_ = -1;
    return;
  }
  std::reverse(vorsatzUmgekehrt_.begin(), vorsatzUmgekehrt_.end());
  liste_.Voranstellen(vorsatzZeile_, vorsatzUmgekehrt_);
  vorsatzUmgekehrt_.clear();
  vorsatzZeile_ = -1;
}

void LaufSicht::HerkunftSetzen(std::int32_t i, std::int32_t quelle) {
  AUSWERTEN_PRUEFEN(Offen(i));
  if (herkunft_ && i >= 0 && i < liste_.Count()) herkunft_->quelle[static_cast<std::size_t>(i)] = quelle;
}

void LaufSicht::TextDazu(std::int32_t i) {
  if (!herkunft_) return;
  auto& q = herkunft_->quelle[static_cast<std::size_t>(i)];
  // The first text decides; a source already set stays.
  if (q == KEINE_ZEILE) q = *quelleJetzt_;
}

}  // namespace auswerten
