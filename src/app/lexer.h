// Colours an editor with the shared tokenizer, so the screen shows what the HTML and RTF files show.
#pragma once

#include <Qsci/qscilexercustom.h>

#include <QColor>
#include <string>
#include <string_view>

#include "highlight/highlighter.h"

namespace auswerten::app {

// One style per token kind; the style number is the token kind's value.
class HighlightLexer final : public QsciLexerCustom {
  Q_OBJECT

 public:
  HighlightLexer(const highlight::SynAnySyn& highlighter, QColor hintergrund, QObject* parent = nullptr);

  const char* language() const override;
  QString description(int style) const override;
  const char* wordCharacters() const override;
  QColor defaultColor(int style) const override;
  QColor defaultPaper(int style) const override;
  QFont defaultFont(int style) const override;
  void styleText(int start, int end) override;

  const highlight::SynAnySyn& Highlighter() const { return highlighter_; }
  void SetzeHintergrund(QColor farbe);
  // Fold levels along with the colours (highlight/folding.h); vorspann: the bytes of the listing's
  // indentation besides blanks.
  void SetzeFalten(bool falten) { falten_ = falten; }
  void SetzeFaltVorspann(std::string vorspann) { faltVorspann_ = std::move(vorspann); }
  // Every line's fold level, also of the lines not coloured yet, in one pass that colours nothing:
  // what folding the whole text needs, at a fraction of colouring it.
  void FaltstufenBisEnde();

 private:
  // The depth the line before `zeile` left.
  static int TiefeVor(QsciScintilla& ed, long zeile);
  // Sets the fold level of the line from its text and the depth before it; gives the depth it leaves.
  int StufeSetzen(QsciScintilla& ed, long zeile, std::string_view inhalt, int tiefe) const;

  const highlight::SynAnySyn& highlighter_;
  std::string wortzeichen_;
  QColor hintergrund_;
  std::vector<highlight::Token> tokens_;
  bool falten_ = false;
  std::string faltVorspann_;
};

// The editors' font: "Courier New" (fontconfig resolves it to a metric-compatible monospaced font).
QFont EditorSchrift();

}  // namespace auswerten::app
