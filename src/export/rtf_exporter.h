// The RTF format on the exporter base: colours and font styles as RTF control words, one
// fixed-pitch font, a colour table in the order the colours are first used.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "export/exporter_base.h"

namespace auswerten {

inline constexpr std::string_view SYNS_EXPORTERFORMATRTF = "RTF";
inline constexpr std::string_view SYNS_FILTERRTF = "Rich Text Format Documents (*.rtf)|*.rtf";

class TRtfSynExport final : public ExporterBasis {
 public:
  TRtfSynExport();
  ~TRtfSynExport() override = default;

  void Clear() override;
  std::string_view GetFormatName() const override { return SYNS_EXPORTERFORMATRTF; }

  // "\redR\greenG\blueB;" for an RGB colour.
  static std::string ColorToRtf(std::uint32_t farbe);
  // The colour's number in the colour table; a new colour is appended.
  int GetColorIndex(std::uint32_t farbe);

 protected:
  void FormatAttributeDone(bool hintergrundGeaendert, bool vordergrundGeaendert, SchriftStile stile) override;
  void FormatAttributeInit(bool hintergrundGeaendert, bool vordergrundGeaendert, SchriftStile stile) override;
  void FormatBeforeFirstAttribute(bool hintergrundGeaendert, bool vordergrundGeaendert, SchriftStile stile) override;
  void FormatAfterLastAttribute() override {}
  void FormatNewline() override;
  std::string GetHeader() override;
  std::string GetFooter() override;
  bool KopfNachRumpf() const override { return true; }

 private:
  bool FAttributesChanged = false;  // a control word was written since the last separating space
  std::vector<std::uint32_t> FListColors;
};

}  // namespace auswerten
