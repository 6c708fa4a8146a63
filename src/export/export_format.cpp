#include "export/export_format.h"

#include "export/file_naming.h"
#include "export/html_exporter.h"
#include "export/rtf_exporter.h"

namespace auswerten {

namespace {

constexpr std::size_t RUMPF_IN_STUECKEN = std::size_t{4} << 20;

std::unique_ptr<ExporterBasis> HtmlDokument(const ExportQuelle&, const std::string&, std::size_t) {
  return std::make_unique<HtmlExporter>();
}

std::unique_ptr<ExporterBasis> RtfDokument(const ExportQuelle& quelle, const std::string& ablage, std::size_t umfang) {
  auto rtf = std::make_unique<TRtfSynExport>();
  rtf->SetzeHintergrundfarbe(quelle.hintergrund);
  rtf->SetzeHintergrundNutzen(false);
  // A text that comes in pieces, while other files are being written as well, keeps less of its
  // body in memory.
  if (umfang == 0) rtf->SetzeRumpfImSpeicher(RUMPF_IN_STUECKEN);
  rtf->SetzeAblageOrdner(ablage);
  return rtf;
}

constexpr ExportFormatZeile FORMATE[] = {
    // The lines joined and split again, each ended by CR LF: a break inside a line becomes a line
    // break of its own, as in the editor.
    {ExportFormat::Text, "txt", ENDUNG_TEXT, &ExportNachText, {nullptr, false, true}},
    {ExportFormat::Html, "html", ENDUNG_HTML, &ExportNachHTML, {&HtmlDokument, false, false}},
    // The second pass (escaping, then the text stored as lines) on the way to the file.
    {ExportFormat::Rtf, "rtf", ENDUNG_RTF, &ExportNachRTF, {&RtfDokument, true, true}},
};

constexpr bool InReihenfolge() {
  for (std::size_t i = 0; i < std::size(FORMATE); ++i)
    if (static_cast<std::size_t>(FORMATE[i].format) != i) return false;
  return true;
}
static_assert(InReihenfolge(), "the rows of FORMATE follow the enum");

}  // namespace

const ExportFormatZeile& FormatZeile(ExportFormat format) { return FORMATE[static_cast<std::size_t>(format)]; }

std::optional<ExportFormat> ExportFormatAusName(std::string_view name) {
  for (const ExportFormatZeile& zeile : FORMATE)
    if (zeile.name == name) return zeile.format;
  return std::nullopt;
}

}  // namespace auswerten
