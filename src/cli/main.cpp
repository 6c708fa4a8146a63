// auswerten-cli: formats a printout like the Start command and writes every view like the
// "alles nach ..." export commands.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "cli/cli_args.h"
#include "cli/cli_export.h"
#include "engine/block_split.h"
#include "engine/formatting_run.h"

namespace {

constexpr int ERFOLG = 0;
constexpr int FEHLER = 1;
constexpr int FALSCHER_AUFRUF = 2;

int Fehler(const std::string& text, int code) {
  std::cerr << "auswerten-cli: " << text << '\n';
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace auswerten;
  CliAufruf aufruf;
  std::string fehler;
  if (!ArgumenteLesen(std::vector<std::string>(argv + 1, argv + argc), aufruf, fehler)) {
    std::cerr << "auswerten-cli: " << fehler << '\n' << Verwendung();
    return FALSCHER_AUFRUF;
  }
  if (aufruf.hilfe) {
    std::cout << Verwendung();
    return ERFOLG;
  }

  ZeilenListe QuellMemo;
  if (!QuellMemo.LoadFromFile(aufruf.eingabe, &fehler))
    return Fehler("kann die Eingabe nicht lesen: " + fehler, FEHLER);

  std::error_code ec;
  std::filesystem::create_directories(aufruf.ausgabeOrdner, ec);
  if (ec || !std::filesystem::is_directory(aufruf.ausgabeOrdner, ec))
    return Fehler("kann den Ordner \"" + aufruf.ausgabeOrdner + "\" nicht anlegen" + (ec ? ": " + ec.message() : ""),
                  FEHLER);

  Ansichten ansichten;
  LaufZustand zustand;
  UebernehmeBtnClick(QuellMemo, aufruf.optionen, ansichten, zustand);

  Arbeitslisten listen;
  std::string caption = ansichten.HW_Panel;
  if (aufruf.aufteilen) {
    listen.HW_Panel = caption;
    BitBtn1Click(QuellMemo, listen, zustand);
    caption = listen.HW_Panel;
  }

  std::cout << ansichten.HW_Panel << '\n';
  CliAusgabe ausgabe(aufruf.ausgabeOrdner, caption);
  bool ok = true;
  for (const auto& format : aufruf.formate) {
    ok = ausgabe.SeitenSchreiben(format, QuellMemo, ansichten);
    if (!ok) break;
  }
  if (ok && aufruf.aufteilen) ok = ausgabe.ArbeitslistenSchreiben(listen);
  for (const auto& pfad : ausgabe.Geschrieben()) std::cout << pfad << '\n';
  const int code = ok ? ERFOLG : Fehler(ausgabe.Fehler(), FEHLER);
  // Every file is written and closed; the views need no freeing on the way out.
  std::cout.flush();
  std::cerr.flush();
  std::_Exit(std::cout ? code : FEHLER);
}
