// The editor of every view page: a line list of raw UTF-8 bytes with keyword colouring.
#pragma once

#include <Qsci/qsciscintilla.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "app/document_loader.h"
#include "highlight/highlighter.h"
#include "text/line_list.h"

namespace auswerten::app {

class HighlightLexer;

struct CursorStelle {
  int zeile = 1;   // from 1
  int spalte = 1;  // byte column in the UTF-8 line, from 1
};

// Called now and then while a large text goes in or out, so the window can take a turn.
using Fensterrunde = std::function<void()>;

// Gives the loader the lines, each followed by LF, in pieces with a turn for the window in
// between; a list of exactly one empty line gives the empty document. Touches nothing but the
// loader, so it may run on a worker thread.
void ZeilenEinfuellen(DokumentLader& lader, const ZeilenListe& zeilen, const Fensterrunde& fensterrunde);

class Editor final : public QsciScintilla {
  Q_OBJECT

 public:
  Editor(const QString& name, const highlight::SynAnySyn& highlighter, QWidget* parent = nullptr);
  ~Editor() override;

  // The document's bytes as they are stored, and set from bytes (line ends kept as given). Setting
  // a text throws std::bad_alloc when the memory has no room for it; the old text stays then.
  std::string Text() const;
  void SetzeText(std::string_view bytes, const Fensterrunde& fensterrunde = {});

  // The line list: the document split at line breaks; an empty document has no line, and a final
  // line break adds no line. The document must not change during fensterrunde.
  ZeilenListe Zeilen(const Fensterrunde& fensterrunde = {}) const;
  // Each line followed by LF, so an empty last line survives the way back through Zeilen(); a list
  // of exactly one empty line gives the empty document.
  void SetzeZeilen(const ZeilenListe& zeilen, const Fensterrunde& fensterrunde = {});
  // On the window's thread: an empty loader with room for the lines (filled with ZeilenEinfuellen,
  // anywhere). Throws std::bad_alloc when the memory has no room for them.
  DokumentLader LaderFuerZeilen(const ZeilenListe& zeilen) const;
  // Shows the filled loader's document in place of the current one, from its first line; undo
  // starts from its text.
  void DokumentZeigen(DokumentLader lader);
  void Leeren();

  QString Name() const { return objectName(); }
  const highlight::SynAnySyn& Highlighter() const { return highlighter_; }
  std::uint32_t Hintergrund() const { return hintergrund_; }
  void SetzeHintergrund(std::uint32_t rgb);

  std::string AuswahlText() const;
  CursorStelle Cursor() const;
  void SetzeCursor(CursorStelle p);

  void SetzeNurLesen(bool nurLesen);

  // The editors coloured with SynAnySyn1 fold their blocks. The listing's indentation may hold the
  // fill character and the separator in front of a keyword: set before its text goes in.
  bool Faltet() const { return faltet_; }
  void SetzeFaltVorspann(std::string vorspann);

 protected:
  void keyPressEvent(QKeyEvent* taste) override;

 private:
  void RandBreiteAnpassen();
  void DokumentEinstellen();
  // On the window's thread: a loader with room for `groesse` bytes, or std::bad_alloc.
  DokumentLader NeuerLader(std::size_t groesse) const;
  // Puts the text into a loader, calling its second argument between pieces.
  using Fuellen = std::function<void(DokumentLader&, const Fensterrunde&)>;
  // Fills a new document through the component's loader and shows it in place of the old one; a
  // large text is filled on a worker thread while this one gives the window its turns. When the
  // memory runs out (std::bad_alloc), the old document stays.
  void DokumentLaden(std::size_t groesse, const Fuellen& fuellen, const Fensterrunde& fensterrunde);

  // The document the component made; put back before the component goes, since it keeps a
  // handle on it.
  void* erstesDokument_ = nullptr;

  const highlight::SynAnySyn& highlighter_;
  HighlightLexer* lexer_;
  std::uint32_t hintergrund_ = 0xFFFFFF;
  bool faltet_ = false;
};

}  // namespace auswerten::app
