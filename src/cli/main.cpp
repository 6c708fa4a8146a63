// auswerten-cli: formats a printout like the Start command and writes every view like the
// "alles nach ..." export commands.
#include <clocale>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_args.h"
#include "cli/run_command.h"
#include "files/standard_descriptors.h"
#include "files/stop_signals.h"

int main(int argc, char** argv) {
  using namespace auswerten;
  StandardKanaeleOeffnen();
  StopSignaleAbfangen();
  // The system's reasons in messages (strerror) in the user's language and character set.
  std::setlocale(LC_CTYPE, "");
  std::setlocale(LC_MESSAGES, "");
  CliAufruf aufruf;
  if (const Ergebnis gelesen = ArgumenteLesen(std::vector<std::string>(argv + 1, argv + argc), aufruf); !gelesen) {
    std::cerr << "auswerten-cli: " << gelesen.Grund() << '\n' << Verwendung();
    return FALSCHER_AUFRUF;
  }
  if (aufruf.hilfe || aufruf.version) return Ausgeben(aufruf.hilfe ? Hilfe() : Version()) ? ERFOLG : FEHLER;

  return Ausfuehren(aufruf);
}
