#include "input/input_file.h"

#include "files/file_io.h"
#include "input/input_text.h"

namespace auswerten {

namespace {

const char* PdfGrund(PdfErgebnis ergebnis) {
  switch (ergebnis) {
    case PdfErgebnis::BESCHAEDIGT:
      return "die PDF-Datei ist beschädigt";
    case PdfErgebnis::KENNWORT:
      return "die PDF-Datei ist mit einem Kennwort geschützt";
    case PdfErgebnis::KEINE_SEITEN:
      return "die PDF-Datei enthält keine Seiten";
    case PdfErgebnis::KEIN_TEXT:
      return "die PDF-Datei enthält keinen Text";
    case PdfErgebnis::ZU_GROSS:
      return "die PDF-Datei ist zu groß zum Lesen";
    case PdfErgebnis::ABGEBROCHEN:
      return "das Lesen wurde abgebrochen";
    case PdfErgebnis::OHNE_LESER:
      return "PDF-Dateien können nicht gelesen werden, das Programm dazu fehlt";
    case PdfErgebnis::GELESEN:
      break;
  }
  return "";
}

bool KeineTextdatei(const std::string& name, std::string* fehler) {
  if (fehler) *fehler = name + ": die Datei ist keine Textdatei";
  return false;
}

}  // namespace

bool IstPdf(std::string_view roh) { return roh.starts_with("%PDF-"); }

bool EingabeTextLesen(std::string_view roh, const std::string& name, std::string& text, std::string* fehler,
                      const PdfFortschritt& fortschritt) {
  if (!IstPdf(roh)) {
    std::string gelesen = EingabeTextNachUtf8(roh);
    if (!SiehtNachTextAus(gelesen)) return KeineTextdatei(name, fehler);
    text = std::move(gelesen);
    return true;
  }
  std::string grund;
  const PdfErgebnis ergebnis = PdfTextLesen(roh, text, fortschritt, &grund);
  if (ergebnis == PdfErgebnis::GELESEN) return true;
  if (fehler) {
    *fehler = name + ": " + PdfGrund(ergebnis);
    if (ergebnis == PdfErgebnis::OHNE_LESER) *fehler += " (" + grund + ")";
  }
  return false;
}

bool EingabeDateiLesen(const std::string& pfad, std::string& text, std::string* fehler,
                       const PdfFortschritt& fortschritt) {
  std::string roh;
  if (!DateiLesen(pfad, roh, fehler)) return false;
  return EingabeTextLesen(roh, pfad, text, fehler, fortschritt);
}

bool EingabeDateiLesen(const std::string& pfad, ZeilenListe& zeilen, std::string* fehler,
                       const PdfFortschritt& fortschritt) {
  // The bytes go from the large read buffer into the list without a text in between, and where
  // they are the list's text as they are, the buffer is not even copied.
  GrossPuffer puffer;
  std::size_t groesse = 0;
  if (!DateiLesen(pfad, puffer, groesse, fehler)) return false;
  const std::string_view roh(puffer.Daten(), groesse);
  std::string text;
  if (!IstPdf(roh)) {
    const std::string_view utf8 = EingabeTextAlsUtf8(roh, text);
    if (!SiehtNachTextAus(utf8)) return KeineTextdatei(pfad, fehler);
    if (utf8.data() == roh.data()) {
      zeilen.SetzeText(std::move(puffer), groesse);  // the read buffer becomes the list's
    } else {
      zeilen.SetzeText(utf8);
    }
    return true;
  }
  if (!EingabeTextLesen(roh, pfad, text, fehler, fortschritt)) return false;
  puffer.Freigeben();
  zeilen.SetzeText(text);
  return true;
}

}  // namespace auswerten
