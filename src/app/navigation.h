// Jumps between the views: from a line of ZielMemo or a derived view to the source line it came
// from, from a derived line to its place in ZielMemo, and back and forward along the jumps.
//
// The origin arrays of the last run are kept per editor and follow the user's edits: a change
// that adds or removes lines (the component's modification notice with its line count) inserts or
// deletes entries at the same place, and moves the line numbers that point into the edited editor.
// That costs one memmove of the array per such change, whatever the size of the view; markers per
// line would do the same but cost a marker per line of a million-line view.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <map>
#include <vector>

#include "engine/views.h"
#include "text/line_origin.h"

class QContextMenuEvent;
class QMenu;
class QTabWidget;

namespace auswerten::app {

class Editor;

class Navigation final : public QObject {
  Q_OBJECT

 public:
  // editoren: the window's editors by name; the pages are found through the page control.
  Navigation(QTabWidget& seiten, const std::map<QString, Editor*>& editoren, QObject* parent = nullptr);

  // The origins of a finished run, for the views as they now stand; they move out of `ansichten`.
  void HerkunftUebernehmen(Ansichten& ansichten);
  // No jumps any more (a new run starts, a new source is loaded); the history goes as well. A run
  // leaves the source as it is, so the comparison's jumps may stay (vergleichBehalten).
  void Leeren(bool vergleichBehalten = false);
  // The jumps of a comparison's report: from a "+" or " " line to its source line, from a "-"
  // line to its line in the older printout. They stay over later runs (the source is the same).
  void VergleichUebernehmen(const std::vector<std::int32_t>& neu, const std::vector<std::int32_t>& alt);
  // The line of the older printout a line of the report shows, from 0, or KEINE_ZEILE.
  std::int32_t AltzeileVon(const Editor* editor, std::int32_t zeile) const;
  // To the next or previous change of the report: a line that starts a run of "-" and "+" lines.
  bool ZurAenderung(Editor* editor, bool vorwaerts);

  // The source line and the ZielMemo line of a line of the editor, from 0: KEINE_ZEILE when it has
  // none, ZEILE_GELOESCHT when the line it came from was deleted since.
  std::int32_t QuellzeileVon(const Editor* editor, std::int32_t zeile) const;
  std::int32_t ZielzeileVon(const Editor* editor, std::int32_t zeile) const;

  // The jumps; false when the line offers none.
  bool ZurQuellzeile(Editor* editor, std::int32_t zeile);
  bool ZurZielzeile(Editor* editor, std::int32_t zeile);
  bool Zurueck();
  bool Vor();
  bool KannZurueck() const { return stelle_ > 0; }
  bool KannVor() const { return stelle_ + 1 < verlauf_.size(); }

  // The editor's own menu with the jump entries for the line added; the caller owns it.
  QMenu* Kontextmenue(Editor* editor, std::int32_t zeile);

 signals:
  // A short note for the status text: a jump asked for by key has nowhere to go.
  void Hinweis(const QString& text);

 protected:
  bool eventFilter(QObject* ziel, QEvent* ereignis) override;

 private:
  struct Stelle {
    QPointer<Editor> editor;
    std::int32_t zeile = 0;
  };

  void Geaendert(Editor* editor, int position, int art, int zeilenDazu);
  // The menu of a right-click acts on the clicked line: the caret goes there first, unless the
  // click is inside the selection the menu's Copy and Cut would use.
  void KontextmenueZeigen(Editor* editor, const QContextMenuEvent& ereignis);
  // The jump by key; when it has nowhere to go, the status text says why.
  void SprungPerTaste(Editor* editor, bool zurQuelle);
  bool Springen(Editor* von, std::int32_t vonZeile, Editor* nach, std::int32_t zeile);
  void Zeigen(const Stelle& stelle);
  Stelle Hier() const;
  // Drops every view's origins but the comparison report's.
  void NurVergleichBehalten();

  QTabWidget& seiten_;
  std::map<QString, Editor*> editoren_;
  Editor* quelle_ = nullptr;
  Editor* ziel_ = nullptr;
  Editor* bericht_ = nullptr;  // VergleichMemo: its origins' ziel holds the older printout's lines
  Editor* alt_ = nullptr;      // AlterAusdruckMemo
  std::map<const Editor*, ZeilenHerkunft> herkunft_;
  std::vector<Stelle> verlauf_;
  std::size_t stelle_ = 0;  // the entry of verlauf_ shown now
};

}  // namespace auswerten::app
