// "vergleichen mit ...": an older printout read like "&öffnen" reads one, compared with the source
// shown, the report on the page "Vergleich".
#include <QFile>
#include <QProgressBar>
#include <QTabWidget>
#include <algorithm>
#include <new>
#include <optional>
#include <vector>

#include "app/desktop.h"
#include "app/editor.h"
#include "app/main_window.h"
#include "app/navigation.h"
#include "app/run_lock.h"
#include "app/status_line.h"
#include "compare/comparison.h"
#include "compare/report.h"
#include "files/messages.h"
#include "input/input_file.h"

namespace auswerten::app {

void TForm1::VergleichenMitClick() {
  if (const QString datei = AusdruckWaehlen(); !datei.isEmpty()) VergleichLaden(datei);
}

bool TForm1::VergleichLaden(const QString& pfad) {
  std::string datei;
  Ergebnis gelesen;
  // A PDF is read with the window locked and usable, as "&öffnen" reads it.
  std::optional<Laufrahmen> rahmen;
  const auto seiteGelesen = [&](std::int32_t seite, std::int32_t seiten) {
    if (!rahmen) rahmen.emplace(*this);
    if (FortSchritt_->maximum() != std::max(1, seiten)) FortSchritt_->setRange(0, std::max(1, seiten));
    return FortschrittMelden(seite, seiten);
  };
  bool speicherFehlt = false;
  try {
    ZeilenListe alt;
    datei = QFile::encodeName(pfad).toStdString();
    gelesen = EingabeDateiLesen(datei, alt, seiteGelesen);
    if (gelesen && !(rahmen && abbrechen_)) {
      const ZeilenListe neu = Memo(QStringLiteral("QuellMemo"))->Zeilen();
      const Vergleich v = Vergleichen(alt, neu);
      ZeilenListe bericht;
      std::vector<BerichtsHerkunft> herkunft;
      BerichtSchreiben(v, bericht, &herkunft);
      Memo(QStringLiteral("AlterAusdruckMemo"))->SetzeZeilen(alt);
      Memo(QStringLiteral("VergleichMemo"))->SetzeZeilen(bericht);
      std::vector<std::int32_t> zuNeu(herkunft.size());
      std::vector<std::int32_t> zuAlt(herkunft.size());
      std::transform(herkunft.begin(), herkunft.end(), zuNeu.begin(), [](const BerichtsHerkunft& h) { return h.neu; });
      std::transform(herkunft.begin(), herkunft.end(), zuAlt.begin(), [](const BerichtsHerkunft& h) { return h.alt; });
      navigation_->VergleichUebernehmen(zuNeu, zuAlt);
      QWidget* altSeite = PageDock_->findChild<QWidget*>(QStringLiteral("VergleichAltSheet"));
      PageDock_->setTabVisible(PageDock_->indexOf(altSeite), true);
      PageDock_->setCurrentWidget(PageDock_->findChild<QWidget*>(QStringLiteral("VergleichSheet")));
      status_->Zeigen(QString::fromStdString(Zusammenfassung(v)));
    }
  } catch (const std::bad_alloc&) {
    speicherFehlt = true;
  }
  if (rahmen && rahmen->Aufheben()) return false;
  if (speicherFehlt) {
    ZeigeMeldung(this, QStringLiteral("vergleichen mit"),
                 QString::fromStdString(SpeicherFehlt("Vergleich mit", pfad.toStdString())));
    return false;
  }
  if (!gelesen) {
    ZeigeMeldung(this, QStringLiteral("vergleichen mit"),
                 QStringLiteral("Der alte Ausdruck \"%1\" kann nicht gelesen werden:\n%2")
                     .arg(pfad, QString::fromStdString(gelesen.MitPfad(datei))));
    return false;
  }
  return true;
}

}  // namespace auswerten::app
