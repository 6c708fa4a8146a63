// Running the formatting run over a few lines in the tests of the run.
#pragma once

#include <string>
#include <vector>

#include "engine/formatting_run.h"

namespace auswerten::test {

using Zeilen = std::vector<std::string>;

struct LaufErgebnis {
  Ansichten ansichten;
  LaufZustand zustand;
  bool vollstaendig = false;

  Zeilen Ziel() const { return ansichten.ZielMemo.Zeilen(); }
  Zeilen Filter() const { return ansichten.FilterListeMemo.Zeilen(); }
  Zeilen ModulObjekte() const { return ansichten.ModulObjektListMemo.Zeilen(); }
  Zeilen Module() const { return ansichten.ModuleMemo.Zeilen(); }
  Zeilen Aufrufe() const { return ansichten.AufrufMemo.Zeilen(); }
  Zeilen Umlaute() const { return ansichten.UmlauteMemo.Zeilen(); }
  Zeilen Verweise() const { return ansichten.VerweiseAusMemo.Zeilen(); }
};

inline LaufErgebnis Starte(const Zeilen& quelle, const Optionen& optionen = {}) {
  LaufErgebnis e;
  e.vollstaendig = UebernehmeBtnClick(ZeilenListe(quelle), optionen, e.ansichten, e.zustand);
  return e;
}

// The last n lines of a view (all of them when it is shorter).
inline Zeilen Ende(const Zeilen& z, std::size_t n) {
  return Zeilen(z.end() - static_cast<std::ptrdiff_t>(std::min(n, z.size())), z.end());
}

}  // namespace auswerten::test
