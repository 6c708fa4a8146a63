// The toolkit's start without a display: Qt ends the process with an English abort when no
// platform plugin can connect. While one AnzeigeWache lives, the toolkit's messages are held back;
// the fatal one becomes a German message and exit code 1, and the others go out when it ends.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace auswerten::app {

inline constexpr int KEINE_ANZEIGE = 1;

class AnzeigeWache {
 public:
  AnzeigeWache();
  ~AnzeigeWache();
  AnzeigeWache(const AnzeigeWache&) = delete;
  AnzeigeWache& operator=(const AnzeigeWache&) = delete;

  // What the window says when it cannot start: the display it looked for.
  static QString Meldung();

 private:
  QtMessageHandler vorher_;
};

}  // namespace auswerten::app
