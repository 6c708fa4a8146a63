#include "compare/printout_blocks.h"

#include <functional>

#include "engine/header_analysis.h"
#include "text/string_utils.h"

namespace auswerten {

namespace {

constexpr char FF = '\f';

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }
bool IstNamensEnde(char c) { return c == ' ' || c == '\t'; }

// A mix that keeps the order of the two values, for sequences of lines.
std::uint64_t Mischen(std::uint64_t a, std::uint64_t b) {
  a ^= b + 0x9E3779B97F4A7C15ULL + (a << 6) + (a >> 2);
  return a;
}

// A mix for one value alone, so sums of them (blocks in any order) do not cancel out.
std::uint64_t Streuen(std::uint64_t x) {
  x ^= x >> 33;
  x *= 0xFF51AFD7ED558CCDULL;
  x ^= x >> 33;
  x *= 0xC4CEB9FE1A85EC53ULL;
  x ^= x >> 33;
  return x;
}

std::uint64_t Wert(std::string_view text) { return std::hash<std::string_view>{}(text); }

// The name after the label ("Objekt: Licht_Decke1 Ausgang Decke" gives "Licht_Decke1"): its start
// and length in the line.
std::pair<std::size_t, std::size_t> NamensStelle(std::string_view zeile) {
  std::size_t i = 0;
  while (i < zeile.size() && ((zeile[i] >= 'A' && zeile[i] <= 'Z') || (zeile[i] >= 'a' && zeile[i] <= 'z'))) ++i;
  while (i < zeile.size() && (zeile[i] == ' ' || zeile[i] == '\t' || zeile[i] == ':')) ++i;
  std::size_t ende = i;
  while (ende < zeile.size() && !IstNamensEnde(zeile[ende])) ++ende;
  std::size_t nameEnde = ende;
  while (nameEnde > i && zeile[nameEnde - 1] == ':') --nameEnde;
  return {i, nameEnde - i};
}

// "Seite 3 von 9": the page's foot, which the text printout has before the form feed (and the run
// drops with it) and the PDF as a line of its own.
bool IstSeitenfuss(std::string_view z) {
  auto Zahl = [&](std::size_t& i) {
    const std::size_t a = i;
    while (i < z.size() && IstZiffer(z[i])) ++i;
    return i > a;
  };
  if (!z.starts_with("Seite ")) return false;
  std::size_t i = 6;
  if (!Zahl(i) || z.substr(i, 5) != " von ") return false;
  i += 5;
  return Zahl(i) && i == z.size();
}

// What the line has that the comparison looks at, with its place in the line.
bool Zaehlend(std::string_view zeile, bool einrueckungZaehlt, std::size_t& anfang, std::size_t& laenge) {
  std::size_t a = 0;
  if (const auto ff = zeile.find(FF); ff != std::string_view::npos) a = ff + 1;
  std::size_t e = zeile.size();
  while (e > a && static_cast<unsigned char>(zeile[e - 1]) <= ' ') --e;
  std::size_t links = a;
  while (links < e && static_cast<unsigned char>(zeile[links]) <= ' ') ++links;
  if (links == e) {
    // A blank line counts only where blank lines do; it has no text then.
    anfang = a;
    laenge = 0;
    return einrueckungZaehlt;
  }
  if (IstZiffer(zeile[links])) {
    // The printout's own line number, as the run drops it; a line of a number alone goes with it.
    while (links < e && IstZiffer(zeile[links])) ++links;
    while (links < e && static_cast<unsigned char>(zeile[links]) <= ' ') ++links;
    if (links == e) return false;
    anfang = links;
  } else {
    if (IstSeitenfuss(zeile.substr(links, e - links))) return false;
    anfang = einrueckungZaehlt ? a : links;
  }
  laenge = e - anfang;
  return true;
}

// The line reduced to what the comparison looks at; false when nothing of it counts.
bool ZaehlendeZeile(std::string_view zeile, bool einrueckungZaehlt, std::string_view& text) {
  std::size_t anfang = 0;
  std::size_t laenge = 0;
  if (!Zaehlend(zeile, einrueckungZaehlt, anfang, laenge)) return false;
  text = zeile.substr(anfang, laenge);
  return true;
}

}  // namespace

std::string_view ArtName(BlockArt art) {
  switch (art) {
    case BlockArt::Modul:
      return "Modul";
    case BlockArt::Objekt:
      return "Objekt";
    case BlockArt::Makro:
      return "Makro";
  }
  return {};
}

std::string_view DruckBloecke::Text(const DruckZeile& z) const {
  std::string_view text;
  ZaehlendeZeile(quelle->Get(z.quelle), optionen.einrueckungZaehlt, text);
  return text;
}

std::string_view DruckBloecke::Anzeige(std::int32_t zeile) const {
  std::string_view text;
  if (!ZaehlendeZeile(quelle->Get(zeile), true, text)) return {};
  return text;
}

DruckBloecke BloeckeTeilen(const ZeilenListe& QuellMemo, const VergleichsOptionen& optionen) {
  DruckBloecke d;
  d.quelle = &QuellMemo;
  d.optionen = optionen;
  // Room for every line at once: growing would hold the old and the new array for a moment.
  d.zeilen.reserve(static_cast<std::size_t>(QuellMemo.Count()));
  std::int32_t modul = -1;
  std::int32_t objekt = -1;
  const std::int32_t anzahl = QuellMemo.Count();
  for (std::int32_t i = 0; i < anzahl; ++i) {
    const std::string_view zeile = QuellMemo.Get(i);
    std::size_t anfang = 0;
    std::size_t laenge = 0;
    if (!Zaehlend(zeile, optionen.einrueckungZaehlt, anfang, laenge)) continue;
    const std::string_view text = zeile.substr(anfang, laenge);
    const DruckZeile z{i, static_cast<std::uint32_t>(Wert(text))};
    const KENNUNGEN kennung = laenge == 0 ? KENNUNGEN::NIX : WelcheKennung(text);
    if (kennung != KENNUNGEN::MODUL && kennung != KENNUNGEN::OBJEKT && kennung != KENNUNGEN::MAKRO) {
      if (d.bloecke.empty()) {
        d.kopf.push_back(z);
      } else {
        d.zeilen.push_back(z);
        d.bloecke.back().endeZeile = static_cast<std::uint32_t>(d.zeilen.size());
      }
      continue;
    }
    DruckBlock b;
    const auto selbst = static_cast<std::int32_t>(d.bloecke.size());
    if (kennung == KENNUNGEN::MODUL) {
      b.art = BlockArt::Modul;
      modul = selbst;
      objekt = -1;
    } else if (kennung == KENNUNGEN::OBJEKT) {
      b.art = BlockArt::Objekt;
      b.eltern = modul;
      objekt = selbst;
    } else {
      b.art = BlockArt::Makro;
      b.eltern = objekt >= 0 ? objekt : modul;
    }
    const std::string_view ohneEinzug = LinksTrimmen(text);
    const auto [nameAnfang, nameLaenge] = NamensStelle(ohneEinzug);
    b.name.assign(ohneEinzug.substr(nameAnfang, nameLaenge));
    b.schluessel = Grossschreiben(b.name);
    b.kopfWert = Mischen(Wert(Grossschreiben(ohneEinzug.substr(0, nameAnfang))),
                         Wert(ohneEinzug.substr(nameAnfang + nameLaenge)));
    b.ersteZeile = static_cast<std::uint32_t>(d.zeilen.size());
    d.zeilen.push_back(z);
    b.endeZeile = static_cast<std::uint32_t>(d.zeilen.size());
    d.bloecke.push_back(std::move(b));
  }
  // Bottom up: a block comes after the one it stands in, so its tree is complete before its parent's.
  for (DruckBlock& b : d.bloecke) {
    std::uint64_t w = Mischen(static_cast<std::uint64_t>(b.art) + 1, b.kopfWert);
    for (std::uint32_t k = b.ersteZeile + 1; k < b.endeZeile; ++k) w = Mischen(w, d.zeilen[k].wert);
    b.baumWert = w;
  }
  for (std::size_t k = d.bloecke.size(); k-- > 0;) {
    const DruckBlock& b = d.bloecke[k];
    if (b.eltern >= 0)
      d.bloecke[static_cast<std::size_t>(b.eltern)].baumWert +=
          Streuen(Mischen(Mischen(b.baumWert, Wert(b.schluessel)), static_cast<std::uint64_t>(b.art)));
  }
  return d;
}

}  // namespace auswerten
