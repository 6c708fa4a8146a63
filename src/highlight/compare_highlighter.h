// The colours of the comparison's report: removed lines red, added lines green, the state of each
// block in its header line, and the macro keywords of the lines as the listing shows them.
#pragma once

#include <string_view>

#include "highlight/folding.h"
#include "highlight/highlighter.h"

namespace auswerten::highlight {

// Marks a removed line (its "-" and both line numbers) as Kommentar and an added one ("+") as
// Variable, which the macro language never produces; the rest of each line as SynAnySyn1 does.
const SynAnySyn& SynVergleich();

// The report folds one block per differing block: its header line opens it, the lines up to the
// next header are inside; the summary and the headers of the printouts stand outside.
FaltStufe BerichtsFaltStufe(std::string_view zeile, int davor);

}  // namespace auswerten::highlight
