// The window's file habits: the recent files (menu, settings, the desktop's list), files dropped
// on the window, and printing the page shown.
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QTabWidget>
#include <QTest>
#include <QUrl>

#include "app/desktop_recent.h"
#include "app/printing.h"
#include "app/recent_files.h"
#include "app_test_support.h"

namespace auswerten::app::test {
namespace {

// Adds file helpers to FensterTest, whose window is fenster_. Test files are written below
// dokumente_, then go through the window or straight to the functions under test, and the results
// are read back from the window's state or from disk.
class DateiGewohnheiten : public FensterTest {
 protected:
  // Writes the bytes to a new or emptied file and returns its full path. The QFile closes, and so
  // flushes, when it goes out of scope, so the content is complete before a caller opens the path.
  QString Druckdatei(const QString& name, const QByteArray& inhalt) {
    const QString pfad = dokumente_.path() + QLatin1Char('/') + name;
    QFile f(pfad);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and so only compiles in
    // functions returning void.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
    return pfad;
  }
  QByteArray Lesen(const QString& pfad) {
    QFile f(pfad);
    // An unreadable file gives the same empty array as an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QString Quelltext() { return Memo("QuellMemo").text(); }
};

TEST_F(DateiGewohnheiten, ZuletztGeoeffnetHaeltDieLetztenAchtNeuesteZuerst) {
  // No list is left from an earlier run, so the entries found at the end come from this test.
  QFile::remove(DesktopZuletztDatei());
  QStringList dateien;
  // The names hold spaces and an "&", which the menu text and the XML each have to escape in their
  // own way.
  for (int i = 0; i < 10; ++i)
    dateien << Druckdatei(QStringLiteral("d%1 & co.txt").arg(i),
                          "LISTE MODULE\nModul: M" + QByteArray::number(i) + "\n");
  for (const QString& d : dateien) ASSERT_TRUE(fenster_->DateiOeffnen(d));
  ASSERT_TRUE(fenster_->DateiOeffnen(dateien[5]));  // once, and first again
  // After ten files the list is 9, 8, 7, 6, 5, 4, 3, 2. Opening 5 again moves it to the front
  // instead of adding it, so 2 keeps the eighth place.
  const QStringList erwartet = {dateien[5], dateien[9], dateien[8], dateien[7],
                                dateien[6], dateien[4], dateien[3], dateien[2]};
  EXPECT_EQ(fenster_->Zuletzt()->Dateien(), erwartet);
  // A file that cannot be read does not go in.
  EXPECT_FALSE(fenster_->DateiOeffnen(dokumente_.path() + QStringLiteral("/fehlt.txt")));
  EXPECT_EQ(fenster_->Zuletzt()->Dateien(), erwartet);

  // The menu: a numbered entry each, "&" shown as itself; choosing one opens its file.
  QMenu* menue = fenster_->Menue().ZuletztGeoeffnet;
  // ASSERT, since the entries at index 1 and 2 are used below.
  ASSERT_EQ(menue->actions().size(), ZULETZT_HOECHSTENS);
  // A single "&" in a menu text marks the shortcut key, so those in the path are doubled, while
  // the one before the 2 is meant.
  EXPECT_EQ(menue->actions()[1]->text(), QStringLiteral("&2 ") + QString(dateien[9]).replace("&", "&&"));
  // Index 2 is dateien[8]; opening it moves it from third place to first.
  menue->actions()[2]->trigger();
  EXPECT_TRUE(Quelltext().contains(QStringLiteral("Modul: M8")));
  EXPECT_EQ(fenster_->Zuletzt()->Dateien().constFirst(), dateien[8]);

  // Kept for the next start, beside the window's placement.
  fenster_.reset();
  // The old window is destroyed first; assignment alone would build the new one while the old
  // still lived. With the same two folders, the new window can only know the list from what was
  // stored.
  fenster_ = std::make_unique<TForm1>(prg_.path() + QStringLiteral("/"), dokumente_.path());
  EXPECT_EQ(fenster_->Menue().ZuletztGeoeffnet->actions().size(), ZULETZT_HOECHSTENS);
  EXPECT_EQ(fenster_->Zuletzt()->Dateien().constFirst(), dateien[8]);

  // And in the desktop's list, with this program as the one that used them.
  const QString xbel = QString::fromUtf8(Lesen(DesktopZuletztDatei()));
  // dateien[0] has long left the window's eight entries but must still be in the desktop's list.
  // URL encoding turns its spaces into %20 but leaves the "&", which XML needs as "&amp;".
  const QString href = QString::fromLatin1(QUrl::fromLocalFile(dateien[0]).toEncoded()).replace("&", "&amp;");
  EXPECT_TRUE(xbel.contains(QStringLiteral("href=\"%1\"").arg(href))) << xbel.toStdString();
  EXPECT_TRUE(xbel.contains(QStringLiteral("name=\"auswerten\""))) << xbel.toStdString();
  EXPECT_TRUE(xbel.contains(QStringLiteral("type=\"text/plain\""))) << xbel.toStdString();
}

// The desktop's list belongs to every program: entries of others stay, the file's own entry is
// updated with the others' parts of it kept, and a list that is no XBEL is left as it is.
TEST_F(DateiGewohnheiten, DesktopListeBehaeltWasAndereEingetragenHaben) {
  const QString xbel = dokumente_.path() + QStringLiteral("/recently-used.xbel");
  const QString datei = Druckdatei(QStringLiteral("a.txt"), "LISTE MODULE\n");
  const QString href = QString::fromLatin1(QUrl::fromLocalFile(datei).toEncoded());
  // Two entries to start with: another file used by "leser", and the test's own file, so far used
  // only by "editor".
  const QByteArray vorher =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<xbel version=\"1.0\" xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\" "
      "xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
      "  <bookmark href=\"file:///tmp/anders.pdf\" added=\"2020-01-01T00:00:00Z\" modified=\"2020-01-01T00:00:00Z\" "
      "visited=\"2020-01-01T00:00:00Z\"><info><metadata owner=\"http://freedesktop.org\"><mime:mime-type "
      "type=\"application/pdf\"/><bookmark:applications><bookmark:application name=\"leser\" exec=\"'leser %u'\" "
      "modified=\"2020-01-01T00:00:00Z\" count=\"3\"/></bookmark:applications></metadata></info></bookmark>\n"
      "  <bookmark href=\"" +
      href.toUtf8() +
      "\" added=\"2020-01-01T00:00:00Z\" modified=\"2020-01-01T00:00:00Z\" visited=\"2020-01-01T00:00:00Z\">"
      "<info><metadata owner=\"http://freedesktop.org\"><mime:mime-type type=\"text/plain\"/>"
      "<bookmark:applications><bookmark:application name=\"editor\" exec=\"'editor %u'\" "
      "modified=\"2020-01-01T00:00:00Z\" count=\"1\"/></bookmark:applications></metadata></info></bookmark>\n"
      "</xbel>\n";
  QFile f(xbel);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(vorher);
  f.close();
  // A fixed UTC time makes the expected visited stamp exact.
  const QDateTime jetzt(QDate(2027, 1, 4), QTime(12, 0), Qt::UTC);
  // The first pass adds this program to the file's entry; the second has to raise its count to 2
  // without a second application or bookmark.
  for (int mal = 1; mal <= 2; ++mal) {
    ASSERT_TRUE(DesktopZuletztEintragen(datei, QStringLiteral("text/plain"), xbel, jetzt));
    const QString nachher = QString::fromUtf8(Lesen(xbel));
    // The space after "<bookmark" keeps "<bookmark:applications" and "<bookmark:application" out
    // of the count.
    EXPECT_EQ(nachher.count(QStringLiteral("<bookmark ")), 2) << nachher.toStdString();
    EXPECT_TRUE(nachher.contains(
        QStringLiteral("name=\"leser\" exec=\"'leser %u'\" modified=\"2020-01-01T00:00:00Z\" count=\"3\"")));
    EXPECT_TRUE(nachher.contains(QStringLiteral("name=\"editor\"")));
    EXPECT_EQ(nachher.count(QStringLiteral("name=\"auswerten\"")), 1) << nachher.toStdString();
    EXPECT_TRUE(nachher.contains(QStringLiteral("count=\"%1\"").arg(mal)));
    EXPECT_TRUE(nachher.contains(QStringLiteral("visited=\"2027-01-04T12:00:00.000000Z\"")));
  }

  // In turn: XML that breaks off, well-formed XML with another root element, and an empty file.
  // Each must be refused and keep its bytes.
  for (const QByteArray& kaputt : {QByteArray("<xbel><bookmark href='x'>"), QByteArray("<liste/>"), QByteArray()}) {
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(kaputt);
    f.close();
    EXPECT_FALSE(DesktopZuletztEintragen(datei, QStringLiteral("text/plain"), xbel, jetzt)) << kaputt.toStdString();
    EXPECT_EQ(Lesen(xbel), kaputt);
  }
}

// A file dropped on an editor or on the window is opened as "öffnen" opens it; dropped text stays
// the editor's.
TEST_F(DateiGewohnheiten, AbgelegteDateiWirdGeoeffnet) {
  fenster_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster_.get()));
  const QString datei = Druckdatei(QStringLiteral("abgelegt.txt"), "LISTE MODULE\nModul: Abgelegt\n");
  // Sends the enter and then the drop to the middle of the widget, in the order of a real drag.
  // sendEvent delivers directly, so the accepted state is final on return.
  const auto ablegen = [](QWidget* ziel, QMimeData& daten) {
    const QPoint punkt = ziel->rect().center();
    QDragEnterEvent hinein(punkt, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(ziel, &hinein);
    QDropEvent ab(QPointF(punkt), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(ziel, &ab);
    return ab.isAccepted();
  };
  // The editor is reached through its viewport, the widget that receives the mouse and drop events
  // of a scroll area.
  for (QWidget* ziel : {static_cast<QWidget*>(Memo("ZielMemo").viewport()), static_cast<QWidget*>(fenster_.get())}) {
    // Reset in each round, or the text loaded in the first would satisfy the second.
    Memo("QuellMemo").SetzeText("vorher\n");
    QMimeData daten;
    daten.setUrls({QUrl::fromLocalFile(datei), QUrl(QStringLiteral("https://example.org/x.txt"))});
    EXPECT_TRUE(ablegen(ziel, daten));
    // Waits, so the file may also be opened after the drop event has returned.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Quelltext().contains(QStringLiteral("Modul: Abgelegt")); }));
    EXPECT_EQ(fenster_->Zuletzt()->Dateien().constFirst(), datei);
  }
  Memo("QuellMemo").SetzeText("vorher\n");
  QMimeData text;
  text.setText(QStringLiteral("Text"));
  ablegen(Memo("QuellMemo").viewport(), text);
  // Lets anything queued by the drop run first, so a late file opening would show in the check.
  QCoreApplication::processEvents();
  EXPECT_TRUE(Quelltext().contains(QStringLiteral("vorher")));
}

// The listing printed to PDF: every line on the pages, each page with its header.
TEST_F(DateiGewohnheiten, DruckMitKopfzeileJeSeite) {
  QByteArray druck = "LISTE MODULE\nModul: M1 Keller\nObjekt: A Licht\nMakro: M\n";
  // Enough lines to need a second page, which the check for "Seite 2" relies on.
  for (int i = 0; i < 150; ++i) druck += "AUFRUFEN A_" + QByteArray::number(i) + "\n";
  ASSERT_TRUE(fenster_->DateiOeffnen(Druckdatei(QStringLiteral("haus.txt"), druck)));
  // Needed before printing: opening loads the file into QuellMemo, but ZielMemo is what gets
  // printed.
  fenster_->UebernehmeBtnClick();
  const QString pdf = dokumente_.path() + QStringLiteral("/druck.pdf");
  // The path need not exist; only its file name goes into the header, giving "haus.txt –
  // ZielPage".
  Druck drucker(DruckKopf(QStringLiteral("/x/haus.txt"), QStringLiteral("ZielPage")));
  drucker.setOutputFormat(QPrinter::PdfFormat);
  drucker.setOutputFileName(pdf);
  ASSERT_TRUE(EditorDrucken(Memo("ZielMemo"), drucker));
  std::string text;
  ASSERT_TRUE(EingabeDateiLesen(QFile::encodeName(pdf).toStdString(), text));
  const QString gelesen = QString::fromStdString(text);
  EXPECT_TRUE(gelesen.contains(QStringLiteral("haus.txt \u2013 ZielPage"))) << text;
  EXPECT_TRUE(gelesen.contains(QStringLiteral("Seite 1"))) << text;
  EXPECT_TRUE(gelesen.contains(QStringLiteral("Seite 2"))) << text;
  EXPECT_TRUE(gelesen.contains(QStringLiteral("A_0"))) << text;
  // With A_0 this covers the first and last call, so neither end of the listing is lost.
  EXPECT_TRUE(gelesen.contains(QStringLiteral("A_149"))) << text;
  EXPECT_EQ(DruckKopf({}, QStringLiteral("QuellPage")), QStringLiteral("ohne Datei \u2013 QuellPage"));
}

}  // namespace
}  // namespace auswerten::app::test
