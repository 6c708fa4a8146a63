/*
 * Keeps all lines in one growing byte buffer, each followed by LF, with ende_ holding for each
 * line the offset just past its LF. The lines "ab" and "c" are stored as "ab\nc\n" with ends 3 and
 * 5. Edits inside the text go through Spleissen, which moves the tail and shifts the later ends;
 * appending writes behind groesse_ and adds an end. Buffer and ends must change together, and a
 * view from Get holds only until the list next changes.
 */
#include "engine/line_list.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "engine/file_io.h"
#include "engine/file_stream.h"
#include "engine/input_text.h"
#include "engine/line_breaks.h"

namespace auswerten {

ZeilenListe::ZeilenListe(const std::vector<std::string>& zeilen) {
  std::size_t bytes = 0;
  for (const auto& z : zeilen) bytes += z.size() + 1;
  Reservieren(zeilen.size(), bytes);
  for (const auto& z : zeilen) Append(z);
}

// An empty source may have no buffer at all, so nothing is copied from it.
ZeilenListe::ZeilenListe(const ZeilenListe& andere) : ende_(andere.ende_) {
  Platz(andere.groesse_);
  if (andere.groesse_ > 0) std::memcpy(daten_, andere.daten_, andere.groesse_);
  groesse_ = andere.groesse_;
}

ZeilenListe::ZeilenListe(ZeilenListe&& andere) noexcept
    : daten_(andere.daten_),
      groesse_(andere.groesse_),
      kapazitaet_(andere.kapazitaet_),
      ende_(std::move(andere.ende_)) {
  // The buffer now belongs to this list; the source must let go of it or its destructor would free
  // it a second time.
  andere.daten_ = nullptr;
  andere.groesse_ = andere.kapazitaet_ = 0;
  andere.ende_.clear();
}

ZeilenListe& ZeilenListe::operator=(const ZeilenListe& andere) {
  if (this != &andere) {
    // The copy is made first, so a failed allocation leaves this list as it was.
    ZeilenListe kopie(andere);
    *this = std::move(kopie);
  }
  return *this;
}

ZeilenListe& ZeilenListe::operator=(ZeilenListe&& andere) noexcept {
  if (this != &andere) {
    std::free(daten_);
    daten_ = andere.daten_;
    groesse_ = andere.groesse_;
    kapazitaet_ = andere.kapazitaet_;
    ende_ = std::move(andere.ende_);
    andere.daten_ = nullptr;
    andere.groesse_ = andere.kapazitaet_ = 0;
    andere.ende_.clear();
  }
  return *this;
}

ZeilenListe::~ZeilenListe() { std::free(daten_); }

void ZeilenListe::Clear() {
  // The buffer and the capacity of ende_ stay for the next filling; Freigeben gives both back.
  groesse_ = 0;
  ende_.clear();
}

void ZeilenListe::Freigeben() {
  std::free(daten_);
  daten_ = nullptr;
  groesse_ = kapazitaet_ = 0;
  std::vector<std::uint64_t>().swap(ende_);
}

void ZeilenListe::Reservieren(std::size_t zeilen, std::size_t bytes) {
  ende_.reserve(zeilen);
  Platz(bytes);
}

void ZeilenListe::Platz(std::size_t bytes) {
  if (bytes <= kapazitaet_) return;
  // Growing by half again keeps appends cheap; realloc moves large blocks by remapping pages.
  std::size_t neu = kapazitaet_ + kapazitaet_ / 2;
  if (neu < bytes) neu = bytes;
  if (neu < 256) neu = 256;
  // The result goes into p first: when realloc fails, the old block is still valid and daten_ must
  // keep it.
  void* p = std::realloc(daten_, neu);
  if (!p) throw std::bad_alloc();
  daten_ = static_cast<char*>(p);
  kapazitaet_ = neu;
}

void ZeilenListe::Append(std::string_view zeile) {
  // The text is checked against the buffer only when growing: without growth nothing moves, and
  // the new line is written behind the used bytes.
  if (groesse_ + zeile.size() + 1 > kapazitaet_) {
    // The text may be a line of this list, which growing would move.
    if (zeile.data() >= daten_ && zeile.data() < daten_ + groesse_) {
      const std::string kopie(zeile);
      return Append(kopie);
    }
    Platz(groesse_ + zeile.size() + 1);
  }
  if (!zeile.empty()) std::memcpy(daten_ + groesse_, zeile.data(), zeile.size());
  groesse_ += zeile.size();
  daten_[groesse_++] = '\n';
  ende_.push_back(groesse_);
}

std::string_view ZeilenListe::Get(std::int32_t i) const {
  if (i < 0 || i >= Count()) return {};
  const std::size_t a = Anfang(i);
  return {daten_ + a, static_cast<std::size_t>(ende_[i]) - 1 - a};
}

// Replaces the bytes von..bis-1 by neu and shifts the ends from line abZeile on. Replacing "ab" by
// "xyz" in "ab\ncd\n" moves the tail from offset 2 to 3, and the ends 3 and 6 become 4 and 7.
void ZeilenListe::Spleissen(std::size_t von, std::size_t bis, std::string_view neu, std::int32_t abZeile) {
  if (neu.data() >= daten_ && neu.data() < daten_ + groesse_ && !neu.empty()) {
    const std::string kopie(neu);  // moving the tail could overwrite it
    return Spleissen(von, bis, kopie, abZeile);
  }
  const std::size_t alt = bis - von;
  // Room comes first because it may move the buffer, then the tail moves, and only then is neu
  // written; otherwise neu would overwrite the tail.
  if (neu.size() > alt) Platz(groesse_ + (neu.size() - alt));
  if (neu.size() != alt) std::memmove(daten_ + von + neu.size(), daten_ + bis, groesse_ - bis);
  if (!neu.empty()) std::memcpy(daten_ + von, neu.data(), neu.size());
  groesse_ = groesse_ - alt + neu.size();
  if (neu.size() == alt) return;
  const std::uint64_t plus = neu.size() - alt;  // wraps for a shrink; the sums come out right
  for (std::size_t k = static_cast<std::size_t>(abZeile); k < ende_.size(); ++k) ende_[k] += plus;
}

void ZeilenListe::Replace(std::int32_t i, std::string_view zeile) {
  if (i < 0 || i >= Count()) return;
  Spleissen(Anfang(i), static_cast<std::size_t>(ende_[i]) - 1, zeile, i);
}

void ZeilenListe::Insert(std::int32_t i, std::string_view zeile) {
  if (i < 0 || i > Count()) return;
  if (i == Count()) return Append(zeile);
  const std::size_t a = Anfang(i);
  // The new line goes in front of line i, then its LF; line i and those after it move on.
  Spleissen(a, a, zeile, i);
  Spleissen(a + zeile.size(), a + zeile.size(), "\n", i);
  // Inserting "x" between "a" and "b": the ends 2 and 4 become 2 and 6 through the two splices,
  // then 2 + 1 + 1 = 4 goes in between. After the first splice only the length of zeile is used,
  // so it may be a line of this list.
  ende_.insert(ende_.begin() + i, a + zeile.size() + 1);
}

void ZeilenListe::Delete(std::int32_t i) {
  if (i < 0 || i >= Count()) return;
  // The LF goes too. The shift starts at i + 1 because the end of line i itself is erased next.
  Spleissen(Anfang(i), static_cast<std::size_t>(ende_[i]), {}, i + 1);
  ende_.erase(ende_.begin() + i);
}

void ZeilenListe::Anhaengen(std::int32_t i, std::string_view text) {
  if (i < 0 || i >= Count()) return;
  // The text goes in front of the LF, so it stays part of line i.
  const std::size_t lf = static_cast<std::size_t>(ende_[i]) - 1;
  Spleissen(lf, lf, text, i);
}

void ZeilenListe::Voranstellen(std::int32_t i, std::string_view text) {
  if (i < 0 || i >= Count()) return;
  const std::size_t a = Anfang(i);
  Spleissen(a, a, text, i);
}

void ZeilenListe::SetzeText(std::string_view text) {
  Clear();
  TextAnhaengen(text);
}

void ZeilenListe::TextAnhaengen(std::string_view text) {
  const char* const anfang = text.data();
  const std::size_t n = text.size();
  if (n == 0) return;
  if (anfang >= daten_ && anfang < daten_ + groesse_) {
    const std::string kopie(text);  // growing would move it
    return TextAnhaengen(kopie);
  }
  const bool mitCr = HatCr(text);
  // Assumes about 24 bytes a line, so 2400 bytes reserve 101 ends. This is done only for an empty
  // list; later appends rely on the vector's own growth.
  if (ende_.empty()) ende_.reserve(n / 24 + 1);
  // The extra byte is for the LF that a last line without a break receives.
  Platz(groesse_ + n + 1);
  if (!mitCr) {
    // The usual text: the bytes as they are, copied at once; the line ends found in place.
    const std::size_t alt = groesse_;
    std::memcpy(daten_ + alt, anfang, n);
    groesse_ += n;
    if (anfang[n - 1] != '\n') daten_[groesse_++] = '\n';
    FuerJedeZeile(std::string_view(daten_ + alt, groesse_ - alt), false, [&](std::string_view zeile) {
      // The lines are views into the buffer here, so the pointer difference gives the end: a line
      // of 2 bytes at offset 3 ends at 6.
      ende_.push_back(static_cast<std::uint64_t>(zeile.data() + zeile.size() + 1 - daten_));
    });
    return;
  }
  // Each break, whatever it was, becomes the LF after its line.
  FuerJedeZeile(text, true, [&](std::string_view zeile) {
    if (!zeile.empty()) std::memcpy(daten_ + groesse_, zeile.data(), zeile.size());
    groesse_ += zeile.size();
    daten_[groesse_++] = '\n';
    ende_.push_back(groesse_);
  });
}

std::vector<std::string> ZeilenListe::Zeilen() const {
  std::vector<std::string> zeilen;
  zeilen.reserve(ende_.size());
  for (std::int32_t i = 0; i < Count(); ++i) zeilen.emplace_back(Get(i));
  return zeilen;
}

bool ZeilenListe::operator==(const ZeilenListe& andere) const {
  // The ends matter as well as the bytes: one line "a\nb" has the same bytes as the two lines "a"
  // and "b".
  return ende_ == andere.ende_ && Daten() == andere.Daten();
}

std::vector<std::string> TextZuZeilen(std::string_view text) {
  ZeilenListe liste;
  liste.SetzeText(text);
  return liste.Zeilen();
}

bool ZeilenListe::LoadFromFile(const std::string& pfad, std::string* fehler) {
  std::string roh;
  if (!DateiLesen(pfad, roh, fehler)) return false;
  const std::string text = EingabeTextNachUtf8(roh);
  // Frees the raw bytes before the list makes its own copy of the text, so a large file is not
  // held three times.
  std::string().swap(roh);
  SetzeText(text);
  return true;
}

bool ZeilenListe::SaveToFile(const std::string& pfad, std::string* fehler) const {
  // Line by line: a break inside a line is written as it is.
  AtomareDatei datei(pfad);
  for (std::int32_t i = 0; i < Count(); ++i) {
    datei.Schreiben(Get(i));
    datei.Schreiben("\r\n");
  }
  return datei.Abschliessen(fehler);
}

}  // namespace auswerten
