#include "export/pages.h"

namespace auswerten {

const std::array<Seite, 13>& Seiten() {
  using highlight::SynAnySyn1;
  using highlight::SynAnySyn2;
  static const std::array<Seite, 13> seiten = {{
      {0, "QuellPage", "QuellPage", true, "QuellMemo", &SynAnySyn1},
      {1, "ZielPage", "ZielPage", true, "ZielMemo", &SynAnySyn1},
      {2, "ModulPage", "Module/Objekte", true, "ModulObjektListMemo", &SynAnySyn2},
      {3, "ModuleSheet", "Module", true, "ModuleMemo", &SynAnySyn1},
      {4, "gefiltertPage", "gefiltert Memo", true, "FilterListeMemo", &SynAnySyn2},
      {5, "Aufrufe", "Aufrufe", true, "AufrufMemo", &SynAnySyn2},
      {6, "UmlauteSheet", "Umlaute", true, "UmlauteMemo", &SynAnySyn1},
      {7, "OptionPage", "Option", true, "", nullptr},
      {8, "TabSheet1", "TabSheet1", false, "", nullptr},
      {9, "TabSheet2", "TabSheet2", false, "", nullptr},
      {10, "TabSheet3", "TabSheet3", false, "", nullptr},
      {11, "TabSheet4", "Hinweise", true, "", nullptr},
      {12, "VerweiseAusMakros", "VerweiseAusMakros", false, "VerweiseAusMemo", &SynAnySyn2},
  }};
  return seiten;
}

const Seite* SeiteMitEditor(std::string_view editorName) {
  for (const auto& s : Seiten())
    if (!s.editor.empty() && s.editor == editorName) return &s;
  return nullptr;
}

}  // namespace auswerten
