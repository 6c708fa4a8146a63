#include "cli/cli_input.h"

#include <unistd.h>

#include "cli/cli_args.h"
#include "files/file_io.h"
#include "input/input_file.h"

namespace auswerten {

Ergebnis EingabeLesen(const std::string& eingabe, ZeilenListe& QuellMemo) {
  if (eingabe != STANDARDEINGABE) return EingabeDateiLesen(eingabe, QuellMemo);
  std::string text;
  std::string roh;
  // Whatever standard input is (a terminal, a pipe, /dev/null), its first bytes decide too.
  if (Ergebnis gelesen = DeskriptorLesen(STDIN_FILENO, roh, EingabeAnfangPruefen); !gelesen) return gelesen;
  if (Ergebnis gelesen = EingabeTextLesen(roh, text); !gelesen) return gelesen;
  QuellMemo.SetzeText(text);
  return {};
}

std::string EingabeName(const std::string& eingabe) { return eingabe == STANDARDEINGABE ? "Standardeingabe" : eingabe; }

}  // namespace auswerten
