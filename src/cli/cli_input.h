// Reading the batch tool's input: a file, or standard input for "-".
#pragma once

#include <string>

#include "text/line_list.h"

namespace auswerten {

// A file or standard input, read to its end and taken like a file opened in the window: a PDF
// printout by its content, otherwise input text (byte-order mark and Windows-1252 bytes as
// input_text.h says). False and the system's reason when it cannot be read.
bool EingabeLesen(const std::string& eingabe, ZeilenListe& QuellMemo, std::string& fehler);

}  // namespace auswerten
