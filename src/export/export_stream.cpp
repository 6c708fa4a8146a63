/*
 * Lines go through an exporter, or straight on when the format has none, then through the optional
 * umlaut and CR LF sinks into the target.
 */
#include "export/export_stream.h"

namespace auswerten {

ExportStrom::ExportStrom(ExportFormat art, const ExportQuelle& quelle, const std::string& titel,
                         const std::string& ablage, TextSenke& ziel, std::size_t umfang) {
  const ExportStromArt& strom = FormatZeile(art).strom;
  dokument_ = &ziel;
  // Built from the target backwards: umlaute_ wraps crlf_ when both exist, so text meets umlaute_
  // first.
  if (strom.crLf) dokument_ = &crlf_.emplace(*dokument_);
  if (strom.umlaute) dokument_ = &umlaute_.emplace(*dokument_);
  if (!strom.exporter) return;
  exporter_ = strom.exporter(quelle, ablage, umfang);
  exporter_->SetzeHighlighter(quelle.highlighter);
  exporter_->SetzeTitel(titel);
  exporter_->TextAnfangen(*dokument_, umfang);
}

ExportStrom::~ExportStrom() = default;

void ExportStrom::Schreiben(std::string_view zeilen) {
  if (exporter_) {
    exporter_->TextZeilen(zeilen);
  } else {
    dokument_->Schreiben(zeilen);
  }
}

void ExportStrom::Beenden() {
  // Front to back, since TextBeenden still writes through both sinks.
  if (exporter_) exporter_->TextBeenden();
  if (umlaute_) umlaute_->Beenden();
  if (crlf_) crlf_->Beenden();
}

}  // namespace auswerten
