#include "engine/block_split.h"

#include <algorithm>
#include <limits>

#include "engine/header_analysis.h"
#include "text/string_utils.h"
#include "text/utf8.h"

namespace auswerten {

namespace {

// Longest line the rebuilding of Modul_Memo produces (see ObjektZeile).
constexpr std::size_t MODUL_ZEILE_MAX_LAENGE = 4096;

constexpr const char* TRENNER_ENDE_MAKRO = "-------- endeMakro---------";
constexpr const char* TRENNER_OBJEKT = "-------------- Objekt------------";
constexpr const char* TRENNER_MAKRO = "------Makro-------";

// Only a form feed after the first position cuts: one at the very start is kept with the line.
std::string FormfeedSchnitt(std::string_view zeile) {
  const std::size_t ff = zeile.find(FF);
  if (ff == std::string_view::npos || ff == 0) return std::string(zeile);
  return std::string(zeile.substr(ff + 1));
}

bool IstBlockAnfang(const std::string& S, const LaufZustand& zustand) {
  const KENNUNGEN art = WelcheKennung(S);
  return zustand.ISTOPJEKTLISTE ? art == KENNUNGEN::OBJEKT : art == KENNUNGEN::MODUL;
}

// A list with fewer than two lines takes both lines at max(0, count - 2), so there the second
// ends up before the first.
void VorDieLetztenZweiEinfuegen(ZeilenListe& liste, const std::string& erste, const std::string& zweite) {
  liste.Insert(std::max(0, liste.Count() - 2), erste);
  liste.Insert(std::max(0, liste.Count() - 2), zweite);
}

// Past the last line, without overflowing on a list at the limit of the index type.
std::int32_t HinterDemEnde(std::int32_t letzte) {
  const std::int64_t wert = static_cast<std::int64_t>(letzte) + 10;
  return static_cast<std::int32_t>(std::min<std::int64_t>(wert, std::numeric_limits<std::int32_t>::max()));
}

// False when the block stops here: only the first module of a split is distributed.
bool ModulZeile(const std::string& S, Arbeitslisten& l, LaufZustand& z) {
  KennungAktivSchalten(KENNUNGEN::MODUL, z);
  if (l.Modul_Memo.Count() > 0) return false;
  if (!S.empty()) {
    l.Modul_Memo.Append(S);
    l.Ziel1.Append(S);
  }
  return true;
}

void ObjektZeile(const std::string& S, Arbeitslisten& l, LaufZustand& z) {
  if (z.IM_MAKRO) {
    VorDieLetztenZweiEinfuegen(l.Objekt_Memo, "", TRENNER_ENDE_MAKRO);
    VorDieLetztenZweiEinfuegen(l.Ziel1, "", TRENNER_ENDE_MAKRO);
    z.IM_MAKRO = false;
  }
  if (z.IM_MODUL) {
    // A module of one line lends an empty text as its missing second-to-last and second line.
    const std::int32_t n = l.Modul_Memo.Count();
    const std::string vorletzte(l.Modul_Memo.Get(n - 2));
    const std::string letzte(l.Modul_Memo.Get(n - 1));
    l.Objekt_Memo.Append(vorletzte);
    l.Objekt_Memo.Append(letzte);
    l.Ziel1.Append(vorletzte);
    l.Ziel1.Append(letzte);
    // Each stopped module followed by an object lengthens this line by two blanks; past the cap
    // it stays as it is, so an object list with a module line in every block cannot grow the
    // working lists quadratically until memory runs out.
    const std::size_t laenge = l.Modul_Memo.Get(1).size() + 2 + l.Modul_Memo.Get(0).size();
    if (laenge <= MODUL_ZEILE_MAX_LAENGE) {
      std::string zusammen(l.Modul_Memo.Get(1));
      zusammen += "  ";
      zusammen += l.Modul_Memo.Get(0);
      l.Modul_Memo.Clear();
      l.Modul_Memo.Append(zusammen);
    }
  }
  KennungAktivSchalten(KENNUNGEN::OBJEKT, z);
  VorDieLetztenZweiEinfuegen(l.Objekt_Memo, "", TRENNER_OBJEKT);
  l.Objekt_Memo.Append("");
  VorDieLetztenZweiEinfuegen(l.Ziel1, "", TRENNER_OBJEKT);
  l.Ziel1.Append("");
  if (!S.empty()) {
    l.Objekt_Memo.Append(S);
    l.Ziel1.Append(S);
  }
}

void MakroZeile(const std::string& S, Arbeitslisten& l, LaufZustand& z) {
  KennungAktivSchalten(KENNUNGEN::MAKRO, z);
  if (S.empty()) return;
  l.Makro_Memo.Append(S);
  for (ZeilenListe* liste : {&l.Objekt_Memo, &l.Ziel1}) {
    liste->Append("");
    liste->Append(TRENNER_MAKRO);
    liste->Append(S);
  }
}

void SonstigeZeile(const std::string& S, Arbeitslisten& l, const LaufZustand& z) {
  if (S.empty()) return;
  if (z.IM_MODUL) {
    l.Modul_Memo.Append(S);
    l.Ziel1.Append(S);
  } else if (z.IM_OBJEKT) {
    l.Objekt_Memo.Append(S);
    l.Ziel1.Append(S);
  }
  if (z.IM_MAKRO) {
    l.Makro_Memo.Append(S);
    l.Objekt_Memo.Append(S);
    l.Ziel1.Append(S);
  }
}

// The distribution of TempMemo, once the kind of printout is known.
void BlockVerteilen(std::int32_t& ABZEILE, Arbeitslisten& listen, LaufZustand& zustand) {
  const std::int32_t letzte = listen.TempMemo.Count() - 1;
  for (std::int32_t j = ABZEILE; j <= letzte; ++j) {
    const std::string S = FormfeedSchnitt(listen.TempMemo.Get(j));
    zustand.IMBLOCKTEILBEREICH = WelcheKennung(S);
    switch (zustand.IMBLOCKTEILBEREICH) {
      case KENNUNGEN::MODUL:
        if (!ModulZeile(S, listen, zustand)) {
          ABZEILE = j;
          return;
        }
        break;
      case KENNUNGEN::OBJEKT:
        ObjektZeile(S, listen, zustand);
        break;
      case KENNUNGEN::MAKRO:
        MakroZeile(S, listen, zustand);
        break;
      case KENNUNGEN::NIX:
      case KENNUNGEN::NOTIZEN:
      case KENNUNGEN::RAUM:
        SonstigeZeile(S, listen, zustand);
        break;
    }
  }
}

}  // namespace

std::int64_t ZeichenImGanzenText(const ZeilenListe& liste) {
  std::int64_t anzahl = 0;
  for (std::int32_t i = 0; i < liste.Count(); ++i) {
    const std::string_view zeile = liste.Get(i);
    std::size_t pos = 0;
    while (pos < zeile.size()) {
      pos += std::max<std::size_t>(1, Utf8SequenzLaenge(zeile, pos));
      ++anzahl;
    }
    ++anzahl;  // the line break
  }
  return anzahl;
}

void BitBtn1Click(const ZeilenListe& QuellMemo, Arbeitslisten& listen, LaufZustand& zustand) {
  listen.Ziel1.Clear();
  AuswertenDaten(QuellMemo, listen, zustand);
  listen.zeichenInZiel1 = ZeichenImGanzenText(listen.Ziel1);
}

void AuswertenDaten(const ZeilenListe& QuellMemo, Arbeitslisten& listen, LaufZustand& zustand) {
  zustand.INI_DATEN();
  LoeBlockMemos(listen);
  std::int32_t ABZEILE = 0;
  listen.druckart = UebernehmeKopfDaten(QuellMemo, ABZEILE, zustand);
  // Every block takes the kind of printout from the source once more. The source does not change
  // during the split and nothing else here writes ISTOPJEKTLISTE, so each block gets this same
  // result; reusing it spares rescanning the header lines, which may be long, for every block.
  const Druckart kopfKennung = listen.druckart;
  const bool istObjektliste = zustand.ISTOPJEKTLISTE;
  do {
    UebernehmeEinenBlock(QuellMemo, ABZEILE, listen, zustand);
    std::int32_t position = 0;
    listen.druckart = kopfKennung;
    zustand.ISTOPJEKTLISTE = istObjektliste;
    BlockVerteilen(position, listen, zustand);
    listen.TempMemo.Clear();
  } while (ABZEILE < QuellMemo.Count() - 1);
}

void LoeBlockMemos(Arbeitslisten& listen) {
  listen.Modul_Memo.Clear();
  listen.Objekt_Memo.Clear();
  listen.Makro_Memo.Clear();
  listen.KopfMemo.Clear();
  listen.TempMemo.Clear();
}

void UebernehmeEinenBlock(const ZeilenListe& QuellMemo, std::int32_t& ABZEILE, Arbeitslisten& listen,
                          LaufZustand& zustand) {
  const std::int32_t letzte = QuellMemo.Count() - 1;
  if (ABZEILE > letzte) {
    ABZEILE = HinterDemEnde(letzte);
    return;
  }
  for (std::int32_t i = ABZEILE; i <= letzte; ++i) {
    std::string S = FormfeedSchnitt(QuellMemo.Get(i));
    if (listen.TempMemo.Count() > 0 && IstBlockAnfang(S, zustand)) {
      ABZEILE = i;
      return;
    }
    if (!LinksTrimmen(RechtsTrimmen(S)).empty()) {
      listen.Ziel1.Append(S);
      listen.TempMemo.Append(std::move(S));
    }
  }
  ABZEILE = HinterDemEnde(letzte);
}

void UebernehmeNachBlock(const ZeilenListe& QuellMemo, std::int32_t& ABZEILE, Arbeitslisten& listen,
                         LaufZustand& zustand) {
  ABZEILE = 0;
  listen.druckart = UebernehmeKopfDaten(QuellMemo, ABZEILE, zustand);
  BlockVerteilen(ABZEILE, listen, zustand);
}

}  // namespace auswerten
