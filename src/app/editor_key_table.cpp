/*
 * Holds the key assignments as tables and translates a key press into an editor command. One pair
 * of lists describes the component's commands, with new keys or with none; kTastenBefehle
 * describes the commands of our own. BefehlFuerTaste strips the keypad flag, works out the digit
 * once through Ziffer and returns the first row whose modifiers and key match, so the order of the
 * rows counts.
 */
#include "app/editor_key_table.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <algorithm>
#include <array>

namespace auswerten::app {

namespace {

// Packs key and modifiers into the single int that QsciCommand takes as a key.
int Taste(QKeyCombination kombination) { return kombination.toCombined(); }

constexpr Qt::KeyboardModifiers STRG = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers UMSCH = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers ALT = Qt::AltModifier;

using B = EditorBefehl;

// The digit rows come first: they take a digit key before any other row could.
const TastenBefehl kTastenBefehle[] = {
    {STRG | UMSCH, TASTE_ZIFFER, B::LesezeichenSetzen},
    {STRG, TASTE_ZIFFER, B::LesezeichenAnspringen},
    // Folding: a digit folds to its level (0 stands for 10), Minus (Underscore with Shift on most
    // layouts) folds all, Plus unfolds all.
    {ALT | UMSCH, TASTE_ZIFFER, B::FaltenBisEbene},
    {ALT | UMSCH, Qt::Key_Minus, B::AllesFalten},
    {ALT | UMSCH, Qt::Key_Plus, B::AllesEntfalten},
    {ALT | UMSCH, Qt::Key_Underscore, B::AllesFalten},

    {STRG | UMSCH, Qt::Key_N, B::NormaleAuswahl},
    {STRG | UMSCH, Qt::Key_C, B::Spaltenauswahl},
    {STRG | UMSCH, Qt::Key_L, B::Zeilenauswahl},
    {STRG | UMSCH, Qt::Key_I, B::Einruecken},
    {STRG | UMSCH, Qt::Key_U, B::Ausruecken},
    {STRG | UMSCH, Qt::Key_B, B::KlammerAnspringen},
    {STRG | UMSCH, Qt::Key_Z, B::Wiederholen},
    {STRG | UMSCH, Qt::Key_PageUp, B::SeitenAnfang},
    {STRG | UMSCH, Qt::Key_PageDown, B::SeitenEnde},

    {STRG, Qt::Key_N, B::UmbruchOhneCursor},
    {STRG, Qt::Key_M, B::Umbruch},
    {STRG, Qt::Key_Z, B::Rueckgaengig},
    {STRG, Qt::Key_PageUp, B::SeitenAnfang},
    {STRG, Qt::Key_PageDown, B::SeitenEnde},

    {STRG | UMSCH | ALT, Qt::Key_Home, B::SpalteTextAnfang},
    {STRG | UMSCH | ALT, Qt::Key_End, B::SpalteTextEnde},
    {STRG | UMSCH | ALT, Qt::Key_PageUp, B::SpalteSeitenAnfang},
    {STRG | UMSCH | ALT, Qt::Key_PageDown, B::SpalteSeitenEnde},

    {ALT, Qt::Key_M, B::WortMarkieren},
    {ALT, Qt::Key_Backspace, B::Rueckgaengig},
    {ALT | UMSCH, Qt::Key_Backspace, B::Wiederholen},
};

// The digit of a key, also when Shift turned it into a symbol; -1 for no digit.
int Ziffer(const QKeyEvent& taste) {
  // Three attempts, from the surest to the loosest: the key code itself, the position of the
  // physical key under X11, and last the symbol that Shift produces.
  const int k = taste.key();
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return k - Qt::Key_0;
  // X11 key codes of the digit row (evdev): 10 is "1", ..., 19 is "0", whatever the layout.
  if (QGuiApplication::platformName() == QLatin1String("xcb")) {
    // The remainder turns the last key of the row into zero: code 12 gives 3, code 19 gives (19 -
    // 9) % 10 = 0.
    const quint32 code = taste.nativeScanCode();
    if (code >= 10 && code <= 19) return static_cast<int>((code - 9) % 10);
  }
  // The symbols above 0 to 9 on a US keyboard, in digit order, so the index is the digit:
  // Key_Exclam stands at 1, Key_ParenRight at 0. Reordering the entries would change the digits.
  static constexpr std::array<int, 10> UMGESCHALTET = {
      Qt::Key_ParenRight, Qt::Key_Exclam,      Qt::Key_At,        Qt::Key_NumberSign, Qt::Key_Dollar,
      Qt::Key_Percent,    Qt::Key_AsciiCircum, Qt::Key_Ampersand, Qt::Key_Asterisk,   Qt::Key_ParenLeft};
  const auto treffer = std::find(UMGESCHALTET.begin(), UMGESCHALTET.end(), k);
  return treffer == UMGESCHALTET.end() ? -1 : static_cast<int>(treffer - UMGESCHALTET.begin());
}

}  // namespace

std::span<const StandardBelegung> StandardBelegungen() {
  // Static, because the returned span only points at the rows. The four keys for Undo and Redo
  // also stand in kTastenBefehle; if one is changed here alone, BefehlFuerTaste still reports the
  // old one.
  static const StandardBelegung belegungen[] = {
      {QsciCommand::Undo, Taste(Qt::CTRL | Qt::Key_Z), Taste(Qt::ALT | Qt::Key_Backspace)},
      {QsciCommand::Redo, Taste(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), Taste(Qt::ALT | Qt::SHIFT | Qt::Key_Backspace)},
      {QsciCommand::LineDelete, Taste(Qt::CTRL | Qt::Key_Y), 0},
      {QsciCommand::DeleteLineRight, Taste(Qt::CTRL | Qt::SHIFT | Qt::Key_Y), 0},
      {QsciCommand::DeleteWordRightEnd, Taste(Qt::CTRL | Qt::Key_T), 0},
      // Home goes to the start of the line, not to its first non-blank character.
      {QsciCommand::Home, Taste(QKeyCombination(Qt::Key_Home)), 0},
      {QsciCommand::HomeExtend, Taste(Qt::SHIFT | Qt::Key_Home), 0},
      {QsciCommand::HomeRectExtend, Taste(Qt::ALT | Qt::SHIFT | Qt::Key_Home), 0},
  };
  return belegungen;
}

std::span<const QsciCommand::Command> StandardOhneTaste() {
  // DeleteWordRight is keyless here, while its relative DeleteWordRightEnd has a row with Ctrl+T
  // in StandardBelegungen.
  static constexpr QsciCommand::Command befehle[] = {QsciCommand::LineTranspose,      QsciCommand::SelectionUpperCase,
                                                     QsciCommand::SelectionLowerCase, QsciCommand::LineCut,
                                                     QsciCommand::LineCopy,           QsciCommand::SelectionDuplicate,
                                                     QsciCommand::DeleteLineLeft,     QsciCommand::DeleteWordRight};
  return befehle;
}

std::span<const TastenBefehl> TastenBefehle() { return kTastenBefehle; }

ErkannterBefehl BefehlFuerTaste(const QKeyEvent& taste) {
  // Without the keypad flag a digit, Plus or Minus on the keypad matches the same rows as its twin
  // on the main keyboard.
  const Qt::KeyboardModifiers mod = taste.modifiers() & ~Qt::KeypadModifier;
  // No row contains Meta, so the search can be skipped.
  if (mod & Qt::MetaModifier) return {};
  const int ziffer = Ziffer(taste);
  for (const TastenBefehl& zeile : kTastenBefehle) {
    // The modifiers must be equal, not merely contained: Ctrl+Shift+Alt+PageUp must not trigger
    // the Ctrl+Shift row for PageUp.
    if (zeile.modifikatoren != mod) continue;
    // A digit row accepts any digit and passes it on. Ctrl+Shift+3 on a US keyboard may arrive as
    // Key_NumberSign; Ziffer makes it 3, and the result is LesezeichenSetzen with 3. Other rows
    // compare the key code and return -1 as the digit.
    if (zeile.taste == TASTE_ZIFFER ? ziffer >= 0 : zeile.taste == taste.key())
      return {zeile.befehl, zeile.taste == TASTE_ZIFFER ? ziffer : -1};
  }
  return {};
}

}  // namespace auswerten::app
