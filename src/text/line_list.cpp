/*
 * Keeps the bytes of all lines in daten_ and, in step with them, one end offset per line in ende_;
 * a line starts where the one before it ends. Changes inside the list go through Spleissen, which
 * moves the bytes and shifts the later offsets, while Insert and Delete add or remove the offset
 * entry themselves. Whole texts are copied or taken over first and their line ends recorded
 * afterwards. Growing a buffer may move it, so pointers are fetched after the room is made.
 */
#include "text/line_list.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include "text/contract_check.h"
#include "text/line_breaks.h"

namespace auswerten {

ZeilenListe::ZeilenListe(const std::vector<std::string>& zeilen) {
  std::size_t bytes = 0;
  for (const auto& z : zeilen) bytes += z.size() + 1;
  Reservieren(zeilen.size(), bytes);
  for (const auto& z : zeilen) Append(z);
}

ZeilenListe::ZeilenListe(const ZeilenListe& andere) {
  Reservieren(andere.zeilen_, andere.groesse_);
  // An empty list may have no buffer at all, and memcpy must not be given a null pointer.
  if (andere.groesse_ > 0) std::memcpy(daten_.Daten(), andere.daten_.Daten(), andere.groesse_);
  if (andere.zeilen_ > 0) std::memcpy(Enden(), andere.Enden(), andere.zeilen_ * sizeof(std::uint64_t));
  groesse_ = andere.groesse_;
  zeilen_ = andere.zeilen_;
  basis_ = andere.basis_;
}

// The counts are reset along with the buffers, so the source is left as a valid empty list
// starting at index 0.
ZeilenListe::ZeilenListe(ZeilenListe&& andere) noexcept
    : daten_(std::move(andere.daten_)),
      groesse_(std::exchange(andere.groesse_, 0)),
      ende_(std::move(andere.ende_)),
      zeilen_(std::exchange(andere.zeilen_, 0)),
      basis_(std::exchange(andere.basis_, 0)) {}

ZeilenListe& ZeilenListe::operator=(const ZeilenListe& andere) {
  if (this != &andere) {
    // The copy is made aside, so running out of memory leaves this list unchanged.
    ZeilenListe kopie(andere);
    *this = std::move(kopie);
  }
  return *this;
}

ZeilenListe& ZeilenListe::operator=(ZeilenListe&& andere) noexcept {
  if (this != &andere) {
    daten_ = std::move(andere.daten_);
    groesse_ = std::exchange(andere.groesse_, 0);
    ende_ = std::move(andere.ende_);
    zeilen_ = std::exchange(andere.zeilen_, 0);
    basis_ = std::exchange(andere.basis_, 0);
  }
  return *this;
}

ZeilenListe::~ZeilenListe() = default;

void ZeilenListe::Clear() {
  groesse_ = 0;
  zeilen_ = 0;
  basis_ = 0;
}

void ZeilenListe::Freigeben() {
  daten_.Freigeben();
  ende_.Freigeben();
  groesse_ = zeilen_ = basis_ = 0;
}

void ZeilenListe::Reservieren(std::size_t zeilen, std::size_t bytes) {
  EndenPlatz(zeilen);
  Platz(bytes);
}

void ZeilenListe::Platz(std::size_t bytes) { daten_.Platz(bytes, groesse_); }

void ZeilenListe::EndenPlatz(std::size_t zeilen) {
  ende_.Platz(zeilen * sizeof(std::uint64_t), zeilen_ * sizeof(std::uint64_t));
}

void ZeilenListe::EndeAnfuegen(std::uint64_t ende) {
  if ((zeilen_ + 1) * sizeof(std::uint64_t) > ende_.Kapazitaet()) EndenPlatz(zeilen_ + 1);
  Enden()[zeilen_++] = ende;
}

void ZeilenListe::Append(std::string_view zeile) {
  if (groesse_ + zeile.size() + 1 > daten_.Kapazitaet()) {
    // The text may be a line of this list, which growing would move.
    if (Innen(zeile)) {
      // The copy lies outside the list, so the second call cannot come back here. Where the room
      // suffices nothing moves and no copy is needed.
      const std::string kopie(zeile);
      return Append(kopie);
    }
    Platz(groesse_ + zeile.size() + 1);
  }
  char* const d = daten_.Daten();
  if (!zeile.empty()) std::memcpy(d + groesse_, zeile.data(), zeile.size());
  groesse_ += zeile.size();
  d[groesse_++] = '\n';
  EndeAnfuegen(groesse_);
}

std::string_view ZeilenListe::Get(std::int32_t i) const {
  if (!Gehalten(i)) return {};
  const std::size_t a = Anfang(i);
  return {daten_.Daten() + a, static_cast<std::size_t>(Ende(i)) - 1 - a};
}

void ZeilenListe::Spleissen(std::size_t von, std::size_t bis, std::string_view neu, std::int32_t abZeile) {
  if (Innen(neu)) {
    const std::string kopie(neu);  // moving the tail could overwrite it
    return Spleissen(von, bis, kopie, abZeile);
  }
  const std::size_t alt = bis - von;
  if (neu.size() > alt) Platz(groesse_ + (neu.size() - alt));
  char* const d = daten_.Daten();
  // The tail has to move before the new bytes go in, or a longer text would overwrite its
  // beginning.
  if (neu.size() != alt) std::memmove(d + von + neu.size(), d + bis, groesse_ - bis);
  if (!neu.empty()) std::memcpy(d + von, neu.data(), neu.size());
  groesse_ = groesse_ - alt + neu.size();
  if (neu.size() == alt) return;
  const std::uint64_t plus = neu.size() - alt;  // wraps for a shrink; the sums come out right
  std::uint64_t* const e = Enden();
  // Replacing 5 bytes by 2 adds 2^64 - 3, which turns an end of 10 into 7.
  for (std::size_t k = Stelle(abZeile); k < zeilen_; ++k) e[k] += plus;
}

void ZeilenListe::Replace(std::int32_t i, std::string_view zeile) {
  AUSWERTEN_PRUEFEN(!Weggegeben(i));
  if (!Gehalten(i)) return;
  // The range stops before the LF, so the line keeps its terminator; its own end shifts too, hence
  // abZeile is i.
  Spleissen(Anfang(i), static_cast<std::size_t>(Ende(i)) - 1, zeile, i);
}

void ZeilenListe::Insert(std::int32_t i, std::string_view zeile) {
  AUSWERTEN_PRUEFEN(!Weggegeben(i));
  // Abgegeben() is at least 0, so this turns away negative indexes as well.
  if (i < Abgegeben() || i > Count()) return;
  if (i == Count()) return Append(zeile);
  const std::size_t a = Anfang(i);
  // The new line goes in front of line i, then its LF; line i and those after it move on.
  Spleissen(a, a, zeile, i);
  // Only the length of zeile is used from here on, as its bytes may have lain in this list and
  // moved.
  Spleissen(a + zeile.size(), a + zeile.size(), "\n", i);
  EndenPlatz(zeilen_ + 1);
  std::uint64_t* const e = Enden();
  const std::size_t k = Stelle(i);
  std::memmove(e + k + 1, e + k, (zeilen_ - k) * sizeof(std::uint64_t));
  e[k] = a + zeile.size() + 1;
  ++zeilen_;
}

void ZeilenListe::Delete(std::int32_t i) {
  AUSWERTEN_PRUEFEN(!Weggegeben(i));
  if (!Gehalten(i)) return;
  // The LF goes too. Line i's own end is not corrected because its entry is dropped below; for the
  // last line no end is left to shift.
  Spleissen(Anfang(i), static_cast<std::size_t>(Ende(i)), {}, i + 1);
  std::uint64_t* const e = Enden();
  const std::size_t k = Stelle(i);
  std::memmove(e + k, e + k + 1, (zeilen_ - k - 1) * sizeof(std::uint64_t));
  --zeilen_;
}

void ZeilenListe::Anhaengen(std::int32_t i, std::string_view text) {
  AUSWERTEN_PRUEFEN(!Weggegeben(i));
  if (!Gehalten(i)) return;
  const std::size_t lf = static_cast<std::size_t>(Ende(i)) - 1;
  Spleissen(lf, lf, text, i);
}

void ZeilenListe::Voranstellen(std::int32_t i, std::string_view text) {
  AUSWERTEN_PRUEFEN(!Weggegeben(i));
  if (!Gehalten(i)) return;
  const std::size_t a = Anfang(i);
  // The end of the line before, which is also this line's start, stays; the ends from i on move.
  Spleissen(a, a, text, i);
}

void ZeilenListe::SetzeText(std::string_view text) {
  Clear();
  TextAnhaengen(text);
}

void ZeilenListe::SetzeText(GrossPuffer&& puffer, std::size_t groesse) {
  const std::string_view text(puffer.Daten(), groesse);
  // Each CR has to be rewritten, so such a text is copied and the caller's buffer is not taken
  // over.
  if (HatCr(text)) return SetzeText(text);
  Clear();
  if (groesse == 0) return;
  daten_ = std::move(puffer);
  groesse_ = groesse;
  // The view still reads the same memory, now owned by daten_; the growth below may end that.
  if (text.back() != '\n') {
    daten_.Platz(groesse_ + 1, groesse_);
    daten_.Daten()[groesse_++] = '\n';
  }
  // A first estimate of one line per 24 bytes; EndeAnfuegen makes more room when the lines are
  // shorter.
  EndenPlatz(groesse_ / 24 + 1);
  const char* const d = daten_.Daten();
  FuerJedeZeile(std::string_view(d, groesse_), false, [&](std::string_view zeile) {
    EndeAnfuegen(static_cast<std::uint64_t>(zeile.data() + zeile.size() + 1 - d));
  });
}

void ZeilenListe::TextAnhaengen(std::string_view text) {
  const char* const anfang = text.data();
  const std::size_t n = text.size();
  if (n == 0) return;
  if (Innen(text)) {
    const std::string kopie(text);  // growing would move it
    return TextAnhaengen(kopie);
  }
  const bool mitCr = HatCr(text);
  if (zeilen_ == 0) EndenPlatz(n / 24 + 1);
  // This is enough for the whole text, since a break never gets longer and at most one final LF is
  // added. The pointer d therefore stays valid in the loops below.
  Platz(groesse_ + n + 1);
  char* const d = daten_.Daten();
  if (!mitCr) {
    // The usual text: the bytes as they are, copied at once; the line ends found in place.
    const std::size_t alt = groesse_;
    std::memcpy(d + alt, anfang, n);
    groesse_ += n;
    if (anfang[n - 1] != '\n') d[groesse_++] = '\n';
    FuerJedeZeile(std::string_view(d + alt, groesse_ - alt), false, [&](std::string_view zeile) {
      EndeAnfuegen(static_cast<std::uint64_t>(zeile.data() + zeile.size() + 1 - d));
    });
    return;
  }
  // Each break, whatever it was, becomes the LF after its line.
  FuerJedeZeile(text, true, [&](std::string_view zeile) {
    if (!zeile.empty()) std::memcpy(d + groesse_, zeile.data(), zeile.size());
    groesse_ += zeile.size();
    d[groesse_++] = '\n';
    EndeAnfuegen(groesse_);
  });
}

std::string_view ZeilenListe::DatenBis(std::int32_t bis) const {
  if (bis > Count()) bis = Count();
  if (bis <= Abgegeben()) return {};
  return {daten_.Daten(), static_cast<std::size_t>(Ende(bis - 1))};
}

void ZeilenListe::AnfangAbgeben(std::int32_t bis) {
  if (bis > Count()) bis = Count();
  if (bis <= Abgegeben()) return;
  const std::size_t weg = static_cast<std::size_t>(Ende(bis - 1));
  const std::size_t zeilenWeg = Stelle(bis);
  char* const d = daten_.Daten();
  std::memmove(d, d + weg, groesse_ - weg);
  groesse_ -= weg;
  std::uint64_t* const e = Enden();
  // With ends 3, 5, 9 and bis 2, 5 bytes leave and the remaining end becomes 4; basis_ rises to 2,
  // so Count() stays 3. Going upward never overwrites an end still to be read.
  for (std::size_t k = zeilenWeg; k < zeilen_; ++k) e[k - zeilenWeg] = e[k] - weg;
  zeilen_ -= zeilenWeg;
  basis_ += zeilenWeg;
}

std::vector<std::string> ZeilenListe::Zeilen() const {
  std::vector<std::string> zeilen;
  zeilen.reserve(zeilen_);
  for (std::int32_t i = Abgegeben(); i < Count(); ++i) zeilen.emplace_back(Get(i));
  return zeilen;
}

bool ZeilenListe::operator==(const ZeilenListe& andere) const {
  // The ends are compared as well because Append takes a text containing an LF as one line, so
  // equal bytes can be split differently.
  return zeilen_ == andere.zeilen_ && basis_ == andere.basis_ && Daten() == andere.Daten() &&
         (zeilen_ == 0 || std::memcmp(Enden(), andere.Enden(), zeilen_ * sizeof(std::uint64_t)) == 0);
}

std::vector<std::string> TextZuZeilen(std::string_view text) {
  ZeilenListe liste;
  liste.SetzeText(text);
  return liste.Zeilen();
}

bool WieLeererEditor(const ZeilenListe& liste) {
  return liste.Count() == 1 && liste.Abgegeben() == 0 && liste.Get(0).empty();
}

const ZeilenListe& WieEditor(const ZeilenListe& liste) {
  static const ZeilenListe leer;
  // The result may refer to the argument, so it must not be used after that list is gone.
  return WieLeererEditor(liste) ? leer : liste;
}

}  // namespace auswerten
