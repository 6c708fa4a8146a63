#include "engine/line_conversion.h"

#include "text/string_utils.h"

namespace auswerten {

namespace {

// An upper-case copy of the line with room for dazu more bytes: the result is built in it once the
// name and the designation have been copied out, without growing it.
std::string GrossMitPlatz(std::string_view S, std::size_t dazu) {
  std::string s;
  s.reserve(S.size() + dazu);
  s.assign(S);
  GrossschreibenDirekt(s);
  return s;
}

}  // namespace

std::string WandelnModul(std::string_view S, char QC, char ZC, LaufZustand& zustand) {
  if (S.empty()) return {};
  std::string s = Grossschreiben(S);  // the result is hardly longer than the line
  if (Pos(K_MODUL, s) == 0) return {};
  std::string_view rest = s;
  if (const auto p = rest.find(QC); p != std::string_view::npos) {
    rest.remove_prefix(p + 1);
    if (rest.starts_with(':')) rest.remove_prefix(1);
    rest = LinksTrimmen(rest);
  }
  auto& m = zustand.AKT_MODUL_WERTBEREICH;
  if (const auto q = rest.find(QC); q != std::string_view::npos) {
    m.MODUL_NAME.assign(rest.substr(0, q));
    m.MODUL_BEZEICHNUNG.assign(rest.substr(q + 1));
  } else {
    // No designation: the rest is the name, so later objects are not filed under the previous module.
    m.MODUL_NAME.assign(rest);
    m.MODUL_BEZEICHNUNG.clear();
  }
  s.assign("MODUL: ");
  s += m.MODUL_NAME;
  s += ZC;
  s += m.MODUL_BEZEICHNUNG;
  return s;
}

std::string WandelnObjektTyp(std::string_view S, char QC, char ZC, bool ModulObjektName_Lang_Chk,
                             LaufZustand& zustand) {
  if (S.empty()) return {};
  const std::string& modul = zustand.AKT_MODUL_WERTBEREICH.MODUL_NAME;
  std::string s = GrossMitPlatz(S, modul.size() + 10);  // "OBJEKT: ", the module's name, a dot, a separator
  if (Pos(K_OBJEKT, s) == 0) return {};
  // The short form starts with the line up to its first separator, if it has one.
  std::size_t kurz = 0;
  std::string_view rest = s;
  if (const auto p = rest.find(QC); p != std::string_view::npos) {
    kurz = p + 1;
    rest.remove_prefix(p + 1);
  }
  auto& o = zustand.AKT_OBJEKT_WERTBEREICH;
  if (const auto q = rest.find(QC); q != std::string_view::npos) {
    o.OBJEKT_NAME.assign(rest.substr(0, q + 1));  // keeps its trailing separator
    o.OBJEKT_BEZEICHNUNG.assign(rest.substr(q + 1));
  } else {
    o.OBJEKT_NAME.assign(rest);
    o.OBJEKT_BEZEICHNUNG.clear();
  }
  if (ModulObjektName_Lang_Chk && !modul.empty()) {
    s.assign("OBJEKT: ");
    s += modul;
    s += '.';
  } else {
    s.resize(kurz);
    if (kurz > 0) s += ZC;
  }
  s += o.OBJEKT_NAME;
  s += ZC;
  s += o.OBJEKT_BEZEICHNUNG;
  return s;
}

}  // namespace auswerten
