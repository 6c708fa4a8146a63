// The exporter base: walks the lines of a text, splits each into tokens with the highlighter,
// escapes reserved characters, detects where colour or style change, and lets a derived format
// write the codes for it through its hooks. A format whose header is known before the body (HTML)
// streams the body behind it; one whose header lists what the body uses (RTF's colour table) keeps
// the body back until the end, beyond a few MiB in a file of the folder it is given.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "highlight/highlighter.h"
#include "text/text_sink.h"

namespace auswerten {

class RumpfAblage;

// Font styles as a bit set, in the order bold, italic, underline, strike-out.
using SchriftStile = std::uint8_t;
inline constexpr SchriftStile STIL_FETT = 1;
inline constexpr SchriftStile STIL_KURSIV = 2;
inline constexpr SchriftStile STIL_UNTERSTRICHEN = 4;
inline constexpr SchriftStile STIL_DURCHGESTRICHEN = 8;
inline constexpr int ANZAHL_STILE = 4;

SchriftStile StileVon(const highlight::Attribut& attribut);

struct Schrift {
  std::string name = "Courier New";
  int groesse = 10;                // points
  std::uint32_t farbe = 0x000000;  // RGB
};

// Clear, GetFormatName and the hooks (Format..., GetHeader, GetFooter) are the exporter contract
// the formats implement and keep its names; the base's own operations are named in German.
class ExporterBasis {
 public:
  ExporterBasis();
  virtual ~ExporterBasis();
  ExporterBasis(const ExporterBasis&) = delete;
  ExporterBasis& operator=(const ExporterBasis&) = delete;

  void SetzeHighlighter(const highlight::SynAnySyn* h) { highlighter_ = h; }
  const highlight::SynAnySyn* Highlighter() const { return highlighter_; }
  void SetzeTitel(std::string titel) { titel_ = std::move(titel); }
  const std::string& Titel() const { return titel_; }
  void SetzeHintergrundfarbe(std::uint32_t rgb) { hintergrund_ = rgb; }
  std::uint32_t Hintergrundfarbe() const { return hintergrund_; }
  void SetzeHintergrundNutzen(bool an) { hintergrundNutzen_ = an; }
  bool HintergrundNutzen() const { return hintergrundNutzen_; }
  Schrift& Schriftart() { return schrift_; }
  const Schrift& Schriftart() const { return schrift_; }
  const std::string& Filter() const { return filter_; }

  // A text into a sink in steps, for a text that comes in pieces: TextAnfangen (with the expected
  // size, if known), TextZeilen for each piece, TextBeenden. Each piece holds whole lines, each
  // with its break, as a line list's Daten() gives them (split as the line lists split them); the
  // pieces together give the bytes the whole text gives. Title and settings are set before
  // TextAnfangen. No line: nothing is written, not even a header. Failures throw: std::logic_error
  // without a highlighter, std::runtime_error with a German message naming the file when the body
  // cannot wait where it should.
  void TextAnfangen(TextSenke& ziel, std::size_t umfang = 0);
  void TextZeilen(std::string_view text);
  void TextBeenden();
  // How much of a body that waits for its header stays in memory (32 MiB unless set), and the
  // folder (the caller's temporary place) where the rest waits in a file; without a folder it all
  // stays in memory.
  void SetzeRumpfImSpeicher(std::size_t bytes) { rumpfImSpeicher_ = bytes; }
  void SetzeAblageOrdner(std::string ordner) { ablageOrdner_ = std::move(ordner); }

  // Empties the output and resets the change detection.
  virtual void Clear();
  virtual std::string_view GetFormatName() const = 0;

 protected:
  void FuegeAn(std::string_view text) { ausgabe_ += text; }
  void FuegeZahlAn(int zahl);
  void SetzeErsetzung(char zeichen, std::string_view ersatz);
  void SetzeFilter(std::string filter) { filter_ = std::move(filter); }

  // The colours and styles of the last token that changed them (the font colour and no style
  // before the first token).
  std::uint32_t LetzterHintergrund() const { return letzterHintergrund_; }
  std::uint32_t LetzterVordergrund() const { return letzterVordergrund_; }
  SchriftStile LetzteStile() const { return letzteStile_; }
  // The kind of the token that set them (Leerraum before the first token that did).
  highlight::TokenArt LetzteArt() const { return letzteArt_; }

  // Hooks. Done gets the styles that end and still sees the previous colours; Init gets the
  // styles that start and sees the new colours.
  virtual void FormatAttributeDone(bool hintergrundGeaendert, bool vordergrundGeaendert, SchriftStile stile) = 0;
  virtual void FormatAttributeInit(bool hintergrundGeaendert, bool vordergrundGeaendert, SchriftStile stile) = 0;
  virtual void FormatBeforeFirstAttribute(bool hintergrundGeaendert, bool vordergrundGeaendert, SchriftStile stile) = 0;
  virtual void FormatAfterLastAttribute() = 0;
  virtual void FormatNewline() = 0;
  virtual std::string GetHeader() = 0;
  virtual std::string GetFooter() = 0;
  // Whether the header lists what the body uses, so the body must wait for it.
  virtual bool KopfNachRumpf() const = 0;

 private:
  struct GezeichnetesAttribut {
    std::uint32_t vordergrund;
    SchriftStile stile;
  };
  // The steps of an export: set up, one line after the other, close the last attribute.
  void Beginnen(std::size_t reserve);
  void ZeileExportieren(std::string_view zeile);
  void Beenden();
  bool Wechselt(const GezeichnetesAttribut& a, bool nurLeerraum) const;
  void Attributwechsel(highlight::TokenArt art, bool nurLeerraum);
  // Appends text with the replacement table applied, passing the body on as it fills.
  void FuegeTextAn(std::string_view text);
  // Passes the body on once it holds what may stay in memory, also within a line: a line's
  // codes can take several times its size.
  void WeitergebenWennVoll() {
    if (ausgabe_.size() >= imSpeicher_) RumpfWeitergeben();
  }
  // Before the first line: the header, when it comes first.
  void ErsteZeile();
  // Moves the body written so far on: to the sink, or to where it waits for the header.
  void RumpfWeitergeben();

  const highlight::SynAnySyn* highlighter_ = nullptr;
  std::string titel_ = "Untitled";
  std::uint32_t hintergrund_ = 0xFFFFFF;  // the usual window colour of a desktop
  bool hintergrundNutzen_ = false;
  Schrift schrift_;
  std::string filter_;

  std::array<std::string, 256> ersetzung_;
  std::array<bool, 256> wirdErsetzt_{};

  std::string ausgabe_;  // the body written since it was last passed on
  TextSenke* ziel_ = nullptr;
  std::size_t rumpfImSpeicher_ = std::size_t{32} << 20;
  std::string ablageOrdner_;
  std::unique_ptr<RumpfAblage> ablage_;  // the body beyond rumpfImSpeicher_, while it waits for the header
  std::size_t imSpeicher_ = 0;           // what the body may hold before it is passed on, for this text
  bool textHatZeilen_ = false;
  std::array<GezeichnetesAttribut, highlight::ANZAHL_TOKENARTEN> attribute_{};
  bool erstesToken_ = true;
  std::uint32_t letzterHintergrund_ = 0xFFFFFF;
  std::uint32_t letzterVordergrund_ = 0x000000;
  SchriftStile letzteStile_ = 0;
  highlight::TokenArt letzteArt_ = highlight::TokenArt::Leerraum;
};

}  // namespace auswerten
