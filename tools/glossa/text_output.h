// Turns the system's OEM and ANSI texts into UTF-8 for the terminal. Nothing
// that comes out holds a control character other than the tab and the line
// break of an entry: whatever else a text holds that a terminal would act on
// (an ESC, a carriage return, a C1 control) is shown as U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace glossa::cli {

// An OEM text of one line (a headword, a form, a tense or person name) as
// UTF-8; tabs and line breaks in it are replaced too.
std::string OemToUtf8(const char* oem);
// A headword text cut at its codes, as UTF-8.
std::string HeadwordToUtf8(const char* headwordText);

// An entry text as plain UTF-8: style codes removed, line breaks and tabs
// kept, text in the special face decoded to the characters it stands for.
// With styled set, bold, italic and underlined spans get terminal escapes.
std::string EntryToUtf8(const char* entry, bool styled);

// Text from the command line as it may be shown: malformed UTF-8 and
// control characters replaced.
std::string ShownUtf8(std::string_view utf8);

}  // namespace glossa::cli
