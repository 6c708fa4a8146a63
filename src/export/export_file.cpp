/*
 * Drives one document from its lines to its target: Schreiben feeds the stream, Beenden closes it,
 * Einsetzen puts the target in place. Exceptions from the stream are caught and kept as a reason,
 * and stream and target are dropped, so later writes find no stream and do nothing.
 */
#include "export/export_file.h"

#include <new>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "files/messages.h"

namespace auswerten {

std::string AusnahmeGrund() {
  // An empty reason would read as success: an exception that says nothing still failed.
  try {
    // Needs an exception being handled; without one, a bare throw ends the program.
    throw;
  } catch (const std::bad_alloc&) {
    return std::string(SPEICHER_FEHLT);
  } catch (const std::exception& e) {
    const std::string_view text = e.what();
    return std::string(text.empty() ? UNBEKANNTER_FEHLER : text);
  } catch (...) {
    return std::string(UNBEKANNTER_FEHLER);
  }
}

ExportDatei::ExportDatei(ExportFormat art, const ExportQuelle& Memo_, std::unique_ptr<Zieldatei> ziel,
                         const std::string& titel, const std::string& ablage, std::size_t umfang)
    : ziel_(std::move(ziel)) {
  try {
    strom_ = std::make_unique<ExportStrom>(art, Memo_, titel, ablage, *ziel_, umfang);
  } catch (...) {
    Fehlschlag();
  }
}

ExportDatei::~ExportDatei() = default;

void ExportDatei::Fehlschlag() {
  // Comes first and only from a catch block, while the exception can still be rethrown.
  grund_ = AusnahmeGrund();
  strom_.reset();
  ziel_.reset();  // an atomic file's temporary goes with it
}

void ExportDatei::Schreiben(std::string_view zeilen) {
  if (!strom_ || ziel_->Fehlgeschlagen()) return;
  try {
    strom_->Schreiben(zeilen);
  } catch (...) {
    Fehlschlag();
  }
}

void ExportDatei::Beenden() {
  if (!strom_) return;
  try {
    strom_->Beenden();
    strom_.reset();
    ziel_->Anstossen();
  } catch (...) {
    Fehlschlag();
  }
}

Ergebnis ExportDatei::Einsetzen() {
  if (strom_) Beenden();
  // Null after a caught failure, so the first reason is not overwritten.
  if (ziel_) {
    if (const Ergebnis eingesetzt = ziel_->Einsetzen(); !eingesetzt) grund_ = eingesetzt.Grund();
    ziel_.reset();
  }
  if (!grund_.empty()) return Ergebnis::Fehler(grund_);
  return {};
}

}  // namespace auswerten
