// How a text is laid out on printed pages, and the lines a PDF of those pages reads back to.
#pragma once

#include <string>
#include <vector>

namespace auswerten::test {

using Seite = std::vector<std::string>;

// A new page when the page is full and at every form feed (the text before it stays on the old
// page, the text after it starts the new one).
inline std::vector<Seite> Druckseiten(const std::vector<std::string>& zeilen, std::size_t zeilenJeSeite) {
  std::vector<Seite> seiten(1);
  for (const std::string& zeile : zeilen) {
    std::size_t anfang = 0;
    for (;;) {
      if (seiten.back().size() == zeilenJeSeite) seiten.emplace_back();
      const std::size_t ff = zeile.find('\f', anfang);
      if (ff == std::string::npos) {
        seiten.back().push_back(zeile.substr(anfang));
        break;
      }
      if (ff > anfang) seiten.back().push_back(zeile.substr(anfang, ff - anfang));
      seiten.emplace_back();
      anfang = ff + 1;
    }
  }
  return seiten;
}

inline std::string OhneBlanksAmEnde(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// What can be seen on the paper: blank lines above and below a page's text leave no trace, and a
// form feed stands in front of every page after the first. Trailing blanks removed.
inline std::vector<std::string> GedruckteZeilen(const std::vector<Seite>& seiten) {
  std::string text;
  for (std::size_t s = 0; s < seiten.size(); ++s) {
    if (s > 0) text += '\f';
    std::vector<std::string> seite;
    for (const std::string& z : seiten[s]) seite.push_back(OhneBlanksAmEnde(z));
    while (!seite.empty() && seite.back().empty()) seite.pop_back();
    std::size_t i = 0;
    while (i < seite.size() && seite[i].empty()) ++i;
    for (; i < seite.size(); ++i) text += seite[i] + '\n';
  }
  std::vector<std::string> zeilen;
  std::size_t anfang = 0;
  for (std::size_t nl; (nl = text.find('\n', anfang)) != std::string::npos; anfang = nl + 1)
    zeilen.push_back(text.substr(anfang, nl - anfang));
  if (anfang < text.size()) zeilen.push_back(text.substr(anfang));
  return zeilen;
}

}  // namespace auswerten::test
