// File names in the batch tool's line-by-line output (the list of written files, the --check
// lines): a name with a control character, a newline above all, would break the line form, so it
// is quoted the way a shell reads it back; every other name stays as it is.
#pragma once

#include <string>
#include <string_view>

namespace auswerten {

// "a\nb" becomes 'a'$'\n''b': the plain parts in single quotes (a quote in them as '\''), each
// control character as $'\n', $'\t' or $'\ooo' between them.
std::string NameFuerZeile(std::string_view name);

}  // namespace auswerten
