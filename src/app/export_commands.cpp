/*
 * Writes the views of the window to files in the form's TMPPFAD, as text, HTML or RTF, and opens
 * them if the menu option is checked. A menu slot hands a format's page function to ExportAktuell
 * or ExportAlles, which run it over one page or over the views and gather the outcome in one
 * ExportErgebnis for Melden to report at the end. Openers that fail only after they started are
 * reported separately, through a collector that lives as a child of the form.
 */
#include "app/export_commands.h"

#include <QAction>
#include <QFile>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>
#include <new>

#include "app/desktop.h"
#include "app/editor.h"
#include "app/main_window.h"
#include "app/pages.h"
#include "app/status_line.h"
#include "export/file_naming.h"
#include "files/messages.h"

namespace auswerten::app {

namespace {

// The files whose opener started but could not open them: the openers of one export answer one
// after the other, and all of them go into one message a moment after the last.
class SpaetNichtGeoeffnet final : public QObject {
 public:
  // The collector is found again by its object name, so the cast holds only while no other direct
  // child of the form bears that name. The first failure creates it, and the form deletes it.
  static SpaetNichtGeoeffnet& Von(TForm1& form) {
    auto* da = form.findChild<QObject*>(NAME, Qt::FindDirectChildrenOnly);
    return da != nullptr ? *static_cast<SpaetNichtGeoeffnet*>(da) : *new SpaetNichtGeoeffnet(form);
  }
  // Both lists grow together: the reason at an index belongs to the file at that index. Each call
  // restarts the timer, so failures at 0 ms and 200 ms share one message at about 500 ms.
  void Dazu(const QString& datei, const QString& grund) {
    dateien_ << datei;
    gruende_ << grund;
    warten_.start();
  }

 private:
  static constexpr int WARTEN_MS = 300;
  inline static const QString NAME = QStringLiteral("SpaetNichtGeoeffnet");
  explicit SpaetNichtGeoeffnet(TForm1& form) : QObject(&form), form_(form) {
    setObjectName(NAME);
    warten_.setSingleShot(true);
    warten_.setInterval(WARTEN_MS);
    connect(&warten_, &QTimer::timeout, this, &SpaetNichtGeoeffnet::Melden);
  }
  // One reason for all (the usual case) is said once.
  void Melden() {
    // The timer is started only by Dazu, so there is at least one reason here. With reasons A, A,
    // B the count of A is 2 of 3, and each file gets its own reason on its line; with A, A the
    // reason stands once in the heading.
    const bool einGrund = gruende_.count(gruende_.constFirst()) == gruende_.size();
    QStringList zeilen = dateien_;
    if (!einGrund)
      for (qsizetype i = 0; i < zeilen.size(); ++i) zeilen[i] += QStringLiteral(": ") + gruende_[i];
    ZeigeMeldung(&form_, QStringLiteral("Export"),
                 QStringLiteral("Diese Dateien wurden geschrieben, können aber nicht geöffnet werden%1:\n")
                         .arg(einGrund ? QStringLiteral(" (%1)").arg(gruende_.constFirst()) : QString()) +
                     zeilen.join(QLatin1Char('\n')));
    dateien_.clear();
    gruende_.clear();
  }
  TForm1& form_;
  QStringList dateien_;
  QStringList gruende_;
  QTimer warten_;
};

bool AutomatischOeffnen(const TForm1& form) { return form.Menue().ExporteAutomatischOeffnen->isChecked(); }

void Melden(TForm1& form, const ExportErgebnis& ergebnis) {
  // A page without a view writes nothing and says nothing.
  if (ergebnis.geschrieben > 0 || !ergebnis.fehlgeschlagen.isEmpty())
    form.Statuszeile()->ExportZeigen(ergebnis.geschrieben, form.TMPPFAD());
  if (!ergebnis.fehlgeschlagen.isEmpty())
    ZeigeMeldung(&form, QStringLiteral("Export"),
                 QStringLiteral("Diese Dateien konnten nicht geschrieben werden:\n") +
                     ergebnis.fehlgeschlagen.join(QLatin1Char('\n')));
  if (!ergebnis.nichtGeoeffnet.isEmpty())
    ZeigeMeldung(&form, QStringLiteral("Export"),
                 QStringLiteral("Diese Dateien wurden geschrieben, können aber nicht geöffnet werden (%1):\n")
                         .arg(OeffnerFehlt()) +
                     ergebnis.nichtGeoeffnet.join(QLatin1Char('\n')));
}

}  // namespace

// Adds one page's outcome to ergebnis, which the caller may share between pages. A page without an
// editor leaves it unchanged.
void ExportSeite(TForm1& form, QWidget* Sheet_, ExportFormat format, bool MitStart, ExportErgebnis& ergebnis) {
  const Editor* memo = form.HoleMemoAusTabSheet(Sheet_);
  if (!memo) return;
  const QString name = QString::fromStdString(ExportDateiName(
      form.TMPPFAD().toStdString(), form.Laufergebnis().Kennung(), memo->Name().toStdString(), Endung(format)));

  bool OK = false;
  std::string grund;
  try {
    const ZeilenListe zeilen = memo->Zeilen();
    const ExportQuelle quelle{&zeilen, &memo->Highlighter(), memo->Hintergrund()};
    ExportNach(format, quelle, QFile::encodeName(name).toStdString(), OK, &grund);
  } catch (const std::bad_alloc&) {
    grund = SPEICHER_FEHLT;  // taking the lines out of the editor
  }
  // The kind of failure decides the wording and the decoding. The two known reasons are compared
  // by their text, so ExportNach must pass them on unaltered. Any other reason is decoded with the
  // system's local encoding instead of UTF-8.
  if (!OK) {
    if (grund == SPEICHER_FEHLT)
      ergebnis.fehlgeschlagen << QString::fromStdString(SpeicherFehlt("Export nach", name.toStdString()));
    else if (grund == SCHREIBGESCHUETZT)
      ergebnis.fehlgeschlagen << QStringLiteral("\"%1\" %2").arg(name, QString::fromStdString(grund));
    else
      ergebnis.fehlgeschlagen << QStringLiteral("\"%1\": %2").arg(name, QString::fromLocal8Bit(grund));
    return;
  }
  // Counted before the opening is tried: a file that cannot be opened still counts as written.
  ++ergebnis.geschrieben;
  if (!MitStart) return;
  // The opener may answer after this function has returned and even after the window has gone,
  // hence the copied name and the QPointer, which is null once the form is destroyed.
  const auto gescheitert = [form = QPointer<TForm1>(&form), name](const QString& grund) {
    if (form) SpaetNichtGeoeffnet::Von(*form).Dazu(name, grund);
  };
  // A false result here means an immediate failure, which goes into the export's own message;
  // later ones arrive through the callback.
  if (!OeffneDokument(name, gescheitert)) ergebnis.nichtGeoeffnet << name;
}

void Export_Nach_Text(TForm1& form, QWidget* Sheet_, bool MitStart, ExportErgebnis& ergebnis) {
  ExportSeite(form, Sheet_, ExportFormat::Text, MitStart, ergebnis);
}

void Export_Nach_HTM(TForm1& form, QWidget* Sheet_, bool MitStart, ExportErgebnis& ergebnis) {
  ExportSeite(form, Sheet_, ExportFormat::Html, MitStart, ergebnis);
}

void Export_Nach_RTF(TForm1& form, QWidget* Sheet_, bool MitStart, ExportErgebnis& ergebnis) {
  ExportSeite(form, Sheet_, ExportFormat::Rtf, MitStart, ergebnis);
}

// The current page is exported without the checks of ExportAlles, so a comparison view that is
// still empty is written too.
void ExportAktuell(TForm1& form, SeitenExportFunktion seitenExport) {
  ExportErgebnis ergebnis;
  seitenExport(form, form.PageDock()->currentWidget(), AutomatischOeffnen(form), ergebnis);
  Melden(form, ergebnis);
}

void ExportAlles(TForm1& form, SeitenExportFunktion seitenExport) {
  ExportErgebnis ergebnis;
  const auto& seiten = Seiten();
  for (int i = 0; i < form.PageDock()->count(); ++i) {
    // The views only (not the older printout of a comparison), and the comparison once there is one.
    const auto stelle = static_cast<std::size_t>(i);
    // Tabs and Seiten() are matched by index, so both must keep the same order; tabs beyond the
    // table's end are skipped.
    if (stelle >= seiten.size() || !seiten[stelle].ansicht) continue;
    const Editor* memo = form.HoleMemoAusTabSheet(form.PageDock()->widget(i));
    if (memo && VomVergleich(*seiten[stelle].ansicht) && memo->length() == 0) continue;
    seitenExport(form, form.PageDock()->widget(i), AutomatischOeffnen(form), ergebnis);
  }
  Melden(form, ergebnis);
}

void TForm1::aktuellHTML_MenuClick() { ExportAktuell(*this, &Export_Nach_HTM); }
void TForm1::allesHTML_MemuClick() { ExportAlles(*this, &Export_Nach_HTM); }
void TForm1::aktuellRTF_MenuClick() { ExportAktuell(*this, &Export_Nach_RTF); }
void TForm1::allesRTF_MenuClick() { ExportAlles(*this, &Export_Nach_RTF); }
void TForm1::aktuellText_MenuClick() { ExportAktuell(*this, &Export_Nach_Text); }
void TForm1::allesText_MenuClick() { ExportAlles(*this, &Export_Nach_Text); }

}  // namespace auswerten::app
