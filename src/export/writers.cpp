#include "export/writers.h"

#include <new>
#include <stdexcept>

#include "engine/file_io.h"
#include "engine/messages.h"
#include "export/file_naming.h"
#include "export/html_exporter.h"
#include "export/line_views.h"
#include "export/rtf_exporter.h"

namespace auswerten {

namespace {

// What saving the text as lines gives: every line break becomes CR LF, and a last line without
// one gets it too.
std::string ZeilenMitCrLf(std::string text) {
  // The usual case, breaks that are all CR LF already, needs no copy.
  bool nurCrLf = true;
  for (std::size_t i = text.find('\n'); i != std::string::npos && nurCrLf; i = text.find('\n', i + 1)) {
    nurCrLf = i > 0 && text[i - 1] == '\r';
  }
  for (std::size_t i = text.find('\r'); i != std::string::npos && nurCrLf; i = text.find('\r', i + 1)) {
    nurCrLf = i + 1 < text.size() && text[i + 1] == '\n';
  }
  if (nurCrLf) {
    if (!text.empty() && text.back() != '\n') text += "\r\n";
    return text;
  }
  std::string r;
  r.reserve(text.size() + text.size() / 32 + 2);
  std::size_t anfang = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c != '\n' && c != '\r') {
      ++i;
      continue;
    }
    r.append(text.data() + anfang, i - anfang);
    r += "\r\n";
    i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
    anfang = i;
  }
  if (anfang < text.size()) {
    r.append(text.data() + anfang, text.size() - anfang);
    r += "\r\n";
  }
  return r;
}

// The reason of a failure that came as an exception.
void AusnahmeGrund(std::string* Grund) {
  if (!Grund) return;
  try {
    throw;
  } catch (const std::bad_alloc&) {
    *Grund = SPEICHER_FEHLT;
  } catch (const std::exception& e) {
    *Grund = e.what();
  } catch (...) {
    *Grund = "unbekannter Fehler";
  }
}

}  // namespace

void ExportNachText(const ExportQuelle& Memo_, const std::string& DateiName_, bool& OK, std::string* Grund) {
  OK = false;
  try {
    if (!Memo_.zeilen) throw std::invalid_argument("kein Editor");
    ZeilenListe liste;
    liste.SetText(Memo_.zeilen->Text());
    if (!liste.SaveToFile(DateiName_, Grund)) return;
    OK = true;
  } catch (...) {
    AusnahmeGrund(Grund);
  }
}

void ExportNachHTML(const ExportQuelle& Memo, const std::string& DateiName_, bool& OK, std::string* Grund) {
  OK = false;
  try {
    if (!Memo.zeilen) throw std::invalid_argument("kein Editor");
    const std::string text = Memo.zeilen->Text();
    const std::vector<std::string_view> zeilen = TextZuZeilenAnsichten(text);
    HtmlExporter exporter;
    exporter.SetzeHighlighter(Memo.highlighter);
    exporter.SetzeTitel(DateiNamensTeil(DateiName_));
    exporter.ExportiereZeilen(zeilen);
    if (!exporter.SpeichereInDatei(DateiName_, Grund)) return;
    OK = true;
  } catch (...) {
    AusnahmeGrund(Grund);
  }
}

void ExportNachRTF(const ExportQuelle& Memo_, const std::string& DateiName_, bool& OK, std::string* Grund) {
  OK = false;
  try {
    if (!Memo_.zeilen) throw std::invalid_argument("kein Editor");
    const std::string text = Memo_.zeilen->Text();
    const std::vector<std::string_view> zeilen = TextZuZeilenAnsichten(text);
    TRtfSynExport exporter;
    exporter.SetzeHintergrundfarbe(Memo_.hintergrund);
    exporter.SetzeHighlighter(Memo_.highlighter);
    exporter.SetzeTitel(DateiNamensTeil(DateiName_));
    exporter.SetzeHintergrundNutzen(false);
    exporter.ExportiereZeilen(zeilen);
    // The second pass (escaping, then the text stored as lines) is done before the one write, so
    // a failure never leaves the unescaped document behind.
    const std::string dokument = ZeilenMitCrLf(ErsetzeUmlaute(exporter.NimmAusgabe()));
    if (!DateiAtomarSchreiben(DateiName_, dokument, Grund)) return;
    OK = true;
  } catch (...) {
    AusnahmeGrund(Grund);
  }
}

}  // namespace auswerten
