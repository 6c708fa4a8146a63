// The Start command: one formatting run over the printout into the seven views.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/checks.h"
#include "engine/header_analysis.h"
#include "engine/line_list.h"
#include "engine/line_origin.h"
#include "engine/options.h"
#include "model/run_state.h"

namespace auswerten {

struct Ansichten {
  ZeilenListe ZielMemo;
  ZeilenListe FilterListeMemo;
  ZeilenListe ModulObjektListMemo;
  ZeilenListe AufrufMemo;
  ZeilenListe ModuleMemo;
  ZeilenListe UmlauteMemo;
  ZeilenListe VerweiseAusMemo;  // accumulates over runs: the caller passes the current references in
  Druckart druckart = Druckart::KeineKennung;
  // Where the lines came from, for navigation; each run records it afresh unless switched off.
  bool herkunftAufzeichnen = true;
  HerkunftDerAnsichten herkunft;
  // The findings of the checks, made by every run.
  Pruefung pruefung;
};

// Called for every processed line with (line index, last line index); returning false stops the
// run after that line, and the views keep what was written so far.
using Fortschritt = std::function<bool(std::int32_t zeile, std::int32_t max)>;

// INI_DATEN, MODULNR := OBJEKTNR := 0, then UebernehmeDatenNachZiel. Returns false when stopped early.
bool UebernehmeBtnClick(const ZeilenListe& QuellMemo, const Optionen& optionen, Ansichten& ansichten,
                        LaufZustand& zustand, const Fortschritt& fortschritt = {});

bool UebernehmeDatenNachZiel(const ZeilenListe& QuellenEd, const Optionen& optionen, Ansichten& ansichten,
                             LaufZustand& zustand, const Fortschritt& fortschritt = {});

}  // namespace auswerten
