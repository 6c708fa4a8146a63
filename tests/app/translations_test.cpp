// The texts of the toolkit and of the editor component in German, whatever the locale.
#include <QDialogButtonBox>
#include <QMenu>
#include <QPushButton>
#include <memory>

#include "app/translations.h"
#include "app_test_support.h"

namespace auswerten::app::test {
namespace {

using DeutscheOberflaeche = FensterTest;

// Collects the texts of an editor's context menu and compares them before, during and after the
// life of a DeutscheTexte object. The list taken first is both the proof of an English start and
// the value expected at the end.
QStringList Eintraege(Editor& editor) {
  std::unique_ptr<QMenu> menue(editor.createStandardContextMenu());
  QStringList texte;
  for (const QAction* a : menue->actions())
    if (!a->isSeparator()) texte << a->text();
  return texte;
}

TEST_F(DeutscheOberflaeche, EditormenueUndDialogknoepfe) {
  Editor& ziel = Memo("ZielMemo");
  ziel.SetzeText("Zeile\n");
  const QStringList englisch = Eintraege(ziel);
  // Stops here if the menu is not English at first, since the comparison at the end would then
  // prove nothing.
  ASSERT_TRUE(englisch.contains(QStringLiteral("&Copy"))) << englisch.join('|').toStdString();
  {
    const DeutscheTexte deutsch;
    EXPECT_EQ(Eintraege(ziel),
              (QStringList{QStringLiteral("&Rückgängig"), QStringLiteral("Wieder&herstellen"),
                           QStringLiteral("&Ausschneiden"), QStringLiteral("&Kopieren"), QStringLiteral("Ein&fügen"),
                           QStringLiteral("Löschen"), QStringLiteral("Alle auswählen")}));
    // Built while deutsch exists, because the buttons get their standard texts from the
    // translations installed at that time.
    const QDialogButtonBox knoepfe(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
    EXPECT_EQ(knoepfe.button(QDialogButtonBox::Open)->text(), QStringLiteral("Öffnen"));
    EXPECT_EQ(knoepfe.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
  }
  // Gone again with the object.
  EXPECT_EQ(Eintraege(ziel), englisch);
}

}  // namespace
}  // namespace auswerten::app::test
