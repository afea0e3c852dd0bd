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

// How a compile ended; dictc's exit status tells the three apart.
enum class CompileResult { kDone, kBadSource, kCannotWrite };

// Compiles the source at sourcePath into the dictionary file at outputPath:
// the file ReadSourceFile (with the language's checks) and WriteDictionary
// (with the language's accepted forms) would make, with the same errors and
// warnings (in line order), but without holding the texts. The source is
// read once, in blocks; each record's converted texts go to the start of the
// output's temporary file (dict/atomic_file.h), and only a 12-byte sort item
// per record stays in memory; the records are then read back in the file's
// order to write it. *warnings are given also when the compile fails.
// kBadSource: *error names the source and line, and the output is left as it
// was; kCannotWrite: *error says why the output could not be written (after
// the whole source was checked: its errors come first).
CompileResult CompileSourceFile(const std::string& sourcePath, const Language& language,
                                const std::string& outputPath, std::vector<std::string>* warnings,
                                WriteReport* report, std::string* error);

// Whether the code group ("{...}", braces included) means nothing to the
// language's morphology after the headword proper (OEM): it is empty, a
// number of another width than the language's class numbers, or it takes
// away the headword's own form, or it adds a form with no letters.
bool UnknownCode(const Language& language, std::string_view headwordProper, std::string_view group);

}  // namespace glossa
