// Placeholder until the full key set lands: the component's defaults stay.
#include "app/editor_keys.h"

#include <Qsci/qsciscintilla.h>

namespace auswerten::app {

void TastenbelegungEinrichten(QsciScintilla&) {}

}  // namespace auswerten::app
