// A list of lines: the views, the working lists and the source, as the engine sees them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace auswerten {

class ZeilenListe {
 public:
  ZeilenListe() = default;
  explicit ZeilenListe(std::vector<std::string> zeilen) : zeilen_(std::move(zeilen)) {}

  void Clear() { zeilen_.clear(); }
  void Append(std::string zeile) { zeilen_.push_back(std::move(zeile)); }
  std::int32_t Count() const { return static_cast<std::int32_t>(zeilen_.size()); }
  // An index outside 0..Count()-1 reads as the empty text.
  const std::string& Get(std::int32_t i) const;
  // Outside 0..Count()-1 (Insert: 0..Count()) these do nothing.
  void Replace(std::int32_t i, std::string zeile);
  void Insert(std::int32_t i, std::string zeile);
  void Delete(std::int32_t i);

  // Every line followed by LF.
  std::string Text() const;
  // Split at CR LF, LF or a lone CR; the empty text gives no line, a final break no extra line.
  void SetText(std::string_view text);

  // Reads the file as input text (see input_text.h); false and a reason when it cannot be read.
  bool LoadFromFile(const std::string& pfad, std::string* fehler = nullptr);
  // Each line followed by CR LF, the last one too; written atomically.
  bool SaveToFile(const std::string& pfad, std::string* fehler = nullptr) const;

  const std::vector<std::string>& Zeilen() const { return zeilen_; }
  std::vector<std::string>& Zeilen() { return zeilen_; }

  bool operator==(const ZeilenListe&) const = default;

 private:
  std::vector<std::string> zeilen_;
};

// The line-splitting rule of SetText, usable without a list.
std::vector<std::string> TextZuZeilen(std::string_view text);

}  // namespace auswerten
