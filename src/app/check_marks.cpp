#include "app/check_marks.h"

#include <QHelpEvent>
#include <QStringList>
#include <QToolTip>
#include <algorithm>

#include "app/editor.h"
#include "app/editor_key_set.h"

namespace auswerten::app {

using Sci = QsciScintillaBase;

namespace {
// About a millisecond of marks a turn.
constexpr std::size_t MARKEN_JE_RUNDE = 2048;
}  // namespace

BefundMarken::BefundMarken(Editor& liste) : QObject(&liste), liste_(liste), weiter_(this) {
  liste_.markerDefine(QsciScintilla::RightTriangle, BEFUND_MARKER);
  liste_.setMarkerBackgroundColor(QColor(0xD0, 0x20, 0x20), BEFUND_MARKER);
  liste_.setMarkerForegroundColor(QColor(0x80, 0x00, 0x00), BEFUND_MARKER);
  // They share the bookmarks' margin.
  liste_.setMarginMarkerMask(LESEZEICHEN_RAND, liste_.marginMarkerMask(LESEZEICHEN_RAND) | (1 << BEFUND_MARKER));
  connect(&liste_, &QsciScintilla::cursorPositionChanged, this, [this](int zeile, int) { CursorBewegt(zeile); });
  connect(&liste_, &QsciScintilla::linesChanged, this, [this] { verschoben_ = true; });
  // Text about to change: the marks still to come go in first, so the editor moves them with their
  // lines as it moves the others.
  connect(&liste_, &QsciScintillaBase::SCN_MODIFIED, this,
          [this](int, int art, const char*, int, int, int, int, int, int, int) {
            if (art & (Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE)) AllesSetzen();
          });
  liste_.viewport()->installEventFilter(this);
  weiter_.setInterval(0);
  connect(&weiter_, &QTimer::timeout, this, [this] { Weitersetzen(MARKEN_JE_RUNDE); });
}

void BefundMarken::Setzen(Pruefung&& pruefung) {
  weiter_.stop();
  marken_.clear();
  reihenfolge_.clear();
  gesetzt_ = 0;
  letzteZeile_ = -1;
  liste_.markerDeleteAll(BEFUND_MARKER);
  pruefung_ = std::make_unique<Pruefung>(std::move(pruefung));
  const std::span<const Befund> befunde = pruefung_->Befunde();
  const long zeilen = liste_.SendScintilla(Sci::SCI_GETLINECOUNT);
  for (std::uint32_t i = 0; i < befunde.size(); ++i)
    if (befunde[i].ziel >= 0 && befunde[i].ziel < zeilen) reihenfolge_.push_back(i);
  // Findings come in source line order; an open WENN's finding, reported at the macro's end, can
  // stand after later lines of the listing.
  std::stable_sort(reihenfolge_.begin(), reihenfolge_.end(),
                   [&](std::uint32_t a, std::uint32_t b) { return befunde[a].ziel < befunde[b].ziel; });
  for (std::uint32_t i = 0; i < reihenfolge_.size(); ++i) {
    const int zeile = befunde[reihenfolge_[i]].ziel;
    if (!marken_.empty() && marken_.back().zeile == zeile)
      ++marken_.back().anzahl;
    else
      marken_.push_back({-1, zeile, i, 1});
  }
  verschoben_ = false;
  // A generated printout can have a finding on every fifth line: the listing is shown at once, and
  // its marks follow in the window's next turns.
  Weitersetzen(MARKEN_JE_RUNDE);
}

void BefundMarken::Weitersetzen(std::size_t hoechstens) {
  if (gesetzt_ == marken_.size()) {
    weiter_.stop();
    return;
  }
  // Nothing listens for marker changes: the editor tells no one of each.
  const long maske = liste_.SendScintilla(Sci::SCI_GETMODEVENTMASK);
  liste_.SendScintilla(Sci::SCI_SETMODEVENTMASK, static_cast<unsigned long>(maske & ~Sci::SC_MOD_CHANGEMARKER));
  const std::size_t bis = std::min(marken_.size(), gesetzt_ + hoechstens);
  for (; gesetzt_ < bis; ++gesetzt_)
    marken_[gesetzt_].handle = liste_.markerAdd(marken_[gesetzt_].zeile, BEFUND_MARKER);
  liste_.SendScintilla(Sci::SCI_SETMODEVENTMASK, static_cast<unsigned long>(maske));
  liste_.viewport()->update();
  if (gesetzt_ == marken_.size())
    weiter_.stop();
  else if (!weiter_.isActive())
    weiter_.start();
}

void BefundMarken::AllesSetzen() { Weitersetzen(marken_.size()); }

std::size_t BefundMarken::ErsteMarkeAb(int zeile) const {
  // The editor moves markers with their lines and never past each other, so the marks stay in
  // line order; asking it for a mark's line costs a pass over the lines, a search a few of them.
  const auto it = std::partition_point(marken_.begin(), marken_.end(), [&](const Marke& m) {
    return (verschoben_ ? liste_.markerLine(m.handle) : m.zeile) < zeile;
  });
  return static_cast<std::size_t>(it - marken_.begin());
}

QString BefundMarken::BefundeIn(int zeile) {
  AllesSetzen();
  if (!pruefung_ || !(liste_.markersAtLine(zeile) & (1u << BEFUND_MARKER))) return {};
  QStringList texte;
  // Lines taken out hand their markers to the line where the cut begins, which can hold several.
  for (std::size_t m = ErsteMarkeAb(zeile); m < marken_.size(); ++m) {
    const Marke& marke = marken_[m];
    if ((verschoben_ ? liste_.markerLine(marke.handle) : marke.zeile) != zeile) break;
    for (std::uint32_t i = marke.erster; i < marke.erster + marke.anzahl; ++i)
      texte << QString::fromStdString(pruefung_->Meldung(pruefung_->Befunde()[reihenfolge_[i]]));
  }
  return texte.join(QLatin1Char('\n'));
}

int BefundMarken::RandzeileBei(QPoint punkt) const {
  long rand = 0;
  const long raender = liste_.SendScintilla(Sci::SCI_GETMARGINS);
  for (long i = 0; i < raender; ++i)
    rand += liste_.SendScintilla(Sci::SCI_GETMARGINWIDTHN, static_cast<unsigned long>(i));
  if (punkt.x() < 0 || punkt.x() >= rand) return -1;
  const long pos = liste_.SendScintilla(Sci::SCI_POSITIONFROMPOINT, 0UL, static_cast<long>(punkt.y()));
  const auto zeile = static_cast<int>(liste_.SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(pos)));
  // Below the last line the nearest position is still on it.
  const long oben =
      liste_.SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL,
                           liste_.SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(zeile)));
  const long hoehe = liste_.SendScintilla(Sci::SCI_TEXTHEIGHT, static_cast<unsigned long>(zeile));
  return punkt.y() >= oben && punkt.y() < oben + hoehe ? zeile : -1;
}

bool BefundMarken::eventFilter(QObject* ziel, QEvent* ereignis) {
  if (ereignis->type() != QEvent::ToolTip || ziel != liste_.viewport()) return QObject::eventFilter(ziel, ereignis);
  auto* hilfe = static_cast<QHelpEvent*>(ereignis);
  const int zeile = RandzeileBei(hilfe->pos());
  const QString text = zeile < 0 ? QString() : BefundeIn(zeile);
  if (text.isEmpty()) {
    QToolTip::hideText();
    ereignis->ignore();
  } else {
    QToolTip::showText(hilfe->globalPos(), text, liste_.viewport());
  }
  return true;
}

void BefundMarken::CursorBewegt(int zeile) {
  if (zeile == letzteZeile_) return;
  letzteZeile_ = zeile;
  const QString text = BefundeIn(zeile);
  if (text.isEmpty() || !liste_.isVisible()) {
    QToolTip::hideText();
    return;
  }
  // At the caret, below its line.
  const long pos = liste_.SendScintilla(Sci::SCI_GETCURRENTPOS);
  const QPoint punkt(static_cast<int>(liste_.SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, pos)),
                     static_cast<int>(liste_.SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, pos) +
                                      liste_.SendScintilla(Sci::SCI_TEXTHEIGHT, static_cast<unsigned long>(zeile))));
  QToolTip::showText(liste_.viewport()->mapToGlobal(punkt), text, &liste_);
}

}  // namespace auswerten::app
