// Prints text lines into a PDF the way a printout looks on paper: a monospaced font, one text
// line per printed line, pages as Druckseiten lays them out. Needs a QGuiApplication.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include "printout_pages.h"

namespace auswerten::test {

struct PdfDruck {
  std::size_t zeilenJeSeite = 60;
  bool alsBild = false;  // every page an image only, like a scan without a text layer
};

// False when the file cannot be written.
inline bool TextAlsPdf(const std::vector<std::string>& zeilen, const QString& pfad, const PdfDruck& druck = {}) {
  QPdfWriter writer(pfad);
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setResolution(300);
  writer.setCreator(QStringLiteral("auswerten"));
  QPainter maler;
  if (!maler.begin(&writer)) return false;
  QFont schrift(QStringLiteral("Courier New"));
  schrift.setStyleHint(QFont::Monospace);
  schrift.setPointSizeF(9);
  const std::vector<Seite> seiten = Druckseiten(zeilen, druck.zeilenJeSeite);
  for (std::size_t s = 0; s < seiten.size(); ++s) {
    if (s > 0) writer.newPage();
    QImage bild;
    QPainter bildMaler;
    if (druck.alsBild) {
      bild = QImage(writer.width() / 4, writer.height() / 4, QImage::Format_Grayscale8);
      bild.fill(Qt::white);
      bildMaler.begin(&bild);
    }
    QPainter& p = druck.alsBild ? bildMaler : maler;
    const double massstab = druck.alsBild ? 0.25 : 1.0;
    QFont f = schrift;
    f.setPointSizeF(schrift.pointSizeF() * massstab * (druck.alsBild ? 300.0 / 96 : 1.0));
    p.setFont(druck.alsBild ? f : schrift);
    const QFontMetrics metrik = p.fontMetrics();
    const int links = static_cast<int>(150 * massstab);
    int y = static_cast<int>(150 * massstab) + metrik.ascent();
    for (const std::string& z : seiten[s]) {
      p.drawText(links, y, QString::fromStdString(z));
      y += metrik.lineSpacing();
    }
    if (druck.alsBild) {
      bildMaler.end();
      maler.drawImage(QRect(0, 0, writer.width(), writer.height()), bild);
    }
  }
  return maler.end();
}

}  // namespace auswerten::test
