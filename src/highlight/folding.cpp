#include "highlight/folding.h"

#include <algorithm>

namespace auswerten::highlight {

namespace {

char Gross(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool IstBuchstabe(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// s starts with the upper-case word w, in any ASCII letter case.
bool BeginntMit(std::string_view s, std::string_view w) {
  if (s.size() < w.size()) return false;
  for (std::size_t i = 0; i < w.size(); ++i)
    if (Gross(s[i]) != w[i]) return false;
  return true;
}

bool GleichWort(std::string_view s, std::string_view w) { return s.size() == w.size() && BeginntMit(s, w); }

// A label line of the run: the word, its colon (one blank before it is dropped), and a blank
// somewhere after it ("Modul:A" and "Modul:" alone are statements).
bool IstLabel(std::string_view s, std::string_view wort) {
  if (!BeginntMit(s, wort)) return false;
  std::string_view rest = s.substr(wort.size());
  if (rest.starts_with(" :")) rest.remove_prefix(1);
  return rest.starts_with(':') && rest.find(' ') != std::string_view::npos;
}

// "Makro" alone, "Makro: Name" and "Makro : Name" are macro labels; "Makro Name" is a statement.
bool IstMakro(std::string_view s) {
  if (!BeginntMit(s, "MAKRO")) return false;
  const std::string_view rest = s.substr(5);
  return rest.empty() || rest.starts_with(':') || rest.starts_with(" :");
}

// The first word of a statement as the run takes it: up to the first blank, else up to and with
// the first "(".
std::string_view ErstesWort(std::string_view s) {
  if (const auto p = s.find(' '); p != std::string_view::npos) return s.substr(0, p);
  if (const auto q = s.find('('); q != std::string_view::npos) return s.substr(0, q + 1);
  return s;
}

std::string_view Kern(std::string_view zeile, std::string_view vorspann) {
  // As the run: text before a form feed is dropped, then the line is trimmed and a leading number
  // with its blanks goes.
  if (const auto ff = zeile.find('\f'); ff != std::string_view::npos && ff > 0) zeile.remove_prefix(ff + 1);
  const auto davor = [&](char c) {
    return static_cast<unsigned char>(c) <= ' ' || (!IstBuchstabe(c) && vorspann.find(c) != std::string_view::npos);
  };
  std::size_t i = 0;
  while (i < zeile.size() && davor(zeile[i])) ++i;
  zeile.remove_prefix(i);
  while (!zeile.empty() && static_cast<unsigned char>(zeile.back()) <= ' ') zeile.remove_suffix(1);
  if (!zeile.empty() && zeile[0] >= '0' && zeile[0] <= '9') {
    std::size_t n = 0;
    while (n < zeile.size() && zeile[n] >= '0' && zeile[n] <= '9') ++n;
    while (n < zeile.size() && zeile[n] == ' ') ++n;
    zeile.remove_prefix(n);
  }
  return zeile;
}

}  // namespace

FaltStufe FaltStufeVon(std::string_view zeile, int davor, std::string_view vorspann) {
  const std::string_view s = Kern(zeile, vorspann);
  if (s.empty()) return {davor, davor, false};
  const auto kopf = [](int ebene) { return FaltStufe{ebene, ebene + 1, true}; };
  // Every module, object and macro starts afresh, also after a WENN left open.
  if (IstLabel(s, "MODUL")) return kopf(FALT_MODUL);
  if (IstLabel(s, "OBJEKT")) return kopf(FALT_OBJEKT);
  if (IstMakro(s)) return kopf(FALT_MAKRO);
  // An assignment is never a keyword line, whatever word it starts with.
  if (s.find(":=") != std::string_view::npos) return {davor, davor, false};

  const std::string_view wort = ErstesWort(s);
  const bool imWenn = davor >= FALT_WENN + 2;
  if (GleichWort(wort, "WENN")) {
    const int ebene = std::min(std::max(davor, FALT_WENN), FALT_GRENZE - 2);
    return {ebene, ebene + 2, true};
  }
  if (GleichWort(wort, "SONST") && imWenn) return {davor - 1, davor, true};
  if (GleichWort(wort, "ENDEWENN") && imWenn) return {davor - 1, davor - 2, false};
  return {davor, davor, false};
}

}  // namespace auswerten::highlight
