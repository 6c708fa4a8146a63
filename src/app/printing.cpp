/*
 * Draws the page header and takes its height off the area left for the text, then prints an editor
 * through that printer. The header text is fixed when the Druck is constructed and also names the
 * print job.
 */
#include "app/printing.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>

#include "app/editor.h"

namespace auswerten::app {

Druck::Druck(QString kopf) : QsciPrinter(QPrinter::HighResolution), kopf_(std::move(kopf)) { setDocName(kopf_); }

void Druck::formatPage(QPainter& maler, bool zeichnen, QRect& flaeche, int seite) {
  QFont schrift(QStringLiteral("Liberation Sans"));
  schrift.setPointSize(9);
  // Measured on the painter's device, since the printer's resolution differs from the screen's.
  const QFontMetrics masse(schrift, maler.device());
  const int hoehe = masse.height();
  if (zeichnen) {
    maler.save();
    maler.setFont(schrift);
    maler.setPen(Qt::black);
    const QRect zeile(flaeche.left(), flaeche.top(), flaeche.width(), hoehe);
    const QString nummer = QStringLiteral("Seite %1").arg(seite);
    // The number's width plus one line height as a gap: with 60 and 15, the left text is cut to
    // the width less 75.
    const int rechts = masse.horizontalAdvance(nummer) + hoehe;
    maler.drawText(zeile.adjusted(0, 0, -rechts, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   masse.elidedText(kopf_, Qt::ElideMiddle, zeile.width() - rechts));
    maler.drawText(zeile, Qt::AlignRight | Qt::AlignVCenter, nummer);
    const int linie = flaeche.top() + hoehe + hoehe / 4;
    maler.drawLine(flaeche.left(), linie, flaeche.right(), linie);
    maler.restore();
  }
  // Done without drawing as well, so that measured and drawn pages break at the same lines. With a
  // height of 40 the rule lies 50 below the top and the text starts at 80.
  flaeche.setTop(flaeche.top() + 2 * hoehe);
}

QString DruckKopf(const QString& datei, const QString& seite) {
  const QString name = datei.isEmpty() ? QStringLiteral("ohne Datei") : QFileInfo(datei).fileName();
  return QStringLiteral("%1 \u2013 %2").arg(name, seite);
}

bool EditorDrucken(Editor& editor, Druck& drucker) {
  // The editor colours only what it has shown; the printout is coloured throughout.
  editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
  return drucker.printRange(&editor) > 0;
}

}  // namespace auswerten::app
