/*
 * Writes an editor's lines to a file as text, HTML or RTF. The three public functions differ only
 * in the format and in what they require of the source; they share one frame, which opens an
 * atomic target, hands it to ExportDatei, passes the text through and puts the file in place. The
 * outcome goes back through OK and, if the caller gave one, Grund.
 */
#include "export/writers.h"

#include <memory>
#include <utility>

#include "export/export_file.h"
#include "export/export_stream.h"
#include "export/file_naming.h"
#include "files/atomic_file.h"
#include "files/write_target.h"

namespace auswerten {

namespace {

// One writer's frame: OK false first and true last, every failure with its reason. An RTF body
// that waits for its colour table waits where the file's own temporary lies.
void Schreibe(ExportFormat art, const ExportQuelle& Memo_, const std::string& DateiName_, bool& OK,
              std::string* Grund) {
  OK = false;
  std::unique_ptr<Zieldatei> ziel;
  try {
    ziel = std::make_unique<AtomareDatei>(DateiName_);
  } catch (...) {
    if (Grund) *Grund = AusnahmeGrund();
    return;
  }
  const std::string_view text = Memo_.zeilen->Daten();
  ExportDatei datei(art, Memo_, std::move(ziel), DateiNamensTeil(DateiName_), OrdnerVon(SchreibZiel(DateiName_)),
                    text.size());
  datei.Schreiben(text);
  datei.Beenden();
  // A write that failed earlier surfaces here too: AtomareDatei's Einsetzen runs its Beenden first
  // and renames nothing if that fails. Grund is left untouched on success.
  const Ergebnis eingesetzt = datei.Einsetzen();
  if (Grund && !eingesetzt) *Grund = eingesetzt.Grund();
  OK = eingesetzt.Ok();
}

void OhneEditor(bool& OK, std::string* Grund) {
  OK = false;
  if (Grund) *Grund = "kein Editor";
}

}  // namespace

void ExportNachText(const ExportQuelle& Memo_, const std::string& DateiName_, bool& OK, std::string* Grund) {
  if (!Memo_.zeilen) return OhneEditor(OK, Grund);
  Schreibe(ExportFormat::Text, Memo_, DateiName_, OK, Grund);
}

void ExportNachHTML(const ExportQuelle& Memo, const std::string& DateiName_, bool& OK, std::string* Grund) {
  // Without a highlighter this ends before the target is opened, so an existing file is not
  // touched.
  if (!Memo.zeilen || !Memo.highlighter) return OhneEditor(OK, Grund);
  Schreibe(ExportFormat::Html, Memo, DateiName_, OK, Grund);
}

void ExportNachRTF(const ExportQuelle& Memo_, const std::string& DateiName_, bool& OK, std::string* Grund) {
  if (!Memo_.zeilen || !Memo_.highlighter) return OhneEditor(OK, Grund);
  Schreibe(ExportFormat::Rtf, Memo_, DateiName_, OK, Grund);
}

}  // namespace auswerten
