/*
 * Turns a finished comparison into text, as a full report and as a short list with one line per
 * state. The full report runs through Bericht, which writes the summary, the header lines of both
 * printouts and then a section per entry. Every report line passes through Zeile, which keeps the
 * line count, the origin list and the target list in step; word marks depend on that count.
 * Changed blocks are cut into hunks, while blocks on one side only or replaced as a whole are
 * listed in full. ArtDerBerichtsZeile reads the kind of a line back from its first characters, so
 * the wording here and its tests must change together.
 */
#include "compare/report.h"

#include <array>
#include <string_view>

#include "compare/word_diff.h"
#include "text/line_origin.h"
#include "text/string_utils.h"

namespace auswerten {

namespace {

constexpr std::int32_t UMFELD = 3;  // unchanged lines shown around a change
// Blank header lines use up this limit too, although Kopf does not print them.
constexpr std::size_t KOPF_HOECHSTENS = 20;
// ArtDerBerichtsZeile looks for this same constant, so writer and reader cannot drift apart.
constexpr std::string_view GEAENDERT = "ge\xC3\xA4ndert";

std::string Zitat(std::string_view name) {
  std::string r;
  r.reserve(name.size() + 2);
  r += '"';
  r += name;
  r += '"';
  return r;
}

const DruckBlock* Eltern(const DruckBloecke& d, const DruckBlock& b) {
  return b.eltern < 0 ? nullptr : &d.bloecke[static_cast<std::size_t>(b.eltern)];
}

// A null block is one that stands in no other, so a move to or from the top level still has a
// text.
std::string Benannt(const DruckBlock* b) {
  return b ? std::string(ArtName(b->art)) + ' ' + Zitat(b->name) : std::string("kein Block");
}

// Where a moved block stood and stands: `Modul "KM3" -> "KM5"`.
std::string Wechsel(const Vergleich& v, const DruckBlock& x, const DruckBlock& y) {
  const DruckBlock* a = Eltern(v.alt, x);
  const DruckBlock* n = Eltern(v.neu, y);
  // The kind is named once when both parents share it; otherwise both are written out, as in
  // `Objekt "A" -> Modul "KM5"`.
  if (a && n && a->art == n->art) return Benannt(a) + " -> " + Zitat(n->name);
  return Benannt(a) + " -> " + Benannt(n);
}

class Bericht {
 public:
  // herkunft and marken may be null, and that part is then skipped. The comparison and the lists
  // are only borrowed and must outlive the object.
  Bericht(const Vergleich& v, ZeilenListe& ziel, std::vector<BerichtsHerkunft>* herkunft,
          std::vector<BerichtsMarke>* marken)
      : v_(v), ziel_(ziel), herkunft_(herkunft), marken_(marken) {}

  void Schreiben() {
    Zeile(Zusammenfassung(v_), KEINE_ZEILE, KEINE_ZEILE);
    Kopf("Kopf alt: ", v_.alt, true);
    Kopf("Kopf neu: ", v_.neu, false);
    for (const VergleichsEintrag& e : v_.eintraege) Abschnitt(e);
  }

 private:
  void Zeile(std::string_view text, std::int32_t alt, std::int32_t neu) {
    ziel_.Append(text);
    ++zeilen_;
    if (herkunft_) herkunft_->push_back({alt, neu});
  }

  void Kopf(std::string_view vorsatz, const DruckBloecke& d, bool alt) {
    // With 23 header lines the first 20 are looked at and the closing line says "... 3 Zeilen
    // mehr".
    for (std::size_t k = 0; k < d.kopf.size() && k < KOPF_HOECHSTENS; ++k) {
      const std::int32_t q = d.kopf[k].quelle;
      if (!d.Text(d.kopf[k]).empty())
        Zeile(std::string(vorsatz) + std::string(d.Anzeige(q)), alt ? q : KEINE_ZEILE, alt ? KEINE_ZEILE : q);
    }
    if (d.kopf.size() > KOPF_HOECHSTENS)
      Zeile(std::string(vorsatz) + "... " + std::to_string(d.kopf.size() - KOPF_HOECHSTENS) + " Zeilen mehr",
            KEINE_ZEILE, KEINE_ZEILE);
  }

  // A removed or added line of the report: its number in the report, where its text starts and the
  // text.
  struct Geaendert {
    // Counted from 0 within the report. The text is the view Anzeige returned, not one into the
    // assembled line, so it outlasts Diffzeile.
    std::int32_t zeile;
    std::uint32_t vorspann;
    std::string_view text;
  };

  // "-", "+" or " ", both line numbers (from 1, blank on the side without the line), the text.
  Geaendert Diffzeile(char art, std::int32_t alt, std::int32_t neu) {
    constexpr int BREITE = 6;
    std::string z;
    Anfuegen(z, art, ' ');
    for (const std::int32_t n : {alt, neu}) {
      if (n >= 0)
        Anfuegen(z, Rechtsbuendig{n + 1, BREITE});
      else
        z.append(BREITE, ' ');
      z += ' ';
    }
    z += ' ';
    // An unchanged line is shown as the new printout has it; its indentation can differ from the
    // old one when indentation does not count.
    const std::string_view text = neu >= 0 ? v_.neu.Anzeige(neu) : v_.alt.Anzeige(alt);
    // Taken before the text is appended and before Zeile raises zeilen_, so the prefix length and
    // line index are those of this line. Measuring the prefix keeps marks right whatever width the
    // numbers take.
    const Geaendert g{zeilen_, static_cast<std::uint32_t>(z.size()), text};
    z += text;
    Zeile(z, alt, neu);
    return g;
  }

  // A run of removed and added lines between unchanged ones: the first removed line pairs with the
  // first added one, and so on; the words that differ in a pair are marked in both.
  void WorteMarkieren(std::vector<Geaendert>& weg, std::vector<Geaendert>& hinzu) {
    // Three removed and two added lines give two pairs; the third removed line stays unmarked.
    // Word positions count from the text, so a word at byte 4 behind a prefix of 17 is marked from
    // byte 21.
    for (std::size_t k = 0; marken_ && k < weg.size() && k < hinzu.size(); ++k) {
      const WortUnterschied u = GeaenderteWorte(weg[k].text, hinzu[k].text);
      for (const WortBereich& b : u.alt)
        marken_->push_back({weg[k].zeile, weg[k].vorspann + b.von, weg[k].vorspann + b.bis});
      for (const WortBereich& b : u.neu)
        marken_->push_back({hinzu[k].zeile, hinzu[k].vorspann + b.von, hinzu[k].vorspann + b.bis});
    }
    // Emptied even when no marks are wanted, so the next run starts with its own first lines.
    weg.clear();
    hinzu.clear();
  }

  void Abschnitt(const VergleichsEintrag& e) {
    // At least one side must exist, and an entry flagged as renamed or moved needs both, since
    // those branches dereference both pointers.
    const DruckBlock* x = e.alt >= 0 ? &v_.alt.bloecke[static_cast<std::size_t>(e.alt)] : nullptr;
    const DruckBlock* y = e.neu >= 0 ? &v_.neu.bloecke[static_cast<std::size_t>(e.neu)] : nullptr;
    std::string kopf;
    if (!x) {
      kopf = "neu";
    } else if (!y) {
      kopf = "entfernt";
    } else {
      // States can combine: a renamed and changed object reads `umbenannt, geändert Objekt "A" ->
      // "B" (alt Zeile 12, neu Zeile 15)`.
      for (const auto& [gilt, wort] : std::array<std::pair<bool, std::string_view>, 3>{
               {{e.umbenannt, "umbenannt"}, {e.verschoben, "verschoben"}, {e.geaendert, GEAENDERT}}})
        if (gilt) kopf += (kopf.empty() ? "" : ", ") + std::string(wort);
    }
    const DruckBlock& b = y ? *y : *x;
    kopf += ' ' + std::string(ArtName(b.art)) + ' ' + Zitat(x ? x->name : y->name);
    if (e.umbenannt) kopf += " -> " + Zitat(y->name);
    if (e.verschoben) kopf += ": " + Wechsel(v_, *x, *y);
    kopf += " (";
    if (x) kopf += "alt Zeile " + std::to_string(v_.alt.KopfQuelle(*x) + 1);
    if (x && y) kopf += ", ";
    if (y) kopf += "neu Zeile " + std::to_string(v_.neu.KopfQuelle(*y) + 1);
    kopf += ')';
    if (e.ganzErsetzt) kopf += " - ganz ersetzt: zu viele Unterschiede zum Vergleichen";
    Zeile({}, KEINE_ZEILE, KEINE_ZEILE);
    Zeile(kopf, x ? v_.alt.KopfQuelle(*x) : KEINE_ZEILE, y ? v_.neu.KopfQuelle(*y) : KEINE_ZEILE);

    // A block replaced as a whole lists all old lines before all new ones, without word marks. One
    // that was only renamed or moved gets no lines below its header.
    if (!x || !y || e.ganzErsetzt) {
      if (x) AlleZeilen('-', v_.alt, *x, true);
      if (y) AlleZeilen('+', v_.neu, *y, false);
    } else if (e.geaendert) {
      Stuecke(e, *x, *y);
    }
  }

  void AlleZeilen(char art, const DruckBloecke& d, const DruckBlock& b, bool alt) {
    // The range starts with the block line and holds the block's own lines only, not those of
    // blocks under it.
    for (std::uint32_t k = b.ersteZeile; k < b.endeZeile; ++k) {
      const DruckZeile& z = d.zeilen[k];
      Diffzeile(art, alt ? z.quelle : -1, alt ? -1 : z.quelle);
    }
  }

  // The diff as hunks: each change with up to UMFELD unchanged lines around it, "@@" where one starts.
  void Stuecke(const VergleichsEintrag& e, const DruckBlock& x, const DruckBlock& y) {
    // The block line first (index KOPF), then the lines after it, which the steps count from 0.
    constexpr std::int32_t KOPF = -2;
    std::vector<DiffSchritt> s;
    s.reserve(e.schritte.size() + 2);
    // A changed block line becomes a removed and an added step, so its words are paired and marked
    // like those of other lines.
    if (e.kopfGeaendert) {
      s.push_back({KOPF, -1});
      s.push_back({-1, KOPF});
    } else {
      s.push_back({KOPF, KOPF});
    }
    s.insert(s.end(), e.schritte.begin(), e.schritte.end());
    auto Quelle = [](const DruckBloecke& d, const DruckBlock& b, std::int32_t i) {
      // Only -1 means "not on this side"; KOPF is negative too, so a test for below zero would
      // lose the block line. With ersteZeile 40, step index 0 is zeilen[41].
      if (i == -1) return -1;
      return i == KOPF ? d.KopfQuelle(b) : d.zeilen[b.ersteZeile + 1 + static_cast<std::uint32_t>(i)].quelle;
    };
    const auto n = static_cast<std::int32_t>(s.size());
    std::vector<std::pair<std::int32_t, std::int32_t>> stuecke;
    for (std::int32_t k = 0; k < n; ++k) {
      const DiffSchritt& t = s[static_cast<std::size_t>(k)];
      if (t.alt != -1 && t.neu != -1) continue;
      // Ranges are half open and join when they touch. Changes at steps 5 and 12 give 2..9 and
      // 9..16, which become 2..16; a change at 13 would start at 10 and open a second hunk.
      const std::int32_t von = std::max(0, k - UMFELD);
      const std::int32_t bis = std::min(n, k + UMFELD + 1);
      if (!stuecke.empty() && von <= stuecke.back().second)
        stuecke.back().second = bis;
      else
        stuecke.emplace_back(von, bis);
    }
    for (const auto& [von, bis] : stuecke) {
      const DiffSchritt& erster = s[static_cast<std::size_t>(von)];
      std::string stelle = "@@";
      // The first step lacks a side only when the block line itself changed; the hunk header then
      // names just the old line.
      if (erster.alt != -1) stelle += " alt Zeile " + std::to_string(Quelle(v_.alt, x, erster.alt) + 1);
      if (erster.neu != -1) stelle += " neu Zeile " + std::to_string(Quelle(v_.neu, y, erster.neu) + 1);
      Zeile(stelle + " @@", KEINE_ZEILE, KEINE_ZEILE);
      std::vector<Geaendert> weg;
      std::vector<Geaendert> hinzu;
      for (std::int32_t i = von; i < bis; ++i) {
        const DiffSchritt& t = s[static_cast<std::size_t>(i)];
        const char art = t.alt == -1 ? '+' : t.neu == -1 ? '-' : ' ';
        // An unchanged line ends the run, so it must be paired off here, or later changes would be
        // matched with lines from before it.
        if (art == ' ') WorteMarkieren(weg, hinzu);
        const Geaendert g = Diffzeile(art, Quelle(v_.alt, x, t.alt), Quelle(v_.neu, y, t.neu));
        if (art == '-') weg.push_back(g);
        if (art == '+') hinzu.push_back(g);
      }
      // A hunk can end on a change when the block does, and that last run has no unchanged line to
      // close it.
      WorteMarkieren(weg, hinzu);
    }
  }

  const Vergleich& v_;
  ZeilenListe& ziel_;
  std::vector<BerichtsHerkunft>* herkunft_;
  std::vector<BerichtsMarke>* marken_;
  // Index of the next report line, right only if the target list was empty at the start.
  std::int32_t zeilen_ = 0;
};

std::string Anzahl(std::int64_t n, std::string_view wort) { return std::to_string(n) + ' ' + std::string(wort); }

}  // namespace

std::string Zusammenfassung(const Vergleich& v) {
  const auto anders = static_cast<std::int64_t>(v.eintraege.size());
  // The literal is split before "cke" because "c" is a hex digit and would be read as part of the
  // escape.
  return std::to_string(anders) +
         (anders == 1 ? " Block anders: "
                      : " Bl\xC3\xB6"
                        "cke anders: ") +
         Anzahl(v.anzahlNeu, "neu") + ", " + Anzahl(v.anzahlEntfernt, "entfernt") + ", " +
         Anzahl(v.anzahlUmbenannt, "umbenannt") + ", " + Anzahl(v.anzahlVerschoben, "verschoben") + ", " +
         Anzahl(v.anzahlGeaendert, GEAENDERT) + "; " + Anzahl(v.gleich, "gleich");
}

void BerichtSchreiben(const Vergleich& v, ZeilenListe& VergleichMemo, std::vector<BerichtsHerkunft>* herkunft,
                      std::vector<BerichtsMarke>* marken) {
  // Cleared first because Bericht counts from 0, and marks and origins refer to lines by that
  // index.
  VergleichMemo.Clear();
  if (herkunft) herkunft->clear();
  if (marken) marken->clear();
  Bericht(v, VergleichMemo, herkunft, marken).Schreiben();
}

std::string Kurzbericht(const Vergleich& v) {
  std::string r;
  for (const VergleichsEintrag& e : v.eintraege) {
    const DruckBlock* x = e.alt >= 0 ? &v.alt.bloecke[static_cast<std::size_t>(e.alt)] : nullptr;
    const DruckBlock* y = e.neu >= 0 ? &v.neu.bloecke[static_cast<std::size_t>(e.neu)] : nullptr;
    const DruckBlock& b = y ? *y : *x;
    const std::string art = std::string(ArtName(b.art)) + ' ';
    if (!x) r += "neu " + art + Zitat(y->name) + '\n';
    if (!y) r += "entfernt " + art + Zitat(x->name) + '\n';
    // The states below compare both sides. A block that was renamed and moved gives two lines, the
    // second under its new name.
    if (!x || !y) continue;
    if (e.umbenannt) r += "umbenannt " + art + Zitat(x->name) + " -> " + Zitat(y->name) + '\n';
    if (e.verschoben) r += "verschoben " + art + Zitat(y->name) + ": " + Wechsel(v, *x, *y) + '\n';
    if (e.geaendert) r += std::string(GEAENDERT) + ' ' + art + Zitat(y->name) + '\n';
  }
  return r;
}

BerichtsZeilenArt ArtDerBerichtsZeile(std::string_view zeile) {
  if (zeile.empty()) return BerichtsZeilenArt::Sonstige;
  // Printout text cannot be mistaken for a hunk header, since Diffzeile puts its own sign in front
  // of it.
  if (zeile.starts_with("@@")) return BerichtsZeilenArt::Stelle;
  if (zeile[0] == '-') return BerichtsZeilenArt::Entfernt;
  if (zeile[0] == '+') return BerichtsZeilenArt::Hinzu;
  if (zeile[0] == ' ') return BerichtsZeilenArt::Gleich;
  // "neu" and "entfernt" stand alone and are followed by a blank; the others may be followed by a
  // comma, so they are matched without one.
  for (const std::string_view wort : {std::string_view("neu "), std::string_view("entfernt "),
                                      std::string_view("umbenannt"), std::string_view("verschoben"), GEAENDERT})
    if (zeile.starts_with(wort)) return BerichtsZeilenArt::Abschnitt;
  return BerichtsZeilenArt::Sonstige;
}

}  // namespace auswerten
