#include "engine/run_view.h"

#include <algorithm>

namespace auswerten {

void LaufSicht::Append(std::string_view zeile) {
  Einloesen();
  liste_.Append(zeile);
}

void LaufSicht::Insert(std::int32_t i, std::string_view zeile) {
  Einloesen();
  liste_.Insert(i, zeile);
}

void LaufSicht::Delete(std::int32_t i) {
  Einloesen();
  liste_.Delete(i);
}

std::string_view LaufSicht::Get(std::int32_t i) {
  Einloesen();
  return liste_.Get(i);
}

void LaufSicht::Anhaengen(std::int32_t i, std::string_view text) {
  if (i < 0 || i >= liste_.Count()) return;
  liste_.Anhaengen(i, text);
}

void LaufSicht::Voranstellen(std::int32_t i, std::string_view text) {
  if (i < 0 || i >= liste_.Count()) return;
  if (i != vorsatzZeile_) {
    Einloesen();
    vorsatzZeile_ = i;
  }
  vorsatzUmgekehrt_.append(text.rbegin(), text.rend());
}

void LaufSicht::Einloesen() {
  if (vorsatzZeile_ < 0) return;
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

}  // namespace auswerten
