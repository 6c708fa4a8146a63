// Reading the batch tool's input: a file, or standard input for "-".
#pragma once

#include <string>

#include "text/line_list.h"
#include "text/result.h"

namespace auswerten {

// A file or standard input, read to its end and taken like a file opened in the window: a PDF
// printout by its content, otherwise input text (byte-order mark and Windows-1252 bytes as
// input_text.h says). The reason when it cannot be read or is no printout.
Ergebnis EingabeLesen(const std::string& eingabe, ZeilenListe& QuellMemo);
// How a message names the input: its path, or "Standardeingabe".
std::string EingabeName(const std::string& eingabe);

}  // namespace auswerten
