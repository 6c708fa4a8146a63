#include "cli/cli_input.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/cli_args.h"
#include "input/input_file.h"

namespace auswerten {

namespace {

bool StandardeingabeLesen(std::string& roh, std::string& fehler) {
  char puffer[1 << 16];
  for (;;) {
    const std::size_t n = std::fread(puffer, 1, sizeof puffer, stdin);
    roh.append(puffer, n);
    if (n == sizeof puffer) continue;
    if (std::ferror(stdin)) {
      fehler = std::string("Standardeingabe: ") + std::strerror(errno);
      return false;
    }
    return true;
  }
}

}  // namespace

bool EingabeLesen(const std::string& eingabe, ZeilenListe& QuellMemo, std::string& fehler) {
  if (eingabe != STANDARDEINGABE) return EingabeDateiLesen(eingabe, QuellMemo, &fehler);
  std::string text;
  std::string roh;
  if (!StandardeingabeLesen(roh, fehler)) return false;
  if (!EingabeTextLesen(roh, "Standardeingabe", text, &fehler)) return false;
  QuellMemo.SetzeText(text);
  return true;
}

}  // namespace auswerten
