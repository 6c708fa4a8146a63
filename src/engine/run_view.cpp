#include "engine/run_view.h"

#include <algorithm>

namespace auswerten {

void LaufSicht::Append(std::string zeile) {
  Einloesen();
  liste_.Append(std::move(zeile));
}

void LaufSicht::Insert(std::int32_t i, std::string zeile) {
  Einloesen();
  liste_.Insert(i, std::move(zeile));
}

void LaufSicht::Delete(std::int32_t i) {
  Einloesen();
  liste_.Delete(i);
}

const std::string& LaufSicht::Get(std::int32_t i) {
  Einloesen();
  return liste_.Get(i);
}

void LaufSicht::Anhaengen(std::int32_t i, std::string_view text) {
  if (i < 0 || i >= liste_.Count()) return;
  liste_.Zeilen()[static_cast<std::size_t>(i)] += text;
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
  std::string& zeile = liste_.Zeilen()[static_cast<std::size_t>(vorsatzZeile_)];
  std::reverse(vorsatzUmgekehrt_.begin(), vorsatzUmgekehrt_.end());
  vorsatzUmgekehrt_ += zeile;
  zeile.swap(vorsatzUmgekehrt_);
  vorsatzUmgekehrt_.clear();
  vorsatzZeile_ = -1;
}

}  // namespace auswerten
