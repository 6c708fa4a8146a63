// Our HTML format on the exporter base: a complete UTF-8 document, the text in a <pre> block in the
// exporter's font, each run of tokens with equal attributes in one <span> with inline styles. No
// script and nothing loaded from elsewhere.
#pragma once

#include <string>
#include <string_view>

#include "export/exporter_base.h"

namespace auswerten {

class HtmlExporter final : public ExporterBasis {
 public:
  HtmlExporter();

  void Clear() override;
  std::string_view GetFormatName() const override { return "HTML"; }

 protected:
  void FormatAttributeDone(bool hintergrundGeaendert, bool vordergrundGeaendert, SchriftStile stile) override;
  void FormatAttributeInit(bool hintergrundGeaendert, bool vordergrundGeaendert, SchriftStile stile) override;
  void FormatBeforeFirstAttribute(bool hintergrundGeaendert, bool vordergrundGeaendert, SchriftStile stile) override;
  void FormatAfterLastAttribute() override;
  void FormatNewline() override;
  std::string GetHeader() override;
  std::string GetFooter() override;

 private:
  void SchliesseSpan();

  bool spanOffen_ = false;
};

// The text with & < > " written as character references.
std::string HtmlMaskiert(std::string_view text);

}  // namespace auswerten
