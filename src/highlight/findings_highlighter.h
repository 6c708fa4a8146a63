// The colours of the pages that list findings. A finding that is an error starts with the word
// "Fehler", which stands out in bold red on both pages; the hints and the rest stay plain.
#pragma once

#include "highlight/highlighter.h"

namespace auswerten::highlight {

// The check page: its columns (lines, module, object) as SynAnySyn2 colours the lists, its
// messages and its summary plain, whose words ("kein Objekt und kein Makro") are no keywords.
const SynAnySyn& SynPruefung();
// The change-over page: SynAnySyn1, as the macros it quotes are coloured in the listing.
const SynAnySyn& SynUmstellung();

}  // namespace auswerten::highlight
