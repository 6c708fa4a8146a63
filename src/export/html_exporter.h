// Our HTML format on the exporter base: a complete UTF-8 document, the text in a <pre> block in the
// exporter's font, each run of tokens with equal attributes in one <span>. The style block in the
// head has a class for every token kind of the highlighter's table, named for the kind, so the
// head is complete before the body and the body streams behind it; a run takes the class of the
// token that starts it. No script and nothing loaded from elsewhere.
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
  bool KopfNachRumpf() const override { return false; }

 private:
  void SchliesseSpan();

  bool spanOffen_ = false;
};

// The CSS class of a token kind: its name in lower case ("schluesselwort").
std::string_view HtmlKlasse(highlight::TokenArt art);

// The text with & < > " written as character references.
std::string HtmlMaskiert(std::string_view text);

}  // namespace auswerten
