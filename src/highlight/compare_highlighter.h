// The colours of the comparison's report: removed lines red, added lines green, the state of each
// block in its header line, and the macro keywords of the lines as the listing shows them.
#pragma once

#include "highlight/highlighter.h"

namespace auswerten::highlight {

// Marks a removed line (its "-" and both line numbers) as Kommentar and an added one ("+") as
// Variable, which the macro language never produces; the rest of each line as SynAnySyn1 does.
const SynAnySyn& SynVergleich();

}  // namespace auswerten::highlight
