// The toolkit's and the editor component's own texts (dialog buttons, the editor's context menu)
// in German, whatever the user's locale, since every other text of the window is German.
#pragma once

#include <QTranslator>

namespace auswerten::app {

// Installs the German translations for as long as it lives; a missing translation file leaves
// those texts as they are.
class DeutscheTexte final {
 public:
  DeutscheTexte();
  ~DeutscheTexte();
  DeutscheTexte(const DeutscheTexte&) = delete;
  DeutscheTexte& operator=(const DeutscheTexte&) = delete;

 private:
  QTranslator qt_;
  QTranslator editor_;
};

}  // namespace auswerten::app
