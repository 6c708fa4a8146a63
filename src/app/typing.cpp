/*
 * Judges from modifiers, selection and key whether an edit would stay in its line, and runs a
 * key's handling with part of the component's notices masked out. The judging function changes
 * nothing in the editor. The typing function does not repeat the check, so its caller must have
 * asked first: a key that joins or splits lines would otherwise go unnoticed by whatever follows
 * line numbers.
 */
#include "app/typing.h"

#include <Qsci/qsciscintilla.h>

#include <QAccessible>
#include <QKeyEvent>

namespace auswerten::app {

namespace {

using Sci = QsciScintillaBase;

long Senden(QsciScintilla& e, unsigned int nachricht, unsigned long w = 0, long l = 0) {
  return e.SendScintilla(nachricht, w, l);
}

// The notices of a change made (with the flags that come with them only), which the component
// answers by counting characters.
constexpr long TEXT_HINWEISE = Sci::SC_MOD_INSERTTEXT | Sci::SC_MOD_DELETETEXT | Sci::SC_PERFORMED_USER |
                               Sci::SC_PERFORMED_UNDO | Sci::SC_PERFORMED_REDO | Sci::SC_MULTISTEPUNDOREDO |
                               Sci::SC_LASTSTEPINUNDOREDO | Sci::SC_MULTILINEUNDOREDO | Sci::SC_STARTACTION;

long ZeileVon(QsciScintilla& e, long position) {
  return Senden(e, Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
}

// Keys without text, such as the arrows, and control characters such as Tab fail here.
bool NurText(const QString& text) {
  if (text.isEmpty()) return false;
  for (const QChar c : text)
    if (!c.isPrint()) return false;
  return true;
}

}  // namespace

bool BleibtInDerZeile(QsciScintilla& editor, const QKeyEvent& taste) {
  if ((taste.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::NoModifier) return false;
  if (Senden(editor, Sci::SCI_GETSELECTIONS) != 1) return false;
  const long von = Senden(editor, Sci::SCI_GETSELECTIONSTART);
  const long bis = Senden(editor, Sci::SCI_GETSELECTIONEND);
  const long zeile = ZeileVon(editor, von);
  if (ZeileVon(editor, bis) != zeile) return false;
  if (von != bis) return taste.key() == Qt::Key_Backspace || taste.key() == Qt::Key_Delete || NurText(taste.text());
  switch (taste.key()) {
    case Qt::Key_Backspace:
      // If the line begins at 120, a caret at 121 passes, while at 120 Backspace would join it to
      // the line before.
      return von > Senden(editor, Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(zeile));
    case Qt::Key_Delete:
      return von < Senden(editor, Sci::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(zeile));
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return false;
    default:
      return NurText(taste.text());
  }
}

void InDerZeileTippen(QsciScintilla& editor, const std::function<void()>& tastenbehandlung) {
  if (QAccessible::isActive()) {
    tastenbehandlung();
    return;
  }
  bool geaendert = false;
  const QMetaObject::Connection vorher =
      QObject::connect(&editor, &QsciScintillaBase::SCN_MODIFIED, &editor,
                       [&geaendert](int, int art, const char*, int, int, int, int, int, int, int) {
                         // These notices are not in TEXT_HINWEISE, so they still arrive and tell
                         // whether the key changed anything.
                         if (art & (Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE)) geaendert = true;
                       });
  const long maske = Senden(editor, Sci::SCI_GETMODEVENTMASK);
  Senden(editor, Sci::SCI_SETMODEVENTMASK, static_cast<unsigned long>(maske & ~TEXT_HINWEISE));
  tastenbehandlung();
  // The old mask is back before textChanged goes out, so edits made in answer to the signal are
  // reported in full.
  Senden(editor, Sci::SCI_SETMODEVENTMASK, static_cast<unsigned long>(maske));
  // The lambda refers to the local geaendert, so the connection must end before this function
  // does.
  QObject::disconnect(vorher);
  if (geaendert) emit editor.textChanged();
}

}  // namespace auswerten::app
