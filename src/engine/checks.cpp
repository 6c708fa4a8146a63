#include "engine/checks.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <memory>

#include "text/string_utils.h"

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

NamensStelle Pruefung::Merken(std::string_view name) { return MerkenWieGegeben(LinksTrimmen(RechtsTrimmen(name))); }

NamensStelle Pruefung::MerkenWieGegeben(std::string_view name) {
  const NamensStelle n{static_cast<std::uint32_t>(namen_.size()), static_cast<std::uint32_t>(name.size())};
  namen_.Anfuegen(name.data(), name.size());
  return n;
}

Befund& Pruefung::Melden(BefundArt art, std::int32_t quelle, std::int32_t ziel) {
  Befund& b = befunde_.Anfuegen(Befund{});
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

void Pruefung::Modul(std::int32_t quelle, std::int32_t ziel, std::string_view name) {
  BlockEnde();
  inBlock_ = true;
  const NamensStelle n = Merken(name);
  bloecke_.Anfuegen({n, {}});
  block_ = static_cast<std::int32_t>(bloecke_.size() - 1);
  if (n.laenge > 0) nennungen_.Anfuegen({quelle, ziel, block_, makro_, n, Nennung::Art::Modul});
}

void Pruefung::Objekt(std::int32_t quelle, std::int32_t ziel, std::string_view name) {
  inBlock_ = true;
  const NamensStelle n = Merken(name);
  // The object stands in the module before it (in an object list, too, the module line comes first).
  bloecke_.Anfuegen({bloecke_[static_cast<std::size_t>(block_)].modul, n});
  block_ = static_cast<std::int32_t>(bloecke_.size() - 1);
  if (n.laenge > 0) nennungen_.Anfuegen({quelle, ziel, block_, makro_, n, Nennung::Art::Objekt});
}

void Pruefung::Makro(std::int32_t quelle, std::int32_t ziel, std::string_view zeile) {
  BlockEnde();
  makro_ = ++makros_;
  if (const std::string_view name = ZweitesWort(zeile); !name.empty())
    nennungen_.Anfuegen({quelle, ziel, block_, makro_, MerkenWieGegeben(name), Nennung::Art::Makro});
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
  nennungen_.Anfuegen({quelle, ziel, block_, makro_, Merken(name), Nennung::Art::Aufruf});
}

void Pruefung::ZielEingefuegt(std::int32_t pos) {
  // Lines are put in only near the end and ZielMemo never shrinks: a line above pos stays where it
  // is for the rest of the run.
  for (std::size_t i = beweglichAb_; i < befunde_.size(); ++i)
    if (befunde_[i].ziel >= pos) ++befunde_[i].ziel;
  while (beweglichAb_ < befunde_.size() && befunde_[beweglichAb_].ziel < pos) ++beweglichAb_;
  for (OffenesWenn& w : offen_)
    if (w.ziel >= pos) ++w.ziel;
  // Names are recorded in the order of their lines, each on a line at the end of ZielMemo then.
  for (std::size_t i = nennungen_.size(); i > 0 && nennungen_[i - 1].ziel >= pos; --i) ++nennungen_[i - 1].ziel;
}

Befund& Pruefung::NennungMelden(BefundArt art, const Nennung& n) {
  Befund& b = befunde_.Anfuegen(Befund{});
  b.art = art;
  b.quelle = n.quelle;
  b.ziel = n.ziel;
  b.block = n.block;
  b.makro = n.makro;
  b.name = n.name;
  return b;
}

void Pruefung::AusdruckEnde(bool teilausdruck) {
  BlockEnde();
  // The names are compared here, one after the other, rather than as the run reads them: the table
  // stays in the cache instead of being pushed out by the views the run writes between two names.
  // In line order, as the run saw them: a name defined before a call, an object or module seen
  // before its twin.
  auto mitte = static_cast<std::ptrdiff_t>(befunde_.size());
  for (const Nennung& n : nennungen_) {
    switch (n.art) {
      case Nennung::Art::Modul: {
        const auto [erste, neu] = module_.Einfuegen(Text(n.name), n.quelle);
        if (!neu) NennungMelden(BefundArt::DoppeltesModul, n).bezug = *erste;
        break;
      }
      case Nennung::Art::Objekt: {
        const auto [erste, neu] = definiert_.Einfuegen(Text(n.name), n.quelle);
        if (neu) break;
        if (*erste == KEINE_ZEILE)
          *erste = n.quelle;  // a macro's name so far
        else
          NennungMelden(BefundArt::DoppeltesObjekt, n).bezug = *erste;
        break;
      }
      case Nennung::Art::Makro:
        definiert_.Einfuegen(Text(n.name), KEINE_ZEILE);
        break;
      case Nennung::Art::Aufruf:
        break;
    }
  }
  // Each part is in line order already.
  std::inplace_merge(befunde_.begin(), befunde_.begin() + mitte, befunde_.end(), NachZeile);
  mitte = static_cast<std::ptrdiff_t>(befunde_.size());
  for (const Nennung& n : nennungen_)
    if (n.art == Nennung::Art::Aufruf && !definiert_.Enthaelt(Text(n.name)))
      NennungMelden(BefundArt::UnbekannterAufruf, n);
  std::inplace_merge(befunde_.begin(), befunde_.begin() + mitte, befunde_.end(), NachZeile);
  // The findings need only the names' text from here on.
  nennungen_.Freigeben();
  module_.Freigeben();
  definiert_.Freigeben();
  // Names are the studio's to judge: a printout may lack the scenes and system macros it calls.
  // Lines outside any block are faults only where the header says the printout is whole.
  teilausdruck_ = teilausdruck;
  for (Befund& b : befunde_)
    b.hinweis = b.art == BefundArt::UnbekannterAufruf || b.art == BefundArt::DoppeltesModul ||
                b.art == BefundArt::DoppeltesObjekt ||
                (teilausdruck && (b.art == BefundArt::TypOhneBlock || b.art == BefundArt::MakroOhneBlock));
}

// Hints do not count, so a partial printout with nothing but hints has no errors.
bool Pruefung::HatFehler() const {
  return std::any_of(befunde_.begin(), befunde_.end(), [](const Befund& b) { return !b.hinweis; });
}

namespace {

// Pieces written at a pointer into room made beforehand: a line or a message is built without a
// check of room or a growing string per piece.
class Schreiber {
 public:
  explicit Schreiber(char* p) : p_(p) {}
  // A literal: its length is known here, so the copy is a few moves.
  template <std::size_t N>
  void Fest(const char (&text)[N]) {
    std::memcpy(p_, text, N - 1);
    p_ += N - 1;
  }
  void Text(std::string_view text) {
    if (text.empty()) return;  // an empty name may have no text behind it at all
    std::memcpy(p_, text.data(), text.size());
    p_ += text.size();
  }
  void Zeichen(char c) { *p_++ = c; }
  void Zahl(std::int32_t zahl, int breite = 0) {
    char ziffern[16];
    const auto n = static_cast<int>(std::to_chars(ziffern, ziffern + sizeof ziffern, zahl).ptr - ziffern);
    for (; breite > n; --breite) *p_++ = ' ';
    std::memcpy(p_, ziffern, static_cast<std::size_t>(n));
    p_ += n;
  }
  char* Ende() const { return p_; }

 private:
  char* p_;
};

// The check page's lines written between two calls of weiter.
constexpr std::size_t PRUEFUNG_STUECK = 8192;

// What the fixed parts of a line and of a message take at most, numbers included.
constexpr std::size_t FEST_HOECHSTENS = 256;

}  // namespace

std::size_t Pruefung::MeldungHoechstens(const Befund& b) const { return FEST_HOECHSTENS + b.name.laenge; }

char* Pruefung::MeldungSchreiben(char* ziel, const Befund& b) const {
  Schreiber s(ziel);
  if (b.hinweis)
    s.Fest("Hinweis: ");
  else
    s.Fest("Fehler: ");
  switch (b.art) {
    case BefundArt::OffenesWenn:
      s.Fest("WENN ohne ENDEWENN, bleibt bis zum Ende des Makros offen");
      break;
    case BefundArt::EndewennOhneWenn:
      s.Fest("ENDEWENN ohne offenes WENN");
      break;
    case BefundArt::SonstOhneWenn:
      s.Fest("SONST ohne offenes WENN");
      break;
    case BefundArt::ZweitesSonst:
      s.Fest("zweites SONST im WENN aus Quellzeile ");
      s.Zahl(b.bezug + 1);
      break;
    case BefundArt::UnbekannterAufruf:
      s.Fest("Aufruf von \"");
      s.Text(NameVon(b));
      s.Fest("\": kein Objekt und kein Makro dieses Namens");
      if (teilausdruck_) s.Fest(" im Teilausdruck");
      break;
    case BefundArt::DoppeltesModul:
    case BefundArt::DoppeltesObjekt:
      if (b.art == BefundArt::DoppeltesModul)
        s.Fest("Modul \"");
      else
        s.Fest("Objekt \"");
      s.Text(NameVon(b));
      s.Fest("\" kommt doppelt vor, zuerst in Quellzeile ");
      s.Zahl(b.bezug + 1);
      break;
    case BefundArt::TypOhneBlock:
      s.Fest("Typ-Zeile vor dem ersten Modul oder Objekt, keinem zuzuordnen");
      break;
    case BefundArt::MakroOhneBlock:
      s.Fest("Makro vor dem ersten Modul oder Objekt, keinem zuzuordnen");
      break;
  }
  return s.Ende();
}

std::string Pruefung::Meldung(const Befund& b) const {
  std::string text(MeldungHoechstens(b), '\0');
  text.resize(static_cast<std::size_t>(MeldungSchreiben(text.data(), b) - text.data()));
  return text;
}

std::string Pruefung::Zusammenfassung() const {
  if (befunde_.empty()) return "keine Befunde";
  // In line order a macro's findings stand together, and macros are numbered in line order.
  std::size_t makros = 0;
  std::size_t inMakros = 0;
  std::size_t hinweise = 0;
  std::int32_t letztes = 0;
  for (const Befund& b : befunde_) {
    hinweise += b.hinweis ? 1 : 0;
    if (b.makro == 0) continue;
    ++inMakros;
    if (b.makro > letztes) {
      ++makros;
      letztes = b.makro;
    }
  }
  const std::size_t fehler = befunde_.size() - hinweise;
  std::string text;
  if (fehler > 0) text = std::to_string(fehler) + " Fehler";
  if (fehler > 0 && hinweise > 0) text += " und ";
  if (hinweise > 0) text += std::to_string(hinweise) + (hinweise == 1 ? " Hinweis" : " Hinweise");
  if (makros == 0) return text;
  if (inMakros < befunde_.size()) text += ", " + std::to_string(inMakros) + " davon";
  return text + " in " + std::to_string(makros) + (makros == 1 ? " Makro" : " Makros");
}

bool PruefungsZeilen(const Pruefung& pruefung, ZeilenListe& zeilen, ZeilenHerkunft* herkunft,
                     const std::function<bool()>& weiter) {
  const std::span<const Befund> befunde = pruefung.Befunde();
  zeilen.Reservieren(static_cast<std::size_t>(zeilen.Count()) + befunde.size() + 1,
                     zeilen.Daten().size() + 128 * befunde.size());
  // One buffer for every line, grown only for a longer one.
  std::unique_ptr<char[]> puffer;
  std::size_t platz = 0;
  for (std::size_t i = 0; i < befunde.size(); ++i) {
    if (weiter && i > 0 && i % PRUEFUNG_STUECK == 0 && !weiter()) return false;
    const Befund& b = befunde[i];
    const std::string_view modul = pruefung.ModulVon(b);
    const std::string_view objekt = pruefung.ObjektVon(b);
    const std::size_t hoechstens = FEST_HOECHSTENS + modul.size() + objekt.size() + pruefung.MeldungHoechstens(b);
    if (hoechstens > platz) {
      platz = std::max(hoechstens, 2 * platz);
      puffer = std::make_unique_for_overwrite<char[]>(platz);
    }
    Schreiber s(puffer.get());
    s.Fest(" Q-Zeile:= ");
    s.Zahl(b.quelle + 1, 4);
    s.Fest("\t Z-Zeile:= ");
    s.Zahl(b.ziel + 1, 4);
    s.Zeichen('\t');
    s.Text(modul);
    s.Zeichen('\t');
    s.Text(objekt);
    s.Zeichen('\t');
    const char* const ende = pruefung.MeldungSchreiben(s.Ende(), b);
    zeilen.Append(std::string_view(puffer.get(), static_cast<std::size_t>(ende - puffer.get())));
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
  return true;
}

}  // namespace auswerten
