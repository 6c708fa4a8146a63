// A file written piece by piece and put in place only when complete: the pieces go through a
// large buffer into a temporary file beside the target, which Abschliessen renames over it. A
// failure never leaves a half-written file, and the target keeps its old content.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/text_sink.h"

namespace auswerten {

class AtomareDatei final : public TextSenke {
 public:
  explicit AtomareDatei(std::string pfad);
  ~AtomareDatei() override;  // without Abschliessen the temporary file is removed
  AtomareDatei(const AtomareDatei&) = delete;
  AtomareDatei& operator=(const AtomareDatei&) = delete;

  // After a failure the rest is ignored; Abschliessen reports it.
  void Schreiben(std::string_view text) override;
  // Writes what is left, closes and renames; false and a reason (file and system message) when
  // any step failed.
  bool Abschliessen(std::string* fehler = nullptr);

 private:
  void Leeren();
  void Fehlgeschlagen(int err);
  void Verwerfen();

  std::string pfad_;
  std::string temp_;
  int fd_ = -1;
  int fehler_ = 0;  // errno of the first failure
  std::unique_ptr<char[]> puffer_;
  std::size_t belegt_ = 0;
};

}  // namespace auswerten
