// A list of lines: the views, the working lists and the source, as the engine sees them.
//
// The lines are stored back to back in one byte buffer, each followed by LF, with the end offset of
// every line beside it: a million-line view is two allocations, not a million. The buffer is the
// list's whole text as it is (Daten()), so writers and editors take it in large pieces without a
// copy. Lines are addressed by a dense index 0..Count()-1 that Insert and Delete shift like a
// vector's, so an array of per-line data kept beside a list stays in step when it gets the same
// operations. Changes near the end (append, change one of the last lines) cost only the bytes
// after the changed line; the formatting run changes nothing else.
//
// A list that is written out while it grows can give its first lines away (AnfangAbgeben): they
// leave memory, the indexes of the others stay, and Count() still counts them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/large_buffer.h"

namespace auswerten {

// Clear, Append, Count, Get, Replace, Insert and Delete are the editor's line operations, which
// every view offers, and keep the editor's names; the list's own operations are named in German.
class ZeilenListe {
 public:
  ZeilenListe() = default;
  explicit ZeilenListe(const std::vector<std::string>& zeilen);
  ZeilenListe(const ZeilenListe& andere);
  ZeilenListe(ZeilenListe&& andere) noexcept;
  ZeilenListe& operator=(const ZeilenListe& andere);
  ZeilenListe& operator=(ZeilenListe&& andere) noexcept;
  ~ZeilenListe();

  // Empties the list; the memory is kept for the next lines. Freigeben returns it as well.
  void Clear();
  void Freigeben();
  // Room for this many lines and bytes (LFs included), so a list of known size never moves.
  void Reservieren(std::size_t zeilen, std::size_t bytes);

  void Append(std::string_view zeile);
  std::int32_t Count() const { return static_cast<std::int32_t>(basis_ + zeilen_); }
  // Valid until the list next changes. An index outside Abgegeben()..Count()-1 reads as the empty text.
  std::string_view Get(std::int32_t i) const;
  // Outside Abgegeben()..Count()-1 (Insert: up to Count()) these do nothing; a change to a line
  // given away is a caller's fault, which the test builds stop at (engine/contract_check.h).
  void Replace(std::int32_t i, std::string_view zeile);
  void Insert(std::int32_t i, std::string_view zeile);
  void Delete(std::int32_t i);
  // Text at the end or at the start of line i; nothing happens outside 0..Count()-1.
  void Anhaengen(std::int32_t i, std::string_view text);
  void Voranstellen(std::int32_t i, std::string_view text);

  // Every line followed by LF (from Abgegeben() on): the buffer itself, valid until the list next
  // changes.
  std::string_view Daten() const { return {daten_.Daten(), groesse_}; }
  // The part of Daten() before line `bis`: lines Abgegeben()..bis-1.
  std::string_view DatenBis(std::int32_t bis) const;

  // Gives lines Abgegeben()..bis-1 away: their memory is reused, Count() and the indexes of the
  // lines after them stay. The list keeps its room, so one that is given away as it grows stays
  // small. Clear starts again at index 0.
  void AnfangAbgeben(std::int32_t bis);
  std::int32_t Abgegeben() const { return static_cast<std::int32_t>(basis_); }
  std::string Text() const { return std::string(Daten()); }
  // Split at CR LF, LF or a lone CR; the empty text gives no line, a final break no extra line.
  void SetzeText(std::string_view text);
  // The same for the first `groesse` bytes of a buffer, which the list takes over instead of
  // copying them where the text needs no change (no CR in it); `puffer` is empty afterwards then.
  void SetzeText(GrossPuffer&& puffer, std::size_t groesse);
  // The lines of the text appended, split as SetzeText splits. A text given in pieces that each
  // end right after an LF gives the lines of the whole text.
  void TextAnhaengen(std::string_view text);

  // A copy of the lines, one string each: for comparisons, not for large lists.
  std::vector<std::string> Zeilen() const;

  bool operator==(const ZeilenListe& andere) const;

 private:
  // The lines in memory are numbered from basis_ on; k is the place of line basis_ + k.
  bool Gehalten(std::int32_t i) const { return i >= Abgegeben() && i < Count(); }
  bool Weggegeben(std::int32_t i) const { return i >= 0 && i < Abgegeben(); }
  std::size_t Stelle(std::int32_t i) const { return static_cast<std::size_t>(i) - basis_; }
  std::size_t Anfang(std::int32_t i) const { return i == Abgegeben() ? 0 : static_cast<std::size_t>(Ende(i - 1)); }
  std::uint64_t Ende(std::int32_t i) const { return Enden()[Stelle(i)]; }
  std::uint64_t* Enden() const { return reinterpret_cast<std::uint64_t*>(ende_.Daten()); }
  void EndeAnfuegen(std::uint64_t ende);
  // Whether the text lies in this list's bytes, which growing or moving them would change.
  bool Innen(std::string_view text) const {
    return !text.empty() && text.data() >= daten_.Daten() && text.data() < daten_.Daten() + groesse_;
  }
  void EndenPlatz(std::size_t zeilen);
  // Replaces the bytes von..bis by neu and moves the ends of the lines from abZeile on.
  void Spleissen(std::size_t von, std::size_t bis, std::string_view neu, std::int32_t abZeile);
  void Platz(std::size_t bytes);

  GrossPuffer daten_;
  std::size_t groesse_ = 0;
  GrossPuffer ende_;  // offset after the LF of each line in memory, zeilen_ of them
  std::size_t zeilen_ = 0;
  std::size_t basis_ = 0;  // lines given away
};

// An editor cannot tell one empty line from no line at all: a list holding exactly one empty line
// reads as an empty editor. The window shows such a list so, and every export writes it so.
bool WieLeererEditor(const ZeilenListe& liste);
// The list as an editor would hold it: the list itself, or an empty one.
const ZeilenListe& WieEditor(const ZeilenListe& liste);

// The line-splitting rule of SetzeText, usable without a list.
std::vector<std::string> TextZuZeilen(std::string_view text);

}  // namespace auswerten
