// An editor stand-in for the search tests: a byte string with selection, caret and undo groups.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>

#include "search/search_target.h"

namespace auswerten::search::test {

// Positions are byte offsets into text; the fields are public so tests can set a state and read
// the counters.
class TestZiel : public SuchZiel {
 public:
  explicit TestZiel(std::string text, std::size_t anker = 0, std::size_t cursor = 0)
      : text(std::move(text)), anker(anker), cursor(cursor) {}

  std::string Text() const override { return text; }
  // A backward selection has its anchor behind the caret: anker 7, cursor 5 gives start 5 and end
  // 7.
  std::size_t AuswahlAnfang() const override { return std::min(anker, cursor); }
  std::size_t AuswahlEnde() const override { return std::max(anker, cursor); }
  std::size_t Cursor() const override { return cursor; }
  void Auswaehlen(std::size_t a, std::size_t c) override {
    anker = a;
    cursor = c;
  }
  void Ersetzen(std::size_t von, std::size_t bis, std::string_view neu) override {
    // A replacement with no open group still happens but is counted; the table tests expect 0.
    if (offeneGruppen == 0) ++ersetzungenAusserhalbGruppe;
    // Anchor and caret are not adjusted, so whoever replaces has to select anew.
    text.replace(von, bis - von, neu);
  }
  void RueckgaengigGruppeBeginnen() override {
    ++offeneGruppen;
    ++gruppen;
  }
  void RueckgaengigGruppeBeenden() override { --offeneGruppen; }
  // Lines count from 0; a line past the last one yields the end of the text.
  std::size_t ZeilenAnfang(std::size_t zeile) const override {
    std::size_t pos = 0;
    for (; zeile > 0; --zeile) {
      pos = text.find('\n', pos);
      if (pos == std::string::npos) return text.size();
      ++pos;
    }
    return pos;
  }
  std::size_t ZeileVon(std::size_t position) const override {
    return static_cast<std::size_t>(std::count(text.begin(), text.begin() + std::min(position, text.size()), '\n'));
  }
  // Each byte of a multi-byte UTF-8 character is at least 0x80, so umlauts belong to a word.
  bool IstWortzeichen(unsigned char byte) const override { return byte >= 0x80 || std::isalnum(byte) || byte == '_'; }
  bool NurLesen() const override { return nurLesen; }

  std::string text;
  std::size_t anker;
  std::size_t cursor;
  bool nurLesen = false;
  int gruppen = 0;
  int offeneGruppen = 0;
  int ersetzungenAusserhalbGruppe = 0;
};

}  // namespace auswerten::search::test
