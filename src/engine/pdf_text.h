// The text of a PDF printout, laid out as it stands on the paper.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace auswerten {

// OHNE_LESER: the PDF reader module of the installation could not be loaded (PdfLeserFehler says why).
enum class PdfErgebnis { GELESEN, BESCHAEDIGT, KENNWORT, KEINE_SEITEN, KEIN_TEXT, ABGEBROCHEN, OHNE_LESER };

// Called after every page with (pages read, pages); false stops reading.
using PdfFortschritt = std::function<bool(std::int32_t, std::int32_t)>;

// Every page's text as UTF-8: one printed line per line (top to bottom), empty printed lines
// kept, the blanks as they stand on the page (in the page's typical character width: the
// indentation from the page's leftmost text, between words the gap to the word before), and a
// form feed between pages, at the start of the next page's first line. text is only changed on
// GELESEN.
PdfErgebnis PdfTextLesen(std::string_view pdf, std::string& text, const PdfFortschritt& fortschritt = {});

// Why the PDF reader module could not be loaded; empty when it was, or was not needed yet.
std::string PdfLeserFehler();

}  // namespace auswerten
