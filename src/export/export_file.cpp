#include "export/export_file.h"

#include <new>
#include <stdexcept>

#include "files/messages.h"

namespace auswerten {

std::string AusnahmeGrund() {
  try {
    throw;
  } catch (const std::bad_alloc&) {
    return std::string(SPEICHER_FEHLT);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unbekannter Fehler";
  }
}

ExportDatei::ExportDatei(ExportFormat art, const ExportQuelle& Memo_, const std::string& DateiName_,
                         const std::string& titel, const std::string& ablage, std::size_t umfang) {
  try {
    datei_ = std::make_unique<AtomareDatei>(DateiName_);
    strom_ = std::make_unique<ExportStrom>(art, Memo_, titel, ablage, *datei_, umfang);
  } catch (...) {
    Fehlschlag();
  }
}

ExportDatei::~ExportDatei() = default;

void ExportDatei::Fehlschlag() {
  grund_ = AusnahmeGrund();
  strom_.reset();
  datei_.reset();  // removes the temporary file
}

void ExportDatei::Schreiben(std::string_view zeilen) {
  if (!strom_) return;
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
    datei_->Anstossen();
  } catch (...) {
    Fehlschlag();
  }
}

bool ExportDatei::Einsetzen(std::string* Grund) {
  if (strom_) Beenden();
  if (datei_) {
    std::string grund;
    if (!datei_->Einsetzen(&grund)) grund_ = grund.empty() ? "unbekannter Fehler" : grund;
    datei_.reset();
  }
  if (Grund && !grund_.empty()) *Grund = grund_;
  return grund_.empty();
}

}  // namespace auswerten
