#include "cli/cli_input.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/cli_args.h"
#include "input/input_file.h"

namespace auswerten {

namespace {

Ergebnis StandardeingabeLesen(std::string& roh) {
  char puffer[1 << 16];
  for (;;) {
    const std::size_t n = std::fread(puffer, 1, sizeof puffer, stdin);
    roh.append(puffer, n);
    if (n == sizeof puffer) continue;
    if (std::ferror(stdin)) return Ergebnis::Fehler(std::strerror(errno));
    return {};
  }
}

}  // namespace

Ergebnis EingabeLesen(const std::string& eingabe, ZeilenListe& QuellMemo) {
  if (eingabe != STANDARDEINGABE) return EingabeDateiLesen(eingabe, QuellMemo);
  std::string text;
  std::string roh;
  if (Ergebnis gelesen = StandardeingabeLesen(roh); !gelesen) return gelesen;
  if (Ergebnis gelesen = EingabeTextLesen(roh, text); !gelesen) return gelesen;
  QuellMemo.SetzeText(text);
  return {};
}

std::string EingabeName(const std::string& eingabe) { return eingabe == STANDARDEINGABE ? "Standardeingabe" : eingabe; }

}  // namespace auswerten
