// "vergleichen mit ...": an older printout read like "&öffnen" reads one, compared with the source
// shown, the report on the page "Vergleich".
#include <QFileInfo>
#include <QProgressBar>
#include <QTabWidget>
#include <algorithm>
#include <optional>
#include <vector>

#include "app/desktop.h"
#include "app/editor.h"
#include "app/main_window.h"
#include "app/navigation.h"
#include "app/run_lock.h"
#include "app/status_line.h"
#include "app/window_memory.h"
#include "compare/comparison.h"
#include "compare/report.h"

namespace auswerten::app {

// An empty name from the choice ends it here, before the remembered folder or a page is touched.
void TForm1::VergleichenMitClick() {
  const QString datei = AusdruckWaehlen();
  if (datei.isEmpty()) return;
  // Written before the reading, so the folder is remembered even when the printout turns out to be
  // unreadable.
  LetzterOrdnerSchreiben(QFileInfo(datei).absolutePath());  // "&öffnen" keeps it in DateiOeffnen
  VergleichLaden(datei);
}

// The result is AusdruckEinlesen's own; comparing and showing happen in the function handed to it,
// which gets the old printout's lines.
bool TForm1::VergleichLaden(const QString& pfad) {
  return AusdruckEinlesen(
      pfad,
      {QStringLiteral("vergleichen mit"), "Vergleich mit",
       QStringLiteral("Der alte Ausdruck \"%1\" kann nicht gelesen werden:\n%2")},
      [this](ZeilenListe& alt, std::optional<Laufrahmen>& rahmen) {
        // The new side is the text QuellMemo holds at this moment, not a file read again.
        const ZeilenListe neu = Memo(QStringLiteral("QuellMemo"))->Zeilen();
        const Vergleich v = Vergleichen(alt, neu);
        ZeilenListe bericht;
        std::vector<BerichtsHerkunft> herkunft;
        std::vector<BerichtsMarke> marken;
        BerichtSchreiben(v, bericht, &herkunft, &marken);
        // The marks before the text, which is coloured as it goes in.
        vergleichsFarben_->MarkenLeeren();
        // WortMarkieren gets the line's text, not its number, so bericht must be filled first.
        for (const BerichtsMarke& m : marken) vergleichsFarben_->WortMarkieren(bericht.Get(m.zeile), m.von, m.bis);
        // Without a rahmen this stays empty, and both SetzeZeilen calls get an empty function.
        std::function<void()> fensterrunde;
        if (rahmen) fensterrunde = [this] { FensterrundeGeben(); };
        Memo(QStringLiteral("AlterAusdruckMemo"))->SetzeZeilen(alt, fensterrunde);
        Memo(QStringLiteral("VergleichMemo"))->SetzeZeilen(bericht, fensterrunde);
        // Sized beforehand, as transform writes into existing elements. Both share herkunft's
        // index: neu 4 and alt 7 at index 2 give zuNeu[2] = 4 and zuAlt[2] = 7.
        std::vector<std::int32_t> zuNeu(herkunft.size());
        std::vector<std::int32_t> zuAlt(herkunft.size());
        std::transform(herkunft.begin(), herkunft.end(), zuNeu.begin(),
                       [](const BerichtsHerkunft& h) { return h.neu; });
        std::transform(herkunft.begin(), herkunft.end(), zuAlt.begin(),
                       [](const BerichtsHerkunft& h) { return h.alt; });
        navigation_->VergleichUebernehmen(zuNeu, zuAlt);
        QWidget* altSeite = PageDock_->findChild<QWidget*>(QStringLiteral("VergleichAltSheet"));
        // The old printout's tab is only made visible; the report's page comes to the front.
        PageDock_->setTabVisible(PageDock_->indexOf(altSeite), true);
        PageDock_->setCurrentWidget(PageDock_->findChild<QWidget*>(QStringLiteral("VergleichSheet")));
        status_->Zeigen(QString::fromStdString(Zusammenfassung(v)));
      });
}

}  // namespace auswerten::app
