#include "export/exporter_base.h"

#include <charconv>
#include <stdexcept>

#include "engine/file_io.h"

namespace auswerten {

SchriftStile StileVon(const highlight::Attribut& a) {
  SchriftStile s = 0;
  if (a.fett) s |= STIL_FETT;
  if (a.kursiv) s |= STIL_KURSIV;
  if (a.unterstrichen) s |= STIL_UNTERSTRICHEN;
  if (a.durchgestrichen) s |= STIL_DURCHGESTRICHEN;
  return s;
}

ExporterBasis::ExporterBasis() { ExporterBasis::Clear(); }

void ExporterBasis::Clear() {
  ausgabe_.clear();
  erstesToken_ = true;
  letzterHintergrund_ = hintergrund_;
  letzterVordergrund_ = schrift_.farbe;
  letzteStile_ = 0;
}

void ExporterBasis::FuegeZahlAn(int zahl) {
  char puffer[16];
  const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, zahl);
  ausgabe_.append(puffer, static_cast<std::size_t>(ende - puffer));
}

void ExporterBasis::SetzeErsetzung(char zeichen, std::string_view ersatz) {
  const auto i = static_cast<unsigned char>(zeichen);
  ersetzung_[i] = std::string(ersatz);
  wirdErsetzt_[i] = true;
}

void ExporterBasis::ExportiereZeilen(const std::vector<std::string>& zeilen) {
  const std::vector<std::string_view> ansichten(zeilen.begin(), zeilen.end());
  ExportiereZeilen(std::span<const std::string_view>(ansichten));
}

void ExporterBasis::ExportiereZeilen(std::span<const std::string_view> zeilen) {
  if (!highlighter_) throw std::logic_error("export without a highlighter");
  Clear();
  if (zeilen.empty()) return;

  std::size_t umfang = 0;
  for (const auto& z : zeilen) umfang += z.size();
  // Room for the codes as well, so the buffer is not copied while it grows.
  ausgabe_.reserve(3 * umfang + 16 * zeilen.size() + 4096);

  std::vector<highlight::Token> tokens;
  for (const auto& zeile : zeilen) {
    highlighter_->Tokenisiere(zeile, tokens);
    for (const auto& t : tokens) {
      Attributwechsel(highlighter_->AttributFuer(t.art), t.art == highlight::TokenArt::Leerraum);
      FuegeTokenAn(zeile.substr(t.start, t.laenge));
    }
    FormatNewline();
  }
  if (!erstesToken_) FormatAfterLastAttribute();
  ausgabe_.insert(0, GetHeader());
  ausgabe_ += GetFooter();
}

void ExporterBasis::Attributwechsel(const highlight::Attribut& attribut, bool nurLeerraum) {
  // Tokens carry no background of their own; a token without a colour has the font colour.
  const std::uint32_t hintergrund = hintergrund_;
  const std::uint32_t vordergrund = attribut.farbe.value_or(schrift_.farbe);
  // Spaces look alike in every colour and style, so they neither change nor carry them.
  const SchriftStile stile = nurLeerraum ? letzteStile_ : StileVon(attribut);

  if (erstesToken_) {
    erstesToken_ = false;
    const bool hgGeaendert = hintergrundNutzen_ && hintergrund != hintergrund_;
    const bool vgGeaendert = !nurLeerraum && vordergrund != schrift_.farbe;
    letzterHintergrund_ = hintergrund;
    if (!nurLeerraum) letzterVordergrund_ = vordergrund;
    letzteStile_ = stile;
    FormatBeforeFirstAttribute(hgGeaendert, vgGeaendert, nurLeerraum ? 0 : stile);
    return;
  }
  const bool hgGeaendert = hintergrundNutzen_ && hintergrund != letzterHintergrund_;
  const bool vgGeaendert = !nurLeerraum && vordergrund != letzterVordergrund_;
  if (!hgGeaendert && !vgGeaendert && stile == letzteStile_) return;
  const SchriftStile enden = static_cast<SchriftStile>(letzteStile_ & ~stile);
  const SchriftStile beginnen = static_cast<SchriftStile>(stile & ~letzteStile_);
  FormatAttributeDone(hgGeaendert, vgGeaendert, enden);
  letzterHintergrund_ = hintergrund;
  if (!nurLeerraum) letzterVordergrund_ = vordergrund;
  letzteStile_ = stile;
  FormatAttributeInit(hgGeaendert, vgGeaendert, beginnen);
}

void ExporterBasis::FuegeTokenAn(std::string_view text) {
  std::size_t lauf = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (!wirdErsetzt_[c]) continue;
    ausgabe_.append(text.data() + lauf, i - lauf);
    ausgabe_ += ersetzung_[c];
    lauf = i + 1;
  }
  ausgabe_.append(text.data() + lauf, text.size() - lauf);
}

bool ExporterBasis::SpeichereInDatei(const std::string& pfad, std::string* fehler) const {
  return DateiAtomarSchreiben(pfad, ausgabe_, fehler);
}

}  // namespace auswerten
