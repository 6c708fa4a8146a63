// Placeholder until the block splitting lands.
#include "engine/block_split.h"

namespace auswerten {

void BitBtn1Click(const ZeilenListe&, Arbeitslisten&, LaufZustand&) {}

}  // namespace auswerten
