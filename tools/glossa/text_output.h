// Turns the system's OEM and ANSI texts into UTF-8 for the terminal.
#pragma once

#include <string>

namespace glossa::cli {

// A headword text cut at its codes, as UTF-8.
std::string HeadwordToUtf8(const char* headwordText);
std::string OemToUtf8(const char* oem);

// An entry text as plain UTF-8: style codes removed, line breaks kept, text
// in the special face decoded to the characters it stands for. With styled
// set, bold, italic and underlined spans get terminal escapes.
std::string EntryToUtf8(const char* entry, bool styled);

}  // namespace glossa::cli
