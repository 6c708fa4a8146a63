#include "input/input_file.h"

#include <utility>

#include "files/file_io.h"
#include "input/input_text.h"

namespace auswerten {

namespace {

Ergebnis KeineTextdatei() { return Ergebnis::Fehler("die Datei ist keine Textdatei"); }

}  // namespace

bool IstPdf(std::string_view roh) { return roh.starts_with("%PDF-"); }

Ergebnis EingabeAnfangPruefen(std::string_view anfang) {
  if (IstPdf(anfang)) return {};
  std::string platz;
  if (!SiehtNachTextAus(EingabeTextAlsUtf8(anfang, platz))) return KeineTextdatei();
  return {};
}

Ergebnis EingabeTextLesen(std::string_view roh, std::string& text, const PdfFortschritt& fortschritt) {
  if (IstPdf(roh)) return PdfTextLesen(roh, text, fortschritt);
  std::string gelesen = EingabeTextNachUtf8(roh);
  if (!SiehtNachTextAus(gelesen)) return KeineTextdatei();
  text = std::move(gelesen);
  return {};
}

Ergebnis EingabeDateiLesen(const std::string& pfad, std::string& text, const PdfFortschritt& fortschritt) {
  std::string roh;
  if (Ergebnis gelesen = DateiLesen(pfad, roh, EingabeAnfangPruefen); !gelesen) return gelesen;
  return EingabeTextLesen(roh, text, fortschritt);
}

Ergebnis EingabeDateiLesen(const std::string& pfad, ZeilenListe& zeilen, const PdfFortschritt& fortschritt) {
  // The bytes go from the large read buffer into the list without a text in between, and where
  // they are the list's text as they are, the buffer is not even copied.
  GrossPuffer puffer;
  std::size_t groesse = 0;
  if (Ergebnis gelesen = DateiLesen(pfad, puffer, groesse, EingabeAnfangPruefen); !gelesen) return gelesen;
  const std::string_view roh(puffer.Daten(), groesse);
  std::string text;
  if (!IstPdf(roh)) {
    const std::string_view utf8 = EingabeTextAlsUtf8(roh, text);
    if (!SiehtNachTextAus(utf8)) return KeineTextdatei();
    if (utf8.data() == roh.data()) {
      zeilen.SetzeText(std::move(puffer), groesse);  // the read buffer becomes the list's
    } else {
      zeilen.SetzeText(utf8);
    }
    return {};
  }
  if (Ergebnis gelesen = PdfTextLesen(roh, text, fortschritt); !gelesen) return gelesen;
  puffer.Freigeben();
  zeilen.SetzeText(text);
  return {};
}

}  // namespace auswerten
