// Where a writer puts its bytes, piece by piece: a file, a string, or another sink that changes
// them on the way (line ends, escaping).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace auswerten {

class TextSenke {
 public:
  virtual ~TextSenke() = default;
  virtual void Schreiben(std::string_view text) = 0;
};

// Collects everything in a string (tests, small documents).
class StringSenke final : public TextSenke {
 public:
  void Schreiben(std::string_view text) override { text_ += text; }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// Passes the text on with every line break (CR LF, LF or a lone CR) written as CR LF, and a CR LF
// after a last line that has none: what storing a text as lines gives. A CR at the end of one
// piece and an LF at the start of the next are one break. The lines are gathered into large
// pieces on the way; each piece given has been passed on when Schreiben returns.
class CrLfSenke final : public TextSenke {
 public:
  explicit CrLfSenke(TextSenke& ziel) : ziel_(ziel) {}
  void Schreiben(std::string_view text) override;
  // Ends the last line if it has no break; call once after the last piece.
  void Beenden();

 private:
  // The text, and CR LF after it when mitCrLf, into the next piece.
  void Weiter(std::string_view text, bool mitCrLf = false);
  // As much of the text from `ab` on, which has no CR, as goes in blocks, with CR LF for each LF;
  // gives where the bytes not yet passed begin (`ab` itself without SSE2).
  std::size_t NurLfWeiter(std::string_view text, std::size_t ab);
  void Wegschreiben();

  TextSenke& ziel_;
  std::unique_ptr<char[]> puffer_;
  std::size_t belegt_ = 0;
  bool crOffen_ = false;     // the last byte passed was a CR, written as CR LF already
  bool zeileOffen_ = false;  // bytes written since the last break
};

}  // namespace auswerten
