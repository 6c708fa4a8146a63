/*
 * Passes text through an ExportStrom into datei_ and turns exceptions into a stored reason. strom_
 * also serves as the state: once the document has ended or failed it is null, and further text is
 * dropped.
 */
#include "cli/view_file.h"

#include <exception>
#include <new>

#include "export/export_file.h"

namespace auswerten {

AnsichtsDatei::AnsichtsDatei(ExportFormat art, const ExportQuelle& quelle, const std::string& pfad,
                             const std::string& titel, const std::string& ablage)
    : datei_(pfad) {
  try {
    strom_ = std::make_unique<ExportStrom>(art, quelle, titel, ablage, datei_);
  } catch (...) {
    Fehlschlag();
  }
}

AnsichtsDatei::~AnsichtsDatei() = default;

// Called only from catch blocks, as AusnahmeGrund gets no argument and needs the exception being
// handled.
void AnsichtsDatei::Fehlschlag() {
  grund_ = AusnahmeGrund();
  strom_.reset();
}

void AnsichtsDatei::Schreiben(std::string_view text) {
  if (!strom_ || datei_.Fehlgeschlagen()) return;
  try {
    strom_->Schreiben(text);
  } catch (...) {
    Fehlschlag();
  }
}

void AnsichtsDatei::DokumentBeenden() {
  if (!strom_) return;
  try {
    strom_->Beenden();
    strom_.reset();
    datei_.Anstossen();
  } catch (...) {
    Fehlschlag();
  }
}

bool AnsichtsDatei::Beenden(std::string* grund) {
  if (strom_) DokumentBeenden();
  std::string dateiGrund;
  // The file is ended even after the document failed, but the document's earlier reason is kept.
  if (!datei_.Beenden(&dateiGrund) && grund_.empty()) grund_ = dateiGrund;
  if (grund && !grund_.empty()) *grund = grund_;
  return grund_.empty();
}

}  // namespace auswerten
