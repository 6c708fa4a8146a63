// Many edits of an editor reported as one change, and as one undo step.
#pragma once

class QsciScintilla;

namespace auswerten::search {

// The editor component answers every change notice by counting the characters up to the change,
// so a notice per edit makes a long series of edits quadratic in the length of the text. While an
// object of this class lives the notices are off; when it goes, the text and line-count signals
// are sent once, so whoever follows them still learns of the change.
class SammelAenderung {
 public:
  explicit SammelAenderung(QsciScintilla& editor);
  ~SammelAenderung();
  SammelAenderung(const SammelAenderung&) = delete;
  SammelAenderung& operator=(const SammelAenderung&) = delete;

 private:
  QsciScintilla& editor_;
  long ereignisMaske_;
  long zeilenVorher_;
};

// One undo step over the edits made while the object lives, reported as one change: opened in the
// constructor and closed in the destructor, so no way out of a command leaves the group open.
class EditorRueckgaengigGruppe {
 public:
  explicit EditorRueckgaengigGruppe(QsciScintilla& editor);
  ~EditorRueckgaengigGruppe();
  EditorRueckgaengigGruppe(const EditorRueckgaengigGruppe&) = delete;
  EditorRueckgaengigGruppe& operator=(const EditorRueckgaengigGruppe&) = delete;

 private:
  SammelAenderung sammlung_;
  QsciScintilla& editor_;
};

}  // namespace auswerten::search
