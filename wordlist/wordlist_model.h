// The word list's state without its window: the row count, the page shown
// and the current row within it, and the moves over them. Each move returns
// what the window must draw again; the DBLIST window procedure owns one model
// and adds the invalidation, the scroll bar and the notifications.
//
// Lists shorter than a page keep the current row below the row count, so no
// word number at or past the row count is ever made current.
#pragma once

#include <cstdint>

#include "winshared/wheel_steps.h"

namespace glossa {

inline constexpr int32_t kNoRow = -1;

// What a change asks the window to draw again. Rows count from the first
// visible row. A one-row scroll first moves the rows [bandTop, bandBottom)
// by `shift` rows (+1 down, -1 up) within that band; then the listed rows,
// or the whole page, are drawn again.
struct Redraw {
  bool page = false;
  int32_t rows[2] = {kNoRow, kNoRow};
  int32_t shift = 0;
  int32_t bandTop = 0;
  int32_t bandBottom = 0;

  static Redraw Nothing() { return {}; }
  static Redraw Page() { return {true}; }
  // Two single rows: the old and the new current row.
  static Redraw Rows(int32_t first, int32_t second) { return {false, {first, second}}; }
  static Redraw Scroll(int32_t shift, int32_t bandTop, int32_t bandBottom, int32_t row) {
    return {false, {row, kNoRow}, shift, bandTop, bandBottom};
  }
  bool IsNothing() const { return *this == Redraw{}; }
  bool operator==(const Redraw&) const = default;
};

struct WordListModel {
  int32_t rowCount = 0;       // rows in the list (headwords of the dictionary)
  int32_t topRow = 0;         // word number shown in the first visible row
  int32_t maxTopRow = 0;      // largest value topRow may take
  int32_t currentRow = 0;     // current row within the page, 0 = first visible
  int32_t rowsPerPage = 0;    // whole rows that fit in the client area
  int32_t lastRowInPage = 0;  // rowsPerPage - 1, at least 0
  int32_t rowHeight = 1;      // pixels, never 0: layout and clicks divide by it
};

int32_t CurrentWord(const WordListModel& list);
// The last row of the page that may be current: short lists stop at their
// last existing row.
int32_t LastCurrentRow(const WordListModel& list);
// Rows of the page that show a word, from the first one.
int32_t VisibleRows(const WordListModel& list);

// Row height as the parent answered it, kept within 1 .. 65535.
void SetRowHeight(WordListModel& list, uint32_t height);
// Rows per page from the client height; the page and current row are pulled
// back inside the new limits.
Redraw Layout(WordListModel& list, int32_t clientHeight);
// A new list of `count` rows (negative counts as none), shown from its first
// word.
Redraw SetRowCount(WordListModel& list, int32_t count);

Redraw LineUp(WordListModel& list);
Redraw LineDown(WordListModel& list);
Redraw PageUp(WordListModel& list);
Redraw PageDown(WordListModel& list);
Redraw GoToTop(WordListModel& list);
Redraw GoToBottom(WordListModel& list);
// Makes a word current; word numbers outside the list are pulled onto it.
// The current row stays where it is on the screen when it can.
Redraw SetCurrentWord(WordListModel& list, int32_t word);
// The word a thumb dropped at `position` (0 .. 100) stands for made current.
Redraw DropThumb(WordListModel& list, int32_t position);
// Scrolls the page by `rows` (positive toward the end), as far as the list
// allows; the current row keeps its place on the screen, so the current word
// moves with the page.
Redraw ScrollRows(WordListModel& list, int32_t rows);
// A wheel step of `delta` (WHEEL_DELTA units, positive away from the user)
// with `rowsPerNotch` rows a notch as the system sets it: the page scrolls by
// the whole rows the step completes (see WheelLines).
Redraw TurnWheel(WordListModel& list, WheelSteps& steps, int32_t delta, uint32_t rowsPerNotch);
// A click `y` pixels below the top: the row there becomes current when it
// is a whole row that shows a word; anywhere else nothing changes.
Redraw ClickRow(WordListModel& list, int32_t y);

}  // namespace glossa
