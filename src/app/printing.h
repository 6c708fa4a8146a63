// Printing a page: its editor's text, coloured as on screen, laid out by the editor component's
// printer, with a header on every page (the file and the page's caption left, the page number
// right).
#pragma once

#include <Qsci/qsciprinter.h>

#include <QString>

namespace auswerten::app {

class Editor;

class Druck final : public QsciPrinter {
 public:
  explicit Druck(QString kopf);
  void formatPage(QPainter& maler, bool zeichnen, QRect& flaeche, int seite) override;

 private:
  QString kopf_;
};

// The header's left part: the file last opened (or that there is none) and the page.
QString DruckKopf(const QString& datei, const QString& seite);

// The whole text of the editor on the printer as it is set up; false when nothing could be
// printed.
bool EditorDrucken(Editor& editor, Druck& drucker);

}  // namespace auswerten::app
