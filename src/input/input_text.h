// Reading a printout from outside: a file or the batch tool's input.
#pragma once

#include <string>
#include <string_view>

namespace auswerten {

// Decodes UTF-16 and UTF-32 (wide_text.h); otherwise drops a leading UTF-8 byte-order mark,
// keeps valid UTF-8 as it is and decodes every byte that is not part of valid UTF-8 as
// Windows-1252 (printouts saved in the Windows code page).
std::string EingabeTextNachUtf8(std::string_view roh);

// The input text as UTF-8: `roh` itself (without a byte-order mark) when it is valid UTF-8, which
// needs no copy, else EingabeTextNachUtf8(roh) kept in `platz`.
std::string_view EingabeTextAlsUtf8(std::string_view roh, std::string& platz);

// Whether a decoded text from a file looks like a printout: its first 64 KiB hold no NUL byte and
// at most one control character in twenty (TAB, LF, FF and CR do not count). A binary file opened
// by mistake fails this; text the user pastes is never asked.
bool SiehtNachTextAus(std::string_view utf8);

// The same without the byte-order mark rule: for short texts from outside such as option values.
std::string NachUtf8(std::string_view roh);

}  // namespace auswerten
