#include "export/export_stream.h"

#include "export/html_exporter.h"
#include "export/rtf_exporter.h"

namespace auswerten {

namespace {

constexpr std::size_t RUMPF_IN_STUECKEN = std::size_t{4} << 20;

}  // namespace

ExportStrom::ExportStrom(ExportFormat art, const ExportQuelle& quelle, const std::string& titel,
                         const std::string& ablage, TextSenke& ziel, std::size_t umfang) {
  TextSenke* dokument = &ziel;
  switch (art) {
    case ExportFormat::Html:
      exporter_ = std::make_unique<HtmlExporter>();
      break;
    case ExportFormat::Rtf: {
      auto rtf = std::make_unique<TRtfSynExport>();
      rtf->SetzeHintergrundfarbe(quelle.hintergrund);
      rtf->SetzeHintergrundNutzen(false);
      // A text that comes in pieces, while other files are being written as well, keeps less of
      // its body in memory.
      if (umfang == 0) rtf->SetzeRumpfImSpeicher(RUMPF_IN_STUECKEN);
      rtf->SetzeAblageOrdner(ablage);
      exporter_ = std::move(rtf);
      // The second pass (escaping, then the text stored as lines) on the way to the file.
      crlf_.emplace(ziel);
      umlaute_.emplace(*crlf_);
      dokument = &*umlaute_;
      break;
    }
    case ExportFormat::Text:
      // The lines joined and split again, each ended by CR LF: a break inside a line becomes a
      // line break of its own, as in the editor.
      crlf_.emplace(ziel);
      return;
  }
  exporter_->SetzeHighlighter(quelle.highlighter);
  exporter_->SetzeTitel(titel);
  exporter_->TextAnfangen(*dokument, umfang);
}

ExportStrom::~ExportStrom() = default;

void ExportStrom::Schreiben(std::string_view zeilen) {
  if (exporter_) {
    exporter_->TextZeilen(zeilen);
  } else {
    crlf_->Schreiben(zeilen);
  }
}

void ExportStrom::Beenden() {
  if (exporter_) exporter_->TextBeenden();
  if (umlaute_) umlaute_->Beenden();
  if (crlf_) crlf_->Beenden();
}

}  // namespace auswerten
