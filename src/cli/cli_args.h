// The command line of the batch tool.
#pragma once

#include <string>
#include <vector>

#include "export/export_format.h"
#include "model/options.h"
#include "text/result.h"

namespace auswerten {

struct CliAufruf {
  std::string ausgabeOrdner = "Export";
  std::vector<ExportFormat> formate;  // in the order given, without duplicates; empty means text
  Optionen optionen;
  bool aufteilen = false;  // --split
  bool pruefen = false;    // --check: the findings of the checks, no files
  // --compare OLD NEW: the comparison of two printouts; eingabe is NEW then.
  bool vergleichen = false;
  bool kurz = false;   // --brief: one line per differing block
  bool genau = false;  // --exact: indentation and blank lines count
  bool ordnerGesetzt = false;
  std::string alt;  // OLD
  bool hilfe = false;
  bool version = false;
  std::string eingabe;  // "-": standard input
};

// The name of the input that stands for standard input.
inline constexpr const char* STANDARDEINGABE = "-";

// Fills `aufruf` from the arguments (without the program name). When an argument is wrong, the
// reason names the allowed names or values.
Ergebnis ArgumenteLesen(const std::vector<std::string>& argumente, CliAufruf& aufruf);

// The one-line synopsis shown with every usage error.
std::string Verwendung();
// --help: every option, the names --set takes, the formats, the exit codes and an example.
std::string Hilfe();
// --version: "auswerten-cli" and the project version.
std::string Version();

}  // namespace auswerten
