// The editor of every view page: a line list of raw UTF-8 bytes with keyword colouring.
#pragma once

#include <Qsci/qsciscintilla.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/line_list.h"
#include "highlight/highlighter.h"

namespace auswerten::app {

class HighlightLexer;

struct CaretPosition {
  int zeile = 1;   // from 1
  int spalte = 1;  // byte column in the UTF-8 line, from 1
};

// Called now and then while a large text goes in or out, so the window can take a turn.
using Zwischendurch = std::function<void()>;

// The component's loader interface: a document is filled without change notifications (which
// would convert the whole text for accessibility on every insert) and then shown at once.
class DokumentLader {
 public:
  virtual int Release() = 0;
  virtual int AddData(const char* daten, std::ptrdiff_t laenge) = 0;
  virtual void* ConvertToDocument() = 0;

 protected:
  ~DokumentLader() = default;
};

// Gives the loader the lines, each followed by LF, in pieces with a turn for the window in
// between. A piece the loader refuses (memory full) throws std::bad_alloc: a document with a
// piece missing must never be shown as the view.
void ZeilenEinfuellen(DokumentLader& lader, const ZeilenListe& zeilen, const Zwischendurch& zwischendurch);

class Editor final : public QsciScintilla {
  Q_OBJECT

 public:
  Editor(const QString& name, const highlight::SynAnySyn& highlighter, QWidget* parent = nullptr);
  ~Editor() override;

  // The document's bytes as they are stored, and set from bytes (line ends kept as given).
  std::string Text() const;
  void SetzeText(std::string_view bytes, const Zwischendurch& zwischendurch = {});

  // The line list: the document split at line breaks; an empty document has no line, and a final
  // line break adds no line. The document must not change during zwischendurch.
  ZeilenListe Zeilen(const Zwischendurch& zwischendurch = {}) const;
  // Each line followed by LF, so an empty last line survives the way back through Zeilen(); a list
  // of exactly one empty line gives the empty document.
  void SetzeZeilen(const ZeilenListe& zeilen, const Zwischendurch& zwischendurch = {});
  // A new document with the lines as SetzeZeilen shows them, not shown yet; nachStueck is called
  // between pieces. It touches nothing but the new document, so it may be built on a worker thread
  // while the window goes on. nullptr when the component offers no loader.
  void* DokumentMitZeilen(const ZeilenListe& zeilen, const Zwischendurch& nachStueck = {}) const;
  // Shows a document from DokumentMitZeilen in place of the current one and takes it over; undo
  // starts from its text.
  void DokumentZeigen(void* dokument);
  // Gives back a document from DokumentMitZeilen that is not to be shown.
  void DokumentVerwerfen(void* dokument) const;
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
  void DokumentEinstellen();
  // Puts the text into a loader, calling its second argument between pieces.
  using Fuellen = std::function<void(DokumentLader&, const Zwischendurch&)>;
  // Fills a new document through the component's loader and shows it in place of the old one;
  // false when the component offers no loader.
  bool DokumentLaden(std::size_t groesse, const Fuellen& fuellen, const Zwischendurch& zwischendurch);
  // The filled document, not yet shown; nullptr when the component offers no loader.
  void* LaderFuellen(std::size_t groesse, const Fuellen& fuellen, const Zwischendurch& nachStueck) const;
  // The same, with turns for the window (built on a worker thread when it is large).
  void* NeuesDokument(std::size_t groesse, const Fuellen& fuellen, const Zwischendurch& zwischendurch) const;

  // The document the component made; put back before the component goes, since it keeps a
  // handle on it.
  void* erstesDokument_ = nullptr;

  const highlight::SynAnySyn& highlighter_;
  HighlightLexer* lexer_;
  std::uint32_t hintergrund_ = 0xFFFFFF;
};

}  // namespace auswerten::app
