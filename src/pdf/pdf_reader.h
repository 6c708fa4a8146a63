// The text of a PDF printout, page by page, laid out as it stands on the paper: the only code
// that uses poppler. It runs in the helper program (main.cpp) and in the fuzz target.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace auswerten::pdf {

// Where the pages go as they are read.
class SeitenZiel {
 public:
  virtual ~SeitenZiel() = default;
  virtual void Seitenzahl(std::int32_t seiten) = 0;
  // `text` is one page's text (a form feed in front of every page after the first); it is only
  // valid during the call.
  virtual void Seite(std::int32_t nummer, std::string_view text) = 0;
};

// Every page's text as UTF-8: one printed line per line (top to bottom), empty printed lines
// kept, the blanks as they stand on the page (in the page's typical character width: the
// indentation from the page's leftmost text, between words the gap to the word before), and a
// form feed between pages, at the start of the next page's first line. Returns a PDF_STATUS_
// value (engine/pdf_protocol.h).
std::int32_t SeitenLesen(std::string_view pdf, SeitenZiel& ziel);

}  // namespace auswerten::pdf
