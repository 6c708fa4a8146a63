/*
 * Gathers findings about a printout while a formatting run reads it, then puts them into words.
 * The run calls Beginnen, reports modules, objects, macros, WENN lines and calls in line order,
 * and announces each line it inserts into ZielMemo. Pairing faults and double names become
 * findings at once, while calls wait until Beenden, because a definition may follow its call.
 * Findings, blocks and calls refer to names by offset into one shared text and to their module or
 * object by index, so these tables must live as long as the findings are read.
 */
#include "engine/checks.h"

#include <algorithm>

#include "engine/string_utils.h"

namespace auswerten {

namespace {

bool IstTrenner(char c) { return c == ' ' || c == '\t' || c == '(' || c == ')' || c == ',' || c == ';'; }

// The name a call calls, or a macro line names: its second word.
std::string_view ZweitesWort(std::string_view zeile) {
  // The first word ends only at a blank or TAB, the second also at a bracket, comma or semicolon:
  // "Makro: Abc(1)" gives "Abc". Without a second word the result is empty.
  std::size_t i = 0;
  while (i < zeile.size() && zeile[i] != ' ' && zeile[i] != '\t') ++i;
  while (i < zeile.size() && (zeile[i] == ' ' || zeile[i] == '\t')) ++i;
  std::size_t ende = i;
  while (ende < zeile.size() && !IstTrenner(zeile[ende])) ++ende;
  return zeile.substr(i, ende - i);
}

// Compares the source line alone, so the stable sort and the merge keep findings of the same line
// in the order they were reported.
bool NachZeile(const Befund& a, const Befund& b) { return a.quelle < b.quelle; }

}  // namespace

// Assigning a fresh object also restores entry 0 of bloecke_, which block_ = 0 refers to until the
// first module or object.
void Pruefung::Beginnen() { *this = Pruefung(); }

NamensStelle Pruefung::Merken(std::string_view name) {
  name = LinksTrimmen(RechtsTrimmen(name));
  // An offset stays valid when namen_ grows and moves its text; a pointer would not. It has to be
  // taken before the name is appended.
  const NamensStelle n{static_cast<std::uint32_t>(namen_.size()), static_cast<std::uint32_t>(name.size())};
  namen_ += name;
  return n;
}

// The reference is to the one shared buffer and holds only until the next call. Objekt and Makro
// use this: they look a name up and then store schluessel_ without building it again.
const std::string& Pruefung::Schluessel(std::string_view name) {
  schluessel_.assign(name);
  GrossschreibenDirekt(schluessel_);
  return schluessel_;
}

Befund& Pruefung::Melden(BefundArt art, std::int32_t quelle, std::int32_t ziel) {
  Befund& b = befunde_.emplace_back();
  b.art = art;
  b.quelle = quelle;
  b.ziel = ziel;
  b.block = block_;
  b.makro = makro_;
  return b;
}

// Must run while block_ and makro_ still describe the old macro, because Melden copies both into
// the findings for the WENN left open.
void Pruefung::BlockEnde() {
  for (const OffenesWenn& w : offen_) Melden(BefundArt::OffenesWenn, w.quelle, w.ziel);
  // The open WENN come after the findings of the lines below them.
  if (!offen_.empty()) {
    std::stable_sort(befunde_.begin() + static_cast<std::ptrdiff_t>(makroAnfang_), befunde_.end(), NachZeile);
    // Sorting may have put a finding that can still move before the mark, so the mark goes back to
    // the start of the sorted range.
    beweglichAb_ = std::min(beweglichAb_, makroAnfang_);
  }
  offen_.clear();
  makroAnfang_ = befunde_.size();
  makro_ = 0;
}

// The first occurrence stays in the map, so a third one also refers to the first. Empty names are
// neither stored nor reported.
void Pruefung::Doppelt(Gesehen& gesehen, NamensStelle name, BefundArt art, std::int32_t quelle, std::int32_t ziel) {
  if (name.laenge == 0) return;
  const std::string& schluessel = Schluessel(Text(name));
  if (const auto it = gesehen.find(schluessel); it != gesehen.end()) {
    Befund& b = Melden(art, quelle, ziel);
    b.bezug = it->second;
    b.name = name;
    return;
  }
  gesehen.emplace(schluessel, quelle);
}

void Pruefung::Modul(std::int32_t quelle, std::int32_t ziel, std::string_view name) {
  // Comes before block_ changes, so that open WENN are reported under the module or object they
  // stand in.
  BlockEnde();
  inBlock_ = true;
  const NamensStelle n = Merken(name);
  bloecke_.push_back({n, {}});
  block_ = static_cast<std::int32_t>(bloecke_.size() - 1);
  Doppelt(module_, n, BefundArt::DoppeltesModul, quelle, ziel);
}

void Pruefung::Objekt(std::int32_t quelle, std::int32_t ziel, std::string_view name) {
  inBlock_ = true;
  const NamensStelle n = Merken(name);
  // The object stands in the module before it (in an object list, too, the module line comes first).
  bloecke_.push_back({bloecke_[static_cast<std::size_t>(block_)].modul, n});
  block_ = static_cast<std::int32_t>(bloecke_.size() - 1);
  // Only object and macro names are entered as defined. A call that names a module therefore still
  // counts as unknown.
  if (n.laenge > 0 && !definiert_.contains(Schluessel(Text(n)))) definiert_.emplace(schluessel_, quelle);
  Doppelt(objekte_, n, BefundArt::DoppeltesObjekt, quelle, ziel);
}

void Pruefung::Makro(std::int32_t quelle, std::int32_t ziel, std::string_view zeile) {
  BlockEnde();
  // makros_ keeps counting while makro_ drops to 0 between macros, so no number is used twice in a
  // run.
  makro_ = ++makros_;
  if (const std::string_view name = ZweitesWort(zeile); !name.empty() && !definiert_.contains(Schluessel(name)))
    definiert_.emplace(schluessel_, quelle);
  if (!inBlock_) Melden(BefundArt::MakroOhneBlock, quelle, ziel);
}

void Pruefung::Typ(std::int32_t quelle, std::int32_t ziel) {
  if (!inBlock_) Melden(BefundArt::TypOhneBlock, quelle, ziel);
}

// offen_ is a stack: SONST and ENDEWENN refer to its last entry, the innermost WENN.
void Pruefung::Wenn(std::int32_t quelle, std::int32_t ziel) { offen_.push_back({quelle, ziel}); }

void Pruefung::Sonst(std::int32_t quelle, std::int32_t ziel) {
  if (offen_.empty()) {
    Melden(BefundArt::SonstOhneWenn, quelle, ziel);
  } else if (offen_.back().sonst) {
    // The WENN stays open after a second SONST, so its ENDEWENN still finds it.
    Melden(BefundArt::ZweitesSonst, quelle, ziel).bezug = offen_.back().quelle;
  } else {
    offen_.back().sonst = true;
  }
}

void Pruefung::Endewenn(std::int32_t quelle, std::int32_t ziel) {
  if (offen_.empty())
    Melden(BefundArt::EndewennOhneWenn, quelle, ziel);
  else
    offen_.pop_back();
}

void Pruefung::Aufruf(std::int32_t quelle, std::int32_t ziel, std::string_view zeile) {
  const std::string_view name = ZweitesWort(zeile);
  if (name.empty()) return;
  // Block and macro are stored with the call, since both have moved on by the time Beenden looks
  // the name up.
  aufrufe_.push_back({quelle, ziel, block_, makro_, Merken(name)});
}

void Pruefung::ZielEingefuegt(std::int32_t pos) {
  // Lines are put in only near the end and ZielMemo never shrinks: a line above pos stays where it
  // is for the rest of the run.
  for (std::size_t i = beweglichAb_; i < befunde_.size(); ++i)
    if (befunde_[i].ziel >= pos) ++befunde_[i].ziel;
  while (beweglichAb_ < befunde_.size() && befunde_[beweglichAb_].ziel < pos) ++beweglichAb_;
  for (OffenesWenn& w : offen_)
    if (w.ziel >= pos) ++w.ziel;
  // Calls are recorded in the order of their lines.
  for (auto it = aufrufe_.rbegin(); it != aufrufe_.rend() && it->ziel >= pos; ++it) ++it->ziel;
}

void Pruefung::Beenden(bool teilausdruck) {
  BlockEnde();
  // Kept as an index, because adding findings below may move the vector and invalidate an
  // iterator.
  const auto mitte = static_cast<std::ptrdiff_t>(befunde_.size());
  for (const AufrufStelle& a : aufrufe_) {
    if (definiert_.contains(Schluessel(Text(a.name)))) continue;
    // Melden would fill in the block and macro current at the end, not those of the call.
    Befund& b = befunde_.emplace_back();
    b.art = BefundArt::UnbekannterAufruf;
    b.quelle = a.quelle;
    b.ziel = a.ziel;
    b.block = a.block;
    b.makro = a.makro;
    b.name = a.name;
  }
  aufrufe_ = {};
  // Both parts are in line order already.
  std::inplace_merge(befunde_.begin(), befunde_.begin() + mitte, befunde_.end(), NachZeile);
  if (teilausdruck)
    for (Befund& b : befunde_)
      b.hinweis = b.art == BefundArt::UnbekannterAufruf || b.art == BefundArt::DoppeltesModul ||
                  b.art == BefundArt::DoppeltesObjekt || b.art == BefundArt::TypOhneBlock ||
                  b.art == BefundArt::MakroOhneBlock;
}

// Hints do not count, so a partial printout with nothing but hints has no errors.
bool Pruefung::HatFehler() const {
  return std::any_of(befunde_.begin(), befunde_.end(), [](const Befund& b) { return !b.hinweis; });
}

std::string Pruefung::Meldung(const Befund& b) const {
  std::string text = b.hinweis ? "Hinweis: " : "Fehler: ";
  // Lines count from 0 inside and from 1 in the text: 41 is shown as 42. Only the texts for a
  // second SONST and for double names use it.
  const std::string bezug = std::to_string(b.bezug + 1);
  switch (b.art) {
    case BefundArt::OffenesWenn:
      return text + "WENN ohne ENDEWENN, bleibt bis zum Ende des Makros offen";
    case BefundArt::EndewennOhneWenn:
      return text + "ENDEWENN ohne offenes WENN";
    case BefundArt::SonstOhneWenn:
      return text + "SONST ohne offenes WENN";
    case BefundArt::ZweitesSonst:
      return text + "zweites SONST im WENN aus Quellzeile " + bezug;
    case BefundArt::UnbekannterAufruf:
      text += "Aufruf von \"" + std::string(NameVon(b)) + "\": kein Objekt und kein Makro dieses Namens";
      return b.hinweis ? text + " im Teilausdruck" : text;
    case BefundArt::DoppeltesModul:
      return text + "Modul \"" + std::string(NameVon(b)) + "\" kommt doppelt vor, zuerst in Quellzeile " + bezug;
    case BefundArt::DoppeltesObjekt:
      return text + "Objekt \"" + std::string(NameVon(b)) + "\" kommt doppelt vor, zuerst in Quellzeile " + bezug;
    case BefundArt::TypOhneBlock:
      return text + "Typ-Zeile vor dem ersten Modul oder Objekt, keinem zuzuordnen";
    case BefundArt::MakroOhneBlock:
      return text + "Makro vor dem ersten Modul oder Objekt, keinem zuzuordnen";
  }
  return text;
}

std::string Pruefung::Zusammenfassung() const {
  if (befunde_.empty()) return "keine Befunde";
  // In line order a macro's findings stand together, and macros are numbered in line order.
  std::size_t makros = 0;
  // Starting at 0 leaves out findings outside any macro: macro numbers 0, 2, 2, 5 give "4 Befunde
  // in 2 Makros".
  std::int32_t letztes = 0;
  for (const Befund& b : befunde_)
    if (b.makro > letztes) {
      ++makros;
      letztes = b.makro;
    }
  const std::size_t n = befunde_.size();
  return std::to_string(n) + (n == 1 ? " Befund in " : " Befunde in ") + std::to_string(makros) +
         (makros == 1 ? " Makro" : " Makros");
}

// Appends without emptying zeilen. The origin arrays get one entry per line, the summary included,
// and keep the numbering from 0 that the text shifts by one.
void PruefungsZeilen(const Pruefung& pruefung, ZeilenListe& zeilen, ZeilenHerkunft* herkunft) {
  std::string zeile;
  for (const Befund& b : pruefung.Befunde()) {
    Zusammensetzen(zeile, " Q-Zeile:= ", Rechtsbuendig{b.quelle + 1, 4}, "\t Z-Zeile:= ", Rechtsbuendig{b.ziel + 1, 4},
                   "\t", pruefung.ModulVon(b), "\t", pruefung.ObjektVon(b), "\t", pruefung.Meldung(b));
    zeilen.Append(zeile);
    if (herkunft) {
      herkunft->quelle.push_back(b.quelle);
      herkunft->ziel.push_back(b.ziel);
    }
  }
  zeilen.Append(pruefung.Zusammenfassung());
  if (herkunft) {
    herkunft->quelle.push_back(KEINE_ZEILE);
    herkunft->ziel.push_back(KEINE_ZEILE);
  }
}

}  // namespace auswerten
