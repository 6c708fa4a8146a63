// Reading a printout file: a PDF printout or a text file, told apart by the content.
#pragma once

#include <string>
#include <string_view>

#include "input/pdf_text.h"
#include "text/line_list.h"
#include "text/result.h"

namespace auswerten {

// A PDF starts with "%PDF-", whatever the file is called.
bool IstPdf(std::string_view roh);

// Whether a file's first bytes (files/file_io.h) may start a printout: a PDF, or bytes that look
// like text once decoded as the whole file would be. A file that fails is read no further.
Ergebnis EingabeAnfangPruefen(std::string_view anfang);

// The printout's text as UTF-8, ready to be split into lines: a PDF's printed text (pdf_text.h)
// or a text file's (input_text.h), which must look like text (SiehtNachTextAus). The reason
// otherwise; text is then unchanged. fortschritt is called while a PDF is read (pdf_text.h).
Ergebnis EingabeTextLesen(std::string_view roh, std::string& text, const PdfFortschritt& fortschritt = {});

// The same for a file, reading it first (the system's reason when it cannot be read, a device
// refused); its first bytes decide before the rest is read (EingabeAnfangPruefen).
Ergebnis EingabeDateiLesen(const std::string& pfad, std::string& text, const PdfFortschritt& fortschritt = {});
// The same split into lines (as ZeilenListe::SetzeText splits); `zeilen` is unchanged on failure.
Ergebnis EingabeDateiLesen(const std::string& pfad, ZeilenListe& zeilen, const PdfFortschritt& fortschritt = {});

}  // namespace auswerten
