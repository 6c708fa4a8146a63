/*
 * Builds the tab pages from the table Seiten() and returns the pointers the window needs later.
 * Each entry becomes a page with a vertical layout; an entry with a view first gets an editor, and
 * certain page names then add fixed contents, so a page can have both. The helpers reach the page
 * through seite.layout(), which must therefore exist before they run. The widgets belong to their
 * Qt parents; of the returned members only the comparison highlighter is owned by the struct.
 */
#include "app/view_pages.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/editor.h"
#include "app/help_text.h"
#include "app/option_page.h"
#include "app/pages.h"

namespace auswerten::app {

namespace {

// A string_view need not end in a zero byte, so its length goes along.
QString AusUtf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QPlainTextEdit* SchlichtesMemo(const QString& name, QWidget* eltern) {
  auto* memo = new QPlainTextEdit(eltern);
  memo->setObjectName(name);
  // A memo shows its own name until something is written into it.
  memo->setPlainText(name);
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return memo;
}

// The object name of the box is also its caption, so renaming it changes what the user reads.
QGroupBox* MemoImKasten(const QString& kasten, const QString& memo, QWidget* eltern) {
  auto* box = new QGroupBox(kasten, eltern);
  box->setObjectName(kasten);
  auto* l = new QVBoxLayout(box);
  l->addWidget(SchlichtesMemo(memo, box));
  return box;
}

void BlockSeite(QWidget& seite) {
  auto* teiler = new QSplitter(Qt::Vertical, &seite);
  teiler->addWidget(MemoImKasten(QStringLiteral("GroupBox1"), QStringLiteral("Modul_Memo"), teiler));
  teiler->addWidget(MemoImKasten(QStringLiteral("ObjektBox"), QStringLiteral("Objekt_Memo"), teiler));
  teiler->addWidget(MemoImKasten(QStringLiteral("MakroBox"), QStringLiteral("Makro_Memo"), teiler));
  seite.layout()->addWidget(teiler);
}

// The hidden box takes no room in the layout, yet TempMemo exists and can be found by its object
// name.
void KopfSeite(QWidget& seite) {
  seite.layout()->addWidget(MemoImKasten(QStringLiteral("GroupBox2"), QStringLiteral("KopfMemo"), &seite));
  auto* temp = MemoImKasten(QStringLiteral("GroupBox3"), QStringLiteral("TempMemo"), &seite);
  temp->setVisible(false);
  seite.layout()->addWidget(temp);
}

// Overrides what SchlichtesMemo has set: the name as text, the missing line wrap and the constant
// horizontal bar. As the background is fixed, the text colour is fixed too; a palette with light
// text would be hard to read on it.
void HinweisSeite(QWidget& seite) {
  auto* memo = SchlichtesMemo(QStringLiteral("HinweisMemo"), &seite);
  memo->setPlainText(HinweisText());
  memo->setReadOnly(true);
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  memo->setStyleSheet(QStringLiteral("QPlainTextEdit { background-color: #00FFFF; color: black; }"));
  QFont schrift(QStringLiteral("Segoe UI"), 10);
  schrift.setStyleHint(QFont::SansSerif);
  memo->setFont(schrift);
  seite.layout()->addWidget(memo);
}

}  // namespace

// optionen and LoeVerweiseAusMakro stay null when the table holds no page of the matching name.
SeitenInhalt SeitenAnlegen(QTabWidget& PageDock) {
  SeitenInhalt inhalt;
  for (const Seite& s : Seiten()) {
    auto* seite = new QWidget(&PageDock);
    seite->setObjectName(AusUtf8(s.name));
    auto* layout = new QVBoxLayout(seite);
    layout->setContentsMargins(2, 2, 2, 2);
    if (s.ansicht) {
      const AnsichtAussehen& aussehen = Aussehen(*s.ansicht);
      const highlight::SynAnySyn* farben = &aussehen.highlighter();
      if (*s.ansicht == Ansicht::VergleichMemo) {
        // Lives on the heap, so the object the editor was given keeps its address when inhalt is
        // moved into the window.
        inhalt.vergleichsFarben = std::make_unique<highlight::VergleichsHighlighter>();
        farben = inhalt.vergleichsFarben.get();
      }
      auto* ed = new Editor(AusUtf8(Name(*s.ansicht)), *farben, seite);
      if (aussehen.hintergrund != WEISS) ed->SetzeHintergrund(aussehen.hintergrund);
      layout->addWidget(ed);
      // The window looks editors up by these names, ZielMemo for instance through at(), which
      // throws when the key is missing.
      inhalt.editoren[ed->objectName()] = ed;
    }
    if (s.name == "OptionPage") {
      // On a narrow page the option boxes wrap into further rows; on a low one they scroll rather
      // than cut their captions.
      auto* rollen = new QScrollArea(seite);
      rollen->setObjectName(QStringLiteral("OptionRollen"));
      rollen->setFrameShape(QFrame::NoFrame);
      rollen->setWidgetResizable(true);
      inhalt.optionen = new OptionSeite(rollen);
      inhalt.optionen->setObjectName(QStringLiteral("OptionSeite"));
      rollen->setWidget(inhalt.optionen);
      layout->addWidget(rollen);
    } else if (s.name == "TabSheet1") {
      BlockSeite(*seite);
    } else if (s.name == "TabSheet2") {
      KopfSeite(*seite);
    } else if (s.name == "TabSheet3") {
      layout->addWidget(SchlichtesMemo(QStringLiteral("Ziel1"), seite));
    } else if (s.name == "TabSheet4") {
      HinweisSeite(*seite);
    } else if (s.name == "VergleichAltSheet") {
      // This editor comes from no view in the table, so it borrows the colours of QuellMemo and is
      // entered in the map by hand.
      auto* ed = new Editor(QStringLiteral("AlterAusdruckMemo"), Aussehen(Ansicht::QuellMemo).highlighter(), seite);
      ed->setReadOnly(true);
      layout->addWidget(ed);
      inhalt.editoren[ed->objectName()] = ed;
    } else if (s.name == "VerweiseAusMakros") {
      auto* panel = new QWidget(seite);
      panel->setObjectName(QStringLiteral("Panel4"));
      auto* pl = new QHBoxLayout(panel);
      pl->setContentsMargins(0, 0, 0, 0);
      inhalt.LoeVerweiseAusMakro = new QPushButton(QStringLiteral("lösche Verweise aus Makro"), panel);
      inhalt.LoeVerweiseAusMakro->setObjectName(QStringLiteral("LoeVerweiseAusMakro"));
      pl->addWidget(inhalt.LoeVerweiseAusMakro);
      pl->addStretch(1);
      // Added after the editor of the page, if the entry has one, so the button stands below it.
      layout->addWidget(panel);
    }
    // A hidden tab keeps its index, so in a page control that began empty the index equals the
    // entry's place in the table.
    const int index = PageDock.addTab(seite, AusUtf8(s.caption));
    PageDock.setTabVisible(index, s.tabSichtbar);
  }
  return inhalt;
}

}  // namespace auswerten::app
