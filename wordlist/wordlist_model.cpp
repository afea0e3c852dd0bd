#include "wordlist/wordlist_model.h"

#include <algorithm>

#include "wordlist/dblist_thumb.h"

namespace glossa {
namespace {

// The page never holds more rows than a 16-bit row number can count.
constexpr int32_t kMaxRowsPerPage = INT16_MAX;

bool AtTop(const WordListModel& list) { return list.topRow == 0 && list.currentRow == 0; }

bool AtBottom(const WordListModel& list) {
  return list.topRow == list.maxTopRow && list.currentRow == LastCurrentRow(list);
}

// The highlight moves within the page: the old and the new row are drawn.
Redraw MoveCurrentRow(WordListModel& list, int32_t row) {
  Redraw redraw = Redraw::Rows(list.currentRow, row);
  list.currentRow = row;
  return redraw;
}

// The page limits that follow from the row count and the rows per page.
void Paginate(WordListModel& list) {
  list.maxTopRow = list.rowCount >= list.rowsPerPage ? list.rowCount - list.rowsPerPage : 0;
  list.lastRowInPage = list.rowsPerPage >= 1 ? list.rowsPerPage - 1 : 0;
  list.topRow = std::clamp(list.topRow, int32_t{0}, list.maxTopRow);
  list.currentRow = std::clamp(list.currentRow, int32_t{0}, LastCurrentRow(list));
}

}  // namespace

int32_t CurrentWord(const WordListModel& list) { return list.topRow + list.currentRow; }

int32_t LastCurrentRow(const WordListModel& list) {
  if (list.rowCount < list.rowsPerPage) return std::max(list.rowCount - 1, int32_t{0});
  return list.lastRowInPage;
}

int32_t VisibleRows(const WordListModel& list) {
  return std::clamp(list.rowCount - list.topRow, int32_t{0}, list.rowsPerPage);
}

void SetRowHeight(WordListModel& list, uint32_t height) {
  list.rowHeight = static_cast<int32_t>(std::clamp<uint32_t>(height, 1, UINT16_MAX));
}

Redraw Layout(WordListModel& list, int32_t clientHeight) {
  list.rowsPerPage = std::clamp(clientHeight / list.rowHeight, int32_t{0}, kMaxRowsPerPage);
  Paginate(list);
  return Redraw::Page();
}

Redraw SetRowCount(WordListModel& list, int32_t count) {
  list.rowCount = std::max(count, int32_t{0});
  list.topRow = 0;
  list.currentRow = 0;
  Paginate(list);
  return Redraw::Page();
}

Redraw LineUp(WordListModel& list) {
  if (AtTop(list)) return Redraw::Nothing();
  if (list.currentRow > 0) return MoveCurrentRow(list, list.currentRow - 1);
  list.topRow -= 1;
  // Every whole row but the first moves down; the first is drawn anew.
  return Redraw::Scroll(+1, 1, list.rowsPerPage, 0);
}

Redraw LineDown(WordListModel& list) {
  if (AtBottom(list)) return Redraw::Nothing();
  if (list.currentRow < LastCurrentRow(list)) return MoveCurrentRow(list, list.currentRow + 1);
  if (list.topRow >= list.maxTopRow) return Redraw::Nothing();
  list.topRow += 1;
  // Every whole row but the last (the current one) moves up.
  return Redraw::Scroll(-1, 0, list.rowsPerPage - 1, list.currentRow);
}

Redraw PageUp(WordListModel& list) {
  if (AtTop(list)) return Redraw::Nothing();
  if (list.topRow == 0) return MoveCurrentRow(list, 0);
  list.topRow -= list.rowsPerPage;
  if (list.topRow < 0) {
    list.topRow = 0;
    list.currentRow = 0;
  }
  return Redraw::Page();
}

Redraw PageDown(WordListModel& list) {
  if (AtBottom(list)) return Redraw::Nothing();
  if (list.topRow == list.maxTopRow) return MoveCurrentRow(list, LastCurrentRow(list));
  list.topRow += list.rowsPerPage;
  if (list.topRow > list.maxTopRow) {
    list.topRow = list.maxTopRow;
    list.currentRow = LastCurrentRow(list);
  }
  return Redraw::Page();
}

Redraw GoToTop(WordListModel& list) {
  if (AtTop(list)) return Redraw::Nothing();
  if (list.topRow == 0) return MoveCurrentRow(list, 0);
  list.topRow = 0;
  list.currentRow = 0;
  return Redraw::Page();
}

Redraw GoToBottom(WordListModel& list) {
  if (AtBottom(list)) return Redraw::Nothing();
  if (list.topRow == list.maxTopRow) return MoveCurrentRow(list, LastCurrentRow(list));
  list.topRow = list.maxTopRow;
  list.currentRow = LastCurrentRow(list);
  return Redraw::Page();
}

Redraw SetCurrentWord(WordListModel& list, int32_t word) {
  int32_t n = std::clamp(word, int32_t{0}, std::max(list.rowCount - 1, int32_t{0}));
  if (n <= list.lastRowInPage) {
    list.topRow = 0;
    list.currentRow = n;
  }
  if (n < list.maxTopRow) {
    list.topRow = n - list.currentRow;
  } else {
    list.topRow = list.maxTopRow;
    list.currentRow = n - list.maxTopRow;
  }
  return Redraw::Page();
}

Redraw DropThumb(WordListModel& list, int32_t position) {
  int32_t target = ThumbTarget(position, list.rowCount);
  if (target == CurrentWord(list)) return Redraw::Nothing();
  PageSpot spot = LandOnWord(target, list.topRow, list.currentRow, LastCurrentRow(list), list.maxTopRow);
  if (spot.scrolled) {
    list.topRow = spot.topRow;
    list.currentRow = spot.currentRow;
    return Redraw::Page();
  }
  return MoveCurrentRow(list, spot.currentRow);
}

Redraw ScrollRows(WordListModel& list, int32_t rows) {
  const auto top = static_cast<int32_t>(
      std::clamp(int64_t{list.topRow} + rows, int64_t{0}, static_cast<int64_t>(list.maxTopRow)));
  if (top == list.topRow) return Redraw::Nothing();
  list.topRow = top;
  return Redraw::Page();
}

Redraw TurnWheel(WordListModel& list, WheelSteps& steps, int32_t delta, uint32_t rowsPerNotch) {
  return ScrollRows(list, WheelLines(steps, delta, rowsPerNotch, list.rowsPerPage));
}

Redraw ClickRow(WordListModel& list, int32_t y) {
  if (y < 0) return Redraw::Nothing();
  int32_t row = y / list.rowHeight;
  if (row >= list.rowsPerPage || list.topRow + row >= list.rowCount) return Redraw::Nothing();
  return MoveCurrentRow(list, row);
}

}  // namespace glossa
