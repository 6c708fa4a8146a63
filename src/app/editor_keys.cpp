/*
 * Passes the editor on to the function of the same name in search.
 */
#include "app/editor_keys.h"

#include "search/editor_key_set.h"

namespace auswerten::app {

void TastenbelegungEinrichten(QsciScintilla& editor) { search::TastenbelegungEinrichten(editor); }

}  // namespace auswerten::app
