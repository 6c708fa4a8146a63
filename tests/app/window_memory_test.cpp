// What the window keeps between starts: the main window's and the find dialog's place, size and
// maximised state, and the folder last opened from; a place that fits no screen now is ignored, and
// the options start from their defaults every time. The settings live in the tests' own folder.
#include <QFileDialog>
#include <QLineEdit>
#include <QSettings>
#include <QTest>

#include "app/option_page.h"
#include "app/window_memory.h"
#include "app_test_support.h"
#include "search/find_replace_dialog.h"

namespace auswerten::app::test {
namespace {

TEST(Fensterlage, PasstNurGanzAufEinenSchirm) {
  const QList<QRect> schirme = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
  const struct {
    QRect flaeche;
    bool passt;
  } faelle[] = {
      {{100, 100, 800, 400}, true},   {{2000, 50, 1000, 900}, true},  // on the second screen
      {{1800, 100, 400, 300}, false},                                 // across both
      {{3300, 100, 800, 400}, false},                                 // where a screen was
      {{100, 100, 2000, 400}, false},                                 // wider than the screen
      {{-50, 100, 800, 400}, false},  {{}, false},
  };
  for (const auto& f : faelle) EXPECT_EQ(PasstAufEinenSchirm(f.flaeche, schirme), f.passt) << f.flaeche.x();
}

class Fenstergedaechtnis : public FensterTest {
 protected:
  std::unique_ptr<TForm1> NeuerStart() {
    return std::make_unique<TForm1>(prg_.path() + QStringLiteral("/"), dokumente_.path());
  }
  static QSettings Speicher() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("auswerten"),
                     QStringLiteral("auswerten"));
  }
};

TEST_F(Fenstergedaechtnis, HauptfensterUndSuchdialogWieBeimLetztenSchliessen) {
  const QRect erstePlatzierung = fenster_->geometry();
  fenster_->show();
  fenster_->setGeometry(60, 70, 700, 450);
  const QRect gesetzt = fenster_->geometry();
  fenster_->Suchen_MenueClick();
  search::TfrmFindRplc* dialog = fenster_->frmFindRplc();
  ASSERT_TRUE(dialog->isVisible());
  dialog->setGeometry(120, 300, 600, 260);
  // Options are not kept.
  fenster_->Optionsseite()->findChild<QLineEdit*>(QStringLiteral("VorgStartPosEd"))->setText(QStringLiteral("3"));
  ASSERT_TRUE(fenster_->close());

  auto zweiter = NeuerStart();
  EXPECT_EQ(zweiter->geometry(), gesetzt);
  EXPECT_FALSE(zweiter->isMaximized());
  EXPECT_EQ(zweiter->Optionsseite()->Lesen().VorgStartPosEd, Optionen{}.VorgStartPosEd);
  zweiter->show();
  zweiter->Suchen_MenueClick();
  EXPECT_EQ(zweiter->frmFindRplc()->geometry(), QRect(120, 300, 600, 260));

  // Maximised: it opens maximised, and goes back to the area it had before.
  zweiter->showMaximized();
  ASSERT_TRUE(zweiter->close());
  auto dritter = NeuerStart();
  EXPECT_TRUE(dritter->windowState() & Qt::WindowMaximized);
  dritter->showNormal();
  EXPECT_EQ(dritter->geometry(), gesetzt);
  dritter->close();

  // A place no screen shows any more: as on a first start.
  Speicher().setValue(QStringLiteral("Hauptfenster/flaeche"), QRect(6000, 100, 900, 380));
  Speicher().setValue(QStringLiteral("Hauptfenster/maximiert"), false);
  EXPECT_EQ(NeuerStart()->geometry(), erstePlatzierung);
}

TEST_F(Fenstergedaechtnis, OeffnenBeginntImLetztenOrdner) {
  QTemporaryDir ordner;
  const QString datei = ordner.filePath(QStringLiteral("a.txt"));
  ASSERT_TRUE(DateiSchreiben(datei, "geladen\n"));
  QString anfang;
  for (const bool auswaehlen : {true, false}) {
    QTimer::singleShot(0, [&] {
      auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dlg, nullptr);
      anfang = dlg->directory().absolutePath();
      if (auswaehlen) {
        dlg->selectFile(datei);
        static_cast<QDialog*>(dlg)->accept();
      } else {
        dlg->reject();
      }
    });
    if (!auswaehlen) fenster_ = NeuerStart();
    fenster_->Menue().Oeffnen->trigger();
  }
  EXPECT_EQ(anfang, QDir(ordner.path()).absolutePath());
  EXPECT_EQ(Memo("QuellMemo").Text(), "");
}

}  // namespace
}  // namespace auswerten::app::test
