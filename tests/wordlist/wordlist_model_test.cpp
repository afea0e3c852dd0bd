#include "wordlist/wordlist_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace glossa {

void PrintTo(const Redraw& r, std::ostream* out) {
  *out << "{page " << r.page << ", rows " << r.rows[0] << " " << r.rows[1] << ", shift " << r.shift << " in ["
       << r.bandTop << ", " << r.bandBottom << ")}";
}

namespace {

constexpr uint32_t kRowHeight = 16;
constexpr int32_t kRows = 10;                              // whole rows per page
constexpr int32_t kClientHeight = kRows * kRowHeight + 7;  // and a partial strip below them
constexpr int32_t kCount = 201;
constexpr int32_t kMaxTopRow = kCount - kRows;

// A list of `count` rows in a page of ten, showing word `top` in its first
// row with row `current` current.
WordListModel ListAt(int32_t count, int32_t top = 0, int32_t current = 0) {
  WordListModel list;
  SetRowHeight(list, kRowHeight);
  Layout(list, kClientHeight);
  SetRowCount(list, count);
  list.topRow = top;
  list.currentRow = current;
  return list;
}

using Move = Redraw (*)(WordListModel&);

struct NamedMove {
  const char* name;
  Move move;
};
const NamedMove kMoves[] = {
    {"line up", LineUp},     {"line down", LineDown}, {"page up", PageUp},
    {"page down", PageDown}, {"top", GoToTop},        {"bottom", GoToBottom},
};

TEST(WordListModel, MovesChangePageAndCurrentRowAndSayWhatToRedraw) {
  struct Case {
    const char* name;
    int32_t count, top, current;
    Move move;
    int32_t topAfter, currentAfter;
    Redraw redraw;
  } cases[] = {
      {"down within the page", kCount, 0, 0, LineDown, 0, 1, Redraw::Rows(0, 1)},
      {"down from the last row scrolls", kCount, 0, 9, LineDown, 1, 9, Redraw::Scroll(-1, 0, kRows - 1, 9)},
      {"down at the bottom", kCount, kMaxTopRow, 9, LineDown, kMaxTopRow, 9, Redraw::Nothing()},
      {"up within the page", kCount, 5, 3, LineUp, 5, 2, Redraw::Rows(3, 2)},
      {"up from the first row scrolls", kCount, 5, 0, LineUp, 4, 0, Redraw::Scroll(+1, 1, kRows, 0)},
      {"up at the top", kCount, 0, 0, LineUp, 0, 0, Redraw::Nothing()},
      {"page down keeps the screen row", kCount, 0, 3, PageDown, 10, 3, Redraw::Page()},
      {"page down past the last page", kCount, 185, 0, PageDown, kMaxTopRow, 9, Redraw::Page()},
      {"page down on the last page", kCount, kMaxTopRow, 3, PageDown, kMaxTopRow, 9, Redraw::Rows(3, 9)},
      {"page down at the bottom", kCount, kMaxTopRow, 9, PageDown, kMaxTopRow, 9, Redraw::Nothing()},
      {"page up keeps the screen row", kCount, 96, 4, PageUp, 86, 4, Redraw::Page()},
      {"page up close to the top", kCount, 4, 9, PageUp, 0, 0, Redraw::Page()},
      {"page up on the first page", kCount, 0, 5, PageUp, 0, 0, Redraw::Rows(5, 0)},
      {"top from the middle", kCount, 120, 0, GoToTop, 0, 0, Redraw::Page()},
      {"top on the first page", kCount, 0, 7, GoToTop, 0, 0, Redraw::Rows(7, 0)},
      {"bottom from the first page", kCount, 0, 2, GoToBottom, kMaxTopRow, 9, Redraw::Page()},
      {"bottom on the last page", kCount, kMaxTopRow, 4, GoToBottom, kMaxTopRow, 9, Redraw::Rows(4, 9)},
      {"bottom at the bottom", kCount, kMaxTopRow, 9, GoToBottom, kMaxTopRow, 9, Redraw::Nothing()},
      // Lists no longer than a page stop at their last row.
      {"short list: down", 4, 0, 1, LineDown, 0, 2, Redraw::Rows(1, 2)},
      {"short list: down on the last row", 4, 0, 3, LineDown, 0, 3, Redraw::Nothing()},
      {"short list: page down", 4, 0, 0, PageDown, 0, 3, Redraw::Rows(0, 3)},
      {"short list: bottom", 4, 0, 1, GoToBottom, 0, 3, Redraw::Rows(1, 3)},
      {"short list: page up", 4, 0, 3, PageUp, 0, 0, Redraw::Rows(3, 0)},
      {"one page: down on the last row", kRows, 0, 9, LineDown, 0, 9, Redraw::Nothing()},
      {"empty list: down", 0, 0, 0, LineDown, 0, 0, Redraw::Nothing()},
      {"empty list: bottom", 0, 0, 0, GoToBottom, 0, 0, Redraw::Nothing()},
      {"empty list: page down", 0, 0, 0, PageDown, 0, 0, Redraw::Nothing()},
  };
  for (const Case& c : cases) {
    WordListModel list = ListAt(c.count, c.top, c.current);
    EXPECT_EQ(c.move(list), c.redraw) << c.name;
    EXPECT_EQ(list.topRow, c.topAfter) << c.name;
    EXPECT_EQ(list.currentRow, c.currentAfter) << c.name;
  }
}

// From every place on lists of several lengths, every move keeps the page
// inside the list, and the redraw covers what changed: a new page is drawn
// whole or scrolled by the one row it moved, and a highlight that moves on
// the page redraws its old and its new row.
TEST(WordListModel, EveryMoveKeepsThePageInsideTheListAndRedrawsWhatChanged) {
  for (int32_t count : {0, 1, 4, kRows - 1, kRows, kRows + 1, 57}) {
    const WordListModel fresh = ListAt(count);
    for (int32_t top = 0; top <= fresh.maxTopRow; ++top) {
      for (int32_t current = 0; current <= LastCurrentRow(fresh); ++current) {
        for (const NamedMove& m : kMoves) {
          WordListModel list = ListAt(count, top, current);
          Redraw redraw = m.move(list);
          std::string where = std::string(m.name) + " from " + std::to_string(top) + "+" +
                              std::to_string(current) + " of " + std::to_string(count);
          ASSERT_GE(list.topRow, 0) << where;
          ASSERT_LE(list.topRow, list.maxTopRow) << where;
          ASSERT_GE(list.currentRow, 0) << where;
          ASSERT_LE(list.currentRow, LastCurrentRow(list)) << where;
          if (count > 0) {
            ASSERT_LT(CurrentWord(list), count) << where;
          }
          if (list.topRow != top) {
            EXPECT_TRUE(redraw.page || list.topRow == top - redraw.shift) << where;
            EXPECT_TRUE(redraw.page || redraw.rows[0] == list.currentRow) << where;
          } else if (list.currentRow != current) {
            EXPECT_EQ(redraw, Redraw::Rows(current, list.currentRow)) << where;
          } else {
            EXPECT_TRUE(redraw.IsNothing()) << where;
          }
        }
      }
    }
  }
}

TEST(WordListModel, SetCurrentWordKeepsTheScreenRowWhenItCan) {
  struct Case {
    const char* name;
    int32_t count, currentBefore, word, top, current;
  } cases[] = {
      {"first page", kCount, 4, 3, 0, 3},
      {"middle keeps the screen row", kCount, 4, 100, 96, 4},
      {"just before the last page", kCount, 4, kMaxTopRow - 1, kMaxTopRow - 5, 4},
      {"maxTopRow shows the last page", kCount, 4, kMaxTopRow, kMaxTopRow, 0},
      {"last word", kCount, 0, kCount - 1, kMaxTopRow, kRows - 1},
      {"beyond the list is pulled onto the last word", kCount, 2, 5000, kMaxTopRow, kRows - 1},
      {"negative is pulled onto the first word", kCount, 2, -7, 0, 0},
      {"short list", 4, 0, 2, 0, 2},
      {"short list, beyond it", 4, 1, 99, 0, 3},
      {"empty list", 0, 0, 5, 0, 0},
  };
  for (const Case& c : cases) {
    WordListModel list = ListAt(c.count, 0, c.currentBefore);
    EXPECT_EQ(SetCurrentWord(list, c.word), Redraw::Page()) << c.name;
    EXPECT_EQ(list.topRow, c.top) << c.name;
    EXPECT_EQ(list.currentRow, c.current) << c.name;
  }
}

TEST(WordListModel, DroppedThumbMovesTheHighlightOnThePageOrScrolls) {
  struct Case {
    int32_t count, top, current, position, topAfter, currentAfter;
    Redraw redraw;
  } cases[] = {
      {kCount, 100, 0, 50, 100, 0, Redraw::Nothing()},  // stands for the current word
      {kCount, 100, 0, 0, 0, 0, Redraw::Page()},
      {kCount, 100, 0, 100, kMaxTopRow, kRows - 1, Redraw::Page()},
      {kCount, 100, 0, 49, 98, 0, Redraw::Page()},
      {kCount, 100, 0, 52, 100, 4, Redraw::Rows(0, 4)},  // on the page
      {4, 0, 0, 100, 0, 3, Redraw::Rows(0, 3)},
      {4, 0, 3, 0, 0, 0, Redraw::Rows(3, 0)},
      {0, 0, 0, 100, 0, 0, Redraw::Nothing()},
  };
  for (const Case& c : cases) {
    WordListModel list = ListAt(c.count, c.top, c.current);
    EXPECT_EQ(DropThumb(list, c.position), c.redraw) << c.position << " of " << c.count;
    EXPECT_EQ(list.topRow, c.topAfter) << c.position << " of " << c.count;
    EXPECT_EQ(list.currentRow, c.currentAfter) << c.position << " of " << c.count;
  }
}

TEST(WordListModel, ClicksOnWholeRowsWithWordsMoveTheHighlight) {
  struct Case {
    const char* name;
    int32_t count, y, current;
    Redraw redraw;
  } cases[] = {
      {"a row", kCount, 5 * kRowHeight + 3, 5, Redraw::Rows(0, 5)},
      {"the current row is drawn again", kCount, 0, 0, Redraw::Rows(0, 0)},
      {"last pixel of the last whole row", kCount, kRows * kRowHeight - 1, 9, Redraw::Rows(0, 9)},
      {"the strip below the whole rows", kCount, kRows * kRowHeight + 2, 0, Redraw::Nothing()},
      {"below the last row of a short list", 4, 7 * kRowHeight + 2, 0, Redraw::Nothing()},
      {"the last row of a short list", 4, 3 * kRowHeight, 3, Redraw::Rows(0, 3)},
      {"an empty list", 0, 0, 0, Redraw::Nothing()},
      {"above the list", kCount, -1, 0, Redraw::Nothing()},
  };
  for (const Case& c : cases) {
    WordListModel list = ListAt(c.count);
    EXPECT_EQ(ClickRow(list, c.y), c.redraw) << c.name;
    EXPECT_EQ(list.currentRow, c.current) << c.name;
    EXPECT_EQ(list.topRow, 0) << c.name;
  }
}

TEST(WheelLines, WholeNotchesAndPartialStepsGiveTheSettingsLines) {
  struct Case {
    const char* name;
    uint32_t perNotch;
    int32_t page;
    std::vector<int32_t> deltas;  // one wheel message each, in order
    std::vector<int32_t> lines;   // what each gives, positive toward the end
  } cases[] = {
      {"a notch away from the user goes back", 3, kRows, {kWheelNotch}, {-3}},
      {"a notch toward the user goes on", 3, kRows, {-kWheelNotch}, {3}},
      {"two notches in one message", 3, kRows, {2 * kWheelNotch}, {-6}},
      {"thirds of a notch give a line each", 3, kRows, {-40, -40, -40}, {1, 1, 1}},
      {"quarters add up to the notch's lines", 3, kRows, {-30, -30, -30, -30}, {0, 1, 1, 1}},
      {"tiny steps add up",
       1,
       kRows,
       {-7, -7, -7, -7, -7, -7, -7, -7, -7, -7, -7, -7, -7, -7, -7, -7, -7, -8},
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
      {"turning back forgets the rest", 3, kRows, {-30, 60, -30}, {0, -1, 0}},
      {"the setting 0 never scrolls", 0, kRows, {kWheelNotch, -kWheelNotch, -60, -60}, {0, 0, 0, 0}},
      {"a page a notch", kWheelPageScroll, kRows, {-kWheelNotch, kWheelNotch}, {kRows, -kRows}},
      {"more than a page is a page", 25, kRows, {-kWheelNotch}, {kRows}},
      {"a page of no rows counts as one", 3, 0, {-kWheelNotch}, {1}},
      {"the largest step of a page a notch", kWheelPageScroll, INT32_MAX, {-32768}, {INT32_MAX}},
  };
  for (const Case& c : cases) {
    WheelSteps steps;
    std::vector<int32_t> lines;
    for (int32_t delta : c.deltas) {
      lines.push_back(WheelLines(steps, delta, c.perNotch, c.page));
      EXPECT_LT(steps.pending < 0 ? -steps.pending : steps.pending, kWheelNotch) << c.name;
    }
    EXPECT_EQ(lines, c.lines) << c.name;
  }
}

TEST(WordListModel, ScrollingMovesThePageAndTheCurrentWordWithIt) {
  struct Case {
    const char* name;
    int32_t count, top, current, rows;
    int32_t topAfter;
    Redraw redraw;
  } cases[] = {
      {"on", kCount, 0, 4, 3, 3, Redraw::Page()},
      {"back", kCount, 50, 4, -3, 47, Redraw::Page()},
      {"on past the last page stops there", kCount, kMaxTopRow - 2, 4, 3, kMaxTopRow, Redraw::Page()},
      {"back past the first page stops there", kCount, 2, 4, -3, 0, Redraw::Page()},
      {"on from the last page", kCount, kMaxTopRow, 9, 3, kMaxTopRow, Redraw::Nothing()},
      {"back from the first page", kCount, 0, 5, -3, 0, Redraw::Nothing()},
      {"no rows", kCount, 50, 4, 0, 50, Redraw::Nothing()},
      {"a list no longer than a page", kRows, 0, 9, 3, 0, Redraw::Nothing()},
      {"an empty list", 0, 0, 0, 3, 0, Redraw::Nothing()},
      {"the most rows on", kCount, 50, 4, INT32_MAX, kMaxTopRow, Redraw::Page()},
      {"the most rows back", kCount, 50, 4, INT32_MIN, 0, Redraw::Page()},
  };
  for (const Case& c : cases) {
    WordListModel list = ListAt(c.count, c.top, c.current);
    EXPECT_EQ(ScrollRows(list, c.rows), c.redraw) << c.name;
    EXPECT_EQ(list.topRow, c.topAfter) << c.name;
    EXPECT_EQ(list.currentRow, c.current) << c.name;  // same place on the screen
  }
}

TEST(WordListModel, AWheelNotchScrollsTheSettingsRowsAndBack) {
  WordListModel list = ListAt(kCount, 20, 4);
  WheelSteps steps;
  EXPECT_EQ(TurnWheel(list, steps, -kWheelNotch, 3), Redraw::Page());
  EXPECT_EQ(list.topRow, 23);
  EXPECT_EQ(CurrentWord(list), 27);
  EXPECT_EQ(TurnWheel(list, steps, kWheelNotch / 2, 3), Redraw::Page());  // one line and a half
  EXPECT_EQ(list.topRow, 22);
  EXPECT_EQ(TurnWheel(list, steps, kWheelNotch / 2, 3), Redraw::Page());
  EXPECT_EQ(list.topRow, 20);
  EXPECT_EQ(CurrentWord(list), 24);
  EXPECT_EQ(TurnWheel(list, steps, -kWheelNotch, kWheelPageScroll), Redraw::Page());
  EXPECT_EQ(list.topRow, 20 + kRows);
}

TEST(WordListModel, LayoutFitsWholeRowsAndPullsThePageInside) {
  struct Case {
    const char* name;
    uint32_t rowHeight;
    int32_t clientHeight, count, top, current;
    int32_t rowsPerPage, maxTopRow, lastRowInPage, topAfter, currentAfter;
  } cases[] = {
      {"ten rows and a strip", kRowHeight, kClientHeight, kCount, 0, 0, 10, kMaxTopRow, 9, 0, 0},
      {"a taller page pulls the last page back", kRowHeight, 20 * kRowHeight + 7, kCount, kMaxTopRow, 9, 20,
       kCount - 20, 19, kCount - 20, 9},
      {"a lower page pulls the current row up", kRowHeight, 5 * kRowHeight, kCount, 0, 9, 5, kCount - 5, 4, 0,
       4},
      {"a short list keeps its current row on it", kRowHeight, kClientHeight, 4, 0, 7, 10, 0, 9, 0, 3},
      {"lower than one row", kRowHeight, kRowHeight - 1, kCount, 0, 0, 0, kCount, 0, 0, 0},
      {"row height 0 counts as 1", 0, kClientHeight, kCount, 0, 0, kClientHeight, 34, kClientHeight - 1, 0,
       0},
      {"no more rows than a 16-bit row number counts", 1, 1'000'000, 100'000, 0, 0, INT16_MAX,
       100'000 - INT16_MAX, INT16_MAX - 1, 0, 0},
      {"row height beyond 16 bits is cut to 65535", 70'000, 3 * 65'535, kCount, 0, 0, 3, kCount - 3, 2, 0, 0},
  };
  for (const Case& c : cases) {
    WordListModel list;
    SetRowHeight(list, c.rowHeight);
    SetRowCount(list, c.count);
    list.topRow = c.top;
    list.currentRow = c.current;
    EXPECT_EQ(Layout(list, c.clientHeight), Redraw::Page()) << c.name;
    EXPECT_EQ(list.rowsPerPage, c.rowsPerPage) << c.name;
    EXPECT_EQ(list.maxTopRow, c.maxTopRow) << c.name;
    EXPECT_EQ(list.lastRowInPage, c.lastRowInPage) << c.name;
    EXPECT_EQ(list.topRow, c.topAfter) << c.name;
    EXPECT_EQ(list.currentRow, c.currentAfter) << c.name;
    EXPECT_EQ(VisibleRows(list), std::min(c.rowsPerPage, c.count - c.topAfter)) << c.name;
  }
}

TEST(WordListModel, NewRowCountStartsAtTheFirstWord) {
  WordListModel list = ListAt(kCount, 96, 4);
  EXPECT_EQ(SetRowCount(list, 50), Redraw::Page());
  EXPECT_EQ(CurrentWord(list), 0);
  EXPECT_EQ(list.maxTopRow, 40);
  EXPECT_EQ(VisibleRows(list), kRows);
  EXPECT_EQ(SetRowCount(list, -3), Redraw::Page());
  EXPECT_EQ(list.rowCount, 0);
  EXPECT_EQ(list.maxTopRow, 0);
  EXPECT_EQ(VisibleRows(list), 0);
}

}  // namespace
}  // namespace glossa
