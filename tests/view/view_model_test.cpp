#include "view/view_model.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/view/fake_text_device.h"
#include "view/readable_text.h"

namespace glossa {
namespace {

using testing::FakeTextDevice;

// A view 100 pixels wide and 10 rows high (normal text: 10 pixels a byte).
class ViewModelTest : public ::testing::Test {
 protected:
  void Take(const std::string& text) {
    SetViewGeometry(view, 100, 10 * kRowHeight + 7);
    TakeText(view, device, text.c_str());
  }
  static std::string Numbered(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += (i ? "\n" : "") + std::string("line ") + std::to_string(i);
    return text;
  }
  std::string Selected() {
    int n = GetSelectedText(view, nullptr, 0);
    std::string buffer(static_cast<size_t>(n) + 1, '?');
    EXPECT_EQ(GetSelectedText(view, buffer.data(), n), n);
    EXPECT_EQ(buffer[static_cast<size_t>(n)], '\0');
    buffer.resize(static_cast<size_t>(n));
    return buffer;
  }
  std::string Word(int size = 128) {
    std::string buffer(static_cast<size_t>(size) + 4, '#');
    GetWordForLookup(view, buffer.data(), size);
    EXPECT_EQ(buffer.substr(static_cast<size_t>(size)), "####") << "wrote past the buffer";
    return buffer.c_str();
  }

  FakeTextDevice device;
  ViewModel view;
};

TEST_F(ViewModelTest, GeometryIgnoresThePartialRow) {
  Take("");
  EXPECT_EQ(view.rows, 10);
  EXPECT_EQ(view.lastRow, 9);
  EXPECT_EQ(view.rowsHeight, 200);
}

TEST_F(ViewModelTest, ScrollBoxAndLimits) {
  Take(Numbered(25));
  EXPECT_EQ(view.topLimit, 15);
  EXPECT_EQ(view.lastLine, 24);
  struct {
    int line, box;
  } cases[] = {{0, 0}, {12, 50}, {24, 100}, {1, 4}};
  for (auto c : cases) {
    GoToLine(view, c.line);
    EXPECT_EQ(ScrollBoxPosition(view), c.box) << "line " << c.line;
  }
  EXPECT_EQ(ThumbLine(view, 37), 8);
  EXPECT_EQ(ThumbLine(view, 100), 24);
}

TEST_F(ViewModelTest, GoToLineKeepsVisibleLinesAndPutsOthersAtAnEdge) {
  Take(Numbered(25));
  EXPECT_EQ(GoToLine(view, 5), VerticalMove::kCaretRow);
  EXPECT_EQ(view.caretRow, 5);
  EXPECT_EQ(GoToLine(view, 20), VerticalMove::kScrolled);
  EXPECT_EQ(view.topLine, 11);
  EXPECT_EQ(view.caretRow, 9);
  EXPECT_EQ(GoToLine(view, 3), VerticalMove::kScrolled);
  EXPECT_EQ(view.topLine, 3);
  EXPECT_EQ(view.caretRow, 0);
  EXPECT_EQ(GoToLine(view, -7), VerticalMove::kScrolled);  // clamped to line 0
  EXPECT_EQ(view.topLine, 0);
  EXPECT_EQ(GoToLine(view, 0), VerticalMove::kNone);
  EXPECT_EQ(GoToLine(view, 99), VerticalMove::kScrolled);
  EXPECT_EQ(CaretLine(view), 24);
}

TEST_F(ViewModelTest, PagingStopsAtTheEnds) {
  Take(Numbered(25));
  view.topLine = 4;
  view.caretRow = 3;
  EXPECT_EQ(PageUp(view), VerticalMove::kScrolled);
  EXPECT_EQ(view.topLine, 0);
  EXPECT_EQ(view.caretRow, 3);
  EXPECT_EQ(PageUp(view), VerticalMove::kCaretRow);
  EXPECT_EQ(view.caretRow, 0);
  EXPECT_EQ(PageUp(view), VerticalMove::kNone);
  EXPECT_EQ(LineUp(view), VerticalMove::kNone);
  EXPECT_EQ(PageDown(view), VerticalMove::kScrolled);
  EXPECT_EQ(PageDown(view), VerticalMove::kScrolled);
  EXPECT_EQ(view.topLine, 15);
  EXPECT_EQ(PageDown(view), VerticalMove::kCaretRow);
  EXPECT_EQ(view.caretRow, 9);
  EXPECT_EQ(LineDown(view), VerticalMove::kNone);
  EXPECT_EQ(PageDown(view), VerticalMove::kNone);
}

TEST_F(ViewModelTest, ScrollingMovesTheTextUnderTheCaretRowUpToTheLimits) {
  struct Case {
    const char* name;
    int lines, top, rows;
    int topAfter;
    VerticalMove move;
  } cases[] = {
      {"on", 25, 0, 3, 3, VerticalMove::kScrolled},
      {"back", 25, 10, -3, 7, VerticalMove::kScrolled},
      {"on past the top limit stops there", 25, 13, 3, 15, VerticalMove::kScrolled},
      {"back past the first line stops there", 25, 2, -3, 0, VerticalMove::kScrolled},
      {"on at the top limit", 25, 15, 3, 15, VerticalMove::kNone},
      {"back at the first line", 25, 0, -3, 0, VerticalMove::kNone},
      {"a text that fits", 4, 0, 3, 0, VerticalMove::kNone},
      {"the most lines on", 25, 5, INT32_MAX, 15, VerticalMove::kScrolled},
      {"the most lines back", 25, 5, INT32_MIN, 0, VerticalMove::kScrolled},
  };
  for (const Case& c : cases) {
    Take(Numbered(c.lines));
    view.topLine = c.top;
    view.caretRow = 4;
    EXPECT_EQ(ScrollLines(view, c.rows), c.move) << c.name;
    EXPECT_EQ(view.topLine, c.topAfter) << c.name;
    EXPECT_EQ(view.caretRow, 4) << c.name;
  }
}

TEST_F(ViewModelTest, AWheelNotchScrollsTheSettingsLinesAndBack) {
  Take(Numbered(25));
  WheelSteps steps;
  EXPECT_EQ(TurnWheel(view, steps, -kWheelNotch, 3), VerticalMove::kScrolled);
  EXPECT_EQ(view.topLine, 3);
  EXPECT_EQ(TurnWheel(view, steps, -40, 3), VerticalMove::kScrolled);  // a third of a notch: one line
  EXPECT_EQ(view.topLine, 4);
  EXPECT_EQ(TurnWheel(view, steps, kWheelNotch + 40, 3), VerticalMove::kScrolled);
  EXPECT_EQ(view.topLine, 0);
  EXPECT_EQ(TurnWheel(view, steps, -kWheelNotch, kWheelPageScroll), VerticalMove::kScrolled);
  EXPECT_EQ(view.topLine, 10);  // a page of ten rows
  EXPECT_EQ(TurnWheel(view, steps, -kWheelNotch, 0), VerticalMove::kNone);
}

TEST_F(ViewModelTest, VerticalMovesKeepTheGoalX) {
  Take(
      "\x05"
      "abcdefghi\nab\n\x01"
      "abcdefgh");
  PlaceCaretAtPoint(view, device, 80, 5);  // column 9 of line 0 (after the style byte)
  EXPECT_EQ(view.caretColumn, 9);
  LineDown(view);
  SettleCaret(view, device);
  EXPECT_EQ(view.caretColumn, 3);  // end of "ab"
  EXPECT_EQ(view.caretX, 20);
  LineDown(view);
  SettleCaret(view, device);
  EXPECT_EQ(view.caretX, 84);  // bold: 7 bytes of 12 pixels is nearest to 80
  EXPECT_EQ(view.caretY, 40);
}

TEST_F(ViewModelTest, HorizontalMovesStepOverStyleCodesAndStayOnTheLine) {
  Take(
      "ab\x01"
      "cd\n");
  // line 0 is "\x05ab\x01cd": columns 0..6
  view.caretColumn = 4;  // just after the bold code
  CaretLeft(view, device);
  EXPECT_EQ(view.caretColumn, 2);
  EXPECT_EQ(view.goalX, 10);
  CaretHome(view);
  CaretLeft(view, device);
  EXPECT_EQ(view.caretColumn, 0);
  CaretRight(view, device);  // over the style byte and 'a'
  EXPECT_EQ(view.caretColumn, 2);
  CaretRight(view, device);  // 'b'
  CaretRight(view, device);  // the bold code and 'c'
  EXPECT_EQ(view.caretColumn, 5);
  CaretEnd(view, device);
  EXPECT_EQ(view.caretColumn, 6);
  EXPECT_EQ(view.caretX, 44);
  CaretRight(view, device);
  EXPECT_EQ(view.caretColumn, 6);
  EXPECT_EQ(CaretLine(view), 0);
}

TEST_F(ViewModelTest, NearestColumnPrefersTheColumnAfterStyleCodes) {
  EXPECT_EQ(NearestColumn(device,
                          "\x05"
                          "ab\x01\x03"
                          "cd",
                          20),
            5);
  EXPECT_EQ(NearestColumn(device,
                          "\x05"
                          "ab",
                          14),
            2);
  EXPECT_EQ(NearestColumn(device,
                          "\x05"
                          "ab",
                          15),
            3);  // tie goes to the later column
  EXPECT_EQ(NearestColumn(device,
                          "\x05"
                          "ab",
                          4),
            1);  // after the style byte, not before
  EXPECT_EQ(NearestColumn(device, "", 50), 0);
}

TEST_F(ViewModelTest, SelectedTextHasLineFeedsAtWrapsAndNoCodes) {
  Take("\x01one\x05 two three four");  // wraps as "one two" / "three" / "four"
  ASSERT_EQ(LineCount(view.lineTable), 3);
  SelectAll(view);
  EXPECT_EQ(Selected(), "one two\nthree\nfour\n\n\n\n\n\n\n");
  // caret before the anchor: the range is ordered
  view.anchorLine = 1;
  view.anchorColumn = 3;
  view.caretRow = 0;
  view.caretColumn = 6;
  EXPECT_EQ(Selected(), "two\nth");
  view.selection = false;
  EXPECT_EQ(Selected(), "");
}

TEST_F(ViewModelTest, SelectionColumnsPerLine) {
  SelectionRange range{2, 3, 4, 5};
  struct {
    int line, start, end;
  } cases[] = {{1, -1, -1}, {2, 3, -1}, {3, 0, -1}, {4, 0, 5}, {5, -1, -1}};
  for (auto c : cases) {
    SelectionColumns columns = LineSelectionColumns(range, c.line);
    EXPECT_EQ(columns.start, c.start) << c.line;
    EXPECT_EQ(columns.end, c.end) << c.line;
  }
  SelectionColumns one = LineSelectionColumns({1, 2, 1, 2}, 1);
  EXPECT_EQ(one.start, 2);
  EXPECT_EQ(one.end, 2);
}

TEST_F(ViewModelTest, WordForLookup) {
  SetViewGeometry(view, 1000, 200);
  TakeText(view, device, "\x05hola, \xBFqu\xE9 tal? 42 fin.");
  struct {
    int column;
    const char* word;
  } cases[] = {
      {3, "hola"},        // inside a word
      {5, "\xBFqu\xE9"},  // before a word: the inverted mark belongs to it
      {9, "\xBFqu\xE9"},  // inside an accented word
      {17, "fin"},        // on a digit: the next word of letters
      {22, "fin"},        // on the last letter of the last word
      {23, ""},           // after the last word, before the full stop
      {24, ""},           // at the end of the line
  };
  for (auto c : cases) {
    view.caretColumn = c.column;
    EXPECT_EQ(Word(), c.word) << "column " << c.column;
  }
  view.caretColumn = 1;
  EXPECT_EQ(Word(3), "ho");
}

TEST_F(ViewModelTest, LongSelectionIsCutToTheBuffer) {
  std::string text(200, 'x');
  Take(text);
  view.selection = true;
  view.anchorLine = 0;
  view.anchorColumn = 0;
  view.caretColumn = LineLength(view.lineTable, 0);
  EXPECT_EQ(Word(128), std::string(127, 'x'));
}

// A new size (a zoom, a DPI) wraps the text anew: the line that was on top
// stays on top, as far as the new top limit allows.
TEST_F(ViewModelTest, ANewSizeKeepsTheTopLine) {
  Take(Numbered(40));
  ScrollLines(view, 12);
  view.selection = true;
  const int offset = TopTextOffset(view);
  SetViewGeometry(view, 50, 10 * kRowHeight);  // "line 12" wraps as "line" / "12"
  TakeText(view, device, Numbered(40).c_str());
  ShowTextOffsetAtTop(view, offset);
  EXPECT_EQ(GetLineText(view.lineTable, view.topLine), std::string("\x05line"));
  EXPECT_EQ(GetLineText(view.lineTable, view.topLine + 1), std::string("\x05"
                                                                       "12"));
  EXPECT_EQ(view.caretRow, 0);
  EXPECT_EQ(view.caretColumn, 0);
  EXPECT_FALSE(view.selection);
  // Near the end the top limit holds.
  ShowTextOffsetAtTop(view, 1 << 20);
  EXPECT_EQ(view.topLine, view.topLimit);
}

// The copy of a selection, as the clipboard gets it: the entry's own lines,
// wraps joined again, phonetic symbols as Unicode.
TEST_F(ViewModelTest, CopiedTextKeepsTheEntrysLinesAndItsSymbols) {
  // A 1252 map that keeps ASCII and the two accented letters used here.
  char16_t normal[256] = {};
  for (int byte = 1; byte < 0x80; ++byte) normal[byte] = static_cast<char16_t>(byte);
  normal[0xE9] = u'\u00E9';
  auto copied = [&] { return ReadableText(SelectedEntryText(view), normal); };

  struct Case {
    const char* name;
    std::string text;
    int anchorLine, anchorColumn, caretRow, caretColumn;
    std::u16string copied;
  } cases[] = {
      // "one two" / "three" / "four" in a view 100 pixels wide
      {"wrapped lines are one line", "\x01one\x05 two three four\nnext", 0, 0, 3, 5,
       u"one two three four\r\nnext"},
      {"a wrap inside the selection keeps its space", "\x01one\x05 two three four", 0, 6, 1, 3, u"two th"},
      {"the symbols of the special face", "ten \x04te\xA8ne\x96\x05.", 0, 0, 0, 14, u"ten te\u02C8ne\u027E."},
      {"a start inside the special face", "ten \x04te\xA8ne\x96\x05.", 0, 8, 0, 14, u"\u02C8ne\u027E."},
      {"a start after the special span", "\x04\x80\x05 t\xE9", 0, 3, 0, 6, u" t\u00E9"},
      {"a start at a line's end", "ab\ncd", 0, 3, 1, 3, u"\r\ncd"},
      {"rows past the text copy nothing", "a\nb", 0, 0, 9, 1, u"a\r\nb"},
  };
  for (const Case& c : cases) {
    Take(c.text);
    view.selection = true;
    view.anchorLine = c.anchorLine;
    view.anchorColumn = c.anchorColumn;
    view.caretRow = c.caretRow;
    view.caretColumn = c.caretColumn;
    EXPECT_EQ(copied(), c.copied) << c.name;
  }
  Take("a\nb\nc");
  SelectAll(view);
  EXPECT_EQ(copied(), u"a\r\nb\r\nc");
  view.selection = false;
  EXPECT_EQ(SelectedEntryText(view), "");
}

}  // namespace
}  // namespace glossa
