// A document filled off screen through the editor component's loader: made by an editor on the
// window's thread, filled anywhere (it shares nothing with the editor), shown by the editor at
// once. Filled so, a document sends no change notifications (which would convert the whole text
// for accessibility on every insert).
#pragma once

#include <cstddef>
#include <string_view>

namespace auswerten::app {

// The loader as the component hands it out for SCI_CREATELOADER: its binary interface, which the
// component's development package ships no header for. Nothing but DokumentLader calls it.
class KomponentenLader {
 public:
  virtual int Release() = 0;
  virtual int AddData(const char* daten, std::ptrdiff_t laenge) = 0;
  virtual void* ConvertToDocument() = 0;

 protected:
  ~KomponentenLader() = default;
};

// Owns one loader: gives it back unless its document was taken.
class DokumentLader {
 public:
  DokumentLader() = default;
  explicit DokumentLader(KomponentenLader* lader) : lader_(lader) {}
  ~DokumentLader();
  DokumentLader(DokumentLader&& anderer) noexcept;
  DokumentLader& operator=(DokumentLader&& anderer) noexcept;
  DokumentLader(const DokumentLader&) = delete;
  DokumentLader& operator=(const DokumentLader&) = delete;

  explicit operator bool() const { return lader_ != nullptr; }
  // Appends the bytes; a piece the loader refuses (memory full) throws std::bad_alloc, since a
  // document with a piece missing must never be shown.
  void Hinzufuegen(std::string_view bytes);
  // The filled document, handed over with its one reference; the loader is used up.
  void* Dokument() &&;

 private:
  KomponentenLader* lader_ = nullptr;
};

}  // namespace auswerten::app
