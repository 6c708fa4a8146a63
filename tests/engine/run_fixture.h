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

  Zeilen Ziel() const { return ansichten[Ansicht::ZielMemo].zeilen.Zeilen(); }
  Zeilen Filter() const { return ansichten[Ansicht::FilterListeMemo].zeilen.Zeilen(); }
  Zeilen ModulObjekte() const { return ansichten[Ansicht::ModulObjektListMemo].zeilen.Zeilen(); }
  Zeilen Module() const { return ansichten[Ansicht::ModuleMemo].zeilen.Zeilen(); }
  Zeilen Aufrufe() const { return ansichten[Ansicht::AufrufMemo].zeilen.Zeilen(); }
  Zeilen Umlaute() const { return ansichten[Ansicht::UmlauteMemo].zeilen.Zeilen(); }
  Zeilen Verweise() const { return ansichten[Ansicht::VerweiseAusMemo].zeilen.Zeilen(); }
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
