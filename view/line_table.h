// The line table: an entry text broken into word-wrapped line strings.
//
// A line string is a style byte, then the line's bytes (style codes and break
// characters included), then a zero byte; the style byte is left out when the
// line itself begins with a style code, so every line string begins with one.
#pragma once

#include <string>
#include <vector>

#include "view/text_device.h"

namespace glossa {

// How a line of the table ended: at a line break or the end of the text, or
// cut by the wrapping (a soft end), which drops the break character there
// (none when a line was cut at its byte limit without one).
struct LineEnd {
  bool wrapped = false;
  char dropped = 0;  // the break character a wrap dropped, or 0
};

struct LineTable {
  std::vector<std::string> lines;  // line strings without their zero byte
  std::vector<LineEnd> ends;       // one for each line string
  std::vector<int> starts;         // where each line begins in the text
  bool truncated = false;          // the text needed more than kMaxLines lines
};

int LineCount(const LineTable& table);

// Replaces the table with the lines of the zero-terminated `text` wrapped
// greedily to `width` pixels. A line is cut at the last break character
// before the text up to the next break character would be `width` wide or
// wider; the break character at a cut is dropped. Beyond the limits: a line
// is never longer than kMaxLineBytes (a longer stretch is cut at its last
// break character, or without one right at the limit, dropping nothing), and
// lines past kMaxLines are left out (the table is marked truncated).
void BreakIntoLines(LineTable& table, TextDevice& device, const char* text, int width);

// The line string at `index` with its zero byte, or "" outside the table.
const char* GetLineText(const LineTable& table, int index);

// Length of the line string at `index` (0 outside the table).
int LineLength(const LineTable& table, int index);

// How the line at `index` ended (a hard end outside the table).
LineEnd LineEnding(const LineTable& table, int index);

// The line that holds byte `offset` of the text the table was made from:
// the last line beginning at or before it (0 for an empty table).
int LineAtTextOffset(const LineTable& table, int offset);
// Where the line at `index` begins in the text (0 outside the table).
int LineTextOffset(const LineTable& table, int index);

}  // namespace glossa
