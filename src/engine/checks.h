// The checks of a printout: WENN / SONST / ENDEWENN that do not pair up, calls of names that the
// printout does not define, names that occur twice, lines that belong to no module or object.
//
// The formatting run reports what it classifies (it decides what a WENN or a call is, as it does
// for the indentation); the checks keep only what they need for their findings, so they cost a
// few comparisons on the lines that matter and nothing on the others.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/large_array.h"
#include "text/line_list.h"
#include "text/line_origin.h"
#include "text/name_table.h"

namespace auswerten {

enum class BefundArt : std::uint8_t {
  OffenesWenn,        // a WENN still open at the end of its macro
  EndewennOhneWenn,   // an ENDEWENN with no WENN open
  SonstOhneWenn,      // a SONST with no WENN open
  ZweitesSonst,       // a second SONST in one WENN; bezug: the WENN's source line
  UnbekannterAufruf,  // AUFRUFEN or STARTE of a name that no object or macro defines; name: the name
  DoppeltesModul,     // a module name seen before; bezug: its first source line
  DoppeltesObjekt,    // an object name seen before; bezug: its first source line
  TypOhneBlock,       // a type line before any module or object
  MakroOhneBlock,     // a macro before any module or object
};

// A text in the names of a Pruefung.
struct NamensStelle {
  std::uint32_t anfang = 0;
  std::uint32_t laenge = 0;
};

struct Befund {
  std::int32_t quelle = KEINE_ZEILE;  // source line, from 0
  std::int32_t ziel = KEINE_ZEILE;    // ZielMemo line, from 0
  std::int32_t bezug = KEINE_ZEILE;   // an earlier source line the finding names, from 0
  std::int32_t block = 0;             // the module or object the line stands in
  std::int32_t makro = 0;             // the macro it stands in, from 1; 0 outside any macro
  NamensStelle name;                  // the name the finding is about
  BefundArt art = BefundArt::OffenesWenn;
  bool hinweis = false;  // only a hint: the printout may be a part, or the studio knows the name
};

class Pruefung {
 public:
  Pruefung() { bloecke_.Anfuegen(Block{}); }  // 0: before any module or object

  // A new run over a new printout.
  void Beginnen();

  // What the run classified, with the source line (from 0) and the ZielMemo line (from 0) it wrote
  // for it. A module line ends the block before it; names as the run cut them out.
  void Modul(std::int32_t quelle, std::int32_t ziel, std::string_view name);
  // The run calls BlockEnde for an object line before it writes anything for it.
  void Objekt(std::int32_t quelle, std::int32_t ziel, std::string_view name);
  // The macro (and any WENN left open in it) ends here.
  void BlockEnde();
  // zeile: the macro line's text, label first ("Makro: Name").
  void Makro(std::int32_t quelle, std::int32_t ziel, std::string_view zeile);
  void Typ(std::int32_t quelle, std::int32_t ziel);
  void Wenn(std::int32_t quelle, std::int32_t ziel);
  void Sonst(std::int32_t quelle, std::int32_t ziel);
  void Endewenn(std::int32_t quelle, std::int32_t ziel);
  // A call statement; zeile is its text, keyword first.
  void Aufruf(std::int32_t quelle, std::int32_t ziel, std::string_view zeile);
  // A line went into ZielMemo at index pos (not at its end): later lines moved down by one.
  void ZielEingefuegt(std::int32_t pos);

  // The end of the printout. Calls of names it does not define and names twice are hints; lines
  // before any module or object are errors unless teilausdruck (no list header: a part).
  void AusdruckEnde(bool teilausdruck);

  // In source line order, after AusdruckEnde.
  std::span<const Befund> Befunde() const { return {befunde_.begin(), befunde_.size()}; }
  bool HatFehler() const;
  // The module and object names of a finding's block ("" where there is none), and its name.
  std::string_view ModulVon(const Befund& b) const { return Text(bloecke_[static_cast<std::size_t>(b.block)].modul); }
  std::string_view ObjektVon(const Befund& b) const { return Text(bloecke_[static_cast<std::size_t>(b.block)].objekt); }
  std::string_view NameVon(const Befund& b) const { return Text(b.name); }

  // The finding in words, "Fehler: ..." or "Hinweis: ...".
  std::string Meldung(const Befund& b) const;
  // The same at ziel, which has room for MeldungHoechstens(b) bytes; gives the end of what it wrote.
  std::size_t MeldungHoechstens(const Befund& b) const;
  char* MeldungSchreiben(char* ziel, const Befund& b) const;
  // "keine Befunde", or how many errors and hints, and how many of them in how many macros.
  std::string Zusammenfassung() const;

 private:
  struct OffenesWenn {
    std::int32_t quelle;
    std::int32_t ziel;
    bool sonst = false;
  };
  struct Block {
    NamensStelle modul;
    NamensStelle objekt;
  };
  // A module, object or macro that names itself, or a call of a name, as the run read it.
  struct Nennung {
    enum class Art : std::uint8_t { Modul, Objekt, Makro, Aufruf };
    std::int32_t quelle;
    std::int32_t ziel;
    std::int32_t block;
    std::int32_t makro;
    NamensStelle name;
    Art art;
  };
  // Names go into one text: a printout of a million lines has a name on every tenth line, and the
  // findings stay plain values that sort without touching the heap.

  NamensStelle Merken(std::string_view name);  // trimmed
  NamensStelle MerkenWieGegeben(std::string_view name);
  std::string_view Text(NamensStelle n) const { return {namen_.begin() + n.anfang, n.laenge}; }
  Befund& Melden(BefundArt art, std::int32_t quelle, std::int32_t ziel);
  Befund& NennungMelden(BefundArt art, const Nennung& n);

  GrossFeld<Befund> befunde_;
  std::vector<OffenesWenn> offen_;
  GrossFeld<Block> bloecke_;
  GrossFeld<Nennung> nennungen_;  // in line order
  GrossFeld<char> namen_;
  NamensTabelle module_;  // name -> first source line
  // Object and macro names (what a call may call) -> the first object line of the name, or
  // KEINE_ZEILE while only a macro has it.
  NamensTabelle definiert_;
  std::int32_t block_ = 0;
  std::int32_t makro_ = 0;   // the macro being read, 0 when none
  std::int32_t makros_ = 0;  // macros so far
  bool inBlock_ = false;     // a module or object line was seen
  bool teilausdruck_ = false;
  // The findings of the macro being read start here; only they can be out of line order.
  std::size_t makroAnfang_ = 0;
  // Findings from here on may point to one of the last lines of ZielMemo, which an inserted line
  // can still move.
  std::size_t beweglichAb_ = 0;
};

// The check page: a line per finding (" Q-Zeile:=", " Z-Zeile:=", module, object and the finding,
// joined by TAB) and the summary as the last line. With herkunft, each line's source and ZielMemo
// line for the jumps (none for the summary). weiter, when given, is asked every few thousand
// findings whether to go on (the window takes a turn there); false leaves the page unfinished and
// is returned.
bool PruefungsZeilen(const Pruefung& pruefung, ZeilenListe& zeilen, ZeilenHerkunft* herkunft = nullptr,
                     const std::function<bool()>& weiter = {});

}  // namespace auswerten
