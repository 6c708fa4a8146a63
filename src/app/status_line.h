// The window's status text beside the Start button. After an export it says how many files went
// into which folder, as a link that opens the folder; a hint (a jump with nowhere to go) covers
// that for a few seconds.
#pragma once

#include <QLabel>
#include <QTimer>

namespace auswerten::app {

class StatusZeile final : public QLabel {
  Q_OBJECT

 public:
  explicit StatusZeile(QWidget* parent = nullptr);

  // "N Dateien nach ORDNER geschrieben" ("1 Datei", "Keine Datei"); stays until the next export, file
  // opened or run.
  void ExportZeigen(int anzahl, const QString& ordner);
  // Nothing shown: the views the note spoke of are gone.
  void Leeren();
  // A hint shown for a few seconds.
  void Zeigen(const QString& text);

  // What is shown now, in full however narrow the window is.
  QString Meldung() const;
  // The folder the note shown now opens; empty for a hint.
  QString Ordner() const;

 public slots:
  // Opens the folder with the desktop's file manager; says so when that cannot be started.
  void OrdnerOeffnen();

 protected:
  void resizeEvent(QResizeEvent* ereignis) override;

 private:
  // Fits the note into the width, shortening the folder in its middle.
  void Darstellen();

  QString vorn_;  // the export note: vorn_ + ordner_ + hinten_
  QString ordner_;
  QString hinten_;
  QString hinweis_;
  QTimer hinweisEnde_;
};

}  // namespace auswerten::app
