// Our HTML format on the exporter base: a complete UTF-8 document, the text in a <pre> block in the
// exporter's font, each run of tokens with equal attributes in one <span> of a class that the
// style block in the head defines. No script and nothing loaded from elsewhere.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
  std::size_t KlasseFuer(std::uint32_t farbe, SchriftStile stile);

  bool spanOffen_ = false;
  // Colour and styles of each class, in the order of first use; the class of entry i is "si".
  std::vector<std::pair<std::uint32_t, SchriftStile>> klassen_;
};

// The text with & < > " written as character references.
std::string HtmlMaskiert(std::string_view text);

}  // namespace auswerten
