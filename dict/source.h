// The dictionary source format that dictc compiles: UTF-8 text, one record
// per line, "HEADWORD<TAB>ENTRY", optionally followed by "<TAB>RANK", the
// headword's frequency rank (1 to 2,147,483,646, 1 the most frequent);
// lines starting with '#' and blank lines are skipped. Lines end in LF, CR
// LF or a CR alone. The headword becomes OEM text, the entry ANSI text with
// these escapes: \n line break, \b bold, \u underline, \i italic, \s special,
// \r normal, \t tab, \\ backslash. Control characters other than the tabs
// between the fields are refused: style codes and line breaks are written
// only as escapes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dict/language.h"
#include "dict/writer.h"

namespace glossa {

// Parses one line (without its line end) into entry. Returns false with a
// message in *error for a missing tab, a bad rank, a bad escape, a control
// character, a headword whose braces do not pair up, an unmappable
// character or a text over its limit; *skip is set for comments and blank
// lines.
bool ParseSourceLine(std::string_view line, WriterEntry* entry, bool* skip, std::string* error);

// Reads a whole source file. Errors name the file and line. Each exact
// repeat of an earlier headword text adds a warning to *warnings (when
// given), as "FILE:LINE: message".
bool ReadSourceFile(const std::string& path, std::vector<WriterEntry>* entries, std::string* error,
                    std::vector<std::string>* warnings = nullptr);

// The same, also checking every code group of every headword against the
// morphology of language: a group it does not know ({99}, {0}, {} in either
// language) adds a warning.
bool ReadSourceFile(const std::string& path, const Language& language, std::vector<WriterEntry>* entries,
                    std::vector<std::string>* warnings, std::string* error);

// Whether the code group ("{...}", braces included) means nothing to the
// language's morphology after the headword proper (OEM): it is empty, a
// number of another width than the language's class numbers, or it takes
// away the headword's own form, or it adds a form with no letters.
bool UnknownCode(const Language& language, std::string_view headwordProper, std::string_view group);

}  // namespace glossa
