// The fixed text of the "Hinweise" page.
#pragma once

#include <QString>

namespace auswerten::app {

QString HinweisText();

}  // namespace auswerten::app
