#include "engine/line_list.h"

#include "engine/file_io.h"
#include "engine/input_text.h"

namespace auswerten {

namespace {
const std::string kLeer;
}

const std::string& ZeilenListe::Get(std::int32_t i) const {
  if (i < 0 || i >= Count()) return kLeer;
  return zeilen_[static_cast<std::size_t>(i)];
}

void ZeilenListe::Replace(std::int32_t i, std::string zeile) {
  if (i < 0 || i >= Count()) return;
  zeilen_[static_cast<std::size_t>(i)] = std::move(zeile);
}

void ZeilenListe::Insert(std::int32_t i, std::string zeile) {
  if (i < 0 || i > Count()) return;
  zeilen_.insert(zeilen_.begin() + i, std::move(zeile));
}

void ZeilenListe::Delete(std::int32_t i) {
  if (i < 0 || i >= Count()) return;
  zeilen_.erase(zeilen_.begin() + i);
}

std::string ZeilenListe::Text() const {
  std::size_t n = 0;
  for (const auto& z : zeilen_) n += z.size() + 1;
  std::string text;
  text.reserve(n);
  for (const auto& z : zeilen_) {
    text += z;
    text += '\n';
  }
  return text;
}

std::vector<std::string> TextZuZeilen(std::string_view text) {
  std::vector<std::string> zeilen;
  std::size_t anfang = 0;
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n) {
    const char c = text[i];
    if (c == '\n' || c == '\r') {
      zeilen.emplace_back(text.substr(anfang, i - anfang));
      i += (c == '\r' && i + 1 < n && text[i + 1] == '\n') ? 2 : 1;
      anfang = i;
    } else {
      ++i;
    }
  }
  if (anfang < n) zeilen.emplace_back(text.substr(anfang));
  return zeilen;
}

void ZeilenListe::SetText(std::string_view text) { zeilen_ = TextZuZeilen(text); }

bool ZeilenListe::LoadFromFile(const std::string& pfad, std::string* fehler) {
  std::string roh;
  if (!DateiLesen(pfad, roh, fehler)) return false;
  SetText(EingabeTextNachUtf8(roh));
  return true;
}

bool ZeilenListe::SaveToFile(const std::string& pfad, std::string* fehler) const {
  std::size_t n = 0;
  for (const auto& z : zeilen_) n += z.size() + 2;
  std::string inhalt;
  inhalt.reserve(n);
  for (const auto& z : zeilen_) {
    inhalt += z;
    inhalt += "\r\n";
  }
  return DateiAtomarSchreiben(pfad, inhalt, fehler);
}

}  // namespace auswerten
