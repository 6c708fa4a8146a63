#include "engine/line_conversion.h"

#include "engine/string_utils.h"

namespace auswerten {

std::string WandelnModul(std::string_view S, char QC, char ZC, LaufZustand& zustand) {
  if (S.empty()) return {};
  std::string s = Grossschreiben(S);
  if (Pos(K_MODUL, s) == 0) return {};
  std::string_view rest = s;
  if (const auto p = rest.find(QC); p != std::string_view::npos) {
    rest.remove_prefix(p + 1);
    if (rest.starts_with(':')) rest.remove_prefix(1);
    rest = LinksTrimmen(rest);
  }
  auto& m = zustand.AKT_MODUL_WERTBEREICH;
  if (const auto q = rest.find(QC); q != std::string_view::npos) {
    m.MODUL_NAME = std::string(rest.substr(0, q));
    m.MODUL_BEZEICHNUNG = std::string(rest.substr(q + 1));
  } else {
    // No designation: the rest is the name, so later objects are not filed under the previous module.
    m.MODUL_NAME = std::string(rest);
    m.MODUL_BEZEICHNUNG.clear();
  }
  std::string r = "MODUL: ";
  r += m.MODUL_NAME;
  r += ZC;
  r += m.MODUL_BEZEICHNUNG;
  return r;
}

std::string WandelnObjektTyp(std::string_view S, char QC, char ZC, bool ModulObjektName_Lang_Chk,
                             LaufZustand& zustand) {
  if (S.empty()) return {};
  std::string s = Grossschreiben(S);
  if (Pos(K_OBJEKT, s) == 0) return {};
  std::string kurz;
  std::string_view rest = s;
  if (const auto p = rest.find(QC); p != std::string_view::npos) {
    kurz = std::string(rest.substr(0, p + 1));
    kurz += ZC;
    rest.remove_prefix(p + 1);
  }
  std::string name;
  std::string bezeichnung;
  if (const auto q = rest.find(QC); q != std::string_view::npos) {
    name = std::string(rest.substr(0, q + 1));  // keeps its trailing separator
    bezeichnung = std::string(rest.substr(q + 1));
  } else {
    name = std::string(rest);
  }
  kurz += name;
  kurz += ZC;
  kurz += bezeichnung;
  auto& o = zustand.AKT_OBJEKT_WERTBEREICH;
  o.OBJEKT_NAME = name;
  o.OBJEKT_BEZEICHNUNG = bezeichnung;
  const std::string& modul = zustand.AKT_MODUL_WERTBEREICH.MODUL_NAME;
  if (ModulObjektName_Lang_Chk && !modul.empty()) {
    std::string lang = "OBJEKT: ";
    lang += modul;
    lang += '.';
    lang += name;
    lang += ZC;
    lang += bezeichnung;
    return lang;
  }
  return kurz;
}

}  // namespace auswerten
