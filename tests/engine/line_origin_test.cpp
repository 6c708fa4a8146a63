// Where the lines of the views came from: recorded beside the views, checked against the line
// numbers the views print, and never changing a byte of a view.
#include "text/line_origin.h"

#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/formatting_run.h"
#include "input/input_file.h"
#include "run_fixture.h"

namespace auswerten::test {
namespace {

struct Probe {
  const char* beispiel;
  Optionen optionen;
};

std::vector<Probe> Proben() {
  Optionen ohneKommentar;
  ohneKommentar.KommentarCheck = false;
  Optionen ohneTyp;
  ohneTyp.ModulObjektTypAusgabeChk = false;
  return {{"modulliste", {}},
          {"objektliste", {}},
          {"modulliste", ohneKommentar},
          {"modulliste", ohneTyp},
          {"objektliste", ohneTyp}};
}

ZeilenListe Beispiel(const std::string& name) {
  ZeilenListe quelle;
  EXPECT_TRUE(EingabeDateiLesen((std::filesystem::path(AUSWERTEN_QUELLORDNER) / "examples" / (name + ".txt")).string(),
                                quelle));
  return quelle;
}

struct Gedruckt {
  const char* ansicht;
  std::string_view marke;  // the number follows, after blanks
  bool amAnfang;           // the mark starts the line
  bool ziel;               // a line of ZielMemo, else a source line
};

// The number from 1 that follows the mark in the line, if it has one there.
std::optional<std::int32_t> Nummer(std::string_view zeile, const Gedruckt& g) {
  const auto p = zeile.find(g.marke);
  if (p == std::string_view::npos || (g.amAnfang && p != 0)) return std::nullopt;
  std::string_view rest = zeile.substr(p + g.marke.size());
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  std::int32_t n = 0;
  if (std::from_chars(rest.data(), rest.data() + rest.size(), n).ec != std::errc()) return std::nullopt;
  return n;
}

// Every printed line number of the derived views with the line it stands in front of.
TEST(Herkunft, StimmtMitDenGedrucktenZeilennummernUeberein) {
  const Gedruckt gedruckt[] = {
      {"FilterListeMemo", " Q-Zeile: <", true, false},       {"ModuleMemo", "\tQ_Zeile: [", false, false},
      {"ModuleMemo", "\tZ_Zeile: [", false, true},           {"UmlauteMemo", " Q-Zeile:= ", true, false},
      {"UmlauteMemo", "\t Z-Zeile:= ", false, true},         {"ModulObjektListMemo", " Q-Zeile: <", false, false},
      {"ModulObjektListMemo", " Z-Zeile: {", false, true},   {"ModulObjektListMemo", "\t Q-Zeile:= ", false, false},
      {"ModulObjektListMemo", "\t Z-Zeile:= ", false, true},
  };
  std::map<std::size_t, int> geprueft;  // per printed number: how many were checked
  for (const auto& probe : Proben()) {
    const ZeilenListe quelle = Beispiel(probe.beispiel);
    Ansichten a;
    LaufZustand z;
    UebernehmeBtnClick(quelle, probe.optionen, a, z);
    const auto ansicht = [&](std::string_view name) -> std::pair<const ZeilenListe*, const ZeilenHerkunft*> {
      if (name == "FilterListeMemo")
        return {&a[Ansicht::FilterListeMemo].zeilen, &a[Ansicht::FilterListeMemo].herkunft};
      if (name == "ModuleMemo") return {&a[Ansicht::ModuleMemo].zeilen, &a[Ansicht::ModuleMemo].herkunft};
      if (name == "UmlauteMemo") return {&a[Ansicht::UmlauteMemo].zeilen, &a[Ansicht::UmlauteMemo].herkunft};
      return {&a[Ansicht::ModulObjektListMemo].zeilen, &a[Ansicht::ModulObjektListMemo].herkunft};
    };
    for (std::size_t k = 0; k < std::size(gedruckt); ++k) {
      const auto& g = gedruckt[k];
      const auto [liste, herkunft] = ansicht(g.ansicht);
      ASSERT_EQ(herkunft->quelle.size(), static_cast<std::size_t>(liste->Count()));
      ASSERT_EQ(herkunft->ziel.size(), static_cast<std::size_t>(liste->Count()));
      for (std::int32_t i = 0; i < liste->Count(); ++i) {
        const std::string_view zeile = liste->Get(i);
        const auto nummer = Nummer(zeile, g);
        if (!nummer) continue;
        const std::int32_t erwartet = *nummer - 1;
        EXPECT_EQ(g.ziel ? herkunft->Ziel(i) : herkunft->Quelle(i), erwartet)
            << probe.beispiel << " " << g.ansicht << " line " << i + 1 << ": " << zeile;
        ++geprueft[k];
      }
    }
  }
  // The samples print every kind of number somewhere.
  for (std::size_t k = 0; k < std::size(gedruckt); ++k) EXPECT_GT(geprueft[k], 0) << gedruckt[k].ansicht << " " << k;
}

// A few derived lines by hand: a printed number, the listing line it names, and lines with none.
TEST(Herkunft, AbgeleiteteZeilenUndIhreZielzeilen) {
  const auto e = Starte({"LISTE MODULE", "MODUL: M1 Licht", "TYP: Dimmer", "ADRESSE: 4711", "",
                         "OBJEKT: K"
                         "\xC3\xBC"
                         "che1 Licht",
                         "MAKRO: m", "STARTE x"});
  const auto& a = e.ansichten;
  const auto ziel = e.Ziel();
  // ZielMemo: every non-empty line has the source line it was written for, separators have none.
  ASSERT_EQ(a[Ansicht::ZielMemo].herkunft.quelle.size(), ziel.size());
  for (std::size_t i = 0; i < ziel.size(); ++i) {
    EXPECT_EQ(a[Ansicht::ZielMemo].herkunft.quelle[i] == KEINE_ZEILE, ziel[i].empty()) << i << ": " << ziel[i];
  }
  EXPECT_TRUE(a[Ansicht::ZielMemo].herkunft.ziel.empty());

  struct Fall {
    const ZeilenListe* ansicht;
    const ZeilenHerkunft* herkunft;
    std::string teil;  // the first line that holds this
    std::int32_t quelle;
    std::string zielText;  // the ZielMemo line it leads to, trimmed, empty: none
  };
  const Fall faelle[] = {
      {&a[Ansicht::ModuleMemo].zeilen, &a[Ansicht::ModuleMemo].herkunft, "Q_Zeile", 1, "MODUL: M1"},
      {&a[Ansicht::AufrufMemo].zeilen, &a[Ansicht::AufrufMemo].herkunft, "STARTE", 7, "STARTE\tx"},
      {&a[Ansicht::ModulObjektListMemo].zeilen, &a[Ansicht::ModulObjektListMemo].herkunft, "STARTE", 7, "STARTE\tx"},
      {&a[Ansicht::UmlauteMemo].zeilen, &a[Ansicht::UmlauteMemo].herkunft, "Q-Zeile:=", 5, "OBJEKT: K"},
  };
  for (const auto& f : faelle) {
    std::int32_t i = 0;
    while (i < f.ansicht->Count() && f.ansicht->Get(i).find(f.teil) == std::string_view::npos) ++i;
    ASSERT_LT(i, f.ansicht->Count()) << f.teil;
    EXPECT_EQ(f.herkunft->Quelle(i), f.quelle) << f.teil;
    const std::int32_t z = f.herkunft->Ziel(i);
    ASSERT_NE(z, KEINE_ZEILE) << f.teil;
    EXPECT_NE(ziel[static_cast<std::size_t>(z)].find(f.zielText), std::string::npos)
        << f.teil << " -> " << ziel[static_cast<std::size_t>(z)];
  }
  // The separators the run puts between entries lead nowhere.
  for (std::int32_t i = 0; i < a[Ansicht::FilterListeMemo].zeilen.Count(); ++i) {
    if (a[Ansicht::FilterListeMemo].zeilen.Get(i).empty()) {
      EXPECT_EQ(a[Ansicht::FilterListeMemo].herkunft.Quelle(i), KEINE_ZEILE) << i;
    }
  }
}

TEST(Herkunft, AnsichtenGleichMitUndOhneAufzeichnung) {
  for (const auto& probe : Proben()) {
    const ZeilenListe quelle = Beispiel(probe.beispiel);
    Ansichten mit, ohne;
    ohne.herkunftAufzeichnen = false;
    for (auto* a : {&mit, &ohne}) (*a)[Ansicht::VerweiseAusMemo].zeilen.Append("aus einem Lauf davor");
    LaufZustand z1, z2;
    UebernehmeBtnClick(quelle, probe.optionen, mit, z1);
    UebernehmeBtnClick(quelle, probe.optionen, ohne, z2);
    for (const AnsichtZeile& zeile : LaufAnsichten())
      EXPECT_TRUE(mit[zeile.ansicht].zeilen == ohne[zeile.ansicht].zeilen) << probe.beispiel << " " << zeile.name;
    EXPECT_EQ(mit.druckart, ohne.druckart) << probe.beispiel;
    EXPECT_TRUE(ohne[Ansicht::ZielMemo].herkunft.quelle.empty());
    // A reference of an earlier run has no origin in this one.
    EXPECT_EQ(mit[Ansicht::VerweiseAusMemo].herkunft.Quelle(0), KEINE_ZEILE);
    EXPECT_EQ(mit[Ansicht::VerweiseAusMemo].herkunft.quelle.size(),
              static_cast<std::size_t>(mit[Ansicht::VerweiseAusMemo].zeilen.Count()));
  }
}

TEST(Herkunft, ZeilennummernFolgenEingefuegtenUndGeloeschtenZeilen) {
  ZeilenHerkunft h{{0, 1, 2, 3}, {10, 11, 12, 13}};
  h.ZeilenEingefuegt(1, 2);
  EXPECT_EQ(h.quelle, (std::vector<std::int32_t>{0, KEINE_ZEILE, KEINE_ZEILE, 1, 2, 3}));
  h.ZeilenGeloescht(0, 2);
  EXPECT_EQ(h.ziel, (std::vector<std::int32_t>{KEINE_ZEILE, 11, 12, 13}));
  h.ZeilenGeloescht(3, 5);  // past the end: only what is there
  EXPECT_EQ(h.quelle, (std::vector<std::int32_t>{KEINE_ZEILE, 1, 2}));

  std::vector<std::int32_t> nummern{KEINE_ZEILE, 0, 4, 5, 6, 9};
  ZeilenNummernVerschieben(nummern, 5, -2);  // lines 5 and 6 deleted
  EXPECT_EQ(nummern, (std::vector<std::int32_t>{KEINE_ZEILE, 0, 4, ZEILE_GELOESCHT, ZEILE_GELOESCHT, 7}));
  ZeilenNummernVerschieben(nummern, 4, 3);  // three lines in front of line 4
  EXPECT_EQ(nummern, (std::vector<std::int32_t>{KEINE_ZEILE, 0, 7, ZEILE_GELOESCHT, ZEILE_GELOESCHT, 10}));
}

}  // namespace
}  // namespace auswerten::test
