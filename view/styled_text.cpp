#include "view/styled_text.h"

#include "view/markup.h"

namespace glossa {
namespace {

// Shared by measuring and drawing; `drawing` false touches no colours.
int WalkRuns(TextDevice& device, bool drawing, int x, int y, const char* text, int length, int selStart,
             int selEnd) {
  enum class Selection { kBefore, kInside, kAfter };
  int total = 0;
  int runStart = 0;
  Selection state = Selection::kBefore;
  auto finishRun = [&](int end) {
    if (end <= runStart) return;
    int width = device.TextWidth(text + runStart, end - runStart);
    if (drawing) {
      device.DrawText(x, y, text + runStart, end - runStart);
      x += width;
    }
    total += width;
  };

  if (drawing) device.SetSelectedColours(false);
  for (int i = 0; i < length; ++i) {
    if (IsStyleCode(text[i])) {
      finishRun(i);
      device.SelectStyle(text[i]);
      runStart = i + 1;
      continue;
    }
    if (drawing) {
      if (selStart != -1 && i >= selStart && state == Selection::kBefore) {
        finishRun(i);
        runStart = i;
        device.SetSelectedColours(true);
        state = Selection::kInside;
      }
      if (selEnd != -1 && i >= selEnd && state == Selection::kInside) {
        finishRun(i);
        runStart = i;
        device.SetSelectedColours(false);
        state = Selection::kAfter;
      }
    }
  }
  finishRun(length);
  return total;
}

}  // namespace

int MeasureStyledText(TextDevice& device, const char* text, int length) {
  return WalkRuns(device, false, 0, 0, text, length, -1, -1);
}

void DrawStyledText(TextDevice& device, int x, int y, const char* text, int length, int selStart,
                    int selEnd) {
  WalkRuns(device, true, x, y, text, length, selStart, selEnd);
}

}  // namespace glossa
