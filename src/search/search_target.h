// What the search operation needs of an editor: its bytes, selection and caret as byte positions,
// replacing a range, and grouping edits into one undo step.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace auswerten::search {

class SuchZiel {
 public:
  virtual ~SuchZiel() = default;

  virtual std::string Text() const = 0;
  // Selection as ordered byte positions; equal when nothing is selected.
  virtual std::size_t AuswahlAnfang() const = 0;
  virtual std::size_t AuswahlEnde() const = 0;
  virtual std::size_t Cursor() const = 0;
  // Selects from anker to cursor (the caret ends at cursor).
  virtual void Auswaehlen(std::size_t anker, std::size_t cursor) = 0;
  virtual void Ersetzen(std::size_t von, std::size_t bis, std::string_view text) = 0;
  virtual void RueckgaengigGruppeBeginnen() = 0;
  virtual void RueckgaengigGruppeBeenden() = 0;
  // Byte position of the start of a line (0-based) and the line of a byte position.
  virtual std::size_t ZeilenAnfang(std::size_t zeile) const = 0;
  virtual std::size_t ZeileVon(std::size_t position) const = 0;
  // The editor's notion of a word character, byte by byte.
  virtual bool IstWortzeichen(unsigned char byte) const = 0;
  // A read-only editor takes no replacement.
  virtual bool NurLesen() const { return false; }
};

// An undo group of a search target as a scope: begun in the constructor and ended in the
// destructor, so an early return or an exception cannot leave it open.
class RueckgaengigGruppe {
 public:
  explicit RueckgaengigGruppe(SuchZiel& ziel) : ziel_(ziel) { ziel_.RueckgaengigGruppeBeginnen(); }
  ~RueckgaengigGruppe() { ziel_.RueckgaengigGruppeBeenden(); }
  RueckgaengigGruppe(const RueckgaengigGruppe&) = delete;
  RueckgaengigGruppe& operator=(const RueckgaengigGruppe&) = delete;

 private:
  SuchZiel& ziel_;
};

}  // namespace auswerten::search
