#include "export/rtf_exporter.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace auswerten {

namespace {

// Indexed like the style bits: bold, italic, underline, strike-out.
constexpr std::string_view STIL_ANFANG[ANZAHL_STILE] = {"\\b", "\\i", "\\ul", "\\strike"};
constexpr std::string_view STIL_ENDE[ANZAHL_STILE] = {"\\b0", "\\i0", "\\ul0", "\\strike0"};

}  // namespace

TRtfSynExport::TRtfSynExport() {
  SetzeFilter(std::string(SYNS_FILTERRTF));
  SetzeErsetzung('\\', "\\\\");
  SetzeErsetzung('{', "\\{");
  SetzeErsetzung('}', "\\}");
  // Readers drop control characters, escaped or not. A form feed is the printout's page break;
  // the others are written as their Unicode control pictures (U+2400 plus the byte), as the
  // editor shows them. A tab stays a tab.
  for (int c = 0; c < 0x20; ++c) {
    if (c == '\t') continue;
    SetzeErsetzung(static_cast<char>(c), c == '\f' ? "\\page " : "\\u" + std::to_string(0x2400 + c) + "?");
  }
}

void TRtfSynExport::Clear() {
  ExporterBasis::Clear();
  FListColors.clear();
  FAttributesChanged = false;
}

std::string TRtfSynExport::ColorToRtf(std::uint32_t farbe) {
  return "\\red" + std::to_string((farbe >> 16) & 0xFF) + "\\green" + std::to_string((farbe >> 8) & 0xFF) + "\\blue" +
         std::to_string(farbe & 0xFF) + ";";
}

int TRtfSynExport::GetColorIndex(std::uint32_t farbe) {
  const auto it = std::find(FListColors.begin(), FListColors.end(), farbe);
  if (it != FListColors.end()) return static_cast<int>(it - FListColors.begin());
  FListColors.push_back(farbe);
  return static_cast<int>(FListColors.size()) - 1;
}

void TRtfSynExport::FormatAttributeDone(bool, bool, SchriftStile stile) {
  // Colours need no closing: the next "\cf" replaces them.
  for (int i = 0; i < ANZAHL_STILE; ++i) {
    if (stile & (1 << i)) {
      FuegeAn(STIL_ENDE[i]);
      FAttributesChanged = true;
    }
  }
}

void TRtfSynExport::FormatAttributeInit(bool hintergrundGeaendert, bool vordergrundGeaendert, SchriftStile stile) {
  // Collected first and appended once: this runs at nearly every change of colour.
  char codes[64];
  char* p = codes;
  const auto farbcode = [&p](const char* wort, int nummer) {
    *p++ = '\\';
    *p++ = wort[0];
    *p++ = wort[1];
    p = std::to_chars(p, p + 12, nummer).ptr;
  };
  if (hintergrundGeaendert) farbcode("cb", GetColorIndex(LetzterHintergrund()));
  if (vordergrundGeaendert) farbcode("cf", GetColorIndex(LetzterVordergrund()));
  for (int i = 0; i < ANZAHL_STILE; ++i) {
    if (stile & (1 << i)) {
      std::memcpy(p, STIL_ANFANG[i].data(), STIL_ANFANG[i].size());
      p += STIL_ANFANG[i].size();
    }
  }
  if (p != codes) FAttributesChanged = true;
  // The space ends the last control word and is not part of the text.
  if (FAttributesChanged) {
    *p++ = ' ';
    FAttributesChanged = false;
  }
  FuegeAn(std::string_view(codes, static_cast<std::size_t>(p - codes)));
}

void TRtfSynExport::FormatBeforeFirstAttribute(bool hintergrundGeaendert, bool vordergrundGeaendert,
                                               SchriftStile stile) {
  FormatAttributeInit(hintergrundGeaendert, vordergrundGeaendert, stile);
}

void TRtfSynExport::FormatNewline() { FuegeAn("\r\n\\par "); }

std::string TRtfSynExport::GetHeader() {
  std::string kopf = "{\\rtf1\\ansi\\ansicpg1252\\uc1\\deff0\\deftab720";
  kopf += "{\\fonttbl{\\f0\\fmodern " + Schriftart().name + ";}}\r\n";
  kopf += "{\\colortbl";
  for (std::uint32_t farbe : FListColors) kopf += ColorToRtf(farbe);
  kopf += "}\r\n";
  kopf += "{\\title " + Titel() + "}\r\n";
  if (HintergrundNutzen()) kopf += "\r\n";
  kopf += "\\deflang1033\\pard\\plain\\f0\\fs" + std::to_string(Schriftart().groesse * 2) + " ";
  return kopf;
}

std::string TRtfSynExport::GetFooter() { return "}"; }

}  // namespace auswerten
