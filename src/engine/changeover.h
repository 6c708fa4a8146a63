// The change-over to names without umlauts: for every module and object whose name holds an
// umlaut or "ß" (and, when asked, whose designation holds one) its new name, the names it would
// clash with, and every source line that uses it as a whole name.
//
// The run reports its module and object lines; the page is written at the end of the run, when
// every name of the printout is known. The source is known from the start: a thread of its own
// collects its words with an umlaut beside the run, and once the last line is reported it builds
// the sections and matches the words against the names while the run finishes its other pages.
#pragma once

#include <array>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "text/line_list.h"
#include "text/line_origin.h"
#include "text/name_table.h"

namespace auswerten {

// The name with ä, ö, ü as ae, oe, ue and ß as ss. A capital umlaut becomes "AE", "OE", "UE" when
// the character after it is a capital letter, or when that is no letter and the one before it is a
// capital; otherwise "Ae", "Oe", "Ue". ß becomes "SS" where a capital umlaut would be all capitals.
// ß itself has no case: the letters beside an umlaut are looked for past it ("GRÖßE": "GROESSE").
std::string NeuerName(std::string_view name);
// The same at the end of neu.
void NeuenNamenAnfuegen(std::string& neu, std::string_view name);

// Whether the text holds "ä", "ö", "ü", "Ä", "Ö", "Ü" or "ß".
bool HatUmlaut(std::string_view text);

// A module or object line cut as the run cuts it, in the line's own letter case.
struct NameUndBezeichnung {
  std::string_view name;  // trimmed
  std::string_view bezeichnung;
};
// zeile: the module or object line, label first ("Modul: KÜ1 Küche").
NameUndBezeichnung ModulZerlegen(std::string_view zeile);
NameUndBezeichnung ObjektZerlegen(std::string_view zeile);

class Umstellung {
 public:
  // mitBezeichnung: a designation with an umlaut also gets its section.
  explicit Umstellung(bool mitBezeichnung) : mitBezeichnung_(mitBezeichnung) {}

  // The run's source, which stays unchanged until Zeilen: its words are collected from now on,
  // beside the run. Without this call Zeilen does it all itself.
  void Beginnen(const ZeilenListe& quelle);
  // Every module and object line is reported: the sections and the uses are made from now on,
  // beside the run (after Beginnen; Zeilen calls it when the run did not).
  void Abschliessen();

  // A module or object line of the printout (source line from 0), in line order.
  void Modul(std::int32_t quelle, std::string_view zeile) { Merken(Art::Modul, quelle, ModulZerlegen(zeile)); }
  void Objekt(std::int32_t quelle, std::string_view zeile) { Merken(Art::Objekt, quelle, ObjektZerlegen(zeile)); }

  // The page: a section per name, the summary last. With herkunft, each line's source line.
  // weiter is asked every few thousand lines, and while the thread is still at work, whether to go
  // on; false leaves the page unfinished and is returned.
  bool Zeilen(const ZeilenListe& quelle, ZeilenListe& zeilen, ZeilenHerkunft* herkunft,
              const std::function<bool()>& weiter = {});

 private:
  enum class Art : std::uint8_t { Modul, Objekt };
  struct Stelle {
    std::uint32_t anfang = 0;
    std::uint32_t laenge = 0;
  };
  // A module or object line; the names are compared only at the end, one after the other, where
  // the tables stay in the cache instead of being pushed out by the views the run writes.
  struct Eintrag {
    std::int32_t quelle;
    Stelle name;
    Stelle bezeichnung;  // empty unless it is to change
    Art art;
    bool nameAendert;  // the name holds an umlaut
  };
  struct Abschnitt {
    std::int32_t eintrag;
    Stelle neuerName;
    std::int32_t alterName = -1;    // the number of the old name, -1 when the name keeps its form
    std::int32_t gibtEsSchon = -1;  // the first source line of a name equal to the new one
    std::int32_t auchAus = -1;      // a section whose other old name gives the same new one
  };
  // A source line that uses an old name.
  struct Verwendung {
    std::int32_t alterName;
    std::int32_t quelle;
  };

  void Merken(Art art, std::int32_t quelle, NameUndBezeichnung teile);
  Stelle Ablegen(std::string_view text);
  std::string_view Text(Stelle s) const { return std::string_view(texte_).substr(s.anfang, s.laenge); }
  std::string_view NeuText(Stelle s) const { return std::string_view(neueTexte_).substr(s.anfang, s.laenge); }
  const Eintrag& Von(const Abschnitt& a) const { return eintraege_[static_cast<std::size_t>(a.eintrag)]; }
  // The sections with their new names and clashes.
  void AbschnitteBilden();
  // By first section of a new name (auchAus until then): the first source line of a name equal
  // to it (schon) and the first section after it from another old name (zweite).
  void KonflikteEintragen(const std::vector<std::int32_t>& schon, const std::vector<std::int32_t>& zweite);
  // The numbers of the old names, equal names one; AltFinden: the number of a word that is one.
  void AlteNamenNummerieren();
  const std::int32_t* AltFinden(std::string_view wort) const;
  // A word with an umlaut outside strings, as the collecting finds it: a use when it is an old name.
  struct Wort {
    std::int32_t zeile;
    std::uint32_t versatz;  // from the line's start; WEIT: the word's place in the text is in weit_
  };
  static constexpr std::uint32_t WEIT = UINT32_MAX;
  // The words of the source in line order; stops early when halt is asked to.
  void WoerterSammeln(const ZeilenListe& quelle, const std::stop_token& halt);
  // The sections and the uses, from the words collected; stops early when halt is asked to.
  void Auswerten(const ZeilenListe& quelle, const std::stop_token& halt);
  // The sections and uses made for quelle, by the thread or here; false when weiter said to stop
  // first.
  bool Abwarten(const ZeilenListe& quelle, const std::function<bool()>& weiter);
  // Whether the word may be an old name: most words with an umlaut are none, and this costs less
  // than the table.
  bool KannNameSein(std::string_view wort) const;
  // Whether the word is the name of a section of line z, from section `ab` on: the line that
  // names the module or object is no use of the name.
  bool EigenerName(std::string_view wort, std::int32_t z, std::size_t ab) const;
  // The number of the old name among the sections around section `bei`, or null.
  const std::int32_t* NaheFinden(std::string_view wort, std::size_t bei) const;
  // The uses, grouped by old name in line order; beginn[n] .. beginn[n + 1] are those of name n.
  std::int64_t VerwendungenSuchen(const ZeilenListe& quelle, const std::stop_token& halt,
                                  std::vector<Verwendung>& verwendungen, std::vector<std::int32_t>& beginn) const;

  bool mitBezeichnung_;
  std::string texte_;
  std::vector<Eintrag> eintraege_;  // every module and object line, in line order
  std::vector<Abschnitt> abschnitte_;
  std::string neueTexte_;  // the new names
  // A section with an old name, by the hash of the name (AlteNamenNummerieren): a sorted array
  // is a tenth of a table's memory, and the end of the run is where the run needs the most.
  struct AlterName {
    std::uint32_t streuwert;
    std::int32_t abschnitt;
  };
  std::vector<AlterName> altIndex_;
  std::size_t anzahlAlteNamen_ = 0;
  // A bit per length, first and last byte of the old names, set for every old name.
  std::array<std::uint64_t, 256> vorfilter_{};

  std::vector<Wort> woerter_;
  std::vector<std::size_t> weit_;  // in the text, of the words at WEIT and further into their line
  // The uses, grouped by old name (VerwendungenSuchen), and the lines with one.
  std::vector<Verwendung> verwendungen_;
  std::vector<std::int32_t> beginn_;
  std::int64_t zeilenZuAendern_ = 0;

  // The thread beside the run. From Beginnen to Abschliessen the run writes what Merken keeps and
  // the thread woerter_; then the thread has all until it sets fertig_. The thread is the last
  // member, so that it is stopped and joined before the others go.
  const ZeilenListe* sammelQuelle_ = nullptr;
  std::mutex sperre_;
  std::condition_variable_any alleGemeldet_;
  std::condition_variable fertigGemeldet_;
  bool abgeschlossen_ = false;  // under sperre_: every line is reported
  bool fertig_ = false;         // under sperre_
  std::exception_ptr fehler_;   // under sperre_: what the thread threw
  std::jthread sammler_;
};

}  // namespace auswerten
