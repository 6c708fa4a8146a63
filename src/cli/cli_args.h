// The command line of the batch tool.
#pragma once

#include <string>
#include <vector>

#include "engine/options.h"

namespace auswerten {

struct CliAufruf {
  std::string ausgabeOrdner = "Export";
  std::vector<std::string> formate;  // in the order given, without duplicates; empty means "txt"
  Optionen optionen;
  bool aufteilen = false;  // --split
  bool hilfe = false;
  std::string eingabe;
};

// Fills `aufruf` from the arguments (without the program name). False and a message naming the
// allowed names or values when an argument is wrong.
bool ArgumenteLesen(const std::vector<std::string>& argumente, CliAufruf& aufruf, std::string& fehler);

std::string Verwendung();

}  // namespace auswerten
