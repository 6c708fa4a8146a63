// The search interface over a QScintilla editor, in the document's byte positions.
#pragma once

#include <optional>

#include "search/change_notices.h"
#include "search/search_target.h"

// Lets the search operation work on a live QScintilla editor through the SuchZiel interface.
// Queries go straight to the editor, so positions obtained before an edit may no longer fit after
// it.
class QsciScintilla;

namespace auswerten::search {

class ScintillaSuchZiel : public SuchZiel {
 public:
  explicit ScintillaSuchZiel(QsciScintilla& editor) : editor_(editor) {}

  std::string Text() const override;
  std::size_t AuswahlAnfang() const override;
  std::size_t AuswahlEnde() const override;
  std::size_t Cursor() const override;
  void Auswaehlen(std::size_t anker, std::size_t cursor) override;
  void Ersetzen(std::size_t von, std::size_t bis, std::string_view text) override;
  void RueckgaengigGruppeBeginnen() override;
  void RueckgaengigGruppeBeenden() override;
  std::size_t ZeilenAnfang(std::size_t zeile) const override;
  std::size_t ZeileVon(std::size_t position) const override;
  bool IstWortzeichen(unsigned char byte) const override;
  bool NurLesen() const override;

 private:
  // Not owned: the editor must outlive this object.
  QsciScintilla& editor_;
  // Filled by RueckgaengigGruppeBeginnen and emptied by RueckgaengigGruppeBeenden; destroying the
  // target also destroys a group still held.
  std::optional<EditorRueckgaengigGruppe> gruppe_;  // while an undo group is open
};

}  // namespace auswerten::search
