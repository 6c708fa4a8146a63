#include "engine/changeover.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <utility>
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
constexpr std::array<bool, 256> NAMENSZEICHEN = [] {
  std::array<bool, 256> tafel{};
  for (int b = 0; b < 256; ++b) {
    const auto c = static_cast<char>(b);
    tafel[static_cast<std::size_t>(b)] = b >= 0x80 || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                         (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '?' || c == '!';
  }
  return tafel;
}();
bool IstNamenszeichen(char c) { return NAMENSZEICHEN[static_cast<unsigned char>(c)]; }

// Whether the name holds "ae", "oe", "ue" or "ss" in any letter case, as a new name does in place of
// an umlaut.
bool HatErsatz(std::string_view name) {
  for (std::size_t i = 1; i < name.size(); ++i) {
    const char zweiter = AsciiGross(name[i]);
    const char erster = AsciiGross(name[i - 1]);
    if ((zweiter == 'E' && (erster == 'A' || erster == 'O' || erster == 'U')) || (zweiter == 'S' && erster == 'S'))
      return true;
  }
  return false;
}

// Names as the run compares them: ASCII letters in either case.
bool GleicherName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // Mostly the name is written as it was defined.
  if (a.empty() || std::memcmp(a.data(), b.data(), a.size()) == 0) return true;
  // From the end: the names of a printout differ mostly in their last digits.
  for (std::size_t i = a.size(); i > 0; --i)
    if (AsciiGross(a[i - 1]) != AsciiGross(b[i - 1])) return false;
  return true;
}

// How many sections before and after the line are compared with a word before the table is asked:
// a macro uses mostly the names of its own block and of its neighbours, which lie close together.
constexpr std::size_t NAHE = 4;

// What cuts the name out of a module or object line: the first blank.
constexpr char TRENNER = ' ';

// The lines of the page written between two calls of weiter.
constexpr std::size_t STUECK = 8192;

// The bit of the pre-filter for a word or name that is not empty: its length, first and last
// byte, in the letter case the names are compared in.
std::size_t FilterBit(std::string_view wort) {
  const auto erster = static_cast<unsigned char>(AsciiGross(wort.front()));
  const auto letzter = static_cast<unsigned char>(AsciiGross(wort.back()));
  return (((wort.size() & 63) << 8) | letzter) ^ (std::size_t{erster} << 3);
}

// A hash of the name as names are compared: ASCII letters of either case give the same bits,
// other bytes may share theirs, which costs a comparison at most.
std::uint32_t GrobStreuwert(std::string_view name) {
  std::uint32_t h = 2166136261u;
  for (const char c : name) h = (h ^ (static_cast<unsigned char>(c) & 0xDFu)) * 16777619u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  return h;
}

const char* Mehrzahl(std::int64_t n, const char* eins, const char* mehr) { return n == 1 ? eins : mehr; }

}  // namespace

bool HatUmlaut(std::string_view text) {
  if (text.empty()) return false;  // may have no bytes behind it at all
  for (const char *p = text.data(), *ende = text.data() + text.size();
       (p = static_cast<const char*>(std::memchr(p, UMLAUT_ANFANG, static_cast<std::size_t>(ende - p)))) != nullptr;
       ++p)
    if (p + 1 < ende && IstUmlautRest(static_cast<unsigned char>(p[1]))) return true;
  return false;
}

std::string NeuerName(std::string_view name) {
  std::string neu;
  neu.reserve(name.size() + 8);
  NeuenNamenAnfuegen(neu, name);
  return neu;
}

void NeuenNamenAnfuegen(std::string& neu, std::string_view name) {
  for (std::size_t i = 0; i < name.size(); ++i) {
    // What comes before the next umlaut stays as it is.
    const auto* umlaut = static_cast<const char*>(std::memchr(name.data() + i, UMLAUT_ANFANG, name.size() - i));
    const std::size_t bis = umlaut ? static_cast<std::size_t>(umlaut - name.data()) : name.size();
    neu.append(name.data() + i, bis - i);
    i = bis;
    if (i == name.size()) break;
    const unsigned char rest = i + 1 < name.size() ? static_cast<unsigned char>(name[i + 1]) : 0;
    if (!IstUmlautRest(rest)) {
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
  texte_ += text;
  return s;
}

void Umstellung::Merken(Art art, std::int32_t quelle, NameUndBezeichnung teile) {
  const bool bezeichnung = mitBezeichnung_ && HatUmlaut(teile.bezeichnung);
  const bool nameAendert = HatUmlaut(teile.name);
  // Only a name that holds what replaces an umlaut can be the new name of another: most names of
  // a printout need no room at all.
  if (!bezeichnung && !nameAendert && !HatErsatz(teile.name)) return;
  Eintrag e{quelle, Ablegen(teile.name), {}, art, nameAendert};
  if (bezeichnung) e.bezeichnung = Ablegen(teile.bezeichnung);
  eintraege_.push_back(e);
}

void Umstellung::AbschnitteBilden() {
  // Room for all at once: a new name is as long as the old one (two bytes of an umlaut, two
  // letters for it), and the copies of growing would be memory touched twice.
  std::size_t neueBytes = 0;
  for (const Eintrag& e : eintraege_)
    if (e.nameAendert) neueBytes += e.name.laenge;
  neueTexte_.reserve(neueBytes);
  abschnitte_.reserve(eintraege_.size());
  // How many new names and names without an umlaut fall on each counter: a new name whose
  // counter holds it alone equals no other name and needs no place in the table.
  std::size_t zaehlerAnzahl = 64;
  while (zaehlerAnzahl < 8 * eintraege_.size()) zaehlerAnzahl *= 2;
  std::vector<std::uint8_t> zaehler(zaehlerAnzahl, 0);
  const auto zaehlen = [&](std::uint32_t streuwert) {
    std::uint8_t& z = zaehler[streuwert & (zaehlerAnzahl - 1)];
    if (z < 2) ++z;
  };
  const auto allein = [&](std::uint32_t streuwert) { return zaehler[streuwert & (zaehlerAnzahl - 1)] < 2; };
  std::vector<std::uint32_t> streuwerte;  // by section: of its new name
  streuwerte.reserve(eintraege_.size());
  for (std::size_t i = 0; i < eintraege_.size(); ++i) {
    const Eintrag& e = eintraege_[i];
    if (!e.nameAendert) {
      if (e.name.laenge > 0) zaehlen(GrobStreuwert(Text(e.name)));
      if (e.bezeichnung.laenge == 0) continue;
    }
    Abschnitt a{static_cast<std::int32_t>(i), {}, -1, -1, -1};
    std::uint32_t streuwert = 0;
    if (e.nameAendert) {
      const std::size_t anfang = neueTexte_.size();
      NeuenNamenAnfuegen(neueTexte_, Text(e.name));
      a.neuerName = {static_cast<std::uint32_t>(anfang), static_cast<std::uint32_t>(neueTexte_.size() - anfang)};
      a.alterName = 0;  // numbered below
      const std::size_t bit = FilterBit(Text(e.name));
      vorfilter_[bit / 64] |= std::uint64_t{1} << (bit % 64);
      streuwert = GrobStreuwert(NeuText(a.neuerName));
      zaehlen(streuwert);
    }
    abschnitte_.push_back(a);
    streuwerte.push_back(streuwert);
  }
  AlteNamenNummerieren();
  NamensTabelle neueNamen;  // new name -> its first section
  // By first section of a new name: the first one after it that comes from another old name.
  std::vector<std::int32_t> zweite;
  for (std::size_t i = 0; i < abschnitte_.size(); ++i) {
    Abschnitt& a = abschnitte_[i];
    if (a.alterName < 0) continue;
    const auto nummer = static_cast<std::int32_t>(i);
    a.auchAus = nummer;  // for now: the first section with the new name
    if (allein(streuwerte[i])) continue;
    const auto [erster, neuerName] = neueNamen.Einfuegen(NeuText(a.neuerName), nummer);
    a.auchAus = *erster;
    if (neuerName || abschnitte_[static_cast<std::size_t>(*erster)].alterName == a.alterName) continue;
    const auto g = static_cast<std::size_t>(*erster);
    if (zweite.size() <= g) zweite.resize(g + 1, -1);
    if (zweite[g] < 0) zweite[g] = nummer;
  }
  // A new name holds no umlaut, so only a name without one can be the same.
  std::vector<std::int32_t> schon(abschnitte_.size(), -1);  // by first section of a new name
  for (const Eintrag& e : eintraege_) {
    if (e.name.laenge == 0 || e.nameAendert || allein(GrobStreuwert(Text(e.name)))) continue;
    const std::int32_t* erster = neueNamen.Finden(Text(e.name));
    if (erster && schon[static_cast<std::size_t>(*erster)] < 0) schon[static_cast<std::size_t>(*erster)] = e.quelle;
  }
  KonflikteEintragen(schon, zweite);
}

void Umstellung::KonflikteEintragen(const std::vector<std::int32_t>& schon, const std::vector<std::int32_t>& zweite) {
  for (Abschnitt& a : abschnitte_) {
    if (a.alterName < 0) continue;
    const auto g = static_cast<std::size_t>(a.auchAus);
    a.auchAus = -1;
    a.gibtEsSchon = schon[g];
    if (abschnitte_[g].alterName != a.alterName)
      a.auchAus = static_cast<std::int32_t>(g);
    else if (g < zweite.size())
      a.auchAus = zweite[g];
  }
}

namespace {

// The line that holds byte p of the list's text, at or after line `ab`.
std::int32_t ZeileBei(const ZeilenListe& quelle, std::int32_t ab, const char* p) {
  // Words follow each other closely: the range is widened from the last one first.
  std::int32_t unten = ab, oben = quelle.Count() - 1;
  std::int32_t schritt = 1;
  for (; unten + schritt < oben && quelle.Get(unten + schritt).data() <= p; schritt *= 2) unten += schritt;
  if (unten + schritt < oben) oben = unten + schritt - 1;  // the line at unten + schritt starts after p
  while (unten < oben) {
    const std::int32_t mitte = unten + (oben - unten + 1) / 2;
    if (quelle.Get(mitte).data() <= p)
      unten = mitte;
    else
      oben = mitte - 1;
  }
  return unten;
}

// The bytes looked through between two looks at whether to stop.
constexpr std::size_t SAMMEL_STUECK = std::size_t{1} << 20;

// The word that starts at byte anfang of the text.
std::string_view WortAb(std::string_view text, std::size_t anfang) {
  std::size_t ende = anfang;
  while (ende < text.size() && IstNamenszeichen(text[ende])) ++ende;
  return text.substr(anfang, ende - anfang);
}

// The words matched between two looks at whether to stop.
constexpr std::size_t SAMMEL_WOERTER = 4096;

// How long the end waits for the thread before it asks whether to go on.
constexpr std::chrono::milliseconds WARTEN{20};

}  // namespace

void Umstellung::WoerterSammeln(const ZeilenListe& quelle, const std::stop_token& halt) {
  // The lines one after the other in one text, each with its LF: every name looked for holds an
  // umlaut, and every umlaut starts with one byte, which one search over the text finds.
  const std::string_view text = quelle.Daten();
  std::int32_t zeile = 0;
  const char* zeilenAnfang = nullptr;
  const char* zeilenEnde = nullptr;  // the LF of line `zeile`; null before the first word
  const char* gezaehlt = nullptr;    // the quotes of the line are counted up to here
  bool imText = false;               // inside a string: its words are no names
  for (std::size_t pos = 0; pos < text.size() && !halt.stop_requested();) {
    const std::size_t bis = std::min(text.size(), pos + SAMMEL_STUECK);
    const auto* treffer = static_cast<const char*>(std::memchr(text.data() + pos, UMLAUT_ANFANG, bis - pos));
    if (!treffer) {
      pos = bis;
      continue;
    }
    std::size_t anfang = static_cast<std::size_t>(treffer - text.data());
    std::size_t ende = anfang;
    while (anfang > 0 && IstNamenszeichen(text[anfang - 1])) --anfang;
    while (ende < text.size() && IstNamenszeichen(text[ende])) ++ende;
    pos = ende;
    const char* wort = text.data() + anfang;
    if (!zeilenEnde || wort > zeilenEnde) {
      zeile = ZeileBei(quelle, zeile, wort);
      const std::string_view z = quelle.Get(zeile);
      zeilenAnfang = z.data();
      zeilenEnde = z.data() + z.size();
      gezaehlt = z.data();
      imText = false;
    }
    for (const char* q = gezaehlt;
         (q = static_cast<const char*>(std::memchr(q, '"', static_cast<std::size_t>(wort - q)))) != nullptr; ++q)
      imText = !imText;
    gezaehlt = text.data() + ende;  // a word holds no quote
    if (imText) continue;
    const auto versatz = static_cast<std::size_t>(wort - zeilenAnfang);
    if (versatz >= WEIT) weit_.push_back(anfang);
    woerter_.push_back({zeile, static_cast<std::uint32_t>(std::min<std::size_t>(versatz, WEIT))});
  }
}

void Umstellung::Beginnen(const ZeilenListe& quelle) {
  if (sammler_.joinable()) return;
  try {
    sammler_ = std::jthread([this, &quelle](const std::stop_token& halt) {
      std::exception_ptr fehler;
      try {
        WoerterSammeln(quelle, halt);
        std::unique_lock<std::mutex> lock(sperre_);
        const bool alle = alleGemeldet_.wait(lock, halt, [&] { return abgeschlossen_; });
        lock.unlock();
        if (alle) Auswerten(quelle, halt);
      } catch (...) {
        fehler = std::current_exception();
      }
      const std::lock_guard<std::mutex> lock(sperre_);
      fehler_ = fehler;
      fertig_ = true;
      fertigGemeldet_.notify_one();
    });
  } catch (const std::system_error&) {
    return;  // no thread to be had: Zeilen does it all
  }
  sammelQuelle_ = &quelle;
}

void Umstellung::Abschliessen() {
  if (!sammler_.joinable()) return;
  {
    const std::lock_guard<std::mutex> lock(sperre_);
    abgeschlossen_ = true;
  }
  alleGemeldet_.notify_one();
}

void Umstellung::Auswerten(const ZeilenListe& quelle, const std::stop_token& halt) {
  // From the lines kept alone: what a stopped thread left counts for nothing.
  abschnitte_.clear();
  altIndex_.clear();
  anzahlAlteNamen_ = 0;
  neueTexte_.clear();
  vorfilter_ = {};
  AbschnitteBilden();
  zeilenZuAendern_ = VerwendungenSuchen(quelle, halt, verwendungen_, beginn_);
  // Not needed for the page's lines.
  std::vector<Wort>().swap(woerter_);
  std::vector<std::size_t>().swap(weit_);
}

bool Umstellung::Abwarten(const ZeilenListe& quelle, const std::function<bool()>& weiter) {
  if (sammelQuelle_ != &quelle) {
    sammler_ = {};
    woerter_.clear();
    weit_.clear();
    WoerterSammeln(quelle, std::stop_token());
    Auswerten(quelle, std::stop_token());
    return true;
  }
  sammelQuelle_ = nullptr;
  Abschliessen();
  for (std::unique_lock<std::mutex> lock(sperre_); !fertigGemeldet_.wait_for(lock, WARTEN, [&] { return fertig_; });) {
    lock.unlock();
    const bool ok = !weiter || weiter();
    lock.lock();
    if (!ok) {
      lock.unlock();
      sammler_ = {};  // stopped and joined
      return false;
    }
  }
  sammler_.join();
  if (fehler_) std::rethrow_exception(std::exchange(fehler_, nullptr));
  return true;
}

void Umstellung::AlteNamenNummerieren() {
  // Equal names have equal hashes: the sections sorted by the hash of their old name, each name is
  // compared only with those of its hash, and gets the number of the first section with it.
  altIndex_.clear();
  for (std::size_t i = 0; i < abschnitte_.size(); ++i)
    if (abschnitte_[i].alterName >= 0)
      altIndex_.push_back({GrobStreuwert(Text(Von(abschnitte_[i]).name)), static_cast<std::int32_t>(i)});
  std::sort(altIndex_.begin(), altIndex_.end(), [](const AlterName& a, const AlterName& b) {
    return a.streuwert != b.streuwert ? a.streuwert < b.streuwert : a.abschnitt < b.abschnitt;
  });
  // By section: the first section with the same old name, itself for the first.
  std::vector<std::int32_t> erster(abschnitte_.size(), -1);
  for (std::size_t g = 0; g < altIndex_.size();) {
    std::size_t bis = g;
    while (bis < altIndex_.size() && altIndex_[bis].streuwert == altIndex_[g].streuwert) ++bis;
    for (std::size_t k = g; k < bis; ++k) {
      const std::string_view name = Text(Von(abschnitte_[static_cast<std::size_t>(altIndex_[k].abschnitt)]).name);
      std::size_t j = g;
      while (j < k &&
             !GleicherName(Text(Von(abschnitte_[static_cast<std::size_t>(altIndex_[j].abschnitt)]).name), name))
        ++j;
      erster[static_cast<std::size_t>(altIndex_[k].abschnitt)] = altIndex_[j].abschnitt;
    }
    g = bis;
  }
  // Numbered in the order of their first sections.
  anzahlAlteNamen_ = 0;
  for (std::size_t i = 0; i < abschnitte_.size(); ++i) {
    Abschnitt& a = abschnitte_[i];
    if (a.alterName < 0) continue;
    const auto e = static_cast<std::size_t>(erster[i]);
    a.alterName = e == i ? static_cast<std::int32_t>(anzahlAlteNamen_++) : abschnitte_[e].alterName;
  }
}

const std::int32_t* Umstellung::AltFinden(std::string_view wort) const {
  const std::uint32_t streuwert = GrobStreuwert(wort);
  auto k = std::lower_bound(altIndex_.begin(), altIndex_.end(), streuwert,
                            [](const AlterName& a, std::uint32_t s) { return a.streuwert < s; });
  for (; k != altIndex_.end() && k->streuwert == streuwert; ++k) {
    const Abschnitt& a = abschnitte_[static_cast<std::size_t>(k->abschnitt)];
    if (GleicherName(Text(Von(a).name), wort)) return &a.alterName;
  }
  return nullptr;
}

bool Umstellung::KannNameSein(std::string_view wort) const {
  const std::size_t bit = FilterBit(wort);
  return ((vorfilter_[bit / 64] >> (bit % 64)) & 1U) != 0;
}

bool Umstellung::EigenerName(std::string_view wort, std::int32_t z, std::size_t ab) const {
  for (std::size_t k = ab; k < abschnitte_.size() && Von(abschnitte_[k]).quelle == z; ++k) {
    const Stelle name = Von(abschnitte_[k]).name;
    if (abschnitte_[k].alterName >= 0 && name.laenge == wort.size() && GleicherName(Text(name), wort)) return true;
  }
  return false;
}

const std::int32_t* Umstellung::NaheFinden(std::string_view wort, std::size_t bei) const {
  const std::size_t von = bei > NAHE ? bei - NAHE : 0;
  const std::size_t bis = std::min(abschnitte_.size(), bei + NAHE);
  const auto gleich = [&](std::size_t k) {
    const Stelle name = Von(abschnitte_[k]).name;
    return name.laenge == wort.size() && abschnitte_[k].alterName >= 0 && GleicherName(Text(name), wort);
  };
  // The sections before the line first, nearest first: a macro stands after the names it uses
  // most. Equal names have one number, so the order does not change what is found.
  for (std::size_t k = std::min(bei, bis); k > von; --k)
    if (gleich(k - 1)) return &abschnitte_[k - 1].alterName;
  for (std::size_t k = bei; k < bis; ++k)
    if (gleich(k)) return &abschnitte_[k].alterName;
  return nullptr;
}

std::int64_t Umstellung::VerwendungenSuchen(const ZeilenListe& quelle, const std::stop_token& halt,
                                            std::vector<Verwendung>& verwendungen,
                                            std::vector<std::int32_t>& beginn) const {
  std::vector<Verwendung> gefunden;
  std::vector<std::int32_t> inZeile;  // the names found in the line so far
  std::int64_t zeilen = 0;            // lines with a use
  std::int32_t zeile = -1;
  std::size_t eigene = 0;  // the first section at or after the line
  const std::string_view text = quelle.Daten();
  const char* zeilenAnfang = nullptr;
  std::size_t weit = 0;  // the next in weit_
  for (std::size_t i = 0; i < woerter_.size(); ++i) {
    // A stopped run reads nothing of this.
    if (i % SAMMEL_WOERTER == 0 && halt.stop_requested()) return 0;
    const Wort& w = woerter_[i];
    if (w.zeile != zeile) {
      if (!inZeile.empty()) ++zeilen;
      inZeile.clear();
      zeile = w.zeile;
      zeilenAnfang = quelle.Get(zeile).data();
      // The lines of the sections are known: they are the lines that hold names most often.
      while (eigene < abschnitte_.size() && Von(abschnitte_[eigene]).quelle < zeile) ++eigene;
    }
    const std::size_t anfang =
        w.versatz == WEIT ? weit_[weit++] : static_cast<std::size_t>(zeilenAnfang - text.data()) + w.versatz;
    // Most words with an umlaut are no name: the table is asked only for a word that may be one.
    const std::string_view wort = WortAb(text, anfang);
    if (!KannNameSein(wort)) continue;
    if (EigenerName(wort, zeile, eigene)) continue;
    const std::int32_t* name = NaheFinden(wort, eigene);
    if (!name) name = AltFinden(wort);
    if (!name || std::find(inZeile.begin(), inZeile.end(), *name) != inZeile.end()) continue;
    inZeile.push_back(*name);
    gefunden.push_back({*name, zeile});
  }
  if (!inZeile.empty()) ++zeilen;
  // By name, each name's uses in line order: a name is found once a line, so the order is that of
  // name and line, sorted in place.
  std::sort(gefunden.begin(), gefunden.end(), [](const Verwendung& a, const Verwendung& b) {
    return a.alterName != b.alterName ? a.alterName < b.alterName : a.quelle < b.quelle;
  });
  const std::size_t namen = anzahlAlteNamen_;
  beginn.assign(namen + 1, 0);
  for (const Verwendung& v : gefunden) ++beginn[static_cast<std::size_t>(v.alterName) + 1];
  for (std::size_t n = 0; n < namen; ++n) beginn[n + 1] += beginn[n];
  verwendungen = std::move(gefunden);
  return zeilen;
}

bool Umstellung::Zeilen(const ZeilenListe& quelle, ZeilenListe& zeilen, ZeilenHerkunft* herkunft,
                        const std::function<bool()>& weiter) {
  if (!Abwarten(quelle, weiter)) return false;
  const std::vector<Verwendung>& verwendungen = verwendungen_;
  const std::vector<std::int32_t>& beginn = beginn_;
  const std::int64_t zeilenZuAendern = zeilenZuAendern_;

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
    const Eintrag& e = Von(a);
    const std::string_view art = e.art == Art::Modul ? "Modul \"" : "Objekt \"";
    const std::string_view alt = Text(e.name);
    const std::string_view neu = a.alterName < 0 ? alt : NeuText(a.neuerName);
    Zusammensetzen(zeile, art, alt, "\" -> \"", neu, "\"");
    schreiben(e.quelle);
    if (e.bezeichnung.laenge > 0) {
      ++bezeichnungen;
      Zusammensetzen(zeile, "  Bezeichnung \"", Text(e.bezeichnung), "\" -> \"", NeuerName(Text(e.bezeichnung)), "\"");
      schreiben(e.quelle);
    }
    if (a.alterName < 0) continue;
    ++namen;
    if (a.gibtEsSchon >= 0) {
      ++konflikte;
      Zusammensetzen(zeile, "  Fehler: \"", neu, "\" gibt es schon (Quellzeile ", a.gibtEsSchon + 1, ")");
      schreiben(a.gibtEsSchon);
    }
    if (a.auchAus >= 0) {
      const Eintrag& anderer = Von(abschnitte_[static_cast<std::size_t>(a.auchAus)]);
      ++konflikte;
      Zusammensetzen(zeile, "  Fehler: \"", neu, "\" entsteht auch aus \"", Text(anderer.name), "\" (Quellzeile ",
                     anderer.quelle + 1, ")");
      schreiben(anderer.quelle);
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
