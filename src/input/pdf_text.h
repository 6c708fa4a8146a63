// The text of a PDF printout, laid out as it stands on the paper, read by the PDF helper program
// (src/pdf) in a process of its own.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "text/result.h"

namespace auswerten {

// Called with (pages read, pages) after every page, and while a page takes long at least every
// PDF_FORTSCHRITT_MS (pages is 0 until the helper has counted them); false stops reading at once.
using PdfFortschritt = std::function<bool(std::int32_t, std::int32_t)>;
inline constexpr int PDF_FORTSCHRITT_MS = 50;

// Every page's text as UTF-8: one printed line per line (top to bottom), empty printed lines
// kept, the blanks as they stand on the page, and a form feed between pages, at the start of the
// next page's first line. text is only changed when the PDF was read. Otherwise the reason: the
// PDF is damaged, protected by a password, without pages or without text, too large for the
// helper's memory or its CPU time, the helper took and gave nothing for longer than
// PdfHoechsteStille (stopped, or starved), the reading was stopped, or the helper program could
// not be started (with its path and the system's reason).
Ergebnis PdfTextLesen(std::string_view pdf, std::string& text, const PdfFortschritt& fortschritt = {});
// The same with the longest stillness given (tests).
Ergebnis PdfTextLesen(std::string_view pdf, std::string& text, const PdfFortschritt& fortschritt,
                      std::chrono::milliseconds hoechsteStille);
// How long a helper may neither take nor give a byte: more than the CPU time it has for one step.
std::chrono::milliseconds PdfHoechsteStille(std::size_t pdfGroesse);

}  // namespace auswerten
