/*
 * Links lines of the editors to each other and moves the user between them, with a browser-like
 * history. A run or a comparison delivers, for each line of a view, the line numbers it belongs
 * to; they are kept per editor in herkunft_. Every text change that adds or removes lines corrects
 * these numbers and the history, so jumps still land right after editing. Keys, Ctrl+click and the
 * context menu come in through the event filter, look up the target and go through Springen, which
 * records the jump in verlauf_ before Zeigen moves the view.
 */
#include "app/navigation.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTabWidget>
#include <algorithm>

#include "app/editor.h"
#include "app/folding.h"
#include "compare/report.h"
#include "engine/views.h"

namespace auswerten::app {

namespace {

// Goes from the caret's position to its document line, counted from 0 and independent of folding.
std::int32_t Cursorzeile(const Editor& editor) {
  const long position = editor.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
  return static_cast<std::int32_t>(editor.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, position));
}

}  // namespace

// The editors must already be in the map: signals and event filters are attached only here. A page
// that is not found leaves its pointer null, which is why the jump methods test quelle_, ziel_ and
// alt_ first.
Navigation::Navigation(QTabWidget& seiten, const std::map<QString, Editor*>& editoren, QObject* parent)
    : QObject(parent), seiten_(seiten), editoren_(editoren) {
  const auto finden = [this](const char* name) {
    const auto it = editoren_.find(QString::fromLatin1(name));
    return it == editoren_.end() ? nullptr : it->second;
  };
  quelle_ = finden("QuellMemo");
  ziel_ = finden("ZielMemo");
  bericht_ = finden("VergleichMemo");
  alt_ = finden("AlterAusdruckMemo");
  for (const auto& [name, editor] : editoren_) {
    Editor* e = editor;
    connect(e, &QsciScintillaBase::SCN_MODIFIED, this,
            [this, e](int position, int art, const char*, int, int zeilenDazu, int, int, int, int, int) {
              Geaendert(e, position, art, zeilenDazu);
            });
    // Both objects are watched because keys arrive at the editor that has the focus, while mouse
    // events arrive at its viewport.
    e->installEventFilter(this);
    e->viewport()->installEventFilter(this);
  }
}

// Without a report page bericht_ is null and matches no entry, so everything goes.
void Navigation::NurVergleichBehalten() {
  std::erase_if(herkunft_, [this](const auto& eintrag) { return eintrag.first != bericht_; });
}

// Moves the origin lists out of the views, so the caller must not read them there afterwards.
// Views without an editor of their name are passed over. The history is not touched; Leeren does
// that.
void Navigation::HerkunftUebernehmen(Ansichten& ansichten) {
  // A run leaves the source as it is: the comparison's jumps stay right.
  NurVergleichBehalten();
  for (const AnsichtZeile& zeile : LaufAnsichten()) {
    const std::string_view name = zeile.name;
    const auto it = editoren_.find(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    if (it != editoren_.end()) herkunft_[it->second] = std::move(ansichten[zeile.ansicht].herkunft);
  }
}

void Navigation::Leeren(bool vergleichBehalten) {
  if (vergleichBehalten)
    NurVergleichBehalten();
  else
    herkunft_.clear();
  // The list and its index are reset together, since Springen and Zurueck use stelle_ as an index
  // into verlauf_.
  verlauf_.clear();
  stelle_ = 0;
}

// The report reuses the two lists with another meaning: quelle holds the line in the source shown,
// ziel the line in the older printout instead of the listing. AltzeileVon, ZielzeileVon and
// Geaendert each treat the report separately for this reason.
void Navigation::VergleichUebernehmen(const std::vector<std::int32_t>& neu, const std::vector<std::int32_t>& alt) {
  if (!bericht_) return;
  ZeilenHerkunft& h = herkunft_[bericht_];
  h.quelle = neu;
  h.ziel = alt;
  verlauf_.clear();
  stelle_ = 0;
}

std::int32_t Navigation::AltzeileVon(const Editor* editor, std::int32_t zeile) const {
  if (editor != bericht_) return KEINE_ZEILE;
  const auto it = herkunft_.find(editor);
  return it == herkunft_.end() ? KEINE_ZEILE : it->second.Ziel(zeile);
}

bool Navigation::ZurAenderung(Editor* editor, bool vorwaerts) {
  // Without a report page a null editor would equal bericht_, so null is tested as well.
  if (editor != bericht_ || !editor) return false;
  const auto geaendert = [&](std::int32_t z) {
    const BerichtsZeilenArt art = ArtDerBerichtsZeile(editor->text(z).toStdString());
    return art == BerichtsZeilenArt::Entfernt || art == BerichtsZeilenArt::Hinzu;
  };
  const std::int32_t n = editor->lines();
  const std::int32_t hier = Cursorzeile(*editor);
  for (std::int32_t z = hier + (vorwaerts ? 1 : -1); z >= 0 && z < n; z += vorwaerts ? 1 : -1)
    if (geaendert(z) && (z == 0 || !geaendert(z - 1))) {
      Zeigen({editor, z});
      return true;
    }
  emit Hinweis(vorwaerts ? QStringLiteral("keine weitere Änderung") : QStringLiteral("keine Änderung davor"));
  return false;
}

std::int32_t Navigation::QuellzeileVon(const Editor* editor, std::int32_t zeile) const {
  const auto it = herkunft_.find(editor);
  return it == herkunft_.end() ? KEINE_ZEILE : it->second.Quelle(zeile);
}

std::int32_t Navigation::ZielzeileVon(const Editor* editor, std::int32_t zeile) const {
  if (editor == bericht_) return KEINE_ZEILE;  // the report's lines have no place in the listing
  const auto it = herkunft_.find(editor);
  return it == herkunft_.end() ? KEINE_ZEILE : it->second.Ziel(zeile);
}

// A report line that exists in both printouts goes to the source; the older printout is the target
// only when the source has no such line.
bool Navigation::ZurQuellzeile(Editor* editor, std::int32_t zeile) {
  // A removed line of the report: to the older printout.
  if (const std::int32_t a = AltzeileVon(editor, zeile); alt_ && a >= 0 && QuellzeileVon(editor, zeile) == KEINE_ZEILE)
    return a < alt_->lines() && Springen(editor, zeile, alt_, a);
  // The upper bound is checked against the text as it is now, which may be shorter than when the
  // numbers were recorded.
  const std::int32_t q = QuellzeileVon(editor, zeile);
  if (!quelle_ || q < 0 || q >= quelle_->lines()) return false;
  return Springen(editor, zeile, quelle_, q);
}

bool Navigation::ZurZielzeile(Editor* editor, std::int32_t zeile) {
  const std::int32_t z = ZielzeileVon(editor, zeile);
  if (!ziel_ || z < 0 || z >= ziel_->lines()) return false;
  return Springen(editor, zeile, ziel_, z);
}

bool Navigation::Springen(Editor* von, std::int32_t vonZeile, Editor* nach, std::int32_t zeile) {
  // A new jump drops the way forward, like following a link after going back.
  if (verlauf_.empty()) {
    verlauf_.push_back({von, vonZeile});
  } else {
    // The current entry is overwritten with the place the jump really starts from. With A, B, C
    // and stelle_ at 1, a jump from X to Y leaves A, X, Y and stelle_ at 2.
    verlauf_.resize(stelle_ + 1);
    verlauf_[stelle_] = {von, vonZeile};
  }
  verlauf_.push_back({nach, zeile});
  stelle_ = verlauf_.size() - 1;
  Zeigen(verlauf_.back());
  return true;
}

// The editor is found through the page shown, not the focus. A page without an editor gives an
// empty place, and Zurueck and Vor then keep the entry they have.
Navigation::Stelle Navigation::Hier() const {
  QWidget* seite = seiten_.currentWidget();
  for (const auto& [name, editor] : editoren_)
    if (seite && seite->isAncestorOf(editor)) return {editor, Cursorzeile(*editor)};
  return {};
}

bool Navigation::Zurueck() {
  if (!KannZurueck()) return false;
  // Where the user is now is where "Vor" comes back to.
  if (const Stelle hier = Hier(); hier.editor) verlauf_[stelle_] = hier;
  // The step comes after the current place has been saved; the other way round, the target would
  // be overwritten with the place being left.
  --stelle_;
  Zeigen(verlauf_[stelle_]);
  return true;
}

bool Navigation::Vor() {
  if (!KannVor()) return false;
  if (const Stelle hier = Hier(); hier.editor) verlauf_[stelle_] = hier;
  ++stelle_;
  Zeigen(verlauf_[stelle_]);
  return true;
}

void Navigation::Zeigen(const Stelle& stelle) {
  Editor* e = stelle.editor;
  if (!e) return;
  for (int i = 0; i < seiten_.count(); ++i)
    if (seiten_.widget(i)->isAncestorOf(e)) {
      if (seiten_.currentIndex() != i) seiten_.setCurrentIndex(i);
      break;
    }
  const std::int32_t zeile = std::clamp(stelle.zeile, 0, std::max(0, e->lines() - 1));
  ZeilenZeigen(*e, zeile, zeile);
  // Start and end of the line become the selection, with the anchor at the end, so the line
  // reached is also highlighted.
  const long anfang = e->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(zeile));
  const long ende = e->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(zeile));
  // Cursor at the line start, so a long line is shown from its beginning.
  e->SendScintilla(QsciScintillaBase::SCI_SETSEL, static_cast<unsigned long>(ende), anfang);
  const long sichtbar = e->SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN);
  // Lines above may be folded: the view scrolls by the lines shown.
  const long angezeigt = e->SendScintilla(QsciScintillaBase::SCI_VISIBLEFROMDOCLINE, static_cast<unsigned long>(zeile));
  e->setFirstVisibleLine(std::max<int>(0, static_cast<int>(angezeigt - sichtbar / 2)));
  // With the focus here, the next F12 or Alt+Left reaches this editor's filter.
  e->setFocus(Qt::OtherFocusReason);
}

void Navigation::Geaendert(Editor* editor, int position, int art, int zeilenDazu) {
  // The signal also reports changes such as styling, and edits within one line move nothing; both
  // end here.
  if (zeilenDazu == 0 || !(art & (QsciScintillaBase::SC_MOD_INSERTTEXT | QsciScintillaBase::SC_MOD_DELETETEXT))) return;
  // Text put in or taken out at a line start moves that line; elsewhere the line keeps its place
  // and the lines after it move.
  const auto zeile = static_cast<std::int32_t>(
      editor->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position)));
  const long anfang = editor->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(zeile));
  const std::int32_t ab = anfang == position ? zeile : zeile + 1;

  // The edited editor's own lists gain or lose entries, one for each line added or removed.
  if (const auto it = herkunft_.find(editor); it != herkunft_.end()) {
    if (zeilenDazu > 0)
      it->second.ZeilenEingefuegt(ab, zeilenDazu);
    else
      it->second.ZeilenGeloescht(ab, -zeilenDazu);
  }
  // Other views refer to lines of the edited text, so there the stored numbers shift, not the
  // entries. The report is left out for ziel_ because its second list counts lines of the older
  // printout.
  for (auto& [ansicht, h] : herkunft_) {
    if (editor == quelle_) ZeilenNummernVerschieben(h.quelle, ab, zeilenDazu);
    if (editor == ziel_ && ansicht != bericht_) ZeilenNummernVerschieben(h.ziel, ab, zeilenDazu);
  }
  for (Stelle& s : verlauf_) {
    if (s.editor != editor || s.zeile < ab) continue;
    // A place inside the deleted lines falls to the line that took their position. With ab 5 and
    // two lines deleted, places 5 and 6 become 5, and 8 becomes 6.
    s.zeile = zeilenDazu < 0 && s.zeile < ab - zeilenDazu ? ab : s.zeile + zeilenDazu;
  }
}

QMenu* Navigation::Kontextmenue(Editor* editor, std::int32_t zeile) {
  QMenu* menue = editor->createStandardContextMenu();
  if (!menue) menue = new QMenu(editor);
  menue->addSeparator();
  // A target of 11 is offered as "Zur Quellzeile 12", since users count from 1. A negative number
  // other than KEINE_ZEILE gives a disabled entry without a number. The jump looks its target up
  // again when triggered.
  const auto eintrag = [&](const QString& text, std::int32_t nach, const QKeySequence& taste, auto springen) {
    if (nach == KEINE_ZEILE) return;  // a line with no origin offers no jump
    QAction* a = menue->addAction(nach >= 0 ? QStringLiteral("%1 %2").arg(text).arg(nach + 1) : text);
    a->setShortcut(taste);
    a->setEnabled(nach >= 0);
    connect(a, &QAction::triggered, this, [this, editor, zeile, springen] { (this->*springen)(editor, zeile); });
  };
  eintrag(QStringLiteral("Zur Quellzeile"), QuellzeileVon(editor, zeile), QKeySequence(Qt::Key_F12),
          &Navigation::ZurQuellzeile);
  eintrag(QStringLiteral("Zur Zielzeile"), ZielzeileVon(editor, zeile), QKeySequence(Qt::SHIFT | Qt::Key_F12),
          &Navigation::ZurZielzeile);
  // The entry for the older printout appears only when the source entry does not, so F12 is never
  // given twice. It calls ZurQuellzeile, which makes the same choice.
  if (editor == bericht_) {
    if (QuellzeileVon(editor, zeile) == KEINE_ZEILE)
      eintrag(QStringLiteral("Zur Zeile im alten Ausdruck"), AltzeileVon(editor, zeile), QKeySequence(Qt::Key_F12),
              &Navigation::ZurQuellzeile);
    QAction* naechste =
        menue->addAction(QStringLiteral("Nächste Änderung"), this, [this, editor] { ZurAenderung(editor, true); });
    naechste->setShortcut(QKeySequence(Qt::Key_F7));
    QAction* vorige =
        menue->addAction(QStringLiteral("Vorige Änderung"), this, [this, editor] { ZurAenderung(editor, false); });
    vorige->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F7));
  }
  QAction* zurueck = menue->addAction(QStringLiteral("Zurück"), this, &Navigation::Zurueck);
  // The menu is deleted when it closes, so outside it the keys work through eventFilter. A changed
  // key has to be changed in both places.
  zurueck->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
  zurueck->setEnabled(KannZurueck());
  QAction* vor = menue->addAction(QStringLiteral("Vor"), this, &Navigation::Vor);
  vor->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
  vor->setEnabled(KannVor());
  return menue;
}

void Navigation::KontextmenueZeigen(Editor* editor, const QContextMenuEvent& ereignis) {
  QPoint punkt = editor->viewport()->mapFromGlobal(ereignis.globalPos());
  if (ereignis.reason() == QContextMenuEvent::Mouse) {
    // Nearest position, also right of a line's end or on an empty line.
    const long position = editor->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMPOINT,
                                                static_cast<unsigned long>(std::max(punkt.x(), 0)),
                                                static_cast<long>(std::max(punkt.y(), 0)));
    const long anfang = editor->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART);
    const long ende = editor->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND);
    // A click inside a selection keeps it, so that the menu's own commands can act on it; any
    // other click moves the caret there first.
    if (anfang == ende || position < anfang || position > ende)
      editor->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, static_cast<unsigned long>(position));
  } else {
    // From the keyboard: at the caret.
    const long caret = editor->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    // The line height is added so that the menu opens below the caret's line and does not cover
    // it.
    punkt = QPoint(static_cast<int>(editor->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, caret)),
                   static_cast<int>(editor->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, caret)) +
                       editor->textHeight(Cursorzeile(*editor)));
  }
  // Read only now, after the caret may have moved: the jump entries apply to the caret's line,
  // even when the click hit another line of a selection.
  QMenu* menue = Kontextmenue(editor, Cursorzeile(*editor));
  // popup returns at once, so the menu has to delete itself when it closes.
  menue->setAttribute(Qt::WA_DeleteOnClose);
  menue->popup(editor->viewport()->mapToGlobal(punkt));
}

// Tries the jump first and looks at the target only to explain a failure: KEINE_ZEILE means the
// line never had a counterpart, any other number is reported as a deleted line.
void Navigation::SprungPerTaste(Editor* editor, bool zurQuelle) {
  const std::int32_t zeile = Cursorzeile(*editor);
  if (zurQuelle ? ZurQuellzeile(editor, zeile) : ZurZielzeile(editor, zeile)) return;
  const std::int32_t nach = zurQuelle ? QuellzeileVon(editor, zeile) : ZielzeileVon(editor, zeile);
  const QString wohin = zurQuelle ? QStringLiteral("Quellzeile") : QStringLiteral("Zielzeile");
  emit Hinweis(nach == KEINE_ZEILE ? QStringLiteral("Zeile %1 hat keine %2").arg(zeile + 1).arg(wohin)
                                   : QStringLiteral("Die %1 von Zeile %2 wurde gelöscht").arg(wohin).arg(zeile + 1));
}

bool Navigation::eventFilter(QObject* ziel, QEvent* ereignis) {
  auto* widget = qobject_cast<QWidget*>(ziel);
  Editor* editor = widget ? qobject_cast<Editor*>(widget) : nullptr;
  // An event from the viewport belongs to the editor that is its parent.
  if (!editor && widget) editor = qobject_cast<Editor*>(widget->parentWidget());
  if (!editor) return false;

  if (ereignis->type() == QEvent::KeyPress) {
    const auto* taste = static_cast<QKeyEvent*>(ereignis);
    // Arrow keys may carry the keypad modifier, which would make the exact comparison with Alt
    // fail.
    const auto mod = taste->modifiers() & ~Qt::KeypadModifier;
    const bool f12 = taste->key() == Qt::Key_F12;
    if (mod == Qt::AltModifier && taste->key() == Qt::Key_Left)
      Zurueck();
    else if (mod == Qt::AltModifier && taste->key() == Qt::Key_Right)
      Vor();
    else if (f12 && (mod == Qt::NoModifier || mod == Qt::ShiftModifier))
      SprungPerTaste(editor, mod == Qt::NoModifier);
    else if (editor == bericht_ && taste->key() == Qt::Key_F7 && (mod == Qt::NoModifier || mod == Qt::ShiftModifier))
      ZurAenderung(editor, mod == Qt::NoModifier);
    else
      return false;
    return true;  // the key is the jump's, also where there is nowhere to go
  }
  // The editor's own menu stays; the jump entries join it.
  if (ereignis->type() == QEvent::ContextMenu) {
    // Returning true afterwards keeps the editor from opening its standard menu as well.
    KontextmenueZeigen(editor, *static_cast<QContextMenuEvent*>(ereignis));
    return true;
  }
  // Ctrl+click on a line: to its source line, as F12 from the caret.
  if (ereignis->type() == QEvent::MouseButtonPress && widget == editor->viewport()) {
    const auto* maus = static_cast<QMouseEvent*>(ereignis);
    // Only Ctrl alone with the left button jumps; other clicks stay with the editor.
    if (maus->button() != Qt::LeftButton || maus->modifiers() != Qt::ControlModifier) return false;
    const int zeile = editor->lineAt(maus->position().toPoint());
    // When there is no line under the pointer or no target, false is returned and the editor
    // handles the click as usual.
    return zeile >= 0 && ZurQuellzeile(editor, zeile);
  }
  return false;
}

}  // namespace auswerten::app
