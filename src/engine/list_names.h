// The working lists of the block splitting by the names of their memos: the window and the batch
// tool look them up here (the views of a run are in engine/views.h).
#pragma once

#include <string_view>

#include "engine/block_split.h"

namespace auswerten {

template <class Listen>
struct ListenName {
  std::string_view name;
  ZeilenListe Listen::*liste;
};

// The six working lists, in the order the batch tool writes them.
inline constexpr ListenName<Arbeitslisten> ARBEITSLISTEN_NAMEN[] = {
    {"TempMemo", &Arbeitslisten::TempMemo},       {"Modul_Memo", &Arbeitslisten::Modul_Memo},
    {"Objekt_Memo", &Arbeitslisten::Objekt_Memo}, {"Makro_Memo", &Arbeitslisten::Makro_Memo},
    {"KopfMemo", &Arbeitslisten::KopfMemo},       {"Ziel1", &Arbeitslisten::Ziel1},
};

}  // namespace auswerten
