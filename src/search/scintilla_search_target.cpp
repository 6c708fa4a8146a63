/*
 * Carries out the search operation's queries and edits by sending messages to the Scintilla
 * editor. Positions pass through as byte offsets, never as characters or columns. Text, selection
 * and caret are asked of the editor on each call; the one thing kept here between calls is the
 * open undo group.
 */
#include "search/scintilla_search_target.h"

#include <Qsci/qsciscintilla.h>

#include <algorithm>
#include <array>

namespace auswerten::search {

namespace {

// A negative answer cast directly would become a huge position, so it counts as 0.
std::size_t AlsPosition(long wert) { return wert < 0 ? 0 : static_cast<std::size_t>(wert); }

}  // namespace

std::string ScintillaSuchZiel::Text() const {
  const long laenge = editor_.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
  const auto* daten =
      static_cast<const char*>(editor_.SendScintillaPtrResult(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
  if (daten == nullptr || laenge <= 0) return {};
  // The pointer leads into the editor's own buffer and holds only until the text changes, hence
  // the copy. The explicit length keeps zero bytes inside the text.
  return std::string(daten, static_cast<std::size_t>(laenge));
}

std::size_t ScintillaSuchZiel::AuswahlAnfang() const {
  return AlsPosition(editor_.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART));
}

std::size_t ScintillaSuchZiel::AuswahlEnde() const {
  return AlsPosition(editor_.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND));
}

std::size_t ScintillaSuchZiel::Cursor() const {
  return AlsPosition(editor_.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
}

void ScintillaSuchZiel::Auswaehlen(std::size_t anker, std::size_t cursor) {
  // A match inside a folded block is shown: the blocks around it open.
  bool geoeffnet = false;
  // Both ends are checked because a match can span lines in different folds.
  for (const std::size_t pos : {anker, cursor}) {
    const long zeile = editor_.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(pos));
    if (editor_.SendScintilla(QsciScintillaBase::SCI_GETLINEVISIBLE, static_cast<unsigned long>(zeile)) != 0) continue;
    editor_.SendScintilla(QsciScintillaBase::SCI_ENSUREVISIBLE, static_cast<unsigned long>(zeile));
    geoeffnet = true;
  }
  // The order sets the direction: anker 9 and cursor 4 select bytes 4 to 9 with the caret at 4.
  editor_.SendScintilla(QsciScintillaBase::SCI_SETSEL, static_cast<unsigned long>(anker), static_cast<long>(cursor));
  if (geoeffnet) editor_.SendScintilla(QsciScintillaBase::SCI_SCROLLCARET);
  // Up and Down go on from the match's column.
  editor_.SendScintilla(QsciScintillaBase::SCI_CHOOSECARETX);
}

void ScintillaSuchZiel::Ersetzen(std::size_t von, std::size_t bis, std::string_view text) {
  editor_.SendScintilla(QsciScintillaBase::SCI_SETTARGETSTART, static_cast<unsigned long>(von));
  editor_.SendScintilla(QsciScintillaBase::SCI_SETTARGETEND, static_cast<unsigned long>(bis));
  // Text behind bis shifts by text.size() - (bis - von), so a caller with several ranges must
  // replace from the back.
  editor_.SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, static_cast<unsigned long>(text.size()), text.data());
}

void ScintillaSuchZiel::RueckgaengigGruppeBeginnen() {
  // A group is one change to the user, and is reported as one: replacing everything is one group.
  gruppe_.emplace(editor_);
}

// Destroying the held object ends the group; with none open nothing happens.
void ScintillaSuchZiel::RueckgaengigGruppeBeenden() { gruppe_.reset(); }

std::size_t ScintillaSuchZiel::ZeilenAnfang(std::size_t zeile) const {
  const long zeilen = editor_.SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT);
  // For a line past the end Scintilla answers -1, which AlsPosition would turn into 0, and a start
  // below the text would become its beginning.
  if (static_cast<long>(zeile) >= zeilen) return AlsPosition(editor_.SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
  return AlsPosition(editor_.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(zeile)));
}

std::size_t ScintillaSuchZiel::ZeileVon(std::size_t position) const {
  return AlsPosition(
      editor_.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position)));
}

bool ScintillaSuchZiel::IstWortzeichen(unsigned char byte) const {
  // Asked afresh each time: a lexer may change the word characters of the editor.
  std::array<char, 257> zeichen{};
  const long anzahl = editor_.SendScintilla(QsciScintillaBase::SCI_GETWORDCHARS, 0UL, zeichen.data());
  // The clamp keeps the end inside the array whatever count comes back; there are at most 256
  // different bytes.
  const auto ende = zeichen.begin() + std::clamp(anzahl, 0L, 256L);
  return std::find(zeichen.begin(), ende, static_cast<char>(byte)) != ende;
}

bool ScintillaSuchZiel::NurLesen() const { return editor_.isReadOnly(); }

}  // namespace auswerten::search
