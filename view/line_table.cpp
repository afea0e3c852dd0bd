#include "view/line_table.h"

#include "view/markup.h"
#include "view/styled_text.h"

namespace glossa {

int LineCount(const LineTable& table) { return static_cast<int>(table.lines.size()); }

const char* GetLineText(const LineTable& table, int index) {
  if (index < 0 || index >= LineCount(table)) return "";
  return table.lines[static_cast<size_t>(index)].c_str();
}

int LineLength(const LineTable& table, int index) {
  if (index < 0 || index >= LineCount(table)) return 0;
  return static_cast<int>(table.lines[static_cast<size_t>(index)].size());
}

LineEnd LineEnding(const LineTable& table, int index) {
  if (index < 0 || index >= static_cast<int>(table.ends.size())) return {};
  return table.ends[static_cast<size_t>(index)];
}

int LineAtTextOffset(const LineTable& table, int offset) {
  int line = 0;
  for (size_t i = 0; i < table.starts.size() && table.starts[i] <= offset; ++i) line = static_cast<int>(i);
  return line;
}

int LineTextOffset(const LineTable& table, int index) {
  if (index < 0 || index >= static_cast<int>(table.starts.size())) return 0;
  return table.starts[static_cast<size_t>(index)];
}

namespace {

struct Breaker {
  LineTable& table;
  const char* text;

  // Stores t[start .. end) in `style`, ended as `ending` says; false once
  // the table is full.
  bool Emit(int start, int end, char style, LineEnd ending = {}) {
    if (LineCount(table) >= kMaxLines) {
      table.truncated = true;
      return false;
    }
    std::string line;
    line.reserve(static_cast<size_t>(end - start) + 1);
    if (end == start || !IsStyleCode(text[start])) line.push_back(style);
    line.append(text + start, text + end);
    table.lines.push_back(std::move(line));
    table.ends.push_back(ending);
    table.starts.push_back(start);
    return true;
  }
};

}  // namespace

void BreakIntoLines(LineTable& table, TextDevice& device, const char* text, int width) {
  table.lines.clear();
  table.ends.clear();
  table.starts.clear();
  table.truncated = false;
  Breaker breaker{table, text};
  int start = 0;
  int lastBreak = -1;
  char currentStyle = kNormalCode;
  char lineStyle = kNormalCode;
  char breakStyle = kNormalCode;

  for (int i = 0;; ++i) {
    char c = text[i];
    if (c != 0 && c != kLineBreak && i - start >= kMaxLineBytes) {
      // The pending line is full: cut it before this byte.
      if (lastBreak >= 0) {
        if (!breaker.Emit(start, lastBreak, lineStyle, {true, text[lastBreak]})) return;
        lineStyle = breakStyle;
        start = lastBreak + 1;
      } else {
        if (!breaker.Emit(start, i, lineStyle, {true, 0})) return;
        lineStyle = currentStyle;
        start = i;
      }
      lastBreak = -1;
    }
    if (IsStyleCode(c)) {
      currentStyle = c;
      continue;
    }
    if (static_cast<unsigned char>(c) > 0x20) continue;

    device.SelectStyle(lineStyle);
    int pending = MeasureStyledText(device, text + start, i - start);
    if (lastBreak >= 0 && pending >= width) {
      if (!breaker.Emit(start, lastBreak, lineStyle, {true, text[lastBreak]})) return;
      lineStyle = breakStyle;
      start = lastBreak + 1;
    }
    if (c == kLineBreak) {
      if (!breaker.Emit(start, i, lineStyle)) return;
      currentStyle = lineStyle = kNormalCode;
      start = i + 1;
      lastBreak = -1;
      continue;
    }
    if (c == 0) {
      breaker.Emit(start, i, lineStyle);
      return;
    }
    if (i != 0) lastBreak = i;
    breakStyle = currentStyle;
  }
}

}  // namespace glossa
