#include "app/open_dialog.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace auswerten::app {

// The dialog's own default suffix stays empty: the toolkit would append it to every typed name
// without a dot, select "ausdruck.txt" in the list for a typed "ausdruck", and open that instead.
OeffnenDialog::OeffnenDialog(QWidget* parent) : QFileDialog(parent) {
  setAcceptMode(QFileDialog::AcceptOpen);
  setFileMode(QFileDialog::ExistingFile);
  // The toolkit greys the button for a file its filter hides (a name without extension), though
  // the name opens; this runs after its own check of the typed name.
  if (auto* feld = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
    connect(feld, &QLineEdit::textChanged, this, [this] {
      auto* knoepfe = findChild<QDialogButtonBox*>();
      QPushButton* oeffnen = knoepfe ? knoepfe->button(QDialogButtonBox::Open) : nullptr;
      if (oeffnen && !oeffnen->isEnabled() && !GetipptVorhanden().isEmpty()) oeffnen->setEnabled(true);
    });
  }
}

QString OeffnenDialog::GetipptVorhanden() const {
  const QStringList getippt = selectedFiles();
  if (getippt.size() != 1) return {};
  const QFileInfo wieGetippt(getippt.constFirst());
  if (wieGetippt.isFile()) return wieGetippt.filePath();
  if (endung_.isEmpty() || wieGetippt.fileName().contains(QLatin1Char('.'))) return {};
  const QFileInfo mitEndung(wieGetippt.filePath() + QLatin1Char('.') + endung_);
  return mitEndung.isFile() ? mitEndung.filePath() : QString();
}

void OeffnenDialog::accept() {
  const QStringList getippt = selectedFiles();
  const bool vorhanden = !getippt.isEmpty() && std::all_of(getippt.begin(), getippt.end(),
                                                           [](const QString& pfad) { return QFileInfo::exists(pfad); });
  if (!vorhanden) setDefaultSuffix(endung_);
  QFileDialog::accept();
  // Still open (a folder was entered, a name not found): the next try starts without the suffix.
  // Once accepted, selectedFiles() must still give the name as it was taken.
  if (isVisible()) setDefaultSuffix({});
}

}  // namespace auswerten::app
