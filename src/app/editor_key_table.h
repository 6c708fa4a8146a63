// Which key runs which editor command: the component's own commands as we rebind them, and the
// commands of ours (bookmarks, selection modes, highlighting the word at the caret, ...), as
// tables that the editors and the tests read.
#pragma once

#include <Qsci/qscicommand.h>

#include <Qt>

#include <span>

class QKeyEvent;

namespace auswerten::app {

// A component command and its keys (0: none).
struct StandardBelegung {
  QsciCommand::Command befehl;
  int taste;
  int zweiteTaste;
};

// The component's commands whose keys differ from its defaults, in the order they are bound.
std::span<const StandardBelegung> StandardBelegungen();

// Component commands that edit text without a key of ours: they keep none.
std::span<const QsciCommand::Command> StandardOhneTaste();

enum class EditorBefehl {
  Keiner,
  NormaleAuswahl,
  Spaltenauswahl,
  Zeilenauswahl,
  UmbruchOhneCursor,
  Umbruch,
  Einruecken,
  Ausruecken,
  LesezeichenSetzen,
  LesezeichenAnspringen,
  KlammerAnspringen,
  WortMarkieren,
  SeitenAnfang,
  SeitenEnde,
  SpalteTextAnfang,
  SpalteTextEnde,
  SpalteSeitenAnfang,
  SpalteSeitenEnde,
  Rueckgaengig,
  Wiederholen,
  FaltenBisEbene,
  AllesFalten,
  AllesEntfalten,
};

// Stands in a row's key for every digit of the digit row, Shift or not; the command gets the digit.
inline constexpr int TASTE_ZIFFER = -1;

// One key of ours: exactly these modifiers (Ctrl, Shift, Alt) with this key.
struct TastenBefehl {
  Qt::KeyboardModifiers modifikatoren;
  int taste;
  EditorBefehl befehl;
};

std::span<const TastenBefehl> TastenBefehle();

struct ErkannterBefehl {
  EditorBefehl befehl = EditorBefehl::Keiner;
  int ziffer = -1;
};

// The command of a key press by the table above; Keiner for a key the component handles.
ErkannterBefehl BefehlFuerTaste(const QKeyEvent& taste);

}  // namespace auswerten::app
