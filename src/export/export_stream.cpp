#include "export/export_stream.h"

#include <new>
#include <stdexcept>

#include "engine/messages.h"
#include "export/html_exporter.h"
#include "export/rtf_exporter.h"

namespace auswerten {

namespace {

constexpr std::size_t RUMPF_IN_STUECKEN = std::size_t{4} << 20;

}  // namespace

ExportStrom::ExportStrom(ExportFormat art, const highlight::SynAnySyn* highlighter, std::uint32_t hintergrund,
                         TextSenke& ziel, std::size_t umfang)
    : art_(art), ziel_(ziel) {
  switch (art) {
    case ExportFormat::Html:
      exporter_ = std::make_unique<HtmlExporter>();
      exporter_->SetzeHighlighter(highlighter);
      break;
    case ExportFormat::Rtf: {
      auto rtf = std::make_unique<TRtfSynExport>();
      rtf->SetzeHintergrundfarbe(hintergrund);
      rtf->SetzeHighlighter(highlighter);
      rtf->SetzeHintergrundNutzen(false);
      exporter_ = std::move(rtf);
      // The second pass (escaping, then the text stored as lines) on the way to the file.
      crlf_.emplace(ziel);
      umlaute_.emplace(*crlf_);
      break;
    }
    case ExportFormat::Text:
      // The lines joined and split again, each ended by CR LF: a break inside a line becomes a
      // line break of its own, as in the editor.
      crlf_.emplace(ziel);
      return;
  }
  // A text that comes in pieces, while other files are being written as well, keeps less of its
  // body in memory.
  if (umfang == 0) exporter_->SetzeRumpfImSpeicher(RUMPF_IN_STUECKEN);
  exporter_->TextAnfangen(umfang);
}

ExportStrom::~ExportStrom() = default;

void ExportStrom::Zeilen(std::string_view text) {
  if (exporter_) {
    exporter_->TextZeilen(text);
  } else {
    crlf_->Schreiben(text);
  }
}

void ExportStrom::Beenden(const std::string& titel) {
  switch (art_) {
    case ExportFormat::Html:
      exporter_->SetzeTitel(titel);
      exporter_->TextBeenden(ziel_);
      return;
    case ExportFormat::Rtf:
      exporter_->SetzeTitel(titel);
      exporter_->TextBeenden(*umlaute_);
      umlaute_->Beenden();
      crlf_->Beenden();
      return;
    case ExportFormat::Text:
      crlf_->Beenden();
      return;
  }
}

namespace {

// The reason of a failure that came as an exception.
std::string AusnahmeGrund() {
  try {
    throw;
  } catch (const std::bad_alloc&) {
    return std::string(SPEICHER_FEHLT);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unbekannter Fehler";
  }
}

}  // namespace

ExportDatei::ExportDatei(ExportFormat art, const ExportQuelle& Memo_, const std::string& DateiName_,
                         std::size_t umfang) {
  try {
    datei_ = std::make_unique<AtomareDatei>(DateiName_);
    strom_ = std::make_unique<ExportStrom>(art, Memo_.highlighter, Memo_.hintergrund, *datei_, umfang);
  } catch (...) {
    Fehlschlag();
  }
}

ExportDatei::~ExportDatei() = default;

void ExportDatei::Fehlschlag() {
  grund_ = AusnahmeGrund();
  strom_.reset();
  datei_.reset();  // removes the temporary file
}

void ExportDatei::Zeilen(std::string_view text) {
  if (!strom_) return;
  try {
    strom_->Zeilen(text);
  } catch (...) {
    Fehlschlag();
  }
}

void ExportDatei::Beenden(const std::string& titel) {
  if (!strom_) return;
  try {
    strom_->Beenden(titel);
    strom_.reset();
    datei_->Fertig();
  } catch (...) {
    Fehlschlag();
  }
}

bool ExportDatei::Abschliessen(std::string* Grund) {
  if (strom_) Beenden({});
  if (datei_) {
    std::string grund;
    if (!datei_->Abschliessen(&grund)) grund_ = grund.empty() ? "unbekannter Fehler" : grund;
    datei_.reset();
  }
  if (Grund && !grund_.empty()) *Grund = grund_;
  return grund_.empty();
}

}  // namespace auswerten
