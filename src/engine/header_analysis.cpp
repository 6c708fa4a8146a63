/*
 * Tells from the first source lines which kind of printout the text is, and from a single line
 * which kind of block it opens. Both tests compare only the beginning of an upper-case copy
 * without leading blanks, so case and indentation do not matter. The results reach the run state
 * as flags: the title sets ISTOPJEKTLISTE, and a block kind switches the three IM_ flags.
 */
#include "engine/header_analysis.h"

#include "text/string_utils.h"

namespace auswerten {

namespace {

// Trimming gives a view into the temporary upper-case copy, so the text is copied into a string
// before that temporary ends.
std::string Normalisieren(std::string_view s) { return std::string(LinksTrimmen(Grossschreiben(s))); }

}  // namespace

LISTENTYP WelcherListenTyp(std::string_view S) {
  const std::string s = Normalisieren(S);
  if (BeginntMit(s, LISTENTYP_BEZ(2))) return LISTENTYP::LISTE_OBJEKTE;
  if (BeginntMit(s, LISTENTYP_BEZ(3))) return LISTENTYP::LISTE_MODULE;
  return LISTENTYP::OHNE;
}

KENNUNGEN WelcheKennung(std::string_view S) {
  const std::string s = Normalisieren(S);
  if (BeginntMit(s, K_MODUL)) return KENNUNGEN::MODUL;
  if (BeginntMit(s, K_OBJEKT)) return KENNUNGEN::OBJEKT;
  if (BeginntMit(s, K_MAKRO)) return KENNUNGEN::MAKRO;
  return KENNUNGEN::NIX;
}

void KennungAktivSchalten(KENNUNGEN AKTIVKENNUNG, LaufZustand& z) {
  switch (AKTIVKENNUNG) {
    case KENNUNGEN::NIX:
      z.IM_MODUL = z.IM_OBJEKT = z.IM_MAKRO = false;
      break;
    case KENNUNGEN::MODUL:
      z.IM_MODUL = true;
      z.IM_OBJEKT = z.IM_MAKRO = false;
      break;
    case KENNUNGEN::OBJEKT:
      z.IM_OBJEKT = true;
      z.IM_MODUL = z.IM_MAKRO = false;
      break;
    case KENNUNGEN::MAKRO:
      z.IM_MAKRO = true;
      z.IM_MODUL = z.IM_OBJEKT = false;
      break;
    // These two kinds leave all three flags as they were.
    case KENNUNGEN::NOTIZEN:
    case KENNUNGEN::RAUM:
      break;
  }
}

std::string DruckartKennung(Druckart art) {
  switch (art) {
    case Druckart::Objekt:
      return "[Objekt]";
    case Druckart::Modul:
      return "[Modul]";
    case Druckart::KeineKennung:
      break;
  }
  return "[keine Kennung]";
}

Druckart UebernehmeKopfDaten(const ZeilenListe& QuellMemo, std::int32_t& ABZEILE, LaufZustand& zustand) {
  // Index 10 is included, and a start above it checks nothing. Indexes past the end read as empty
  // text and are skipped; without a title ISTOPJEKTLISTE keeps its earlier value.
  for (std::int32_t i = ABZEILE; i <= 10; ++i) {
    const std::string_view zeile = QuellMemo.Get(i);
    if (BlankWeg(zeile).empty()) continue;
    switch (WelcherListenTyp(zeile)) {
      case LISTENTYP::LISTE_OBJEKTE:
        zustand.ISTOPJEKTLISTE = true;
        return Druckart::Objekt;
      case LISTENTYP::LISTE_MODULE:
        zustand.ISTOPJEKTLISTE = false;
        return Druckart::Modul;
      case LISTENTYP::OHNE:
        break;
    }
  }
  // No title found, also when no line of the range held text at all.
  return Druckart::KeineKennung;
}

}  // namespace auswerten
