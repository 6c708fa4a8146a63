/*
 * Keeps a lasting export note and a short-lived hint as plain strings and rebuilds the label's
 * rich text from them. The setters change the strings and the timer and then redraw; the timer's
 * end and a resize redraw too. A non-empty hint covers the note without erasing it, so the note
 * comes back when the hint runs out.
 */
#include "app/status_line.h"

#include <QDir>
#include <QFontMetrics>
#include <QPointer>
#include <algorithm>

#include "app/desktop.h"

namespace auswerten::app {

namespace {
constexpr int HINWEIS_MS = 6000;
}  // namespace

StatusZeile::StatusZeile(QWidget* parent) : QLabel(parent) {
  setObjectName(QStringLiteral("StatusZeile"));
  // A long folder name must not make the window wider: the note is shortened instead.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  setTextFormat(Qt::RichText);
  // By mouse only: a link reachable by keyboard would put the note into the window's Tab chain.
  setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  connect(this, &QLabel::linkActivated, this, &StatusZeile::OrdnerOeffnen);
  hinweisEnde_.setSingleShot(true);
  hinweisEnde_.setInterval(HINWEIS_MS);
  connect(&hinweisEnde_, &QTimer::timeout, this, [this] {
    hinweis_.clear();
    Darstellen();
  });
}

void StatusZeile::ExportZeigen(int anzahl, const QString& ordner) {
  vorn_ = anzahl == 0   ? QStringLiteral("Keine Datei nach ")
          : anzahl == 1 ? QStringLiteral("1 Datei nach ")
                        : QStringLiteral("%1 Dateien nach ").arg(anzahl);
  ordner_ = QDir::toNativeSeparators(QDir::cleanPath(ordner));
  hinten_ = QStringLiteral(" geschrieben");
  hinweis_.clear();
  hinweisEnde_.stop();
  Darstellen();
}

void StatusZeile::Leeren() {
  vorn_.clear();
  ordner_.clear();
  hinten_.clear();
  hinweis_.clear();
  hinweisEnde_.stop();
  Darstellen();
}

// A second hint during the first starts the six seconds anew, since start() restarts a running
// timer.
void StatusZeile::Zeigen(const QString& text) {
  hinweis_ = text;
  hinweisEnde_.start();
  Darstellen();
}

QString StatusZeile::Meldung() const { return hinweis_.isEmpty() ? vorn_ + ordner_ + hinten_ : hinweis_; }

QString StatusZeile::Ordner() const { return hinweis_.isEmpty() ? ordner_ : QString(); }

void StatusZeile::OrdnerOeffnen() {
  const QString ordner = Ordner();
  if (ordner.isEmpty()) return;
  // Holds the window weakly and the folder by value, so it may still run when the window is gone
  // or the note has changed.
  const auto melden = [fenster = QPointer<QWidget>(window()), ordner](const QString& grund) {
    if (fenster.isNull()) return;
    ZeigeMeldung(fenster, QStringLiteral("Export"),
                 QStringLiteral("Der Ordner \"%1\" kann nicht geöffnet werden: %2").arg(ordner, grund));
  };
  if (!OeffneDokument(ordner, melden)) melden(OeffnerFehlt());
}

void StatusZeile::resizeEvent(QResizeEvent* ereignis) {
  QLabel::resizeEvent(ereignis);
  Darstellen();
}

void StatusZeile::Darstellen() {
  const QFontMetrics fm(font());
  // indent() is -1 unless set, which would widen the result without the clamp to 0.
  const int breite = contentsRect().width() - 2 * margin() - 2 * std::max(indent(), 0);
  if (!hinweis_.isEmpty() || ordner_.isEmpty()) {
    setToolTip({});
    setText(fm.elidedText(Meldung(), Qt::ElideRight, breite).toHtmlEscaped());
    return;
  }
  // Only the folder gives way: with 300 pixels in all and 180 for the words around it, it gets
  // 120, and never less than 0.
  const QString ordner =
      fm.elidedText(ordner_, Qt::ElideMiddle, std::max(breite - fm.horizontalAdvance(vorn_ + hinten_), 0));
  setToolTip(QStringLiteral("Ordner %1 öffnen").arg(ordner_));
  // Escaped because the label reads rich text, where a folder called A&B could pass for markup.
  // The three-argument arg() fills the places in one pass, so a %2 inside a folder name stays as
  // it is.
  setText(QStringLiteral("<a href=\"ordner\">%1%2%3</a>")
              .arg(vorn_.toHtmlEscaped(), ordner.toHtmlEscaped(), hinten_.toHtmlEscaped()));
}

}  // namespace auswerten::app
