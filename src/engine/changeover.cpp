#include "engine/changeover.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "text/string_utils.h"

namespace auswerten {

namespace {

// The second byte of each umlaut and of "ß" after their first byte C3.
constexpr unsigned char KLEIN_AE = 0xA4, KLEIN_OE = 0xB6, KLEIN_UE = 0xBC;
constexpr unsigned char GROSS_AE = 0x84, GROSS_OE = 0x96, GROSS_UE = 0x9C;
constexpr unsigned char SZ = 0x9F;
constexpr char UMLAUT_ANFANG = '\xC3';

bool IstUmlautRest(unsigned char c) {
  return c == KLEIN_AE || c == KLEIN_OE || c == KLEIN_UE || c == GROSS_AE || c == GROSS_OE || c == GROSS_UE || c == SZ;
}

bool IstGrossRest(unsigned char c) { return c == GROSS_AE || c == GROSS_OE || c == GROSS_UE; }

enum class Buchstabe : std::uint8_t { Keiner, Klein, Gross };

Buchstabe ArtVon(char c) {
  if (c >= 'A' && c <= 'Z') return Buchstabe::Gross;
  if (c >= 'a' && c <= 'z') return Buchstabe::Klein;
  return Buchstabe::Keiner;
}

Buchstabe ArtVonUmlaut(unsigned char rest) {
  if (IstGrossRest(rest)) return Buchstabe::Gross;
  return IstUmlautRest(rest) ? Buchstabe::Klein : Buchstabe::Keiner;
}

// "ß" has no capital of its own and stands in capital words as it does in small ones ("STRAßE"):
// the letters beside an umlaut are looked for past it.
bool IstSz(std::string_view text, std::size_t i) {
  return i + 1 < text.size() && text[i] == UMLAUT_ANFANG && static_cast<unsigned char>(text[i + 1]) == SZ;
}

// The character that starts at i.
Buchstabe ArtAb(std::string_view text, std::size_t i) {
  while (IstSz(text, i)) i += 2;
  if (i >= text.size()) return Buchstabe::Keiner;
  if (text[i] == UMLAUT_ANFANG && i + 1 < text.size()) return ArtVonUmlaut(static_cast<unsigned char>(text[i + 1]));
  return ArtVon(text[i]);
}

// The character that ends before i.
Buchstabe ArtVor(std::string_view text, std::size_t i) {
  while (i >= 2 && IstSz(text, i - 2)) i -= 2;
  if (i == 0) return Buchstabe::Keiner;
  if (i >= 2 && text[i - 2] == UMLAUT_ANFANG) return ArtVonUmlaut(static_cast<unsigned char>(text[i - 1]));
  return ArtVon(text[i - 1]);
}

// A name is cut at the first byte that no name holds: ASCII letters, digits and "_-?!" run on a
// word as the highlighter reads it, every byte of a UTF-8 character belongs to it.
bool IstNamenszeichen(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b >= 0x80 || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-' || c == '?' || c == '!';
}

// What cuts the name out of a module or object line: the first blank.
constexpr char TRENNER = ' ';

// The lines of the page written between two calls of weiter.
constexpr std::size_t STUECK = 8192;

const char* Mehrzahl(std::int64_t n, const char* eins, const char* mehr) { return n == 1 ? eins : mehr; }

}  // namespace

bool HatUmlaut(std::string_view text) {
  for (const char *p = text.data(), *ende = text.data() + text.size();
       (p = static_cast<const char*>(std::memchr(p, UMLAUT_ANFANG, static_cast<std::size_t>(ende - p)))) != nullptr;
       ++p)
    if (p + 1 < ende && IstUmlautRest(static_cast<unsigned char>(p[1]))) return true;
  return false;
}

std::string NeuerName(std::string_view name) {
  std::string neu;
  neu.reserve(name.size() + 8);
  for (std::size_t i = 0; i < name.size(); ++i) {
    const unsigned char rest = i + 1 < name.size() ? static_cast<unsigned char>(name[i + 1]) : 0;
    if (name[i] != UMLAUT_ANFANG || !IstUmlautRest(rest)) {
      neu += name[i];
      continue;
    }
    const Buchstabe danach = ArtAb(name, i + 2);
    const bool grossUmfeld =
        danach == Buchstabe::Gross || (danach == Buchstabe::Keiner && ArtVor(name, i) == Buchstabe::Gross);
    switch (rest) {
      case KLEIN_AE:
        neu += "ae";
        break;
      case KLEIN_OE:
        neu += "oe";
        break;
      case KLEIN_UE:
        neu += "ue";
        break;
      case GROSS_AE:
        neu += grossUmfeld ? "AE" : "Ae";
        break;
      case GROSS_OE:
        neu += grossUmfeld ? "OE" : "Oe";
        break;
      case GROSS_UE:
        neu += grossUmfeld ? "UE" : "Ue";
        break;
      default:
        neu += grossUmfeld ? "SS" : "ss";
        break;
    }
    ++i;
  }
  return neu;
}

NameUndBezeichnung ModulZerlegen(std::string_view zeile) {
  const auto p = zeile.find(TRENNER);
  if (p == std::string_view::npos) return {};
  std::string_view rest = zeile.substr(p + 1);
  if (rest.starts_with(':')) rest.remove_prefix(1);
  rest = LinksTrimmen(rest);
  const auto q = rest.find(TRENNER);
  if (q == std::string_view::npos) return {RechtsTrimmen(rest), {}};
  return {LinksTrimmen(RechtsTrimmen(rest.substr(0, q))), rest.substr(q + 1)};
}

NameUndBezeichnung ObjektZerlegen(std::string_view zeile) {
  const auto p = zeile.find(TRENNER);
  if (p == std::string_view::npos) return {};
  const std::string_view rest = zeile.substr(p + 1);
  const auto q = rest.find(TRENNER);
  if (q == std::string_view::npos) return {LinksTrimmen(RechtsTrimmen(rest)), {}};
  return {LinksTrimmen(RechtsTrimmen(rest.substr(0, q))), rest.substr(q + 1)};
}

Umstellung::Stelle Umstellung::Ablegen(std::string_view text) {
  const Stelle s{static_cast<std::uint32_t>(texte_.size()), static_cast<std::uint32_t>(text.size())};
  texte_.Anfuegen(text.data(), text.size());
  return s;
}

void Umstellung::Merken(Art art, std::int32_t quelle, NameUndBezeichnung teile) {
  if (!teile.name.empty()) alle_.Einfuegen(teile.name, quelle);
  const bool nameAendert = HatUmlaut(teile.name);
  const bool bezeichnungAendert = mitBezeichnung_ && HatUmlaut(teile.bezeichnung);
  if (!nameAendert && !bezeichnungAendert) return;
  Abschnitt a{quelle, Ablegen(teile.name), {}, {}, -1, art};
  if (bezeichnungAendert) a.bezeichnung = Ablegen(teile.bezeichnung);
  if (nameAendert) {
    a.neuerName = Ablegen(NeuerName(teile.name));
    a.alterName = *alteNamen_.Einfuegen(teile.name, static_cast<std::int32_t>(alteNamen_.Anzahl())).first;
  }
  abschnitte_.Anfuegen(a);
}

GrossFeld<std::int32_t> Umstellung::GleicheNeueNamen() const {
  GrossFeld<std::int32_t> partner;
  NamensTabelle erste;               // new name -> its first section
  std::vector<std::int32_t> zweite;  // by first section: the first one after it with another old name
  for (std::size_t i = 0; i < abschnitte_.size(); ++i) {
    partner.Anfuegen(-1);
    const Abschnitt& a = abschnitte_[i];
    if (a.alterName < 0) continue;
    const auto [g, neu] = erste.Einfuegen(Text(a.neuerName), static_cast<std::int32_t>(i));
    if (neu) continue;
    const Abschnitt& ersterMitNamen = abschnitte_[static_cast<std::size_t>(*g)];
    if (ersterMitNamen.alterName == a.alterName) continue;
    // The first section with the same new name under another old name, for every later one.
    if (zweite.size() <= static_cast<std::size_t>(*g)) zweite.resize(static_cast<std::size_t>(*g) + 1, -1);
    if (zweite[static_cast<std::size_t>(*g)] < 0) zweite[static_cast<std::size_t>(*g)] = static_cast<std::int32_t>(i);
  }
  for (std::size_t i = 0; i < abschnitte_.size(); ++i) {
    const Abschnitt& a = abschnitte_[i];
    if (a.alterName < 0) continue;
    const std::int32_t g = *erste.Finden(Text(a.neuerName));
    if (abschnitte_[static_cast<std::size_t>(g)].alterName != a.alterName)
      partner[i] = g;
    else if (static_cast<std::size_t>(g) < zweite.size())
      partner[i] = zweite[static_cast<std::size_t>(g)];
  }
  return partner;
}

void Umstellung::VerwendungenSuchen(const ZeilenListe& quelle, GrossFeld<Verwendung>& verwendungen,
                                    GrossFeld<std::int32_t>& beginn, std::int64_t& zeilenZuAendern) const {
  GrossFeld<Verwendung> gefunden;
  std::vector<std::int32_t> inZeile;  // the names found in the line so far
  std::size_t naechster = 0;          // the first section at or after the line
  const std::int32_t anzahl = alteNamen_.Anzahl() == 0 ? 0 : quelle.Count();
  for (std::int32_t z = 0; z < anzahl; ++z) {
    const std::string_view zeile = quelle.Get(z);
    // Every name looked for holds an umlaut, and every umlaut starts with this byte.
    if (std::memchr(zeile.data(), UMLAUT_ANFANG, zeile.size()) == nullptr) continue;
    while (naechster < abschnitte_.size() && abschnitte_[naechster].quelle < z) ++naechster;
    inZeile.clear();
    bool imText = false;  // inside a string: its words are no names
    for (std::size_t i = 0; i < zeile.size();) {
      if (zeile[i] == '"') imText = !imText;
      if (imText || !IstNamenszeichen(zeile[i])) {
        ++i;
        continue;
      }
      std::size_t ende = i;
      bool umlaut = false;
      while (ende < zeile.size() && IstNamenszeichen(zeile[ende])) umlaut = zeile[ende++] == UMLAUT_ANFANG || umlaut;
      const std::string_view wort = zeile.substr(i, ende - i);
      i = ende;
      if (!umlaut) continue;
      const std::int32_t* name = alteNamen_.Finden(wort);
      if (!name) continue;
      // The line that names the module or object itself is no use of the name.
      bool eigen = false;
      for (std::size_t k = naechster; k < abschnitte_.size() && abschnitte_[k].quelle == z; ++k)
        eigen = eigen || abschnitte_[k].alterName == *name;
      if (eigen || std::find(inZeile.begin(), inZeile.end(), *name) != inZeile.end()) continue;
      inZeile.push_back(*name);
      gefunden.Anfuegen({*name, z});
    }
    if (!inZeile.empty()) ++zeilenZuAendern;
  }
  // By name, each name's uses in line order.
  const std::size_t namen = alteNamen_.Anzahl();
  for (std::size_t n = 0; n <= namen; ++n) beginn.Anfuegen(0);
  for (const Verwendung& v : gefunden) ++beginn[static_cast<std::size_t>(v.alterName) + 1];
  for (std::size_t n = 0; n < namen; ++n) beginn[n + 1] += beginn[n];
  std::vector<std::int32_t> stelle(beginn.begin(), beginn.end() - 1);
  for (std::size_t k = 0; k < gefunden.size(); ++k) verwendungen.Anfuegen({});
  for (const Verwendung& v : gefunden)
    verwendungen[static_cast<std::size_t>(stelle[static_cast<std::size_t>(v.alterName)]++)] = v;
}

bool Umstellung::Zeilen(const ZeilenListe& quelle, ZeilenListe& zeilen, ZeilenHerkunft* herkunft,
                        const std::function<bool()>& weiter) {
  GrossFeld<Verwendung> verwendungen;
  GrossFeld<std::int32_t> beginn;
  std::int64_t zeilenZuAendern = 0;
  VerwendungenSuchen(quelle, verwendungen, beginn, zeilenZuAendern);
  const GrossFeld<std::int32_t> partner = GleicheNeueNamen();

  std::string zeile;
  std::size_t geschrieben = 0;
  bool ganz = true;
  const auto schreiben = [&](std::int32_t herkunftZeile) {
    zeilen.Append(zeile);
    if (herkunft) herkunft->quelle.push_back(herkunftZeile);
    if (++geschrieben % STUECK == 0 && weiter && ganz) ganz = weiter();
  };
  std::int64_t namen = 0, bezeichnungen = 0, konflikte = 0;
  for (std::size_t i = 0; i < abschnitte_.size() && ganz; ++i) {
    const Abschnitt& a = abschnitte_[i];
    const std::string_view art = a.art == Art::Modul ? "Modul \"" : "Objekt \"";
    const std::string_view alt = Text(a.name);
    const std::string_view neu = a.alterName < 0 ? alt : Text(a.neuerName);
    Zusammensetzen(zeile, art, alt, "\" -> \"", neu, "\"");
    schreiben(a.quelle);
    if (a.bezeichnung.laenge > 0) {
      ++bezeichnungen;
      Zusammensetzen(zeile, "  Bezeichnung \"", Text(a.bezeichnung), "\" -> \"", NeuerName(Text(a.bezeichnung)), "\"");
      schreiben(a.quelle);
    }
    if (a.alterName < 0) continue;
    ++namen;
    if (const std::int32_t* schon = alle_.Finden(neu)) {
      ++konflikte;
      Zusammensetzen(zeile, "  Fehler: \"", neu, "\" gibt es schon (Quellzeile ", *schon + 1, ")");
      schreiben(*schon);
    }
    if (partner[i] >= 0) {
      const Abschnitt& p = abschnitte_[static_cast<std::size_t>(partner[i])];
      ++konflikte;
      Zusammensetzen(zeile, "  Fehler: \"", neu, "\" entsteht auch aus \"", Text(p.name), "\" (Quellzeile ",
                     p.quelle + 1, ")");
      schreiben(p.quelle);
    }
    const auto n = static_cast<std::size_t>(a.alterName);
    for (std::int32_t k = beginn[n]; k < beginn[n + 1] && ganz; ++k) {
      const std::int32_t z = verwendungen[static_cast<std::size_t>(k)].quelle;
      Zusammensetzen(zeile, "  Quellzeile ", z + 1, ": ", LinksTrimmen(RechtsTrimmen(quelle.Get(z))));
      schreiben(z);
    }
  }
  if (!ganz) return false;
  if (abschnitte_.empty()) {
    zeile = "keine Namen mit Umlauten";
  } else {
    Zusammensetzen(zeile, std::to_string(namen), Mehrzahl(namen, " Name", " Namen"));
    if (bezeichnungen > 0)
      Anfuegen(zeile, ", ", std::to_string(bezeichnungen), Mehrzahl(bezeichnungen, " Bezeichnung", " Bezeichnungen"));
    Anfuegen(zeile, ", ", std::to_string(konflikte), Mehrzahl(konflikte, " Konflikt", " Konflikte"), ", ",
             std::to_string(zeilenZuAendern), Mehrzahl(zeilenZuAendern, " Zeile", " Zeilen"), " zu \xC3\xA4ndern");
  }
  zeilen.Append(zeile);
  if (herkunft) herkunft->quelle.push_back(KEINE_ZEILE);
  return true;
}

}  // namespace auswerten
