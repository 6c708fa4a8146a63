/*
 * Turns the command line into a CliAufruf and builds the usage, help and version texts.
 * ArgumenteLesen lets getopt_long walk a copy of the arguments: flags are set at once, values go
 * through a helper that checks them before storing. What remains are inputs, taken by
 * VergleichLesen or EingabeSetzen. Rules about combinations and the defaults come after the loop,
 * since options may stand in any order. The first error ends the reading, and whatever earlier
 * arguments stored stays in the CliAufruf. OptionsTabelle feeds --set, its error messages and the
 * help alike.
 */
#include "cli/cli_args.h"

#include <getopt.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "build_info.h"
#include "engine/option_number.h"
#include "input/option_value.h"
#include "text/string_utils.h"

namespace auswerten {

namespace {

// Shown in the error of OptionSetzen and in the help; HakenLesen compares against its own
// literals, so a new spelling has to be added in both places.
constexpr std::string_view HAKENWERTE = "1, 0, true, false, on, off";

// Takes any range whose elements convert to string_view; an empty range gives an empty string.
std::string Aufzaehlung(auto const& namen) {
  std::string r;
  for (std::string_view n : namen) {
    if (!r.empty()) r += ", ";
    r += n;
  }
  return r;
}

// With nurZahlen the list is cut down to the options that take a whole number.
std::string Optionsnamen(bool nurZahlen = false) {
  std::vector<std::string_view> namen;
  for (const auto& o : OptionsTabelle())
    if (!nurZahlen || o.istZahl) namen.push_back(o.name);
  return Aufzaehlung(namen);
}

// Appends to what earlier --format options left, so "-f txt -f html" equals "-f txt,html". Items
// before an unknown one are already stored when the error returns.
Ergebnis FormateLesen(std::string_view wert, CliAufruf& aufruf) {
  std::size_t anfang = 0;
  for (;;) {
    const auto komma = wert.find(',', anfang);
    // For "txt,html" the first comma is at 3, giving characters 0 to 2; the second round starts at
    // 4, finds no comma and takes the rest.
    const std::string_view name =
        wert.substr(anfang, komma == std::string_view::npos ? std::string_view::npos : komma - anfang);
    const std::optional<ExportFormat> format = ExportFormatAusName(name);
    if (!format) {
      std::vector<std::string_view> namen;
      for (const ExportFormat f : {ExportFormat::Text, ExportFormat::Html, ExportFormat::Rtf})
        namen.push_back(FormatZeile(f).name);
      return Ergebnis::Fehler("unbekanntes Format \"" + std::string(name) + "\"; erlaubt: " + Aufzaehlung(namen));
    }
    // A repeated format is dropped and keeps its first place, so that no file is written twice in
    // a run.
    if (std::find(aufruf.formate.begin(), aufruf.formate.end(), *format) == aufruf.formate.end())
      aufruf.formate.push_back(*format);
    if (komma == std::string_view::npos) return {};
    anfang = komma + 1;
  }
}

// Exact, case-sensitive comparison without trimming. On false, haken keeps its old value.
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

// For a whole number that an option cannot hold: which bound it passes ("groß (höchstens
// 2147483647)"); null for anything that is no whole number.
const char* Zahlgrenze(std::string_view wert) {
  // No magnitude is compared here: the caller asks after OptionsZahl has refused the value, so
  // plain digits with at most one sign mean a number out of range. "-99999999999" gives the lower
  // bound, "12a" gives null.
  wert = LinksTrimmen(RechtsTrimmen(wert));
  const bool negativ = wert.starts_with('-');
  if (negativ || wert.starts_with('+')) wert.remove_prefix(1);
  // all_of is true for an empty range, so without the test for empty a lone "-" would pass as a
  // number.
  if (wert.empty() || !std::all_of(wert.begin(), wert.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return nullptr;
  // The literal is broken after \xB6 because a hex escape takes in every hex digit that follows:
  // the "c" of "chstens" would become part of it. The breaks inside words of the help text have
  // the same reason.
  return negativ ? "klein (mindestens -2147483648)"
                 : "gro\xC3\x9F (h\xC3\xB6"
                   "chstens 2147483647)";
}

// Checks in the order name, "=", number, tick box, so each message can rely on the earlier steps;
// the options change only once the value has passed.
Ergebnis OptionSetzen(std::string_view zuweisung, Optionen& optionen) {
  const auto gleich = zuweisung.find('=');
  // Without "=" gleich is npos and the whole text is the name. A misspelt name is therefore
  // reported as unknown even when its value is missing as well.
  const std::string_view name = zuweisung.substr(0, gleich);
  const OptionsSteuerelement* option = FindeOption(name);
  if (!option) {
    return Ergebnis::Fehler("unbekannte Option \"" + std::string(name) +
                            "\" in --set NAME=WERT; erlaubt: " + Optionsnamen());
  }
  if (gleich == std::string_view::npos) {
    return Ergebnis::Fehler("--set " + std::string(name) + ": \"=WERT\" fehlt (--set NAME=WERT)");
  }
  // Split at the first "=", so the value may contain further ones or be empty.
  const std::string_view wert = zuweisung.substr(gleich + 1);
  // The window falls back to a default for a field that holds no number; a command line says so.
  if (option->istZahl && !OptionsZahl(wert)) {
    if (const char* grenze = Zahlgrenze(wert)) {
      return Ergebnis::Fehler("ung\xC3\xBCltiger Wert \"" + std::string(wert) + "\" f\xC3\xBCr " + std::string(name) +
                              ": die Zahl ist zu " + grenze);
    }
    return Ergebnis::Fehler("ung\xC3\xBCltiger Wert \"" + std::string(wert) + "\" f\xC3\xBCr " + std::string(name) +
                            ": eine ganze Zahl erwartet (Zahlen nehmen " + Optionsnamen(true) + ")");
  }
  // Number and text fields are both kept as text; a number has been checked above but is handed on
  // as typed.
  if (!option->istCheckbox) {
    FeldwertSetzen(*option, wert, optionen);
    return {};
  }
  // haken is a pointer to a member of Optionen, so the table row itself selects the flag to be
  // written.
  if (!HakenLesen(wert, optionen.*(option->haken))) {
    return Ergebnis::Fehler("ung\xC3\xBCltiger Wert \"" + std::string(wert) + "\" f\xC3\xBCr " + std::string(name) +
                            "; erlaubt: " + std::string(HAKENWERTE));
  }
  return {};
}

// A later --out replaces an earlier one. Only the exact text "-" is refused; a folder of that name
// can still be given as "./-".
Ergebnis AusgabeOrdnerSetzen(const std::string& wert, CliAufruf& aufruf) {
  if (wert.empty()) {
    return Ergebnis::Fehler("--out braucht einen Ordner");
  }
  if (wert == "-") {
    return Ergebnis::Fehler(
        "--out - ist nicht m\xC3\xB6glich: das Programm schreibt mehrere Dateien (eine je Ansicht und Format) "
        "und braucht daf\xC3\xBCr einen Ordner");
  }
  aufruf.ausgabeOrdner = wert;
  return {};
}

// A non-empty eingabe is the sign that an input was already given, so an empty name must not be
// stored: it would look like none at all.
Ergebnis EingabeSetzen(const std::string& arg, CliAufruf& aufruf) {
  if (!aufruf.eingabe.empty()) {
    return Ergebnis::Fehler("mehr als eine Eingabedatei: \"" + aufruf.eingabe + "\" und \"" + arg + "\"");
  }
  if (arg.empty()) {
    return Ergebnis::Fehler("leerer Name der Eingabedatei");
  }
  aufruf.eingabe = arg;
  return {};
}

// --compare ALT NEU: two inputs, and nothing of the formatting run.
Ergebnis VergleichLesen(const std::vector<std::string>& eingaben, CliAufruf& aufruf) {
  // Comes first, because the steps below read both elements by index.
  if (eingaben.size() != 2) {
    return Ergebnis::Fehler("--compare braucht zwei Eingaben, den alten und den neuen Ausdruck: --compare ALT NEU");
  }
  for (const std::string& e : eingaben)
    if (e.empty()) return Ergebnis::Fehler("leerer Name der Eingabedatei");
  // Standard input can be read to its end just once, so it cannot supply both sides.
  if (eingaben[0] == STANDARDEINGABE && eingaben[1] == STANDARDEINGABE) {
    return Ergebnis::Fehler("nur einer der beiden Ausdrucke kann die Standardeingabe sein");
  }
  if (aufruf.pruefen || aufruf.aufteilen) {
    return Ergebnis::Fehler("--compare passt nicht zu --check und --split");
  }
  // Still empty here unless --format was given, as the default is added further down.
  // ordnerGesetzt is needed because ausgabeOrdner holds a folder name even without --out.
  if (!aufruf.formate.empty() && !aufruf.ordnerGesetzt) {
    return Ergebnis::Fehler("--format geht mit --compare nur zusammen mit --out");
  }
  aufruf.alt = eingaben[0];
  aufruf.eingabe = eingaben[1];
  if (aufruf.formate.empty()) aufruf.formate.push_back(ExportFormat::Text);
  return {};
}

// Starts above every one-byte character, so a long option without a short letter cannot collide
// with one; AbgelehntesArgument uses the same limit to tell them apart.
enum LangeOption : int { OPT_SET = 256, OPT_SPLIT, OPT_CHECK, OPT_COMPARE, OPT_BRIEF, OPT_EXACT };

// Rows with a letter return the same value as the short option, so both spellings reach one case.
// The row of zeros ends the table for getopt_long.
constexpr option LANGE_OPTIONEN[] = {
    {"out", required_argument, nullptr, 'o'},
    {"format", required_argument, nullptr, 'f'},
    {"set", required_argument, nullptr, OPT_SET},
    {"split", no_argument, nullptr, OPT_SPLIT},
    {"check", no_argument, nullptr, OPT_CHECK},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {"compare", no_argument, nullptr, OPT_COMPARE},
    {"brief", no_argument, nullptr, OPT_BRIEF},
    {"exact", no_argument, nullptr, OPT_EXACT},
    {nullptr, 0, nullptr, 0},
};
// Leading ':': a missing value is reported as ':' instead of '?'. Options may follow the input
// (getopt_long's usual reordering); "--" ends them.
constexpr const char* KURZE_OPTIONEN = ":o:f:hV";

// The option that getopt_long has just rejected, as the user wrote it.
std::string AbgelehntesArgument(char* const* argv) {
  // A rejected letter is in optopt, which matters in a group such as "-hx", where the whole word
  // would not show which letter is wrong. For an unknown long option optopt is 0, and the word
  // just passed is named.
  if (optopt > 0 && optopt < OPT_SET) return std::string("-") + static_cast<char>(optopt);
  return argv[optind - 1];
}

// Looks up optopt by value, so a missing value is reported under the long name for both spellings:
// "-o" at the end gives "--out".
std::string Optionsname(char* const* argv) {
  // The closing row has a null name, which must not reach std::string.
  for (const auto& o : LANGE_OPTIONEN)
    if (o.name && o.val == optopt) return "--" + std::string(o.name);
  return argv[optind - 1];
}

}  // namespace

std::string Verwendung() {
  return "Verwendung: auswerten-cli [--out ORDNER] [--format txt|html|rtf]...\n"
         "                         [--set NAME=WERT]... [--split] EINGABE\n"
         "           auswerten-cli --check [--set NAME=WERT]... EINGABE\n"
         "           auswerten-cli --compare [--brief] [--exact]\n"
         "                         [--out ORDNER [--format ...]] ALT NEU\n";
}

// Adjacent literals are joined at compile time, so the macros have to expand to string literals.
std::string Version() { return "auswerten-cli " AUSWERTEN_VERSION "\n" AUSWERTEN_COPYRIGHT; }

// Every line within 79 columns, as a terminal of 80 shows it.
std::string Hilfe() {
  std::string h = Verwendung();
  h += "\n"
       "Formatiert den Ausdruck EINGABE wie \"Start\" im Fenster und schreibt jede\n"
       "Ansicht wie die Befehle \"alles nach ...\" als Datei in einen Ordner.\n"
       "EINGABE \"-\" liest die Standardeingabe. EINGABE ist eine Textdatei oder der\n"
       "PDF-Ausdruck selbst (am Inhalt erkannt, nicht am Namen).\n"
       "\n"
       "Optionen:\n"
       "  -o, --out=ORDNER    Zielordner, wird bei Bedarf angelegt (Vorgabe: Export);\n"
       "                      \"-\" geht nicht, weil mehrere Dateien entstehen\n"
       "  -f, --format=LISTE  Formate, durch Komma getrennt, auch mehrfach\n"
       "                      (Vorgabe: txt)\n"
       "      --set NAME=WERT setzt eine Einstellung der Seite \"Option\", auch mehrfach\n"
       "      --split         schreibt zus\xC3\xA4tzlich die Arbeitslisten der\n"
       "                      Blockaufteilung\n"
       "      --check         pr\xC3\xBC"
       "ft den Ausdruck und schreibt keine Dateien: jeder\n"
       "                      Befund der Seite \"Pr\xC3\xBC"
       "fung\" als Zeile EINGABE:ZEILE:\n"
       "                      Meldung auf der Standardausgabe\n"
       "      --compare ALT NEU\n"
       "                      vergleicht zwei Ausdrucke Block f\xC3\xBCr Block (Module,\n"
       "                      Objekte, Makros) und gibt den Bericht der Seite\n"
       "                      \"Vergleich\" aus; mit --out als Datei <K>_VergleichMemo\n"
       "                      in jedem Format. Reihenfolge, Seitenvorschub,\n"
       "                      Zeilennummern, Einr\xC3\xBC"
       "ckung und Leerzeilen z\xC3\xA4hlen nicht\n"
       "      --brief         mit --compare: nur eine Zeile je anderem Block\n"
       "      --exact         mit --compare: Einr\xC3\xBC"
       "ckung und Leerzeilen z\xC3\xA4hlen mit\n"
       "  -h, --help          zeigt diese Hilfe und endet\n"
       "  -V, --version       zeigt die Version und endet\n"
       "      --              alles Weitere ist die EINGABE, auch wenn es mit \"-\"\n"
       "                      beginnt\n"
       "\n"
       "Formate: txt (Text, .TXT), html (HTML, .HTML), rtf (RTF, .RTF). Die\n"
       "Dateinamen beginnen mit der Kennung des Ausdrucks (M_, O_ oder k_) und enden\n"
       "mit dem Namen der Ansicht, z. B. M_ZielMemo.TXT; jede geschriebene Datei wird\n"
       "auf der Standardausgabe genannt.\n"
       "\n"
       "Namen f\xC3\xBCr --set, mit Vorgabe und Beschriftung auf der Seite \"Option\"\n"
       "(K\xC3\xA4stchen nehmen " +
       std::string(HAKENWERTE) + ";\n" + Optionsnamen(true) + " eine ganze Zahl):\n";
  // Default-constructed, so the defaults shown are those a run starts with.
  const Optionen vorgabe;
  for (const auto& o : OptionsTabelle()) {
    std::string eintrag =
        "  " + std::string(o.name) + "=" + (o.istCheckbox ? (vorgabe.*(o.haken) ? "1" : "0") : vorgabe.*(o.text));
    // Pads to 34 bytes, or by one blank if the entry is longer: 17 bytes grow to 34, 40 to 41. The
    // caption thus never touches the value.
    eintrag.resize(std::max<std::size_t>(eintrag.size() + 1, 34), ' ');
    std::string_view caption = o.caption;
    while (!caption.empty() && caption.back() == ' ') caption.remove_suffix(1);
    h += eintrag + std::string(caption) + "\n";
  }
  h += "\n"
       "R\xC3\xBC"
       "ckgabewerte:\n"
       "  0    alle Dateien geschrieben; mit --check: keine Fehler gefunden\n"
       "  1    die Eingabe ist nicht lesbar oder eine Datei nicht schreibbar (die\n"
       "       Meldung nennt Datei und Grund)\n"
       "  2    falscher Aufruf (unbekannte Option, Name oder Wert; keine EINGABE)\n"
       "  3    --check: die Pr\xC3\xBC"
       "fung hat Fehler gefunden (nur Hinweise: 0)\n"
       "       mit --compare wie diff: 0 kein Block anders, 1 Bl\xC3\xB6"
       "cke anders, 2 falscher\n"
       "       Aufruf oder eine Eingabe nicht lesbar\n"
       "  129  durch SIGHUP abgebrochen, 130 durch SIGINT, 143 durch SIGTERM; die\n"
       "       Dateien im Ordner sind unver\xC3\xA4ndert\n"
       "\n"
       "Beispiel:\n"
       "  auswerten-cli -o Ausgabe -f txt,html --set EinrueckenChk=1 modulliste.txt\n"
       "\n" AUSWERTEN_FEHLER_MELDEN;
  return h;
}

// Expects a fresh CliAufruf: formats and the input are added to what it already holds.
Ergebnis ArgumenteLesen(const std::vector<std::string>& argumente, CliAufruf& aufruf) {
  // getopt_long wants a writable argv and keeps its position in globals: a private copy, and a full
  // restart (optind 0) so that the parser can be used more than once in a process.
  std::vector<std::string> kopie;
  // All strings must be in place before their data() pointers are collected; a later insertion
  // could move them and leave argv dangling.
  kopie.reserve(argumente.size() + 1);
  // getopt_long starts at argv[1], so the program name has to fill the first place.
  kopie.emplace_back("auswerten-cli");
  kopie.insert(kopie.end(), argumente.begin(), argumente.end());
  std::vector<char*> argv;
  for (auto& a : kopie) argv.push_back(a.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(kopie.size());

  optind = 0;
  // Keeps getopt_long from printing messages of its own; errors go back through Ergebnis.
  opterr = 0;
  for (;;) {
    const int kennung = getopt_long(argc, argv.data(), KURZE_OPTIONEN, LANGE_OPTIONEN, nullptr);
    if (kennung == -1) break;
    switch (kennung) {
      case 'o':
        // optarg is not null here: a missing value comes back as ':' instead.
        if (Ergebnis e = AusgabeOrdnerSetzen(optarg, aufruf); !e) return e;
        // Records that the option was given, since "-o Export" leaves the same folder name as the
        // default.
        aufruf.ordnerGesetzt = true;
        break;
      case 'f':
        if (Ergebnis e = FormateLesen(optarg, aufruf); !e) return e;
        break;
      case OPT_SET:
        if (Ergebnis e = OptionSetzen(optarg, aufruf.optionen); !e) return e;
        break;
      case OPT_SPLIT:
        aufruf.aufteilen = true;
        break;
      case OPT_CHECK:
        aufruf.pruefen = true;
        break;
      case OPT_COMPARE:
        aufruf.vergleichen = true;
        break;
      case OPT_BRIEF:
        aufruf.kurz = true;
        break;
      case OPT_EXACT:
        aufruf.genau = true;
        break;
      case 'h':
        aufruf.hilfe = true;
        break;
      case 'V':
        aufruf.version = true;
        break;
      case ':':
        return Ergebnis::Fehler(Optionsname(argv.data()) + " braucht einen Wert");
      // Reached by '?': an unknown option, an ambiguous abbreviation, or a value on an option that
      // takes none, as in "--split=1".
      default:
        return Ergebnis::Fehler("unbekanntes Argument \"" + AbgelehntesArgument(argv.data()) + "\"");
    }
  }
  // What is left, moved to the end by getopt_long, are the inputs.
  std::vector<std::string> eingaben(argv.begin() + optind, argv.begin() + argc);
  // Returns before the loop below, which accepts a single input. With --help or --version the two
  // inputs are not demanded.
  if (aufruf.vergleichen) return aufruf.hilfe || aufruf.version ? Ergebnis{} : VergleichLesen(eingaben, aufruf);
  if (aufruf.kurz || aufruf.genau) return Ergebnis::Fehler("--brief und --exact gehen nur mit --compare");
  for (const std::string& e : eingaben)
    if (Ergebnis ergebnis = EingabeSetzen(e, aufruf); !ergebnis) return ergebnis;

  // Help and version need no input, so they leave before one is required.
  if (aufruf.hilfe || aufruf.version) return {};
  if (aufruf.eingabe.empty()) {
    return Ergebnis::Fehler("keine Eingabedatei angegeben");
  }
  // Has to precede the default below: a non-empty list still means that --format was given.
  if (aufruf.pruefen && (aufruf.aufteilen || !aufruf.formate.empty() || aufruf.ordnerGesetzt)) {
    return Ergebnis::Fehler("--check schreibt keine Dateien: --out, --format und --split passen nicht dazu");
  }
  // Filled in last, so callers find at least one format after a successful run or comparison call,
  // and "-f html" does not get text added.
  if (aufruf.formate.empty()) aufruf.formate.push_back(ExportFormat::Text);
  return {};
}

}  // namespace auswerten
