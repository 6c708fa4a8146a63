#include "export/writers.h"

#include <new>
#include <stdexcept>

#include "engine/file_stream.h"
#include "engine/messages.h"
#include "engine/text_sink.h"
#include "export/file_naming.h"
#include "export/html_exporter.h"
#include "export/rtf_exporter.h"

namespace auswerten {

void ExportiereTextNach(const ZeilenListe& zeilen, TextSenke& ziel) {
  // The lines joined and split again, each ended by CR LF: a break inside a line becomes a line
  // break of its own, as in the editor.
  CrLfSenke crlf(ziel);
  crlf.Schreiben(zeilen.Daten());
  crlf.Beenden();
}

void ExportiereHtmlNach(const ExportQuelle& Memo, const std::string& titel, TextSenke& ziel) {
  HtmlExporter exporter;
  exporter.SetzeHighlighter(Memo.highlighter);
  exporter.SetzeTitel(titel);
  exporter.ExportiereText(Memo.zeilen->Daten(), ziel);
}

void ExportiereRtfNach(const ExportQuelle& Memo_, const std::string& titel, TextSenke& ziel) {
  TRtfSynExport exporter;
  exporter.SetzeHintergrundfarbe(Memo_.hintergrund);
  exporter.SetzeHighlighter(Memo_.highlighter);
  exporter.SetzeTitel(titel);
  exporter.SetzeHintergrundNutzen(false);
  // The second pass (escaping, then the text stored as lines) on the way to the file.
  CrLfSenke crlf(ziel);
  UmlautSenke umlaute(crlf);
  exporter.ExportiereText(Memo_.zeilen->Daten(), umlaute);
  umlaute.Beenden();
  crlf.Beenden();
}

namespace {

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

// One writer's frame: OK false first and true last, every failure caught with its reason.
template <typename Inhalt>
void Schreibe(const std::string& DateiName_, bool& OK, std::string* Grund, Inhalt&& inhalt) {
  OK = false;
  try {
    AtomareDatei datei(DateiName_);
    inhalt(datei);
    if (!datei.Abschliessen(Grund)) return;
    OK = true;
  } catch (...) {
    AusnahmeGrund(Grund);
  }
}

void OhneEditor(bool& OK, std::string* Grund) {
  OK = false;
  if (Grund) *Grund = "kein Editor";
}

}  // namespace

void ExportNachText(const ExportQuelle& Memo_, const std::string& DateiName_, bool& OK, std::string* Grund) {
  if (!Memo_.zeilen) return OhneEditor(OK, Grund);
  Schreibe(DateiName_, OK, Grund, [&](TextSenke& datei) { ExportiereTextNach(*Memo_.zeilen, datei); });
}

void ExportNachHTML(const ExportQuelle& Memo, const std::string& DateiName_, bool& OK, std::string* Grund) {
  if (!Memo.zeilen || !Memo.highlighter) return OhneEditor(OK, Grund);
  Schreibe(DateiName_, OK, Grund,
           [&](TextSenke& datei) { ExportiereHtmlNach(Memo, DateiNamensTeil(DateiName_), datei); });
}

void ExportNachRTF(const ExportQuelle& Memo_, const std::string& DateiName_, bool& OK, std::string* Grund) {
  if (!Memo_.zeilen || !Memo_.highlighter) return OhneEditor(OK, Grund);
  Schreibe(DateiName_, OK, Grund,
           [&](TextSenke& datei) { ExportiereRtfNach(Memo_, DateiNamensTeil(DateiName_), datei); });
}

}  // namespace auswerten
