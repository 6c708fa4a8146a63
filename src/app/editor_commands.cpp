/*
 * Handles the editor's own keys in an event filter that sits in front of the component. A key
 * press first meets two special cases, Tab over several lines and movement in column mode, then
 * the lookup by BefehlFuerTaste, whose command Ausfuehren carries out with component messages. A
 * key that none of them claims goes on to the component. The shortcut query that Qt sends ahead of
 * a press uses the same lookup but only claims the key, so the command runs on the press alone.
 * Selection, caret and highlighting are read from the component when needed; only the ten
 * bookmarks are kept here.
 */
#include "app/editor_commands.h"

#include <Qsci/qsciscintilla.h>

#include <QEvent>
#include <QKeyEvent>

#include <algorithm>
#include <array>
#include <string>

#include "app/editor_key_set.h"
#include "app/editor_key_table.h"
#include "app/folding.h"
#include "search/change_notices.h"

namespace auswerten::app {

namespace {

using Sci = QsciScintillaBase;

class Tastenbehandlung : public QObject {
 public:
  // The bookmark handles start at -1 because LesezeichenAnspringen takes 0 and above for a
  // bookmark that was set.
  explicit Tastenbehandlung(QsciScintilla& editor) : QObject(&editor), editor_(editor) { lesezeichen_.fill(-1); }

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override {
    if (ereignis->type() != QEvent::KeyPress && ereignis->type() != QEvent::ShortcutOverride) {
      return QObject::eventFilter(objekt, ereignis);
    }
    auto* taste = static_cast<QKeyEvent*>(ereignis);
    // These two come before the lookup, so they win over a command on the same key. They act at
    // once, which is why they must not run for a shortcut query.
    if (ereignis->type() == QEvent::KeyPress && (BlockTab(*taste) || SpaltenBewegung(*taste))) return true;
    const ErkannterBefehl erkannt = BefehlFuerTaste(*taste);
    // False leaves the key to the component, so ordinary typing passes through here.
    if (erkannt.befehl == EditorBefehl::Keiner) return false;
    if (ereignis->type() == QEvent::ShortcutOverride) {
      // Ours, not a shortcut of the window.
      taste->accept();
      return true;
    }
    Ausfuehren(erkannt, taste->modifiers() & Qt::ShiftModifier);
    return true;
  }

 private:
  long Senden(unsigned int nachricht, unsigned long w = 0, long l = 0) const {
    return editor_.SendScintilla(nachricht, w, l);
  }
  long Cursor() const { return Senden(Sci::SCI_GETCURRENTPOS); }

  // Tab and Shift+Tab over a selection of several lines indent and unindent them, line by line:
  // done here as one change, as Ctrl+Shift+I and U are.
  bool BlockTab(const QKeyEvent& taste) {
    // Keys of the number pad carry an extra modifier, which would make the exact comparisons below
    // fail.
    const Qt::KeyboardModifiers mod = taste.modifiers() & ~Qt::KeypadModifier;
    const bool tab = taste.key() == Qt::Key_Tab && mod == Qt::NoModifier;
    const bool zurueck = (taste.key() == Qt::Key_Backtab || taste.key() == Qt::Key_Tab) && mod == Qt::ShiftModifier;
    if (!tab && !zurueck) return false;
    // Within one line Tab is not a block command; the key goes on to the lookup and then to the
    // component.
    if (ZeileVon(Senden(Sci::SCI_GETSELECTIONSTART)) == ZeileVon(Senden(Sci::SCI_GETSELECTIONEND))) return false;
    const search::SammelAenderung sammlung(editor_);
    Senden(tab ? Sci::SCI_TAB : Sci::SCI_BACKTAB);
    return true;
  }

  // In column mode every selecting movement selects a column block; the component would turn
  // Shift with an arrow into a normal selection.
  bool SpaltenBewegung(const QKeyEvent& taste) {
    if (Senden(Sci::SCI_GETSELECTIONMODE) != Sci::SC_SEL_RECTANGLE) return false;
    const Qt::KeyboardModifiers mod = taste.modifiers() & ~Qt::KeypadModifier;
    if (mod == Qt::ShiftModifier) {
      unsigned int befehl = 0;
      switch (taste.key()) {
        case Qt::Key_Left:
          befehl = Sci::SCI_CHARLEFTRECTEXTEND;
          break;
        case Qt::Key_Right:
          befehl = Sci::SCI_CHARRIGHTRECTEXTEND;
          break;
        case Qt::Key_Up:
          befehl = Sci::SCI_LINEUPRECTEXTEND;
          break;
        case Qt::Key_Down:
          befehl = Sci::SCI_LINEDOWNRECTEXTEND;
          break;
        case Qt::Key_Home:
          befehl = Sci::SCI_HOMERECTEXTEND;
          break;
        case Qt::Key_End:
          befehl = Sci::SCI_LINEENDRECTEXTEND;
          break;
        case Qt::Key_PageUp:
          befehl = Sci::SCI_PAGEUPRECTEXTEND;
          break;
        case Qt::Key_PageDown:
          befehl = Sci::SCI_PAGEDOWNRECTEXTEND;
          break;
        default:
          return false;
      }
      Senden(befehl);
      return true;
    }
    // Control+Shift movements have no rectangular message of their own here, so the target
    // position is worked out first and SpalteBis stretches the block to it.
    if (mod != (Qt::ControlModifier | Qt::ShiftModifier)) return false;
    switch (taste.key()) {
      case Qt::Key_Left:
        SpalteBis(WortZiel(Sci::SCI_WORDLEFT));
        return true;
      case Qt::Key_Right:
        SpalteBis(WortZiel(Sci::SCI_WORDRIGHT));
        return true;
      case Qt::Key_Home:
        SpalteBis(0);
        return true;
      case Qt::Key_End:
        SpalteBis(Senden(Sci::SCI_GETLENGTH));
        return true;
      default:
        return false;  // the visible page's top and bottom follow the mode in CursorNach
    }
  }

  // Where a word movement from the block's caret ends. The component moves words only from a
  // plain caret, so the block is put back afterwards, column mode included.
  long WortZiel(unsigned int befehl) {
    // The anchor must be read first: the empty selection set next collapses the block and loses
    // it. Only anchor and mode are restored here; the caller passes the returned position to
    // SpalteBis, which sets the block's caret.
    const long anker = Senden(Sci::SCI_GETRECTANGULARSELECTIONANCHOR);
    Senden(Sci::SCI_SETEMPTYSELECTION, static_cast<unsigned long>(Senden(Sci::SCI_GETRECTANGULARSELECTIONCARET)));
    Senden(befehl);
    const long ziel = Cursor();
    AuswahlModus(Sci::SC_SEL_RECTANGLE, true);
    Senden(Sci::SCI_SETRECTANGULARSELECTIONANCHOR, static_cast<unsigned long>(anker));
    return ziel;
  }

  long ZeileVon(long pos) const { return Senden(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(pos)); }
  long ZeilenAnfang(long zeile) const { return Senden(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(zeile)); }
  long ZeilenEnde(long zeile) const { return Senden(Sci::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(zeile)); }

  void Ausfuehren(const ErkannterBefehl& erkannt, bool umschalt) {
    switch (erkannt.befehl) {
      case EditorBefehl::NormaleAuswahl:
        return AuswahlModus(Sci::SC_SEL_STREAM, false);
      case EditorBefehl::Spaltenauswahl:
        return AuswahlModus(Sci::SC_SEL_RECTANGLE, true);
      case EditorBefehl::Zeilenauswahl:
        return AuswahlModus(Sci::SC_SEL_LINES, true);
      case EditorBefehl::UmbruchOhneCursor:
        return UmbruchOhneCursor();
      case EditorBefehl::Umbruch:
        Senden(Sci::SCI_NEWLINE);
        return;
      case EditorBefehl::Einruecken:
        return Zeilenweise(true);
      case EditorBefehl::Ausruecken:
        return Zeilenweise(false);
      case EditorBefehl::LesezeichenSetzen:
        return LesezeichenSetzen(erkannt.ziffer);
      case EditorBefehl::LesezeichenAnspringen:
        return LesezeichenAnspringen(erkannt.ziffer);
      case EditorBefehl::KlammerAnspringen:
        return KlammerAnspringen();
      case EditorBefehl::WortMarkieren:
        return WortMarkieren();
      case EditorBefehl::SeitenAnfang:
        return CursorNach(SeitenPosition(false), umschalt);
      case EditorBefehl::SeitenEnde:
        return CursorNach(SeitenPosition(true), umschalt);
      case EditorBefehl::SpalteTextAnfang:
        return SpalteBis(0);
      case EditorBefehl::SpalteTextEnde:
        return SpalteBis(Senden(Sci::SCI_GETLENGTH));
      case EditorBefehl::SpalteSeitenAnfang:
        return SpalteBis(SeitenPosition(false));
      case EditorBefehl::SpalteSeitenEnde:
        return SpalteBis(SeitenPosition(true));
      case EditorBefehl::Rueckgaengig:
      case EditorBefehl::Wiederholen: {
        // Undoing a group replays it step by step: reported as one change, as the group was.
        const search::SammelAenderung sammlung(editor_);
        Senden(erkannt.befehl == EditorBefehl::Rueckgaengig ? Sci::SCI_UNDO : Sci::SCI_REDO);
        return;
      }
      case EditorBefehl::FaltenBisEbene:
        // The digit 0 stands for level 10, so the ten digits reach levels 1 to 10.
        return FaltenBisEbene(editor_, erkannt.ziffer == 0 ? 10 : erkannt.ziffer);
      case EditorBefehl::AllesFalten:
        return AllesFalten(editor_);
      case EditorBefehl::AllesEntfalten:
        return AllesEntfalten(editor_);
      case EditorBefehl::Keiner:
        return;
    }
  }

  // The component toggles "moving extends the selection" with each call; set it to what the mode needs.
  void AuswahlModus(int modus, bool bewegenErweitert) {
    Senden(Sci::SCI_SETSELECTIONMODE, static_cast<unsigned long>(modus));
    // The flag is read back after the first call, and the mode is sent again only if the flag is
    // wrong. Sending it twice regardless could undo a setting that was already right.
    if ((Senden(Sci::SCI_GETMOVEEXTENDSSELECTION) != 0) != bewegenErweitert) {
      Senden(Sci::SCI_SETSELECTIONMODE, static_cast<unsigned long>(modus));
    }
  }

  void UmbruchOhneCursor() {
    static constexpr const char* ZEILENENDEN[] = {"\r\n", "\r", "\n"};
    // The component numbers its line end modes 0 for CR LF, 1 for CR and 2 for LF, the order of
    // the array above; the clamp keeps the index inside it.
    const long art = std::clamp(Senden(Sci::SCI_GETEOLMODE), 0L, 2L);
    // Text inserted at the caret's position goes in behind the caret, which therefore stays at the
    // end of the upper line.
    editor_.SendScintilla(Sci::SCI_INSERTTEXT, static_cast<uintptr_t>(Cursor()), ZEILENENDEN[art]);
  }

  void Zeilenweise(bool einruecken) {
    const long anfang = Senden(Sci::SCI_GETSELECTIONSTART);
    const long ende = Senden(Sci::SCI_GETSELECTIONEND);
    const long ersteZeile = ZeileVon(anfang);
    long letzteZeile = ZeileVon(ende);
    // A selection that ends at the start of a line does not take that line along.
    if (ende > anfang && letzteZeile > ersteZeile && ZeilenAnfang(letzteZeile) == ende) --letzteZeile;
    // The group stays open until the method returns, so it spans the changes to the whole range of
    // lines.
    const search::EditorRueckgaengigGruppe gruppe(editor_);
    for (long zeile = ersteZeile; zeile <= letzteZeile; ++zeile) {
      if (einruecken) {
        editor_.indent(static_cast<int>(zeile));
      } else {
        editor_.unindent(static_cast<int>(zeile));
      }
    }
  }

  void LesezeichenSetzen(int nummer) {
    // The number is used as an index without a check, so it must lie between 0 and 9. The
    // reference lets the new handle replace the old one below.
    auto& handle = lesezeichen_[static_cast<std::size_t>(nummer)];
    // Setting a number again moves its bookmark; the old marker would otherwise stay in the margin
    // with no handle left to remove it.
    if (handle >= 0) Senden(Sci::SCI_MARKERDELETEHANDLE, static_cast<unsigned long>(handle));
    const long cursor = Cursor();
    const long zeile = ZeileVon(cursor);
    // A marker handle is kept instead of a line number because the component moves markers along
    // with their lines when text is inserted or deleted above.
    handle = Senden(Sci::SCI_MARKERADD, static_cast<unsigned long>(zeile), ERSTER_LESEZEICHEN_MARKER + nummer);
    spalten_[static_cast<std::size_t>(nummer)] = cursor - ZeilenAnfang(zeile);
  }

  void LesezeichenAnspringen(int nummer) {
    const long handle = lesezeichen_[static_cast<std::size_t>(nummer)];
    if (handle < 0) return;
    const long zeile = Senden(Sci::SCI_MARKERLINEFROMHANDLE, static_cast<unsigned long>(handle));
    // The component answers -1 when the marker no longer exists, and the caret then stays where it
    // is.
    if (zeile < 0) return;
    // The line may have become shorter since the bookmark was set: with a stored offset of 12 and
    // 5 bytes left in the line, the caret goes to the line's end, not into the next line.
    const long pos = std::min(ZeilenAnfang(zeile) + spalten_[static_cast<std::size_t>(nummer)], ZeilenEnde(zeile));
    Senden(Sci::SCI_GOTOPOS, static_cast<unsigned long>(pos));
  }

  void KlammerAnspringen() {
    const long cursor = Cursor();
    // The character after the caret is tried first, then the one before it. In "(a)" with the
    // caret at 3, position 3 holds no bracket, position 2 holds the closing one, and the caret
    // jumps to 0.
    for (long pos : {cursor, cursor - 1}) {
      if (pos < 0) continue;
      const long gegenueber = Senden(Sci::SCI_BRACEMATCH, static_cast<unsigned long>(pos));
      if (gegenueber >= 0) {
        Senden(Sci::SCI_GOTOPOS, static_cast<unsigned long>(gegenueber));
        return;
      }
    }
  }

  void WortMarkieren() {
    const long laenge = Senden(Sci::SCI_GETLENGTH);
    Senden(Sci::SCI_SETINDICATORCURRENT, WORT_MARKIERUNG);
    // Whether anything is highlighted is read from the text itself: replacing the text drops the
    // highlighting without a key.
    const long ersterWechsel = Senden(Sci::SCI_INDICATOREND, WORT_MARKIERUNG, 0);
    // Highlighting either covers position 0, or the unmarked run from 0 ends inside the text. In
    // 20 bytes with the first marked word at 5, the run ends at 5, which lies between 0 and 20.
    // Without highlighting neither test holds.
    const bool markiert =
        Senden(Sci::SCI_INDICATORVALUEAT, WORT_MARKIERUNG, 0) != 0 || (ersterWechsel > 0 && ersterWechsel < laenge);
    // The command is a toggle: existing highlighting is removed and no new word is looked up, even
    // if the caret now stands on another one.
    if (markiert) {
      Senden(Sci::SCI_INDICATORCLEARRANGE, 0, laenge);
      return;
    }
    const long cursor = Cursor();
    // The final 1 counts word characters only, so a caret with none beside it gives an empty range
    // and nothing is highlighted.
    const long anfang = Senden(Sci::SCI_WORDSTARTPOSITION, static_cast<unsigned long>(cursor), 1);
    const long ende = Senden(Sci::SCI_WORDENDPOSITION, static_cast<unsigned long>(cursor), 1);
    if (ende <= anfang) return;
    // The extra byte takes the terminating zero that the component writes after the range; the
    // word is then built without it.
    std::string puffer(static_cast<std::size_t>(ende - anfang) + 1, '\0');
    editor_.SendScintilla(Sci::SCI_GETTEXTRANGE, anfang, ende, puffer.data());
    const std::string wort(puffer.data(), static_cast<std::size_t>(ende - anfang));

    // The search below works through the component's one target range, so its bounds are saved
    // here and put back after the loop.
    const long zielAnfang = Senden(Sci::SCI_GETTARGETSTART);
    const long zielEnde = Senden(Sci::SCI_GETTARGETEND);
    Senden(Sci::SCI_SETSEARCHFLAGS, Sci::SCFIND_MATCHCASE | Sci::SCFIND_WHOLEWORD);
    for (long ab = 0; ab < laenge;) {
      // A hit shrinks the target to the match, so both ends must be set again before the next
      // search.
      Senden(Sci::SCI_SETTARGETSTART, static_cast<unsigned long>(ab));
      Senden(Sci::SCI_SETTARGETEND, static_cast<unsigned long>(laenge));
      const long treffer =
          editor_.SendScintilla(Sci::SCI_SEARCHINTARGET, static_cast<uintptr_t>(wort.size()), wort.c_str());
      if (treffer < 0) break;
      const long trefferEnde = Senden(Sci::SCI_GETTARGETEND);
      Senden(Sci::SCI_INDICATORFILLRANGE, static_cast<unsigned long>(treffer), trefferEnde - treffer);
      // Going on from the end of the hit avoids finding it twice; at least one position of
      // progress guarantees that the loop ends.
      ab = std::max(trefferEnde, treffer + 1);
    }
    Senden(Sci::SCI_SETTARGETSTART, static_cast<unsigned long>(zielAnfang));
    Senden(Sci::SCI_SETTARGETEND, static_cast<unsigned long>(zielEnde));
  }

  // The position on the first (or last) line shown, in the caret's column.
  long SeitenPosition(bool unten) const {
    const long ersteSichtbare = Senden(Sci::SCI_GETFIRSTVISIBLELINE);
    long sichtbar = ersteSichtbare;
    if (unten) sichtbar += std::max(Senden(Sci::SCI_LINESONSCREEN), 1L) - 1;
    // Folded lines make display lines and document lines differ, hence the conversion. The minimum
    // keeps to the last line when the text ends above the window's bottom.
    const long zeile = std::min(Senden(Sci::SCI_DOCLINEFROMVISIBLE, static_cast<unsigned long>(sichtbar)),
                                Senden(Sci::SCI_GETLINECOUNT) - 1);
    // The column is a display column with tabs expanded, so the caret keeps its visual place; in a
    // shorter line the component gives the line's end.
    const long spalte = Senden(Sci::SCI_GETCOLUMN, static_cast<unsigned long>(Cursor()));
    return Senden(Sci::SCI_FINDCOLUMN, static_cast<unsigned long>(zeile), spalte);
  }

  void CursorNach(long pos, bool auswahlErweitern) {
    if (auswahlErweitern && Senden(Sci::SCI_GETSELECTIONMODE) == Sci::SC_SEL_RECTANGLE) {
      SpalteBis(pos);
    } else if (auswahlErweitern) {
      // Passing the current anchor back keeps the fixed end of the selection, and only the caret
      // moves.
      Senden(Sci::SCI_SETSEL, static_cast<unsigned long>(Senden(Sci::SCI_GETANCHOR)), pos);
      // Makes the new column the one that later up and down movements aim for.
      Senden(Sci::SCI_CHOOSECARETX);
    } else {
      Senden(Sci::SCI_GOTOPOS, static_cast<unsigned long>(pos));
    }
  }

  void SpalteBis(long pos) {
    // An existing block keeps its own anchor; a plain selection or bare caret lends its normal
    // anchor, from which the block then starts. It has to be read before the rectangular messages
    // change the selection.
    const long anker = Senden(Sci::SCI_SELECTIONISRECTANGLE) != 0 ? Senden(Sci::SCI_GETRECTANGULARSELECTIONANCHOR)
                                                                  : Senden(Sci::SCI_GETANCHOR);
    Senden(Sci::SCI_SETRECTANGULARSELECTIONANCHOR, static_cast<unsigned long>(anker));
    Senden(Sci::SCI_SETRECTANGULARSELECTIONCARET, static_cast<unsigned long>(pos));
    Senden(Sci::SCI_SCROLLCARET);
    Senden(Sci::SCI_CHOOSECARETX);
  }

  QsciScintilla& editor_;
  std::array<long, 10> lesezeichen_{};
  // Byte offset of each bookmark from its line's start, meaningful only while the handle of the
  // same number is not -1.
  std::array<long, 10> spalten_{};
};

}  // namespace

// Qt does not take ownership of an installed filter; it is the editor, as the filter's parent,
// that deletes it. Each editor gets its own filter and so its own bookmarks.
void EditorBefehleEinrichten(QsciScintilla& editor) { editor.installEventFilter(new Tastenbehandlung(editor)); }

}  // namespace auswerten::app
