// An option value as the window or the batch tool was given it.
#pragma once

#include <string_view>

#include "model/options.h"

namespace auswerten {

// Sets an edit field's value: bytes that are not UTF-8 are read as Windows-1252, like input text,
// so every view stays UTF-8.
void FeldwertSetzen(const OptionsSteuerelement& feld, std::string_view eingabe, Optionen& optionen);

}  // namespace auswerten
