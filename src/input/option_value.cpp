/*
 * Writes the converted input through the field's member pointer; a null one leaves optionen
 * unchanged.
 */
#include "input/option_value.h"

#include "input/input_text.h"

namespace auswerten {

void FeldwertSetzen(const OptionsSteuerelement& feld, std::string_view eingabe, Optionen& optionen) {
  if (feld.text) optionen.*(feld.text) = NachUtf8(eingabe);
}

}  // namespace auswerten
