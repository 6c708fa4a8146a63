// How one of our own steps that can fail came out: done, or the reason it failed.
//
// Where the path goes: a reason never names the file the caller gave, since the caller knows it
// and every message words it differently. The message that shows the reason names the file;
// where it shows the two side by side ("druck.txt: No such file or directory") it does so through
// MitPfad. A reason may name a file the step found or made on its own (the file a link leads to,
// the PDF helper program), which the caller cannot know; it names it through MitPfad as well.
#pragma once

#include <string>
#include <string_view>

namespace auswerten {

// The reason of a failure that gave none.
inline constexpr std::string_view UNBEKANNTER_FEHLER = "unbekannter Fehler";

class [[nodiscard]] Ergebnis {
 public:
  // Done.
  Ergebnis() = default;
  // Failed for `grund`; without one, for an unknown reason.
  static Ergebnis Fehler(std::string grund);
  // Failed for the system's reason `err` (EIO for 0).
  static Ergebnis Systemfehler(int err);

  bool Ok() const { return grund_.empty(); }
  explicit operator bool() const { return Ok(); }
  // Empty when done.
  const std::string& Grund() const { return grund_; }
  // MitPfad(pfad, Grund()).
  std::string MitPfad(std::string_view pfad) const;

 private:
  std::string grund_;
};

// "<pfad>: <grund>".
std::string MitPfad(std::string_view pfad, std::string_view grund);

}  // namespace auswerten
