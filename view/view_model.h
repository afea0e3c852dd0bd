// The entry view's state without its window: the line table, the caret
// position model, the vertical moves, the selection and the texts handed out.
// The window procedure owns one of these and adds the system caret, the scroll
// bar and the painting.
#pragma once

#include <string>

#include "view/line_table.h"
#include "view/text_device.h"
#include "winshared/wheel_steps.h"

namespace glossa {

// The row height at 96 dpi and 100 %: the style fonts' height.
constexpr int kRowHeight = 20;

struct ViewModel {
  LineTable lineTable;
  bool focus = false;      // the view has the input focus and owns the caret
  bool selection = false;  // a selection is active
  int caretRow = 0;        // 0 .. lastRow
  int caretColumn = 0;     // column in the caret line's string
  int anchorLine = 0;
  int anchorColumn = 0;
  int goalX = 0;  // x that vertical moves try to keep
  int caretX = 0;
  int caretY = 0;
  int topLine = 0;   // line shown in row 0
  int lastRow = 0;   // rows - 1
  int topLimit = 0;  // largest top line
  int lastLine = 0;  // highest line the caret may reach
  int viewWidth = 0;
  int rowsHeight = 0;
  int rows = 0;
  int rowHeight = kRowHeight;  // pixels a row, the style fonts' height
};

// What a vertical move changed: nothing, the caret row only, or the top line.
enum class VerticalMove { kNone, kCaretRow, kScrolled };

struct SelectionRange {
  int startLine = 0;
  int startColumn = 0;
  int endLine = 0;
  int endColumn = 0;
};

struct SelectionColumns {
  int start = -1;
  int end = -1;
};

// Rows and widths from the client area and the row height; set again when
// the DPI or the zoom changes the row height.
void SetViewGeometry(ViewModel& view, int clientWidth, int clientHeight);
// Back to the top of an empty text (the line strings stay).
void ResetView(ViewModel& view);
// Reset, break the text into lines, and set the top limit and last line.
void TakeText(ViewModel& view, TextDevice& device, const char* text);

// Where the top line begins in the text; after the text is taken again at
// another size, ShowTextOffsetAtTop scrolls so that the line holding that
// byte is on top (as far as the top limit allows), the caret at its start:
// a new zoom keeps the reader's place.
int TopTextOffset(const ViewModel& view);
void ShowTextOffsetAtTop(ViewModel& view, int offset);

int CaretLine(const ViewModel& view);
const char* CaretLineText(const ViewModel& view);
// Position of the scroll box (0 .. 100) for the caret line.
int ScrollBoxPosition(const ViewModel& view);

// The column of `line` whose left edge is nearest to x; ties go to the later.
int NearestColumn(TextDevice& device, const char* line, int x);
// Places the caret on its row at the column nearest to the goal x.
void SettleCaret(ViewModel& view, TextDevice& device);
// Mouse placement in client coordinates (clamped to the rows).
void PlaceCaretAtPoint(ViewModel& view, TextDevice& device, int x, int y);

VerticalMove LineUp(ViewModel& view);
VerticalMove LineDown(ViewModel& view);
VerticalMove PageUp(ViewModel& view);
VerticalMove PageDown(ViewModel& view);
VerticalMove GoToTop(ViewModel& view);
VerticalMove GoToBottom(ViewModel& view);
VerticalMove GoToLine(ViewModel& view, int line);
// Scrolls the text by `lines` (positive toward the end), as far as the top
// limit allows; the caret keeps its row, so its line moves with the text.
VerticalMove ScrollLines(ViewModel& view, int lines);
// A wheel step of `delta` (WHEEL_DELTA units, positive away from the user)
// with `linesPerNotch` lines a notch as the system sets it (see WheelLines).
VerticalMove TurnWheel(ViewModel& view, WheelSteps& steps, int delta, unsigned linesPerNotch);
// The line a dropped thumb at `position` (0 .. 100, unsigned) goes to.
int ThumbLine(const ViewModel& view, unsigned position);

void CaretLeft(ViewModel& view, TextDevice& device);
void CaretRight(ViewModel& view, TextDevice& device);
void CaretHome(ViewModel& view);
void CaretEnd(ViewModel& view, TextDevice& device);

// Sets the selection flag with the anchor at the caret.
void AnchorSelectionAtCaret(ViewModel& view);
void SelectAll(ViewModel& view);
SelectionRange GetSelectionRange(const ViewModel& view);
SelectionColumns LineSelectionColumns(const SelectionRange& range, int line);

// Selected bytes without style codes, a line feed at each line end. With a
// buffer, stores at most `limit` bytes and a zero after them; without one,
// only counts (no limit). Returns the count.
int GetSelectedText(const ViewModel& view, char* buffer, int limit);

// The selection as entry text, for the clipboard: the selected bytes with
// the style code in effect where it starts (so the special face can be told
// from the normal text), a line break where a line of the entry ends, and
// where the view only wrapped a line the break character it dropped there;
// nothing of the rows past the text's last line. Empty without a selection.
std::string SelectedEntryText(const ViewModel& view);

bool IsWordLetter(char c);
// The word for a lookup into a buffer of `size` bytes (zero included): the
// selected text, or else the word at or after the caret on its line.
void GetWordForLookup(const ViewModel& view, char* buffer, int size);

}  // namespace glossa
