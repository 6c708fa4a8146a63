#include "export/exporter_base.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <stdexcept>

#include "files/body_spill.h"
#include "text/line_breaks.h"

namespace auswerten {

SchriftStile StileVon(const highlight::Attribut& a) {
  SchriftStile s = 0;
  if (a.fett) s |= STIL_FETT;
  if (a.kursiv) s |= STIL_KURSIV;
  if (a.unterstrichen) s |= STIL_UNTERSTRICHEN;
  if (a.durchgestrichen) s |= STIL_DURCHGESTRICHEN;
  return s;
}

// Qualified because a derived Clear cannot be reached while the base is being built.
ExporterBasis::ExporterBasis() { ExporterBasis::Clear(); }

// Takes the current background and font colour as the starting state, so Beginnen calls it again
// after the settings are made.
void ExporterBasis::Clear() {
  ausgabe_.clear();
  letzteArt_ = highlight::TokenArt::Leerraum;
  erstesToken_ = true;
  letzterHintergrund_ = hintergrund_;
  letzterVordergrund_ = schrift_.farbe;
  letzteStile_ = 0;
}

// Sixteen characters hold any int, the longest being "-2147483648" with 11, so the error code is
// not looked at.
void ExporterBasis::FuegeZahlAn(int zahl) {
  char puffer[16];
  const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, zahl);
  ausgabe_.append(puffer, static_cast<std::size_t>(ende - puffer));
}

void ExporterBasis::SetzeErsetzung(char zeichen, std::string_view ersatz) {
  // A plain char may be signed: byte 0xC3 would index at -61 instead of 195.
  const auto i = static_cast<unsigned char>(zeichen);
  ersetzung_[i] = std::string(ersatz);
  wirdErsetzt_[i] = true;
}

ExporterBasis::~ExporterBasis() = default;

namespace {

// A body that goes straight to the sink is passed on in pieces of about this size.
constexpr std::size_t WEITERGEBEN_AB = std::size_t{1} << 20;

}  // namespace

void ExporterBasis::TextAnfangen(TextSenke& ziel, std::size_t umfang) {
  if (!highlighter_) throw std::logic_error("export without a highlighter");
  // Room for the codes as well, so the buffer is not copied while it grows.
  imSpeicher_ = KopfNachRumpf() ? rumpfImSpeicher_ : WEITERGEBEN_AB;
  Beginnen(std::min(3 * umfang, imSpeicher_) + 4096);
  ziel_ = &ziel;
  ablage_.reset();
  textHatZeilen_ = false;
}

void ExporterBasis::TextZeilen(std::string_view text) {
  if (text.empty()) return;
  if (!textHatZeilen_) ErsteZeile();
  FuerJedeZeile(text, [&](std::string_view zeile) {
    ZeileExportieren(zeile);
    WeitergebenWennVoll();
  });
  if (!KopfNachRumpf()) RumpfWeitergeben();
}

void ExporterBasis::TextBeenden() {
  // Needs a TextAnfangen before it, since ziel_ is dereferenced at once and is null again
  // afterwards.
  TextSenke& ziel = *ziel_;
  ziel_ = nullptr;
  if (!textHatZeilen_) return Clear();
  textHatZeilen_ = false;
  // Closing codes go into ausgabe_, and the header may depend on all the body used, so this
  // precedes both.
  Beenden();
  if (KopfNachRumpf()) {
    ziel.Schreiben(GetHeader());
    // The spilled part is older than what ausgabe_ still holds and must come out first.
    if (ablage_) ablage_->Weitergeben(ziel, std::size_t{1} << 20);
    ablage_.reset();
  }
  ziel.Schreiben(ausgabe_);
  ziel.Schreiben(GetFooter());
  // Gives the memory back, which clear() would not do.
  std::string().swap(ausgabe_);
}

void ExporterBasis::ErsteZeile() {
  textHatZeilen_ = true;
  if (!KopfNachRumpf()) ziel_->Schreiben(GetHeader());
}

void ExporterBasis::RumpfWeitergeben() {
  if (!KopfNachRumpf()) {
    ziel_->Schreiben(ausgabe_);
  } else if (!ablageOrdner_.empty()) {
    if (!ablage_) ablage_ = std::make_unique<RumpfAblage>(ablageOrdner_);
    ablage_->Schreiben(ausgabe_);
  } else {
    return;  // no place to wait in but memory
  }
  // Keeps the capacity, so the next lines fill the same buffer.
  ausgabe_.clear();
}

void ExporterBasis::Beginnen(std::size_t reserve) {
  Clear();
  ausgabe_.reserve(reserve);
  for (int art = 0; art < highlight::ANZAHL_TOKENARTEN; ++art) {
    const highlight::Attribut& a = highlighter_->AttributFuer(static_cast<highlight::TokenArt>(art));
    // A token without a colour of its own has the font colour.
    attribute_[static_cast<std::size_t>(art)] = {a.farbe.value_or(schrift_.farbe), StileVon(a)};
  }
}

void ExporterBasis::ZeileExportieren(std::string_view zeile) {
  // Tokens that change nothing join the text run before them, written in one go.
  std::size_t lauf = 0;
  for (std::size_t i = 0; i < zeile.size();) {
    const std::size_t start = i;
    const highlight::TokenArt art = highlighter_->NaechstesToken(zeile, i);
    const GezeichnetesAttribut& a = attribute_[static_cast<std::size_t>(art)];
    // Lines under or through a word would show under the blanks after it: those are blanks of their own.
    const bool nurLeerraum =
        art == highlight::TokenArt::Leerraum && (letzteStile_ & (STIL_UNTERSTRICHEN | STIL_DURCHGESTRICHEN)) == 0;
    if (!erstesToken_ && !Wechselt(a, nurLeerraum)) continue;
    FuegeTextAn(zeile.substr(lauf, start - lauf));
    lauf = start;
    Attributwechsel(art, nurLeerraum);
    WeitergebenWennVoll();
  }
  FuegeTextAn(zeile.substr(lauf));
  FormatNewline();
}

void ExporterBasis::Beenden() {
  // Without a token no attribute was ever opened, so there is none to close.
  if (!erstesToken_) FormatAfterLastAttribute();
}

bool ExporterBasis::Wechselt(const GezeichnetesAttribut& a, bool nurLeerraum) const {
  // Tokens carry no background of their own. Spaces look alike in every colour and style, so
  // they neither change nor carry them.
  if (hintergrundNutzen_ && hintergrund_ != letzterHintergrund_) return true;
  return !nurLeerraum && (a.vordergrund != letzterVordergrund_ || a.stile != letzteStile_);
}

void ExporterBasis::Attributwechsel(highlight::TokenArt art, bool nurLeerraum) {
  const GezeichnetesAttribut& a = attribute_[static_cast<std::size_t>(art)];
  const SchriftStile stile = nurLeerraum ? letzteStile_ : a.stile;

  if (erstesToken_) {
    erstesToken_ = false;
    // Tokens carry no background of their own: the first one stands on the exporter's, unchanged.
    const bool vgGeaendert = !nurLeerraum && a.vordergrund != schrift_.farbe;
    letzterHintergrund_ = hintergrund_;
    if (!nurLeerraum) {
      letzterVordergrund_ = a.vordergrund;
      letzteArt_ = art;
    }
    letzteStile_ = stile;
    FormatBeforeFirstAttribute(false, vgGeaendert, nurLeerraum ? 0 : stile);
    return;
  }
  const bool hgGeaendert = hintergrundNutzen_ && hintergrund_ != letzterHintergrund_;
  const bool vgGeaendert = !nurLeerraum && a.vordergrund != letzterVordergrund_;
  const SchriftStile enden = static_cast<SchriftStile>(letzteStile_ & ~stile);
  const SchriftStile beginnen = static_cast<SchriftStile>(stile & ~letzteStile_);
  FormatAttributeDone(hgGeaendert, vgGeaendert, enden);
  letzterHintergrund_ = hintergrund_;
  if (!nurLeerraum) {
    letzterVordergrund_ = a.vordergrund;
    letzteArt_ = art;
  }
  letzteStile_ = stile;
  FormatAttributeInit(hgGeaendert, vgGeaendert, beginnen);
}

void ExporterBasis::FuegeTextAn(std::string_view text) {
  // A long run in slices, so that its escapes never pile up far beyond the limit.
  constexpr std::size_t SCHEIBE = std::size_t{64} << 10;
  while (text.size() > SCHEIBE) {
    FuegeTextAn(text.substr(0, SCHEIBE));
    text.remove_prefix(SCHEIBE);
  }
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
  WeitergebenWennVoll();
}

}  // namespace auswerten
