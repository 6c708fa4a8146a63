// The lines of a view that a run changes no more, and where the run hands them while it goes on:
// the batch tool writes them into its files, and the views keep only what may still change, so a
// run over a large printout holds little more than the printout itself.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/views.h"

namespace auswerten {

// While a run goes on: the lines of the view before this index are final. The test builds check
// that the run changes none of them (LaufSicht::FestBis). Once the run is over, every line is final.
inline std::int32_t FertigeZeilen(const Ansichten& ansichten, Ansicht ansicht) {
  const ZeilenListe& zeilen = ansichten[ansicht].zeilen;
  return std::max(zeilen.Abgegeben(), zeilen.Count() - Zeile(ansicht).offen);
}

// Takes the final lines of the views from a run (UebernehmeBtnClick). The views keep the lines
// not handed over: the rest after the run is the caller's.
class FertigeZeilenSenke {
 public:
  // The run looks every `alle` source lines, at its last and while it writes the check page, and
  // hands the final lines over once its views hold `ab` bytes or more.
  explicit FertigeZeilenSenke(std::int32_t alle = 1, std::size_t ab = 0) : alle_(std::max(alle, 1)), ab_(ab) {}
  FertigeZeilenSenke(const FertigeZeilenSenke&) = delete;
  FertigeZeilenSenke& operator=(const FertigeZeilenSenke&) = delete;
  virtual ~FertigeZeilenSenke() = default;

  // Lines of the view that were not handed over before, each followed by its LF (valid during the
  // call only); the view gives them away afterwards. False stops the run after the line it is at.
  virtual bool Annehmen(Ansicht ansicht, std::string_view zeilen) = 0;

  std::int32_t Alle() const { return alle_; }
  std::size_t Ab() const { return ab_; }

 private:
  std::int32_t alle_;
  std::size_t ab_;
};

}  // namespace auswerten
