// The editor of every view page: a line list of raw UTF-8 bytes with keyword colouring.
#pragma once

#include <Qsci/qsciscintilla.h>

#include <cstdint>
#include <string>

#include "engine/line_list.h"
#include "highlight/highlighter.h"

namespace auswerten::app {

class HighlightLexer;

struct CaretPosition {
  int zeile = 1;   // from 1
  int spalte = 1;  // byte column in the UTF-8 line, from 1
};

class Editor final : public QsciScintilla {
  Q_OBJECT

 public:
  Editor(const QString& name, const highlight::SynAnySyn& highlighter, QWidget* parent = nullptr);

  // The document's bytes as they are stored, and set from bytes (line ends kept as given).
  std::string Text() const;
  void SetzeText(std::string_view bytes);

  // The line list: the document split at line breaks; an empty document has no line, and a final
  // line break adds no line.
  ZeilenListe Zeilen() const;
  // Each line followed by LF, so an empty last line survives the way back through Zeilen().
  void SetzeZeilen(const ZeilenListe& zeilen);
  std::int32_t ZeilenAnzahl() const;
  void Leeren();

  QString Name() const { return objectName(); }
  const highlight::SynAnySyn& Highlighter() const { return highlighter_; }
  std::uint32_t Hintergrund() const { return hintergrund_; }
  void SetzeHintergrund(std::uint32_t rgb);

  std::string AuswahlText() const;
  CaretPosition Caret() const;
  void SetzeCaret(CaretPosition p);

  void SetzeNurLesen(bool nurLesen);

 private:
  void RandBreiteAnpassen();

  const highlight::SynAnySyn& highlighter_;
  HighlightLexer* lexer_;
  std::uint32_t hintergrund_ = 0xFFFFFF;
};

}  // namespace auswerten::app
