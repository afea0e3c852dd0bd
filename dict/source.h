// The dictionary source format that dictc compiles: UTF-8 text, one record
// per line, "HEADWORD<TAB>ENTRY", optionally followed by "<TAB>RANK", the
// headword's frequency rank (1 to 2,147,483,646, 1 the most frequent);
// lines starting with '#' and blank lines are skipped. The headword becomes OEM text, the entry ANSI text with these
// escapes: \n line break, \b bold, \u underline, \i italic, \s special,
// \r normal, \t tab, \\ backslash.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dict/writer.h"

namespace glossa {

// Parses one line (without its line end) into entry. Returns false with a
// message in *error for a missing tab, a bad rank, a bad escape, an unmappable character
// or a text over its limit; *skip is set for comments and blank lines.
bool ParseSourceLine(std::string_view line, WriterEntry* entry, bool* skip, std::string* error);

// Reads a whole source file. Errors name the file and line.
bool ReadSourceFile(const std::string& path, std::vector<WriterEntry>* entries, std::string* error);

}  // namespace glossa
