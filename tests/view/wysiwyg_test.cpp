// The WYSIWYG entry view in a real window under the real window manager,
// clipboard and font table, driven by the messages the main dialog and the
// system send it.
#include "view/wysiwyg.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/win_support/accessible_reader.h"
#include "tests/win_support/clipboard_text.h"
#include "tests/win_support/window_test_support.h"
#include "view/clipboard.h"
#include "view/markup.h"
#include "view/style_fonts.h"
#include "view/styled_text.h"
#include "view/zoom.h"

namespace glossa {
namespace {

using wintest::AccessibleReader;
using wintest::Pump;
using wintest::SetModifierKeys;
using wintest::WheelSetting;

std::vector<WPARAM> keysAtParent;

LRESULT CALLBACK ParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_KEYDOWN) keysAtParent.push_back(wParam);
  return DefWindowProcA(window, message, wParam, lParam);
}

void RegisterClassesOnce() {
  static bool done = false;
  if (done) return;
  HINSTANCE instance = GetModuleHandleA(nullptr);
  ASSERT_EQ(RegisterWysiwygClass(instance), 1);
  WNDCLASSA wc{};
  wc.lpfnWndProc = ParentProc;
  wc.hInstance = instance;
  wc.lpszClassName = "ViewTestParent";
  ASSERT_NE(RegisterClassA(&wc), 0);
  done = true;
}

LPARAM Point(int x, int y) { return MAKELPARAM(x, y); }

class WysiwygTest : public ::testing::Test {
 protected:
  // The view at the size the main dialog gives it: 152 × 120 dialog units.
  void SetUp() override { Create(0); }
  void TearDown() override {
    SetModifierKeys(false, false);
    if (view) DestroyWindow(view);
    Pump();
  }
  // A screen reader's calls arrive in the view's COM apartment.
  static void SetUpTestSuite() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
  // One parent for all tests: a top-level window takes long to go away.
  static void TearDownTestSuite() {
    if (parent) DestroyWindow(parent);
    parent = nullptr;
    CoUninitialize();
  }

  // rows 0: dialog size; otherwise a view with exactly that many whole rows
  // (and a partial row below them).
  void Create(int rows) {
    ASSERT_NE(GetFileAttributesA("DICTFONT.FON"), INVALID_FILE_ATTRIBUTES)
        << "DICTFONT.FON must be in the working directory";
    RegisterClassesOnce();
    if (view) DestroyWindow(view);
    keysAtParent.clear();
    if (!parent)
      parent = CreateWindowA("ViewTestParent", "view test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 500,
                             400, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(parent, nullptr);
    DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP;
    int width, height;
    if (rows == 0) {
      LONG units = GetDialogBaseUnits();
      width = MulDiv(152, LOWORD(units), 4);
      height = MulDiv(120, HIWORD(units), 8);
    } else {
      RECT r{0, 0, 300, rows * kRowHeight + 7};
      AdjustWindowRect(&r, style, FALSE);
      width = r.right - r.left;
      height = r.bottom - r.top;
    }
    view = CreateWindowA("WYSIWYG", "", style, 8, 8, width, height, parent, reinterpret_cast<HMENU>(102),
                         GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(view, nullptr);
    SetFocus(view);
    Pump();
  }

  const ViewModel& Model() { return WysiwygModel(); }
  void SetText(const std::string& text) {
    SendMessageA(view, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  void Key(WPARAM key, bool shift = false, bool control = false) {
    SetModifierKeys(shift, control);
    SendMessageA(view, WM_KEYDOWN, key, 1);
  }
  void Scroll(int code, int thumb = 0) { SendMessageA(view, WM_VSCROLL, MAKEWPARAM(code, thumb), 0); }
  // A wheel step of `delta` (WHEEL_DELTA a notch, negative toward the user).
  void Wheel(int delta) { SendMessageA(view, WM_MOUSEWHEEL, MAKEWPARAM(0, delta), MAKELPARAM(20, 20)); }
  int ScrollBox() { return GetScrollPos(view, SB_VERT); }
  std::string Line(int i) { return GetLineText(Model().lineTable, i); }
  int Width() { return Model().viewWidth; }
  // Width of `text` drawn in the style of `code`, as the view measures it.
  int Measure(char code, const std::string& text) {
    GdiTextDevice device(GetDC(view));
    std::string styled = std::string(1, code) + text;
    return MeasureStyledText(device, styled.c_str(), static_cast<int>(styled.size()));
  }
  std::string Word(int size = 128) {
    std::vector<char> buffer(static_cast<size_t>(size) + 8, '#');
    SendMessageA(view, WVM_GETWORD, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer.data()));
    for (size_t i = static_cast<size_t>(size); i < buffer.size(); ++i) EXPECT_EQ(buffer[i], '#') << "overrun";
    return buffer.data();
  }
  std::string Clipboard() { return glossa::wintest::ClipboardText(parent); }
  std::string Copied() {
    CopyTextToClipboard(parent, "<stale>");
    SendMessageA(view, WM_COPY, 0, 0);
    return Clipboard();
  }
  static std::string Numbered(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
      if (i) text += '\n';
      text += "line " + std::to_string(i);
    }
    return text;
  }

  static HWND parent;
  HWND view = nullptr;
};

HWND WysiwygTest::parent = nullptr;

TEST_F(WysiwygTest, DialogSizeGivesWholeRowsOfTwentyPixels) {
  RECT client;
  GetClientRect(view, &client);
  EXPECT_EQ(Model().rows, client.bottom / kRowHeight);
  EXPECT_EQ(Model().viewWidth, client.right);
  EXPECT_GE(Model().rows, 5);
  EXPECT_EQ(SendMessageA(view, WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS);
  char title[16] = "x";
  GetWindowTextA(view, title, sizeof title);
  EXPECT_STREQ(title, "");
}

TEST_F(WysiwygTest, LineTables) {
  SetText("");
  EXPECT_EQ(LineCount(Model().lineTable), 1);
  EXPECT_EQ(Line(0), "\x05");

  SetText("abc\n");
  ASSERT_EQ(LineCount(Model().lineTable), 2);
  EXPECT_EQ(Line(0),
            "\x05"
            "abc");
  EXPECT_EQ(Line(1), "\x05");

  // A bold span cut after "big": the next line starts bold.
  int m = Measure(kBoldCode, "m");
  std::string house((Width() - Measure(kBoldCode, "big ")) / m + 1, 'm');
  ASSERT_LT(Measure(kBoldCode, house), Width());
  SetText(
      "\x01"
      "big " +
      house + "\x05 end");
  ASSERT_EQ(LineCount(Model().lineTable), 3);
  EXPECT_EQ(Line(0),
            "\x01"
            "big");
  EXPECT_EQ(Line(1), "\x01" + house + "\x05");
  EXPECT_EQ(Line(2),
            "\x05"
            "end");

  // A word wider than the view stands alone on its line.
  std::string wide(Width() / Measure(kNormalCode, "m") + 3, 'm');
  SetText("ab " + wide + " cd");
  ASSERT_EQ(LineCount(Model().lineTable), 3);
  EXPECT_EQ(Line(1), "\x05" + wide);
  EXPECT_EQ(Line(2),
            "\x05"
            "cd");
}

TEST_F(WysiwygTest, LineExactlyAsWideAsTheViewIsCut) {
  // Find "a " + word exactly as wide as the view.
  std::string exact;
  const std::string letters = "mnoil";
  for (int a = 0; a < 40 && exact.empty(); ++a)
    for (int b = 0; b < 40 && exact.empty(); ++b)
      for (int c = 0; c < 40 && exact.empty(); ++c) {
        std::string word = std::string(a, 'm') + std::string(b, 'o') + std::string(c, 'i');
        if (Measure(kNormalCode, "a " + word) == Width()) exact = word;
      }
  ASSERT_FALSE(exact.empty()) << "no word of the view's width";
  SetText("a " + exact + " z");
  ASSERT_EQ(LineCount(Model().lineTable), 2);
  EXPECT_EQ(Line(0),
            "\x05"
            "a");
  EXPECT_EQ(Line(1), "\x05" + exact + " z");
}

TEST_F(WysiwygTest, ScrollBoxFollowsTheCaretLine) {
  Create(10);
  ASSERT_EQ(Model().rows, 10);
  SetText(Numbered(25));
  EXPECT_EQ(Model().topLimit, 15);
  EXPECT_EQ(Model().lastLine, 24);
  EXPECT_EQ(ScrollBox(), 0);
  for (int i = 0; i < 12; ++i) Key(VK_DOWN);
  EXPECT_EQ(Model().topLine + Model().caretRow, 12);
  EXPECT_EQ(ScrollBox(), 50);
  Key(VK_NEXT, false, true);  // Ctrl+Page Down
  EXPECT_EQ(Model().topLine, 15);
  EXPECT_EQ(ScrollBox(), 100);

  Scroll(SB_TOP);
  EXPECT_EQ(ScrollBox(), 0);
  Scroll(SB_THUMBTRACK, 90);  // dragging the thumb does not move the view
  EXPECT_EQ(Model().caretRow + Model().topLine, 0);
  Scroll(SB_THUMBPOSITION, 37);  // 24 × 37 ÷ 100 = 8, in view: only the caret row moves
  EXPECT_EQ(Model().topLine, 0);
  EXPECT_EQ(Model().caretRow, 8);
  EXPECT_EQ(ScrollBox(), 33);
  Scroll(SB_THUMBPOSITION, 80);  // line 19: becomes the last row
  EXPECT_EQ(Model().topLine, 10);
  EXPECT_EQ(Model().caretRow, 9);
  Scroll(SB_PAGEUP);
  EXPECT_EQ(Model().topLine, 0);
  EXPECT_EQ(Model().caretRow, 9);
  Scroll(SB_PAGEUP);
  EXPECT_EQ(Model().caretRow, 0);
  Scroll(SB_LINEUP);
  EXPECT_EQ(ScrollBox(), 0);
  Scroll(SB_BOTTOM);
  EXPECT_EQ(Model().topLine + Model().caretRow, 24);
  EXPECT_EQ(ScrollBox(), 100);

  // A new text starts at its top.
  SetText(Numbered(3));
  EXPECT_EQ(ScrollBox(), 0);
  EXPECT_EQ(Model().lastLine, 9);
  for (int i = 0; i < 12; ++i) Key(VK_DOWN);  // onto the empty rows below the text
  EXPECT_EQ(Model().caretRow, 9);
  EXPECT_EQ(ScrollBox(), 100);
}

TEST_F(WysiwygTest, ScrollBarGivesTheFocusAndClearsTheSelection) {
  SetText(Numbered(30));
  SendMessageA(view, WVM_SELECTALL, 0, MAKELPARAM(0, 0x7FFF));
  EXPECT_TRUE(Model().selection);
  SetFocus(parent);
  EXPECT_FALSE(Model().focus);
  EXPECT_TRUE(Model().selection);  // still shown while another window has the focus
  Scroll(SB_LINEDOWN);
  EXPECT_EQ(GetFocus(), view);
  EXPECT_FALSE(Model().selection);
  EXPECT_EQ(Model().caretRow, 1);
}

TEST_F(WysiwygTest, WheelScrollsTheSettingsLinesANotchAndBack) {
  WheelSetting setting(4);
  ASSERT_TRUE(setting.Set());
  Create(10);
  SetText(Numbered(25));
  Key(VK_DOWN);
  Key(VK_DOWN);
  Wheel(-WHEEL_DELTA);  // one notch toward the user: on through the text
  EXPECT_EQ(Model().topLine, 4);
  EXPECT_EQ(Line(Model().topLine), "\x05line 4");
  EXPECT_EQ(Model().caretRow, 2);  // the caret keeps its row, now on line 6
  EXPECT_EQ(ScrollBox(), 6 * 100 / 24);
  POINT caret;
  GetCaretPos(&caret);
  EXPECT_EQ(caret.y, 2 * kRowHeight);
  Wheel(WHEEL_DELTA);
  EXPECT_EQ(Model().topLine, 0);
  for (int i = 0; i < 3; ++i) Wheel(-WHEEL_DELTA / 3);  // a finer wheel: thirds of a notch
  EXPECT_EQ(Model().topLine, 4);

  // It stops at the top limit, ends a selection, and takes no focus.
  SendMessageA(view, WVM_SELECTALL, 0, 0);
  SetFocus(parent);
  Wheel(-10 * WHEEL_DELTA);
  EXPECT_EQ(Model().topLine, 15);
  EXPECT_FALSE(Model().selection);
  EXPECT_EQ(GetFocus(), parent);
  Wheel(-WHEEL_DELTA);
  EXPECT_EQ(Model().topLine, 15);
}

TEST_F(WysiwygTest, ScreenReadersReadTheEntryAsTheValueOfAReadOnlyText) {
  // Bold "go", normal " ir", a line break, the phonetic face's stress mark,
  // g and open o, then accented letters of code page 1252.
  SetText(
      "\x01go\x05 ir\n\x04\xA8g\x87\x05 \xBF"
      "qu\xE9?");
  AccessibleReader reader(view);
  ASSERT_TRUE(reader.Found());
  EXPECT_EQ(reader.Role(), ROLE_SYSTEM_TEXT);
  EXPECT_EQ(reader.State() & (STATE_SYSTEM_READONLY | STATE_SYSTEM_FOCUSED),
            STATE_SYSTEM_READONLY | STATE_SYSTEM_FOCUSED);
  EXPECT_EQ(reader.Value(), "go ir\r\n\u02C8g\u0252 \u00BFqu\u00E9?");
  // The same object reads each new entry and the focus as they are now.
  SetText("casa house");
  EXPECT_EQ(reader.Value(), "casa house");
  SetFocus(parent);
  EXPECT_EQ(reader.State() & (STATE_SYSTEM_READONLY | STATE_SYSTEM_FOCUSED), STATE_SYSTEM_READONLY);
  SetText("");
  EXPECT_EQ(reader.Value(), "<none>");
  // Once its view is gone the object answers nothing.
  Create(0);
  EXPECT_EQ(reader.Role(), -1);
  EXPECT_EQ(AccessibleReader(view).Role(), ROLE_SYSTEM_TEXT);
}

TEST_F(WysiwygTest, CaretStepsOverStyleCodesAndFollowsTheGoalX) {
  // The third line starts with the same styled run as the first, so a
  // column at exactly the first line's end exists in any font.
  SetText(
      "ab\x01"
      "cd\nx\nab\x01"
      "cdef");
  Key(VK_RIGHT);  // over the style byte and 'a'
  EXPECT_EQ(Model().caretColumn, 2);
  Key(VK_RIGHT);
  Key(VK_RIGHT);  // over the bold code and 'c'
  EXPECT_EQ(Model().caretColumn, 5);
  POINT caret;
  GetCaretPos(&caret);
  EXPECT_EQ(caret.x, Measure(kNormalCode, "ab") + Measure(kBoldCode, "c"));
  Key(VK_LEFT);
  EXPECT_EQ(Model().caretColumn, 4);  // just after the bold code
  Key(VK_LEFT);                       // over the code and 'b'
  EXPECT_EQ(Model().caretColumn, 2);
  Key(VK_LEFT);
  Key(VK_LEFT);  // stays on the line
  EXPECT_EQ(Model().caretColumn, 0);
  Key(VK_END);
  int goal = Model().goalX;
  Key(VK_DOWN);  // short line: its end
  EXPECT_EQ(Model().caretColumn, 2);
  Key(VK_DOWN);  // back to the x of the long line
  EXPECT_EQ(Model().caretColumn, 6);
  EXPECT_EQ(Model().caretX, Model().goalX);
  EXPECT_EQ(Model().goalX, goal);
  Key(VK_HOME, false, true);  // Ctrl+Home goes to the parent
  Key(VK_END, false, true);
  EXPECT_EQ(Model().caretRow, 2);
  Pump();
  EXPECT_EQ(keysAtParent, (std::vector<WPARAM>{VK_HOME, VK_END}));
}

TEST_F(WysiwygTest, ShiftSelectsAndCopyReadsBack) {
  SetText("abcdef\nabcdef\nabcdef\nabcdef");
  for (int i = 0; i < 3; ++i) Key(VK_RIGHT);  // after "abc"
  for (int i = 0; i < 3; ++i) Key(VK_DOWN, true);
  EXPECT_EQ(Copied(), "def\r\nabcdef\r\nabcdef\r\nabc");
  // Shift pressed and released, then Right: the empty selection goes.
  Key(VK_SHIFT, true);
  Key(VK_RIGHT);
  EXPECT_FALSE(Model().selection);
  EXPECT_EQ(Copied(), "");
  Pump();
  EXPECT_EQ(keysAtParent, (std::vector<WPARAM>{VK_SHIFT}));
}

TEST_F(WysiwygTest, MouseDragSelects) {
  SetText("abcdef\nabcdef\nabcdef");
  int x = Measure(kNormalCode, "ab");
  SetFocus(parent);
  SendMessageA(view, WM_LBUTTONDOWN, MK_LBUTTON, Point(x, 5));
  EXPECT_EQ(GetFocus(), view);
  SendMessageA(view, WM_MOUSEMOVE, MK_LBUTTON | MK_SHIFT, Point(x, 45));  // ignored
  EXPECT_FALSE(Model().selection);
  SendMessageA(view, WM_MOUSEMOVE, MK_LBUTTON, Point(x, 45));
  SendMessageA(view, WM_LBUTTONUP, 0, Point(x, 45));
  EXPECT_EQ(Copied(), "cdef\r\nabcdef\r\nab");
  // A click clears the selection; far right goes to the line's end, the strip
  // below the last whole row to the last row.
  SendMessageA(view, WM_LBUTTONDOWN, MK_LBUTTON, Point(Width() - 1, 25));
  SendMessageA(view, WM_LBUTTONUP, 0, Point(Width() - 1, 25));
  EXPECT_FALSE(Model().selection);
  EXPECT_EQ(Model().caretColumn, 7);
  SendMessageA(view, WM_LBUTTONDOWN, MK_LBUTTON, Point(3, Model().rowsHeight + 2));
  SendMessageA(view, WM_LBUTTONUP, 0, Point(3, Model().rowsHeight + 2));
  EXPECT_EQ(Model().caretRow, Model().lastRow);
  EXPECT_EQ(Model().caretColumn, 0);
}

TEST_F(WysiwygTest, DragBelowTheViewScrollsOneLinePerTick) {
  SetText(Numbered(Model().rows + 3));
  SendMessageA(view, WM_LBUTTONDOWN, MK_LBUTTON, Point(4, 5));
  SendMessageA(view, WM_MOUSEMOVE, MK_LBUTTON, Point(4, Model().rowsHeight - 5));
  POINT below{4, Model().rowsHeight + 30};
  ClientToScreen(view, &below);
  SetCursorPos(below.x, below.y);
  for (int tick = 0; tick < 5; ++tick) SendMessageA(view, WM_TIMER, WYSIWYG_SCROLL_TIMER, 0);
  SendMessageA(view, WM_LBUTTONUP, 0, 0);
  EXPECT_EQ(Model().topLine, 3);  // stopped at the top limit
  EXPECT_EQ(Model().caretRow, Model().lastRow);
  EXPECT_TRUE(Model().selection);
}

TEST_F(WysiwygTest, WordForALookup) {
  SetText("hola, \xBFqu\xE9 tal? fin.");
  // columns: 0 style byte, 1 h, 5 ',', 7 inverted question mark, 20 'n', 21 '.'
  struct {
    int rights;
    const char* word;
  } cases[] = {{3, "hola"}, {5, "\xBFqu\xE9"}, {9, "\xBFqu\xE9"}, {21, ""}, {22, ""}};
  for (auto c : cases) {
    Key(VK_HOME);
    for (int i = 0; i < c.rights; ++i) Key(VK_RIGHT);
    EXPECT_EQ(Word(), c.word) << "after " << c.rights << " steps right";
  }
  Key(VK_HOME);
  EXPECT_EQ(Word(3), "ho");

  SetText(std::string(200, 'x'));
  Key(VK_END, true);
  EXPECT_EQ(Word(128), std::string(127, 'x'));
}

TEST_F(WysiwygTest, SelectAllAndCopyFromTheRealClipboard) {
  // With no selection Copy leaves an empty text.
  SetText("one two");
  EXPECT_EQ(Copied(), "");

  // A wrapped paragraph is one line of the copy: the spaces at the wraps
  // stay, and the empty rows below the text add nothing.
  std::string word((Width() / 2) / Measure(kNormalCode, "n") + 1, 'n');
  SetText(word + " " + word + " " + word + "\nend");
  ASSERT_EQ(LineCount(Model().lineTable), 4);
  SendMessageA(view, WVM_SELECTALL, 0, MAKELPARAM(0, 0x7FFF));
  std::string expected = word + " " + word + " " + word + "\r\nend";
  EXPECT_EQ(Copied(), expected);
  EXPECT_EQ(wintest::ClipboardUnicodeText(parent), std::wstring(expected.begin(), expected.end()));
  EXPECT_EQ(ScrollBox(), 0);
  POINT caret;
  GetCaretPos(&caret);
  EXPECT_EQ(caret.x, 0);
  EXPECT_EQ(caret.y, 0);
}

TEST_F(WysiwygTest, SelectAllOfThreeLinesInTenRows) {
  Create(10);
  SetText("a\nb\nc");
  SendMessageA(view, WVM_SELECTALL, 0, 0);
  EXPECT_EQ(Copied(), "a\r\nb\r\nc");
}

// Copy gives the text as it shows: the phonetic symbols as Unicode, and as
// their ANSI look-alikes (never the special face's bytes) in CF_TEXT.
TEST_F(WysiwygTest, CopyIsUnicodeTextWithThePhoneticSymbols) {
  SetText("\x01tener\x05 \x04te\xA8ne\x96\x05 \x03v.\x05 to have");
  SendMessageA(view, WVM_SELECTALL, 0, 0);
  const std::string ansi = Copied();
  EXPECT_EQ(wintest::ClipboardUnicodeText(parent), L"tener te\u02C8ne\u027E v. to have");
  EXPECT_EQ(ansi.substr(0, 8), "tener te");
  EXPECT_EQ(ansi.size(), 23u);  // one byte a character
  EXPECT_EQ(ansi.find('\xA8'), std::string::npos);
  EXPECT_EQ(ansi.find('\x96'), std::string::npos);
  EXPECT_EQ(ansi.substr(ansi.size() - 11), " v. to have");
}

// Ctrl+C and Ctrl+Insert copy the selection and keep it; pressing Ctrl (or
// Shift, or Alt) alone changes nothing.
TEST_F(WysiwygTest, CtrlCAndCtrlInsertCopyTheSelection) {
  SetText("one two\nthree");
  for (int i = 0; i < 4; ++i) Key(VK_RIGHT, true);  // "one "
  ASSERT_TRUE(Model().selection);
  struct {
    WPARAM key;
    const char* name;
  } keys[] = {{'C', "Ctrl+C"}, {VK_INSERT, "Ctrl+Insert"}};
  for (auto k : keys) {
    CopyTextToClipboard(parent, "<stale>");
    Key(VK_CONTROL, false, true);
    EXPECT_TRUE(Model().selection) << "Ctrl alone cleared the selection before " << k.name;
    Key(k.key, false, true);
    EXPECT_EQ(Clipboard(), "one ") << k.name;
    EXPECT_EQ(wintest::ClipboardUnicodeText(parent), L"one ") << k.name;
    EXPECT_TRUE(Model().selection) << k.name;
  }
  Key(VK_MENU);
  Key(VK_SHIFT, true);
  EXPECT_TRUE(Model().selection);
  EXPECT_EQ(Model().caretColumn, 5);
  // Without Ctrl, C is a letter for the parent and Insert nothing: the
  // selection goes, as with any other key.
  Key('C');
  EXPECT_FALSE(Model().selection);
  Pump();
  EXPECT_EQ(keysAtParent, (std::vector<WPARAM>{VK_CONTROL, VK_CONTROL, VK_MENU, VK_SHIFT, 'C'}));
}

// The zoom: a message and the Ctrl keys and wheel change the text's size in
// steps; rows and lines follow, and the phonetic symbols leave the bitmap
// face for the scalable one.
TEST_F(WysiwygTest, ZoomStepsResizeTheRowsAndRewrapTheText) {
  std::string word = "nnnn";
  std::string text;
  for (int i = 0; i < 12; ++i) text += word + " ";
  SetText(text + "\x04\x80");
  const int linesAt100 = LineCount(Model().lineTable);
  const int rowsAt100 = Model().rows;
  EXPECT_EQ(SendMessageA(view, WVM_GETZOOM, 0, 0), 100);
  EXPECT_FALSE(SpecialFaceIsScalable());

  EXPECT_EQ(SendMessageA(view, WVM_SETZOOM, 200, 0), 200);
  EXPECT_EQ(SendMessageA(view, WVM_GETZOOM, 0, 0), 200);
  EXPECT_EQ(Model().rowHeight, 2 * kRowHeight);
  RECT client;
  GetClientRect(view, &client);
  EXPECT_EQ(Model().rows, std::max(1L, client.bottom / (2 * kRowHeight)));
  EXPECT_LT(Model().rows, rowsAt100);
  EXPECT_GT(LineCount(Model().lineTable), linesAt100);
  EXPECT_TRUE(SpecialFaceIsScalable());
  HDC dc = GetDC(view);
  SelectObject(dc, StyleFont(kSpecialCode));
  char face[LF_FACESIZE] = "";
  GetTextFaceA(dc, sizeof face, face);
  EXPECT_STREQ(face, "DejaVu Sans");
  ReleaseDC(view, dc);
  // The special run measures as the Unicode symbol it shows.
  EXPECT_GT(Measure(kSpecialCode, "\x80"), 0);

  struct {
    WPARAM key;
    int zoom;
  } keys[] = {{VK_OEM_MINUS, 175}, {VK_SUBTRACT, 150}, {VK_OEM_PLUS, 175}, {VK_ADD, 200}, {'0', 100}};
  for (auto k : keys) {
    Key(k.key, false, true);
    EXPECT_EQ(SendMessageA(view, WVM_GETZOOM, 0, 0), k.zoom) << "key " << k.key;
  }
  EXPECT_EQ(Model().rowHeight, kRowHeight);
  EXPECT_EQ(LineCount(Model().lineTable), linesAt100);
  EXPECT_FALSE(SpecialFaceIsScalable());

  // Ctrl+wheel: a step a notch, half notches add up; the plain wheel scrolls.
  SetModifierKeys(false, true);
  SendMessageA(view, WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, WHEEL_DELTA), Point(20, 20));
  EXPECT_EQ(SendMessageA(view, WVM_GETZOOM, 0, 0), 110);
  SendMessageA(view, WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, static_cast<WORD>(-WHEEL_DELTA / 2)),
               Point(20, 20));
  EXPECT_EQ(SendMessageA(view, WVM_GETZOOM, 0, 0), 110);
  SendMessageA(view, WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, static_cast<WORD>(-WHEEL_DELTA / 2)),
               Point(20, 20));
  SendMessageA(view, WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, static_cast<WORD>(-WHEEL_DELTA)), Point(20, 20));
  EXPECT_EQ(SendMessageA(view, WVM_GETZOOM, 0, 0), 90);
  // A size between the steps is taken as the nearest step.
  EXPECT_EQ(SendMessageA(view, WVM_SETZOOM, 137, 0), 125);
  EXPECT_EQ(SendMessageA(view, WVM_SETZOOM, 5000, 0), 250);
  EXPECT_EQ(Model().rowHeight, 50);
  // A DPI change at the same DPI (or the parent's word after a layout
  // change) keeps the zoom and its rows.
  const int linesAt250 = LineCount(Model().lineTable);
  SendMessageA(view, WM_DPICHANGED_AFTERPARENT, 0, 0);
  EXPECT_EQ(SendMessageA(view, WVM_GETZOOM, 0, 0), 250);
  EXPECT_EQ(Model().rowHeight, 50);
  EXPECT_EQ(LineCount(Model().lineTable), linesAt250);
  // A view made anew starts at 100 %.
  Create(0);
  EXPECT_EQ(SendMessageA(view, WVM_GETZOOM, 0, 0), 100);
  EXPECT_EQ(Model().rowHeight, kRowHeight);
}

int CALLBACK CountFace(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM count) {
  ++*reinterpret_cast<int*>(count);
  return 1;
}

int FacesNamed(const char* face) {
  LOGFONTA lf{};
  lf.lfCharSet = DEFAULT_CHARSET;
  lstrcpynA(lf.lfFaceName, face, LF_FACESIZE);
  HDC dc = GetDC(nullptr);
  int count = 0;
  EnumFontFamiliesExA(dc, &lf, CountFace, reinterpret_cast<LPARAM>(&count), 0);
  ReleaseDC(nullptr, dc);
  return count;
}

TEST_F(WysiwygTest, SpecialStyleUsesTheDictFontFace) {
  EXPECT_GT(FacesNamed("DICTFONT"), 0);
  HDC dc = GetDC(view);
  SelectObject(dc, StyleFont(kSpecialCode));
  char face[LF_FACESIZE] = "";
  GetTextFaceA(dc, sizeof face, face);
  EXPECT_STREQ(face, "DICTFONT");
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  EXPECT_EQ(metrics.tmHeight, 20);
  EXPECT_EQ(metrics.tmCharSet, ANSI_CHARSET);
  // The special run measures with that face's own advance widths.
  SIZE schwa{};
  GetTextExtentPoint32A(dc, "\x80\x80\x80", 3, &schwa);
  EXPECT_EQ(Measure(kSpecialCode, "\x80\x80\x80"), schwa.cx);
  SelectObject(dc, StyleFont(kNormalCode));
  GetTextFaceA(dc, sizeof face, face);
  EXPECT_STRNE(face, "DICTFONT");

  DestroyWindow(view);
  view = nullptr;
  EXPECT_EQ(FacesNamed("DICTFONT"), 0) << "the font resource stays after the view is gone";
}

}  // namespace
}  // namespace glossa
