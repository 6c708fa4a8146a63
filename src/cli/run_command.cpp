/*
 * Runs one call of the batch tool and turns its outcome into the exit code. Ausfuehren hands over
 * to Laufen, which compares two printouts, checks one, or formats one and exports its views. Both
 * writing paths follow the same order: read the input, make the folder, write through CliAusgabe,
 * call Uebernehmen, and only then list the files on standard output. StopSignal is asked between
 * these steps, so a stop is noticed at the next step.
 */
#include "cli/run_command.h"

#include <cerrno>
#include <filesystem>
#include <iostream>
#include <new>
#include <string>
#include <system_error>
#include <tuple>
#include <vector>

#include "cli/cli_export.h"
#include "cli/cli_input.h"
#include "cli/quoted_name.h"
#include "compare/comparison.h"
#include "compare/report.h"
#include "engine/block_split.h"
#include "engine/formatting_run.h"
#include "engine/header_analysis.h"
#include "export/export_format.h"
#include "files/messages.h"
#include "files/standard_output.h"
#include "files/stop_signals.h"
#include "highlight/compare_highlighter.h"

namespace auswerten {

namespace {

int Fehler(const std::string& text, int code) {
  std::cerr << "auswerten-cli: " << text << '\n';
  return code;
}

// --check: the run, kept in memory, and its findings in the form editors and build logs jump to.
int Pruefen(const CliAufruf& aufruf, const ZeilenListe& QuellMemo, Ansichten& ansichten, LaufZustand& zustand) {
  UebernehmeBtnClick(QuellMemo, aufruf.optionen, ansichten, zustand);
  const Pruefung& pruefung = ansichten.pruefung;
  std::string text;
  // quelle counts from 0 and the printed line from 1, so a finding at 0 appears as "name:1: ...".
  // The text is collected first and put out in one call.
  for (const Befund& b : pruefung.Befunde())
    text += NameFuerZeile(aufruf.eingabe) + ':' + std::to_string(b.quelle + 1) + ": " + pruefung.Meldung(b) + '\n';
  // Output that cannot be written outranks the findings: the code is then FEHLER, even if there
  // were errors to report.
  if (!Ausgeben(text)) return FEHLER;
  return pruefung.HatFehler() ? BEFUNDE : ERFOLG;
}

// The output folder, made with the folders above it where they are missing. The reason names a
// link on the way that leads nowhere (the system would only say that it exists).
Ergebnis OrdnerAnlegen(const std::string& ordner) {
  std::error_code ec;
  std::filesystem::create_directories(ordner, ec);
  if (!ec && std::filesystem::is_directory(ordner, ec)) return {};
  // Any other error is reported at once. Only file_exists, or no error although the path is no
  // directory, leads to the search for a dangling link.
  if (ec && ec != std::errc::file_exists) return Ergebnis::Fehler(ec.message());
  std::filesystem::path bisher;
  // Tests each leading part in turn: for "a/b/c" first "a", then "a/b", then "a/b/c".
  for (const auto& teil : std::filesystem::path(ordner)) {
    bisher /= teil;
    std::error_code fehler;
    // is_symlink looks at the link itself while exists follows it, so only a link whose target is
    // missing gets past this line.
    if (!std::filesystem::is_symlink(bisher, fehler) || std::filesystem::exists(bisher, fehler)) continue;
    std::string grund = "\"";
    grund += bisher.string();
    grund += "\" ist eine symbolische Verkn\xC3\xBCpfung auf \"";
    grund += std::filesystem::read_symlink(bisher, fehler).string();
    grund += "\", das es nicht gibt";
    return Ergebnis::Fehler(std::move(grund));
  }
  return ec ? Ergebnis::Fehler(ec.message()) : Ergebnis::Systemfehler(ENOTDIR);
}

// --compare: both printouts read before anything is written; the report, its short form or its
// files. A failure to read names the old or the new printout.
int VergleichAusfuehren(const CliAufruf& aufruf) {
  ZeilenListe alt;
  ZeilenListe neu;
  for (const auto& [liste, pfad, welche] :
       {std::tuple{&alt, &aufruf.alt, "alten"}, std::tuple{&neu, &aufruf.eingabe, "neuen"}}) {
    const Ergebnis gelesen = EingabeLesen(*pfad, *liste);
    // Asked before the result of reading, so a read that fails after a stop signal ends with the
    // stop code and not as an unreadable printout.
    if (StopSignal() != 0) return StopCode(StopSignal());
    if (!gelesen)
      return Fehler(std::string("kann den ") + welche + " Ausdruck nicht lesen: " + gelesen.MitPfad(EingabeName(*pfad)),
                    VERGLEICH_GESTOERT);
  }
  VergleichsOptionen optionen;
  optionen.einrueckungZaehlt = aufruf.genau;
  const Vergleich v = Vergleichen(alt, neu, optionen);
  // Settled before any output: from here on the result is this code, unless a stop or a failure
  // replaces it.
  const int ergebnis = v.Unterschiede() ? VERSCHIEDEN : GLEICH;
  if (aufruf.kurz && !aufruf.ordnerGesetzt) return Ausgeben(Kurzbericht(v)) ? ergebnis : VERGLEICH_GESTOERT;
  ZeilenListe bericht;
  std::vector<BerichtsMarke> marken;
  // The marks matter only for the coloured files, so the plain report on standard output does
  // without them.
  BerichtSchreiben(v, bericht, nullptr, aufruf.ordnerGesetzt ? &marken : nullptr);
  if (!aufruf.ordnerGesetzt) return Ausgeben(bericht.Text()) ? ergebnis : VERGLEICH_GESTOERT;
  highlight::VergleichsHighlighter farben;
  for (const BerichtsMarke& m : marken) farben.WortMarkieren(bericht.Get(m.zeile), m.von, m.bis);

  if (Ergebnis angelegt = OrdnerAnlegen(aufruf.ausgabeOrdner); !angelegt)
    return Fehler("kann den Ordner \"" + aufruf.ausgabeOrdner + "\" nicht anlegen: " + angelegt.Grund(),
                  VERGLEICH_GESTOERT);
  CliAusgabe ausgabe(aufruf.ausgabeOrdner, aufruf.formate, aufruf.eingabe);
  bool ok = ausgabe.ListeSchreiben(Name(Ansicht::VergleichMemo), Ansicht::VergleichMemo, bericht, neu, &farben);
  if (ok && StopSignal() == 0) ok = ausgabe.Uebernehmen();
  if (StopSignal() != 0) return StopCode(StopSignal());
  if (!ok) return Fehler(ausgabe.Fehler(), VERGLEICH_GESTOERT);
  // With a folder and the short form together, the files are still written, but standard output
  // gets the summary in place of their names.
  std::string liste = aufruf.kurz ? Kurzbericht(v) : std::string();
  if (!aufruf.kurz)
    for (const auto& pfad : ausgabe.Geschrieben()) liste += NameFuerZeile(pfad) + '\n';
  return Ausgeben(liste) ? ergebnis : VERGLEICH_GESTOERT;
}

}  // namespace

bool Ausgeben(const std::string& text) {
  const Ergebnis ausgegeben = StandardAusgabe(text);
  if (ausgegeben) return true;
  // The code returned here is dropped. Callers choose their own, because a failed comparison must
  // end with VERGLEICH_GESTOERT: FEHLER has the same value as VERSCHIEDEN, 1.
  Fehler("kann nicht auf die Standardausgabe schreiben: " + ausgegeben.Grund(), FEHLER);
  return false;
}

namespace {

int Laufen(const CliAufruf& aufruf) {
  // Names the current step for the out-of-memory message, so it has to be set before the work it
  // describes begins.
  const char* schritt = "Lesen von";
  // Declared outside the try block because the handler needs it too.
  bool uebernommen = false;
  try {
    if (aufruf.vergleichen) {
      schritt = "Vergleich von";
      return VergleichAusfuehren(aufruf);
    }
    ZeilenListe QuellMemo;
    Ansichten ansichten;
    LaufZustand zustand;
    Arbeitslisten listen;
    ansichten.herkunftAufzeichnen = false;  // navigation only: nothing of it is written
    const Ergebnis gelesen = EingabeLesen(aufruf.eingabe, QuellMemo);
    if (StopSignal() != 0) return StopCode(StopSignal());
    if (!gelesen)
      return Fehler("kann die Eingabe nicht lesen: " + gelesen.MitPfad(EingabeName(aufruf.eingabe)), FEHLER);

    if (aufruf.pruefen) {
      schritt =
          "Pr\xC3\xBC"
          "fen von";
      return Pruefen(aufruf, QuellMemo, ansichten, zustand);
    }

    if (Ergebnis angelegt = OrdnerAnlegen(aufruf.ausgabeOrdner); !angelegt)
      return Fehler("kann den Ordner \"" + aufruf.ausgabeOrdner + "\" nicht anlegen: " + angelegt.Grund(), FEHLER);

    CliAusgabe ausgabe(aufruf.ausgabeOrdner, aufruf.formate, aufruf.eingabe);
    bool ok = ausgabe.Beginnen(QuellMemo, ansichten);

    // The views go to their files while the run goes on; a file that fails stops it.
    schritt = "Formatieren von";
    // The callback makes ok false for good at the first stop signal and hands that back to the
    // run. If Beginnen has already failed, its first call gives false.
    UebernehmeBtnClick(
        QuellMemo, aufruf.optionen, ansichten, zustand,
        [&](std::int32_t, std::int32_t) { return ok = ok && StopSignal() == 0; }, &ausgabe);
    if (StopSignal() != 0) return StopCode(StopSignal());

    // The caption the window's HW_Panel would show: the run's kind of printout, or the split's.
    Druckart druckart = ansichten.druckart;
    if (aufruf.aufteilen) {
      schritt = "Aufteilen von";
      // Needs zustand as the formatting run left it, so it cannot move above that call. The kind
      // of printout it finds goes into the pages, while the first line on standard output keeps
      // the run's own.
      BitBtn1Click(QuellMemo, listen, zustand);
      druckart = listen.druckart;
    }

    schritt = "Export von";
    ok = ausgabe.SeitenBeenden(ansichten, DruckartKennung(druckart));
    if (ok && aufruf.aufteilen) ok = ausgabe.ArbeitslistenSchreiben(listen);
    // The last point at which a stop signal holds the set back. Uebernehmen comes after the pages
    // and the split's lists, so that it moves them together.
    if (ok && StopSignal() == 0) ok = ausgabe.Uebernehmen();
    // Once the new set is in place a stop signal changes nothing: the run is done.
    uebernommen = ok;
    if (StopSignal() != 0 && !uebernommen) return StopCode(StopSignal());
    if (!ok) return Fehler(ausgabe.Fehler(), FEHLER);
    std::string liste = DruckartKennung(ansichten.druckart) + '\n';
    for (const auto& pfad : ausgabe.Geschrieben()) liste += NameFuerZeile(pfad) + '\n';
    return Ausgeben(liste) ? ERFOLG : FEHLER;
  } catch (const std::bad_alloc&) {
    // Memory can also run out while the list of names is built, after the set is in place. A stop
    // signal no longer counts then, and the memory message is given.
    if (StopSignal() != 0 && !uebernommen) return StopCode(StopSignal());
    return Fehler(SpeicherFehlt(schritt, EingabeName(aufruf.eingabe)),
                  aufruf.vergleichen ? VERGLEICH_GESTOERT : FEHLER);
  }
}

}  // namespace

int Ausfuehren(const CliAufruf& aufruf) {
  const int code = Laufen(aufruf);
  // Comparing the codes keeps the message away from a run that finished although a signal came
  // late. For SIGTERM, 15, the code is 143.
  if (StopSignal() != 0 && code == StopCode(StopSignal())) std::cerr << "auswerten-cli: abgebrochen\n";
  return code;
}

}  // namespace auswerten
