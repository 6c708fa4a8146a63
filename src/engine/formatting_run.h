// The Start command: one formatting run over the printout into the views (engine/views.h).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/finished_lines.h"
#include "engine/header_analysis.h"
#include "engine/views.h"
#include "model/options.h"
#include "model/run_state.h"
#include "text/line_list.h"

namespace auswerten {

// Called for every processed line with (line index, last line index); returning false stops the
// run after that line, and the views keep what was written so far.
using Fortschritt = std::function<bool(std::int32_t zeile, std::int32_t max)>;

// INI_DATEN, MODULNR := OBJEKTNR := 0, then UebernehmeDatenNachZiel. Returns false when stopped early.
// With a sink the run hands it the final lines of its views as it goes (FertigeZeilenSenke); a sink
// that returns false stops the run like the progress callback.
bool UebernehmeBtnClick(const ZeilenListe& QuellMemo, const Optionen& optionen, Ansichten& ansichten,
                        LaufZustand& zustand, const Fortschritt& fortschritt = {}, FertigeZeilenSenke* senke = nullptr);

// The formatting run itself: every source line into the views.
bool UebernehmeDatenNachZiel(const ZeilenListe& QuellenEd, const Optionen& optionen, Ansichten& ansichten,
                             LaufZustand& zustand, const Fortschritt& fortschritt = {},
                             FertigeZeilenSenke* senke = nullptr);

}  // namespace auswerten
