#include "app/open_dialog.h"

#include <QFileInfo>

#include <algorithm>

namespace auswerten::app {

void OeffnenDialog::accept() {
  // The toolkit would append the suffix to every typed name without a dot, so a file "ausdruck"
  // could not be opened at all.
  const QString endung = defaultSuffix();
  setDefaultSuffix({});
  const QStringList getippt = selectedFiles();
  const bool vorhanden = !getippt.isEmpty() && std::all_of(getippt.begin(), getippt.end(),
                                                           [](const QString& pfad) { return QFileInfo::exists(pfad); });
  if (!vorhanden) setDefaultSuffix(endung);
  QFileDialog::accept();
  // Still open (a folder was entered, a name not found): the next try gets the suffix again. Once
  // accepted, selectedFiles() must still give the name as it was taken.
  if (isVisible()) setDefaultSuffix(endung);
}

}  // namespace auswerten::app
