/*
 * Passes the component's loader from owner to owner so that its life ends once, by Release or by
 * conversion into a document.
 */
#include "app/document_loader.h"

#include <Qsci/qsciscintillabase.h>

#include <new>
#include <utility>

namespace auswerten::app {

DokumentLader::~DokumentLader() {
  if (lader_) lader_->Release();
}

DokumentLader::DokumentLader(DokumentLader&& anderer) noexcept : lader_(std::exchange(anderer.lader_, nullptr)) {}

DokumentLader& DokumentLader::operator=(DokumentLader&& anderer) noexcept {
  if (this != &anderer) {
    // Without this, the loader held so far would leak.
    if (lader_) lader_->Release();
    lader_ = std::exchange(anderer.lader_, nullptr);
  }
  return *this;
}

void DokumentLader::Hinzufuegen(std::string_view bytes) {
  // The loader reports a full memory by its status, not by an exception.
  if (lader_->AddData(bytes.data(), static_cast<std::ptrdiff_t>(bytes.size())) != QsciScintillaBase::SC_STATUS_OK)
    throw std::bad_alloc();
}

// Emptying lader_ first keeps the destructor from releasing a used-up loader.
void* DokumentLader::Dokument() && { return std::exchange(lader_, nullptr)->ConvertToDocument(); }

}  // namespace auswerten::app
