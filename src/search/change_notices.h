// Many edits of an editor reported as one change.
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

}  // namespace auswerten::search
