#include "export/writers.h"

#include "engine/file_stream.h"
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

void ExportNachText(const ExportQuelle& Memo_, const std::string& DateiName_, bool& OK) {
  OK = false;
  try {
    if (!Memo_.zeilen) return;
    AtomareDatei datei(DateiName_);
    ExportiereTextNach(*Memo_.zeilen, datei);
    if (!datei.Abschliessen()) return;
    OK = true;
  } catch (...) {
    // Reported through OK only.
  }
}

void ExportNachHTML(const ExportQuelle& Memo, const std::string& DateiName_, bool& OK) {
  OK = false;
  try {
    if (!Memo.zeilen || !Memo.highlighter) return;
    AtomareDatei datei(DateiName_);
    ExportiereHtmlNach(Memo, DateiNamensTeil(DateiName_), datei);
    if (!datei.Abschliessen()) return;
    OK = true;
  } catch (...) {
    // Reported through OK only.
  }
}

void ExportNachRTF(const ExportQuelle& Memo_, const std::string& DateiName_, bool& OK) {
  OK = false;
  try {
    if (!Memo_.zeilen || !Memo_.highlighter) return;
    AtomareDatei datei(DateiName_);
    ExportiereRtfNach(Memo_, DateiNamensTeil(DateiName_), datei);
    if (!datei.Abschliessen()) return;
    OK = true;
  } catch (...) {
    // Reported through OK only.
  }
}

}  // namespace auswerten
