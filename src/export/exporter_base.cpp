#include "export/exporter_base.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "engine/line_breaks.h"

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
  std::size_t umfang = 0;
  for (const auto& z : zeilen) umfang += z.size();
  if (!highlighter_) throw std::logic_error("export without a highlighter");
  if (zeilen.empty()) return Clear();
  Beginnen(umfang, zeilen.size());
  for (const auto& zeile : zeilen) ZeileExportieren(zeile);
  Beenden();
  ausgabe_.insert(0, GetHeader());
  ausgabe_ += GetFooter();
}

// The body of a large document, kept in a temporary file until the header is known.
class RumpfAblage {
 public:
  ~RumpfAblage() {
    if (datei_) std::fclose(datei_);
  }
  void Ablegen(std::string_view text) {
    if (!datei_) datei_ = std::tmpfile();
    if (!datei_ || std::fwrite(text.data(), 1, text.size(), datei_) != text.size())
      throw std::runtime_error("no room for the body of an export");
  }
  void Abgeben(TextSenke& ziel, std::size_t stueck) {
    if (!datei_) return;
    std::rewind(datei_);
    std::string puffer(stueck, '\0');
    for (;;) {
      const std::size_t n = std::fread(puffer.data(), 1, puffer.size(), datei_);
      if (n > 0) ziel.Schreiben(std::string_view(puffer.data(), n));
      if (n < puffer.size()) break;
    }
    if (std::ferror(datei_)) throw std::runtime_error("the body of an export could not be read back");
  }

 private:
  std::FILE* datei_ = nullptr;
};

ExporterBasis::~ExporterBasis() = default;

void ExporterBasis::ExportiereText(std::string_view text, TextSenke& ziel) {
  TextAnfangen(text.size());
  TextZeilen(text);
  TextBeenden(ziel);
}

void ExporterBasis::TextAnfangen(std::size_t umfang) {
  if (!highlighter_) throw std::logic_error("export without a highlighter");
  Beginnen(std::min(umfang, rumpfImSpeicher_ / 3), 0);
  ablage_.reset();
  textHatZeilen_ = false;
}

void ExporterBasis::TextZeilen(std::string_view text) {
  if (text.empty()) return;
  textHatZeilen_ = true;
  FuerJedeZeile(text, [&](std::string_view zeile) {
    ZeileExportieren(zeile);
    if (ausgabe_.size() >= rumpfImSpeicher_) {
      if (!ablage_) ablage_ = std::make_unique<RumpfAblage>();
      ablage_->Ablegen(ausgabe_);
      ausgabe_.clear();
    }
  });
}

void ExporterBasis::TextBeenden(TextSenke& ziel) {
  if (!textHatZeilen_) return Clear();
  Beenden();
  ziel.Schreiben(GetHeader());
  if (ablage_) ablage_->Abgeben(ziel, std::size_t{1} << 20);
  ziel.Schreiben(ausgabe_);
  ziel.Schreiben(GetFooter());
  std::string().swap(ausgabe_);
  ablage_.reset();
  textHatZeilen_ = false;
}

void ExporterBasis::Beginnen(std::size_t umfang, std::size_t zeilen) {
  if (!highlighter_) throw std::logic_error("export without a highlighter");
  Clear();
  // Room for the codes as well, so the buffer is not copied while it grows.
  ausgabe_.reserve(3 * umfang + 16 * zeilen + 4096);
  for (int art = 0; art < highlight::ANZAHL_TOKENARTEN; ++art) {
    const highlight::Attribut& a = highlighter_->AttributFuer(static_cast<highlight::TokenArt>(art));
    // A token without a colour of its own has the font colour.
    attribute_[static_cast<std::size_t>(art)] = {a.farbe.value_or(schrift_.farbe), StileVon(a)};
  }
}

void ExporterBasis::ZeileExportieren(std::string_view zeile) {
  highlighter_->Tokenisiere(zeile, tokens_);
  // Tokens that change nothing join the text run before them, written in one go.
  std::size_t lauf = 0;
  for (const auto& t : tokens_) {
    const GezeichnetesAttribut& a = attribute_[static_cast<std::size_t>(t.art)];
    const bool nurLeerraum = t.art == highlight::TokenArt::Leerraum;
    if (!erstesToken_ && !Wechselt(a, nurLeerraum)) continue;
    FuegeTextAn(zeile.substr(lauf, t.start - lauf));
    lauf = t.start;
    Attributwechsel(a, nurLeerraum);
  }
  FuegeTextAn(zeile.substr(lauf));
  FormatNewline();
}

void ExporterBasis::Beenden() {
  if (!erstesToken_) FormatAfterLastAttribute();
}

bool ExporterBasis::Wechselt(const GezeichnetesAttribut& a, bool nurLeerraum) const {
  // Tokens carry no background of their own. Spaces look alike in every colour and style, so
  // they neither change nor carry them.
  if (hintergrundNutzen_ && hintergrund_ != letzterHintergrund_) return true;
  return !nurLeerraum && (a.vordergrund != letzterVordergrund_ || a.stile != letzteStile_);
}

void ExporterBasis::Attributwechsel(const GezeichnetesAttribut& a, bool nurLeerraum) {
  const std::uint32_t hintergrund = hintergrund_;
  const SchriftStile stile = nurLeerraum ? letzteStile_ : a.stile;

  if (erstesToken_) {
    erstesToken_ = false;
    const bool hgGeaendert = hintergrundNutzen_ && hintergrund != hintergrund_;
    const bool vgGeaendert = !nurLeerraum && a.vordergrund != schrift_.farbe;
    letzterHintergrund_ = hintergrund;
    if (!nurLeerraum) letzterVordergrund_ = a.vordergrund;
    letzteStile_ = stile;
    FormatBeforeFirstAttribute(hgGeaendert, vgGeaendert, nurLeerraum ? 0 : stile);
    return;
  }
  const bool hgGeaendert = hintergrundNutzen_ && hintergrund != letzterHintergrund_;
  const bool vgGeaendert = !nurLeerraum && a.vordergrund != letzterVordergrund_;
  const SchriftStile enden = static_cast<SchriftStile>(letzteStile_ & ~stile);
  const SchriftStile beginnen = static_cast<SchriftStile>(stile & ~letzteStile_);
  FormatAttributeDone(hgGeaendert, vgGeaendert, enden);
  letzterHintergrund_ = hintergrund;
  if (!nurLeerraum) letzterVordergrund_ = a.vordergrund;
  letzteStile_ = stile;
  FormatAttributeInit(hgGeaendert, vgGeaendert, beginnen);
}

void ExporterBasis::FuegeTextAn(std::string_view text) {
  const auto* const anfang = reinterpret_cast<const unsigned char*>(text.data());
  const auto* const ende = anfang + text.size();
  const bool* const ersetzt = wirdErsetzt_.data();
  const auto* lauf = anfang;
  for (const auto* p = anfang; p != ende; ++p) {
    if (!ersetzt[*p]) continue;
    ausgabe_.append(reinterpret_cast<const char*>(lauf), static_cast<std::size_t>(p - lauf));
    ausgabe_ += ersetzung_[*p];
    lauf = p + 1;
  }
  ausgabe_.append(reinterpret_cast<const char*>(lauf), static_cast<std::size_t>(ende - lauf));
}

}  // namespace auswerten
