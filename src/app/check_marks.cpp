#include "app/check_marks.h"

#include <QStringList>
#include <QToolTip>
#include <algorithm>

#include "app/editor.h"
#include "app/editor_key_set.h"

namespace auswerten::app {

using Sci = QsciScintillaBase;

namespace {
// About a millisecond of marks.
constexpr std::size_t MARKEN_JE_RUNDE = 2048;
}  // namespace

BefundMarken::BefundMarken(Editor& liste) : QObject(&liste), liste_(liste) {
  liste_.markerDefine(QsciScintilla::RightTriangle, BEFUND_MARKER);
  liste_.setMarkerBackgroundColor(QColor(0xD0, 0x20, 0x20), BEFUND_MARKER);
  liste_.setMarkerForegroundColor(QColor(0x80, 0x00, 0x00), BEFUND_MARKER);
  // They share the bookmarks' margin.
  liste_.setMarginMarkerMask(LESEZEICHEN_RAND, liste_.marginMarkerMask(LESEZEICHEN_RAND) | (1 << BEFUND_MARKER));
  connect(&liste_, &QsciScintilla::cursorPositionChanged, this, [this](int zeile, int) { CaretBewegt(zeile); });
  connect(&liste_, &QsciScintilla::linesChanged, this, [this] { verschoben_ = true; });
}

void BefundMarken::Setzen(Pruefung&& pruefung, const std::function<void()>& zwischendurch) {
  marken_.clear();
  reihenfolge_.clear();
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
  // Nothing listens for marker changes, and a generated printout can have a finding on every
  // fifth line: the editor tells no one of each, and the window gets its turns meanwhile.
  const long maske = liste_.SendScintilla(Sci::SCI_GETMODEVENTMASK);
  liste_.SendScintilla(Sci::SCI_SETMODEVENTMASK, static_cast<unsigned long>(maske & ~Sci::SC_MOD_CHANGEMARKER));
  for (std::uint32_t i = 0; i < reihenfolge_.size(); ++i) {
    const int zeile = befunde[reihenfolge_[i]].ziel;
    if (!marken_.empty() && marken_.back().zeile == zeile) {
      ++marken_.back().anzahl;
      continue;
    }
    const int handle = liste_.markerAdd(zeile, BEFUND_MARKER);
    if (handle >= 0) marken_.push_back({handle, zeile, i, 1});
    if (zwischendurch && marken_.size() % MARKEN_JE_RUNDE == 0) zwischendurch();
  }
  liste_.SendScintilla(Sci::SCI_SETMODEVENTMASK, static_cast<unsigned long>(maske));
  liste_.viewport()->update();
  verschoben_ = false;
}

std::size_t BefundMarken::ErsteMarkeAb(int zeile) const {
  // The editor moves markers with their lines and never past each other, so the marks stay in
  // line order; asking it for a mark's line costs a pass over the lines, a search a few of them.
  const auto it = std::partition_point(marken_.begin(), marken_.end(), [&](const Marke& m) {
    return (verschoben_ ? liste_.markerLine(m.handle) : m.zeile) < zeile;
  });
  return static_cast<std::size_t>(it - marken_.begin());
}

QString BefundMarken::BefundeIn(int zeile) const {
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

void BefundMarken::CaretBewegt(int zeile) {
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
