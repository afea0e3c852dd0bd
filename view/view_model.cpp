#include "view/view_model.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "view/markup.h"
#include "view/styled_text.h"

namespace glossa {

void SetViewGeometry(ViewModel& view, int clientWidth, int clientHeight) {
  // A client area lower than one row still gets one row, so that the caret
  // always has a row to stand on.
  view.rowHeight = std::max(1, view.rowHeight);
  view.rows = std::max(1, clientHeight / view.rowHeight);
  view.lastRow = view.rows - 1;
  view.rowsHeight = view.rows * view.rowHeight;
  view.viewWidth = clientWidth;
}

void ResetView(ViewModel& view) {
  view.topLine = view.caretX = view.caretY = view.goalX = 0;
  view.caretRow = view.caretColumn = 0;
  view.lineTable.lines.clear();
  view.lineTable.ends.clear();
  view.lineTable.starts.clear();
  view.selection = false;
  view.topLimit = view.lastLine = 0;
}

void TakeText(ViewModel& view, TextDevice& device, const char* text) {
  ResetView(view);
  BreakIntoLines(view.lineTable, device, text, view.viewWidth);
  int count = LineCount(view.lineTable);
  view.topLimit = count > view.rows ? count - view.rows : 0;
  view.lastLine = view.topLimit + view.lastRow;
}

int TopTextOffset(const ViewModel& view) { return LineTextOffset(view.lineTable, view.topLine); }

void ShowTextOffsetAtTop(ViewModel& view, int offset) {
  view.topLine = std::min(LineAtTextOffset(view.lineTable, offset), view.topLimit);
  view.caretRow = view.caretColumn = view.caretX = view.caretY = view.goalX = 0;
  view.selection = false;
}

int CaretLine(const ViewModel& view) { return view.topLine + view.caretRow; }

const char* CaretLineText(const ViewModel& view) { return GetLineText(view.lineTable, CaretLine(view)); }

int ScrollBoxPosition(const ViewModel& view) {
  int line = CaretLine(view);
  if (line == 0 || view.lastLine == 0) return 0;
  return static_cast<int>(static_cast<int32_t>(line) * 100 / view.lastLine);
}

int NearestColumn(TextDevice& device, const char* line, int x) {
  int best = 0;
  int bestDistance = x;
  int length = static_cast<int>(std::char_traits<char>::length(line));
  for (int i = 1; i <= length; ++i) {
    int distance = std::abs(MeasureStyledText(device, line, i) - x);
    if (distance <= bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

void SettleCaret(ViewModel& view, TextDevice& device) {
  const char* line = CaretLineText(view);
  view.caretColumn = NearestColumn(device, line, view.goalX);
  view.caretX = MeasureStyledText(device, line, view.caretColumn);
  view.caretY = view.caretRow * view.rowHeight;
}

void PlaceCaretAtPoint(ViewModel& view, TextDevice& device, int x, int y) {
  x = std::clamp(x, 0, view.viewWidth);
  y = std::clamp(y, 0, view.rowsHeight - 1);
  view.goalX = x;
  view.caretRow = y / view.rowHeight;
  const char* line = CaretLineText(view);
  view.caretColumn = NearestColumn(device, line, x);
  view.caretX = MeasureStyledText(device, line, view.caretColumn);
  view.caretY = view.caretRow * view.rowHeight;
}

VerticalMove LineUp(ViewModel& view) {
  if (view.caretRow > 0) {
    --view.caretRow;
    return VerticalMove::kCaretRow;
  }
  if (view.topLine > 0) {
    --view.topLine;
    return VerticalMove::kScrolled;
  }
  return VerticalMove::kNone;
}

VerticalMove LineDown(ViewModel& view) {
  if (view.caretRow < view.lastRow) {
    ++view.caretRow;
    return VerticalMove::kCaretRow;
  }
  if (view.topLine < view.topLimit) {
    ++view.topLine;
    return VerticalMove::kScrolled;
  }
  return VerticalMove::kNone;
}

VerticalMove PageUp(ViewModel& view) {
  if (view.topLine == 0) {
    if (view.caretRow == 0) return VerticalMove::kNone;
    view.caretRow = 0;
    return VerticalMove::kCaretRow;
  }
  view.topLine = std::max(0, view.topLine - view.rows);
  return VerticalMove::kScrolled;
}

VerticalMove PageDown(ViewModel& view) {
  if (view.topLine == view.topLimit) {
    if (view.caretRow == view.lastRow) return VerticalMove::kNone;
    view.caretRow = view.lastRow;
    return VerticalMove::kCaretRow;
  }
  view.topLine = std::min(view.topLimit, view.topLine + view.rows);
  return VerticalMove::kScrolled;
}

VerticalMove GoToTop(ViewModel& view) {
  if (view.topLine == 0 && view.caretRow == 0) return VerticalMove::kNone;
  view.topLine = view.caretRow = 0;
  return VerticalMove::kScrolled;
}

VerticalMove GoToBottom(ViewModel& view) {
  if (view.topLine == view.topLimit && view.caretRow == view.lastRow) return VerticalMove::kNone;
  view.topLine = view.topLimit;
  view.caretRow = view.lastRow;
  return VerticalMove::kScrolled;
}

VerticalMove GoToLine(ViewModel& view, int line) {
  line = std::clamp(line, 0, view.lastLine);
  int d = line - CaretLine(view);
  if (d == 0) return VerticalMove::kNone;
  if ((d < 0 && view.caretRow + d >= 0) || (d > 0 && view.caretRow + d <= view.lastRow)) {
    view.caretRow += d;
    return VerticalMove::kCaretRow;
  }
  if (d < 0) {
    view.topLine = line;
    view.caretRow = 0;
  } else {
    view.topLine = line - view.lastRow;
    view.caretRow = view.lastRow;
  }
  return VerticalMove::kScrolled;
}

VerticalMove ScrollLines(ViewModel& view, int lines) {
  const auto top =
      static_cast<int>(std::clamp(int64_t{view.topLine} + lines, int64_t{0}, int64_t{view.topLimit}));
  if (top == view.topLine) return VerticalMove::kNone;
  view.topLine = top;
  return VerticalMove::kScrolled;
}

VerticalMove TurnWheel(ViewModel& view, WheelSteps& steps, int delta, unsigned linesPerNotch) {
  return ScrollLines(view, WheelLines(steps, delta, linesPerNotch, view.rows));
}

int ThumbLine(const ViewModel& view, unsigned position) {
  return static_cast<int>(static_cast<int64_t>(view.lastLine) * position / 100);
}

void CaretLeft(ViewModel& view, TextDevice& device) {
  const char* line = CaretLineText(view);
  int column = std::min(view.caretColumn, LineLength(view.lineTable, CaretLine(view)));
  while (column > 0 && IsStyleCode(line[column - 1])) --column;
  if (column > 0) --column;
  view.caretColumn = column;
  view.caretX = view.goalX = MeasureStyledText(device, line, column);
}

void CaretRight(ViewModel& view, TextDevice& device) {
  const char* line = CaretLineText(view);
  int length = LineLength(view.lineTable, CaretLine(view));
  int column = std::min(view.caretColumn, length);
  while (column < length && IsStyleCode(line[column])) ++column;
  if (column < length) ++column;
  view.caretColumn = column;
  view.caretX = view.goalX = MeasureStyledText(device, line, column);
}

void CaretHome(ViewModel& view) { view.caretColumn = view.caretX = view.goalX = 0; }

void CaretEnd(ViewModel& view, TextDevice& device) {
  const char* line = CaretLineText(view);
  view.caretColumn = LineLength(view.lineTable, CaretLine(view));
  view.caretX = view.goalX = MeasureStyledText(device, line, view.caretColumn);
}

void AnchorSelectionAtCaret(ViewModel& view) {
  view.selection = true;
  view.anchorLine = CaretLine(view);
  view.anchorColumn = view.caretColumn;
}

void SelectAll(ViewModel& view) {
  view.selection = true;
  view.goalX = view.caretX = view.caretY = 0;
  view.caretColumn = view.caretRow = view.topLine = 0;
  view.anchorLine = view.lastLine;
  view.anchorColumn = LineLength(view.lineTable, view.lastLine);
}

SelectionRange GetSelectionRange(const ViewModel& view) {
  if (!view.selection) return {};
  int caretLine = CaretLine(view);
  bool caretFirst =
      caretLine < view.anchorLine || (caretLine == view.anchorLine && view.caretColumn < view.anchorColumn);
  if (caretFirst) return {caretLine, view.caretColumn, view.anchorLine, view.anchorColumn};
  return {view.anchorLine, view.anchorColumn, caretLine, view.caretColumn};
}

SelectionColumns LineSelectionColumns(const SelectionRange& range, int line) {
  if (line < range.startLine || line > range.endLine) return {-1, -1};
  if (line == range.startLine && line == range.endLine) return {range.startColumn, range.endColumn};
  if (line == range.startLine) return {range.startColumn, -1};
  if (line == range.endLine) return {0, range.endColumn};
  return {0, -1};
}

int GetSelectedText(const ViewModel& view, char* buffer, int limit) {
  SelectionRange range = GetSelectionRange(view);
  int line = range.startLine;
  int column = range.startColumn;
  const char* text = GetLineText(view.lineTable, line);
  int length = LineLength(view.lineTable, line);
  int count = 0;
  while (buffer == nullptr || count < limit) {
    if ((line == range.endLine && column == range.endColumn) || line > range.endLine) break;
    if (column >= length) {
      ++line;
      column = 0;
      text = GetLineText(view.lineTable, line);
      length = LineLength(view.lineTable, line);
      if (buffer) buffer[count] = kLineBreak;
      ++count;
      continue;
    }
    char c = text[column++];
    if (IsStyleCode(c)) continue;
    if (buffer) buffer[count] = c;
    ++count;
  }
  if (buffer) buffer[count] = 0;
  return count;
}

std::string SelectedEntryText(const ViewModel& view) {
  std::string text;
  if (!view.selection) return text;
  const SelectionRange range = GetSelectionRange(view);
  const int lastLine = std::min(range.endLine, LineCount(view.lineTable) - 1);
  for (int line = range.startLine; line <= lastLine; ++line) {
    const char* string = GetLineText(view.lineTable, line);
    const int length = LineLength(view.lineTable, line);
    const int from = line == range.startLine ? std::min(range.startColumn, length) : 0;
    const int to = line == range.endLine ? std::min(range.endColumn, length) : length;
    if (from > 0) {
      // Every line string begins with a style code: the last one before the
      // start is the style in effect there.
      char style = kNormalCode;
      for (int i = 0; i < from; ++i) {
        if (IsStyleCode(string[i])) style = string[i];
      }
      text.push_back(style);
    }
    if (to > from) text.append(string + from, string + to);
    if (line == range.endLine || line == LineCount(view.lineTable) - 1) break;
    const LineEnd end = LineEnding(view.lineTable, line);
    if (!end.wrapped)
      text.push_back(kLineBreak);
    else if (end.dropped != 0)
      text.push_back(end.dropped);
  }
  return text;
}

bool IsWordLetter(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u >= 0xA0;
}

void GetWordForLookup(const ViewModel& view, char* buffer, int size) {
  if (size <= 0) return;
  if (view.selection) {
    GetSelectedText(view, buffer, size - 1);
    return;
  }
  const char* line = CaretLineText(view);
  int position = std::min(view.caretColumn, LineLength(view.lineTable, CaretLine(view)));
  while (line[position] != 0 && !IsWordLetter(line[position])) ++position;
  while (position > 0 && IsWordLetter(line[position - 1])) --position;
  int count = 0;
  while (count < size - 1 && IsWordLetter(line[position + count])) {
    buffer[count] = line[position + count];
    ++count;
  }
  buffer[count] = 0;
}

}  // namespace glossa
