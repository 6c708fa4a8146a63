#include "cli/cli_args.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace auswerten {

namespace {

constexpr std::array<std::string_view, 3> FORMATE = {"txt", "html", "rtf"};

std::string Aufzaehlung(auto const& namen) {
  std::string r;
  for (std::string_view n : namen) {
    if (!r.empty()) r += ", ";
    r += n;
  }
  return r;
}

bool FormateLesen(std::string_view wert, CliAufruf& aufruf, std::string& fehler) {
  std::size_t anfang = 0;
  for (;;) {
    const auto komma = wert.find(',', anfang);
    const std::string_view name =
        wert.substr(anfang, komma == std::string_view::npos ? std::string_view::npos : komma - anfang);
    if (std::find(FORMATE.begin(), FORMATE.end(), name) == FORMATE.end()) {
      fehler = "unbekanntes Format \"" + std::string(name) + "\"; erlaubt: " + Aufzaehlung(FORMATE);
      return false;
    }
    if (std::find(aufruf.formate.begin(), aufruf.formate.end(), name) == aufruf.formate.end())
      aufruf.formate.emplace_back(name);
    if (komma == std::string_view::npos) return true;
    anfang = komma + 1;
  }
}

bool HakenLesen(std::string_view wert, bool& haken) {
  if (wert == "1" || wert == "true" || wert == "on") {
    haken = true;
    return true;
  }
  if (wert == "0" || wert == "false" || wert == "off") {
    haken = false;
    return true;
  }
  return false;
}

bool OptionSetzen(std::string_view zuweisung, Optionen& optionen, std::string& fehler) {
  const auto gleich = zuweisung.find('=');
  const std::string_view name = zuweisung.substr(0, gleich);
  const OptionsSteuerelement* option = FindeOption(name);
  if (gleich == std::string_view::npos || !option) {
    std::vector<std::string_view> namen;
    for (const auto& o : OptionsTabelle()) namen.push_back(o.name);
    fehler = "unbekannte Option \"" + std::string(name) + "\" in --set NAME=WERT; erlaubt: " + Aufzaehlung(namen);
    return false;
  }
  const std::string_view wert = zuweisung.substr(gleich + 1);
  if (!option->istCheckbox) {
    FeldwertSetzen(*option, wert, optionen);
    return true;
  }
  if (!HakenLesen(wert, optionen.*(option->haken))) {
    fehler = "ung\xC3\xBCltiger Wert \"" + std::string(wert) + "\" f\xC3\xBCr " + std::string(name) +
             "; erlaubt: 1, 0, true, false, on, off";
    return false;
  }
  return true;
}

}  // namespace

std::string Verwendung() {
  return "Verwendung: auswerten-cli [--out ORDNER] [--format txt|html|rtf]... [--set NAME=WERT]... [--split] "
         "EINGABE\n";
}

bool ArgumenteLesen(const std::vector<std::string>& argumente, CliAufruf& aufruf, std::string& fehler) {
  bool nurEingabe = false;
  for (std::size_t i = 0; i < argumente.size(); ++i) {
    const std::string& arg = argumente[i];
    if (nurEingabe || arg.empty() || arg[0] != '-' || arg == "-") {
      if (!aufruf.eingabe.empty()) {
        fehler = "mehr als eine Eingabedatei: \"" + aufruf.eingabe + "\" und \"" + arg + "\"";
        return false;
      }
      if (arg.empty()) {
        fehler = "leerer Name der Eingabedatei";
        return false;
      }
      aufruf.eingabe = arg;
      continue;
    }
    if (arg == "--") {
      nurEingabe = true;
      continue;
    }
    if (arg == "-h" || arg == "--help") {
      aufruf.hilfe = true;
      continue;
    }
    if (arg == "--split") {
      aufruf.aufteilen = true;
      continue;
    }
    // Options with a value: "--name WERT" or "--name=WERT".
    std::string name = arg;
    std::string wert;
    if (const auto gleich = arg.find('='); gleich != std::string::npos) {
      name = arg.substr(0, gleich);
      wert = arg.substr(gleich + 1);
    } else if (arg == "--out" || arg == "--format" || arg == "--set") {
      if (i + 1 >= argumente.size()) {
        fehler = arg + " braucht einen Wert";
        return false;
      }
      wert = argumente[++i];
    }
    if (name == "--out") {
      if (wert.empty()) {
        fehler = "--out braucht einen Ordner";
        return false;
      }
      aufruf.ausgabeOrdner = wert;
    } else if (name == "--format") {
      if (!FormateLesen(wert, aufruf, fehler)) return false;
    } else if (name == "--set") {
      if (!OptionSetzen(wert, aufruf.optionen, fehler)) return false;
    } else {
      fehler = "unbekanntes Argument \"" + arg + "\"";
      return false;
    }
  }
  if (aufruf.hilfe) return true;
  if (aufruf.eingabe.empty()) {
    fehler = "keine Eingabedatei angegeben";
    return false;
  }
  if (aufruf.formate.empty()) aufruf.formate.emplace_back("txt");
  return true;
}

}  // namespace auswerten
