// The DBLIST control in a real host window, driven by real messages. The host
// answers WM_MEASUREITEM, paints every requested row in a colour that encodes
// its word number and state, names the rows for screen readers, and records
// each WM_DRAWITEM and each message the list posts to it.
#include "wordlist/dblist.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <vector>

#include "tests/win_support/accessible_reader.h"
#include "tests/win_support/window_test_support.h"

namespace {

using glossa::wintest::AccessibleReader;
using glossa::wintest::Pump;
using glossa::wintest::PumpUntil;
using glossa::wintest::SetModifierKeys;
using glossa::wintest::WheelSetting;

constexpr int kRowHeight = 16;
constexpr int kRows = 10;       // whole rows per page
constexpr int kPartialRow = 7;  // pixels of the strip below them
constexpr int kListId = 103;
constexpr int kCount = 201;
constexpr int kMaxTopRow = kCount - kRows;

struct Draw {
  ULONG_PTR word;
  UINT state;
  RECT rect;
};

struct Posted {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

struct HostRecord {
  std::vector<Draw> draws;
  std::vector<Posted> posted;
  int measures = 0;
} host;

COLORREF RowColour(ULONG_PTR word, UINT state) {
  return RGB(word & 0xFF, (word >> 8) & 0xFF, (state & ODS_SELECTED) ? 200 : 40);
}

LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MEASUREITEM:
      ++host.measures;
      reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = kRowHeight;
      return TRUE;
    case WM_DRAWITEM: {
      auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
      host.draws.push_back({item->itemData, item->itemState, item->rcItem});
      HBRUSH brush = CreateSolidBrush(RowColour(item->itemData, item->itemState));
      FillRect(item->hDC, &item->rcItem, brush);
      DeleteObject(brush);
      return TRUE;
    }
    case WM_COMMAND:
    case WM_NEXTDLGCTL:
    case WM_KEYDOWN:
      host.posted.push_back({message, wParam, lParam});
      return 0;
    case DBL_GETROWTEXT:  // "año N": an ANSI name with a letter beyond ASCII
      std::snprintf(reinterpret_cast<char*>(lParam), DBL_ROWTEXTSIZE, "a\xF1o %u",
                    static_cast<unsigned>(wParam));
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

void RegisterClassesOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  HINSTANCE instance = GetModuleHandleA(nullptr);
  ASSERT_NE(glossa::RegisterDbListClass(instance), 0);
  WNDCLASSA hostClass{};
  hostClass.lpfnWndProc = HostProc;
  hostClass.hInstance = instance;
  hostClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  hostClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
  hostClass.lpszClassName = "DbListTestHost";
  ASSERT_NE(RegisterClassA(&hostClass), 0);
}

class DbListTest : public ::testing::Test {
 public:  // the case tables drive the fixture through lambdas
  // One host for the suite: destroying an active top-level window is slow
  // under Wine without a window manager.
  static void SetUpTestSuite() {
    // A screen reader's calls arrive in the list's COM apartment.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    RegisterClassesOnce();
    hostWindow = CreateWindowExA(WS_EX_TOPMOST, "DbListTestHost", "DBLIST test", WS_POPUP | WS_VISIBLE, 40,
                                 600, 300, 400, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  }
  static void TearDownTestSuite() {
    DestroyWindow(hostWindow);
    hostWindow = nullptr;
    CoUninitialize();
  }

  void SetUp() override {
    ASSERT_NE(hostWindow, nullptr);
    host = HostRecord{};
    list = CreateWindowExA(0, "DBLIST", nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP,
                           10, 10, 120, 100, hostWindow, reinterpret_cast<HMENU>(kListId),
                           GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(host.measures, 1);  // asked once, during creation
    // Size the list so its client area holds ten whole rows and a strip.
    RECT client;
    GetClientRect(list, &client);
    int wanted = kRows * kRowHeight + kPartialRow;
    MoveWindow(list, 10, 10, 120, 100 + wanted - client.bottom, TRUE);
    GetClientRect(list, &client);
    ASSERT_EQ(client.bottom, wanted);
    // Keys reach a list that has the focus; scroll actions take it anyway.
    SetFocus(list);
    SetCount(kCount);
  }

  void TearDown() override {
    DestroyWindow(list);
    Pump();
  }

  // Lets every posted message and pending paint through, then forgets them.
  void Settle() {
    Pump();
    UpdateWindow(list);
    Pump();
    host.draws.clear();
    host.posted.clear();
  }

  // Runs one action. Only the rows it has drawn by the time it returns are
  // kept: paints that come later (another test program taking the
  // activation on the shared display) are not the list's doing.
  template <typename Action>
  void Act(Action action) {
    action();
    std::vector<Draw> drawn = host.draws;
    Pump();
    host.draws = drawn;
  }
  // Keys reach a list that has the focus.
  void Focus() {
    std::vector<Draw> drawn = host.draws;
    if (GetFocus() != list) SetFocus(list);
    host.draws = drawn;
  }

  void SetCount(int count) {
    SendMessageA(list, DBL_SETCOUNT, 0, count);
    Settle();
  }
  void SetCurSel(int word) {
    Act([&] { SendMessageA(list, DBL_SETCURSEL, 0, word); });
  }
  void Key(WPARAM key, LPARAM keyData = 1) {
    Focus();
    Act([&] { SendMessageA(list, WM_KEYDOWN, key, keyData); });
  }
  void Keys(WPARAM key, int times) {
    for (int i = 0; i < times; ++i) Key(key);
  }
  void Scroll(int code, int position = 0) {
    Focus();
    Act([&] { SendMessageA(list, WM_VSCROLL, MAKEWPARAM(code, position), 0); });
  }
  // A wheel step of `delta` (WHEEL_DELTA a notch, negative toward the user).
  void Wheel(int delta) {
    Act([&] { SendMessageA(list, WM_MOUSEWHEEL, MAKEWPARAM(0, delta), MAKELPARAM(20, 20)); });
  }
  void Click(int y) {
    Act([&] {
      SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, y));
      SendMessageA(list, WM_LBUTTONUP, 0, MAKELPARAM(20, y));
    });
  }

  int CurrentWord() { return static_cast<int>(SendMessageA(list, DBL_GETCURSEL, 0, 0)); }
  int Thumb() { return GetScrollPos(list, SB_VERT); }

  // Word in the first visible row and the highlighted row, read by having
  // the whole page drawn again.
  struct Page {
    int topRow = -1;
    int currentRow = -1;
    size_t rowsDrawn = 0;
  };
  Page ReadPage() {
    Settle();
    InvalidateRect(list, nullptr, TRUE);
    UpdateWindow(list);
    Page page;
    page.rowsDrawn = host.draws.size();
    for (const Draw& d : host.draws) {
      if (d.rect.top == 0) page.topRow = static_cast<int>(d.word);
      if (d.state & ODS_SELECTED) page.currentRow = d.rect.top / kRowHeight;
    }
    host.draws.clear();
    return page;
  }

  // The selection notifications posted since the last Settle().
  int SelChanges() {
    int n = 0;
    for (const Posted& p : host.posted) {
      if (p.message != WM_COMMAND) continue;
      EXPECT_EQ(p.wParam, MAKEWPARAM(kListId, DBLN_SELCHANGE));
      EXPECT_EQ(p.lParam, reinterpret_cast<LPARAM>(list));
      ++n;
    }
    return n;
  }

  // Checks on screen that row i shows word top + i, highlighted on row current.
  void ExpectScreen(int top, int current) {
    HDC dc = GetDC(list);
    for (int row = 0; row < kRows; ++row) {
      COLORREF pixel = GetPixel(dc, 5, row * kRowHeight + kRowHeight / 2);
      EXPECT_EQ(pixel, RowColour(top + row, row == current ? ODS_SELECTED : 0)) << "row " << row;
    }
    ReleaseDC(list, dc);
  }

  static HWND hostWindow;
  HWND list = nullptr;
};
HWND DbListTest::hostWindow = nullptr;

TEST_F(DbListTest, CreationAsksRowHeightAndSetCountAnnouncesFirstWord) {
  SetCurSel(50);
  Settle();
  SendMessageA(list, DBL_SETCOUNT, 0, kCount);  // same count again
  Pump();
  EXPECT_EQ(CurrentWord(), 0);
  EXPECT_GE(SelChanges(), 1);  // the reset may be announced more than once
  Page page = ReadPage();
  EXPECT_EQ(page.topRow, 0);
  EXPECT_EQ(page.currentRow, 0);
  EXPECT_EQ(page.rowsDrawn, size_t{kRows});
  EXPECT_EQ(SendMessageA(list, WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS | DLGC_WANTALLKEYS);
}

// A DPI change (or the parent's word after a layout change) asks the row
// height again and keeps the page and the current word.
TEST_F(DbListTest, ADpiChangeAsksTheRowHeightAgainAndKeepsThePage) {
  SetCurSel(50);
  Settle();
  const Page before = ReadPage();
  const int measures = host.measures;
  SendMessageA(list, WM_DPICHANGED_AFTERPARENT, 0, 0);
  EXPECT_EQ(host.measures, measures + 1);
  EXPECT_EQ(CurrentWord(), 50);
  const Page after = ReadPage();
  EXPECT_EQ(after.topRow, before.topRow);
  EXPECT_EQ(after.currentRow, before.currentRow);
  EXPECT_EQ(after.rowsDrawn, size_t{kRows});
}

TEST_F(DbListTest, ThumbFollowsCurrentWordAndDropsLandOnTarget) {
  struct Case {
    int position, word, topRow, currentRow;
  } cases[] = {
      {50, 100, 100, 0},  // maps to the current word: nothing happens
      {0, 0, 0, 0},      {100, 200, kMaxTopRow, kRows - 1},
      {49, 98, 98, 0},   {52, 104, 100, 4},  // on the page: only the highlight moves
  };
  for (const Case& c : cases) {
    SetCount(kCount);
    SetCurSel(100);
    ASSERT_EQ(Thumb(), 50);
    Settle();
    Scroll(SB_THUMBPOSITION, c.position);
    EXPECT_EQ(CurrentWord(), c.word) << "drop at " << c.position;
    bool moved = c.word != 100;
    EXPECT_EQ(SelChanges(), moved ? 1 : 0) << "drop at " << c.position;
    EXPECT_EQ(host.draws.empty(), !moved) << "drop at " << c.position;
    EXPECT_EQ(Thumb(), c.word * 100 / (kCount - 1));
    Page page = ReadPage();
    EXPECT_EQ(page.topRow, c.topRow) << "drop at " << c.position;
    EXPECT_EQ(page.currentRow, c.currentRow) << "drop at " << c.position;
  }
}

TEST_F(DbListTest, ThumbTrackIsIgnoredAndTinyListsKeepThumbAtZero) {
  Scroll(SB_THUMBTRACK, 80);
  EXPECT_EQ(CurrentWord(), 0);
  EXPECT_EQ(SelChanges(), 0);
  for (int count : {0, 1}) {
    SetCount(count);
    Key(VK_END);
    Key(VK_DOWN);
    EXPECT_EQ(Thumb(), 0) << count;
    EXPECT_EQ(CurrentWord(), 0) << count;
  }
}

TEST_F(DbListTest, NothingMovesOrIsAnnouncedAtEitherEnd) {
  for (WPARAM key : {VK_UP, VK_PRIOR, VK_HOME}) {
    Key(key);
    EXPECT_EQ(CurrentWord(), 0);
    EXPECT_EQ(SelChanges(), 0) << key;
    EXPECT_TRUE(host.draws.empty()) << key;
  }
  Key(VK_END);
  EXPECT_EQ(CurrentWord(), kCount - 1);
  EXPECT_EQ(SelChanges(), 1);
  Settle();
  for (WPARAM key : {VK_DOWN, VK_NEXT, VK_END}) {
    Key(key);
    EXPECT_EQ(CurrentWord(), kCount - 1);
    EXPECT_EQ(SelChanges(), 0) << key;
    EXPECT_TRUE(host.draws.empty()) << key;
  }
  Page page = ReadPage();
  EXPECT_EQ(page.topRow, kMaxTopRow);
  EXPECT_EQ(page.currentRow, kRows - 1);
}

TEST_F(DbListTest, HighlightMoveRedrawsTwoRows) {
  Key(VK_DOWN);
  ASSERT_EQ(host.draws.size(), 2u);
  EXPECT_EQ(host.draws[0].word, 0u);
  EXPECT_EQ(host.draws[0].state, 0u);
  EXPECT_EQ(host.draws[1].word, 1u);
  EXPECT_EQ(host.draws[1].state, UINT{ODS_SELECTED | ODS_FOCUS});
  EXPECT_EQ(SelChanges(), 1);
  ExpectScreen(0, 1);
}

TEST_F(DbListTest, OneLineScrollKeepsHighlightOnEdgeRow) {
  SetCurSel(kRows - 1);  // last row of the first page
  Settle();
  Key(VK_DOWN);
  EXPECT_EQ(CurrentWord(), kRows);
  EXPECT_EQ(SelChanges(), 1);
  // Only the row uncovered by the scroll and the current row are drawn.
  ASSERT_EQ(host.draws.size(), 2u);
  EXPECT_EQ(host.draws[0].word, ULONG_PTR{kRows - 1});
  EXPECT_EQ(host.draws[0].state, 0u);
  EXPECT_EQ(host.draws[1].word, ULONG_PTR{kRows});
  EXPECT_EQ(host.draws[1].state, UINT{ODS_SELECTED | ODS_FOCUS});
  ExpectScreen(1, kRows - 1);

  Keys(VK_UP, kRows - 1);  // highlight to the first row, page unchanged
  Settle();
  Key(VK_UP);
  EXPECT_EQ(CurrentWord(), 0);
  ASSERT_EQ(host.draws.size(), 2u);
  ExpectScreen(0, 0);
  Page page = ReadPage();
  EXPECT_EQ(page.topRow, 0);
  EXPECT_EQ(page.currentRow, 0);
}

TEST_F(DbListTest, PageMovesNearBothEnds) {
  struct Case {
    const char* name;
    std::function<void(DbListTest&)> setup;
    WPARAM key;
    int topRow, currentRow;
  } cases[] = {
      {"down from first page keeps screen row", [](DbListTest& t) { t.SetCurSel(3); }, VK_NEXT, 10, 3},
      {"down past the last page", [](DbListTest& t) { t.SetCurSel(185); }, VK_NEXT, kMaxTopRow, kRows - 1},
      {"down on the last page",
       [](DbListTest& t) {
         t.Key(VK_END);
         t.Keys(VK_UP, 6);
       },
       VK_NEXT, kMaxTopRow, kRows - 1},
      {"up in the middle keeps screen row",
       [](DbListTest& t) {
         t.Keys(VK_DOWN, 4);
         t.SetCurSel(100);
       },
       VK_PRIOR, 86, 4},
      {"up close to the top",
       [](DbListTest& t) {
         t.SetCurSel(kRows - 1);
         t.Keys(VK_DOWN, 4);
       },
       VK_PRIOR, 0, 0},
      {"up on the first page", [](DbListTest& t) { t.SetCurSel(5); }, VK_PRIOR, 0, 0},
      {"home from the middle", [](DbListTest& t) { t.SetCurSel(120); }, VK_HOME, 0, 0},
      {"end from the first page", [](DbListTest& t) { t.SetCurSel(2); }, VK_END, kMaxTopRow, kRows - 1},
  };
  for (const Case& c : cases) {
    SetCount(kCount);
    c.setup(*this);
    Settle();
    Key(c.key);
    EXPECT_EQ(SelChanges(), 1) << c.name;
    Page page = ReadPage();
    EXPECT_EQ(page.topRow, c.topRow) << c.name;
    EXPECT_EQ(page.currentRow, c.currentRow) << c.name;
    EXPECT_EQ(CurrentWord(), c.topRow + c.currentRow) << c.name;
  }
}

TEST_F(DbListTest, SetCurSelLandingRules) {
  struct Case {
    const char* name;
    int rowBefore;  // highlighted screen row before the call
    int word;
    int topRow, currentRow;
  } cases[] = {
      {"first page", 4, 3, 0, 3},
      {"middle keeps the screen row", 4, 100, 96, 4},
      {"just before the last page", 4, kMaxTopRow - 1, kMaxTopRow - 5, 4},
      {"maxTopRow shows the last page", 4, kMaxTopRow, kMaxTopRow, 0},
      {"last word", 0, kCount - 1, kMaxTopRow, kRows - 1},
      {"beyond the list is pulled onto the last word", 2, 5000, kMaxTopRow, kRows - 1},
      {"negative is pulled onto the first word", 2, -7, 0, 0},
  };
  for (const Case& c : cases) {
    SetCount(kCount);
    Keys(VK_DOWN, c.rowBefore);
    Settle();
    SetCurSel(c.word);
    Page page = ReadPage();
    EXPECT_EQ(page.topRow, c.topRow) << c.name;
    EXPECT_EQ(page.currentRow, c.currentRow) << c.name;
  }
  // Making the current word current again announces nothing.
  Settle();
  SetCurSel(CurrentWord());
  EXPECT_EQ(SelChanges(), 0);
}

TEST_F(DbListTest, TabMovesThroughParentAndOtherKeysAreForwarded) {
  struct Case {
    bool shift;
    WPARAM expected;
  } tabs[] = {{false, 0}, {true, 1}};
  for (const Case& c : tabs) {
    SetModifierKeys(c.shift);
    Key(VK_TAB);
    SetModifierKeys(false);
    ASSERT_EQ(host.posted.size(), 1u);
    EXPECT_EQ(host.posted[0].message, UINT{WM_NEXTDLGCTL});
    EXPECT_EQ(host.posted[0].wParam != 0, c.expected != 0);
    EXPECT_EQ(host.posted[0].lParam, 0);
    host.posted.clear();
  }
  for (WPARAM key : {WPARAM{'A'}, WPARAM{VK_BACK}, WPARAM{VK_SPACE}, WPARAM{VK_F5}}) {
    LPARAM keyData = 0x001E0001 | (static_cast<LPARAM>(key) << 8);
    Key(key, keyData);
    ASSERT_EQ(host.posted.size(), 1u) << key;
    EXPECT_EQ(host.posted[0].message, UINT{WM_KEYDOWN});
    EXPECT_EQ(host.posted[0].wParam, key);
    EXPECT_EQ(host.posted[0].lParam, keyData);
    EXPECT_EQ(CurrentWord(), 0);
    host.posted.clear();
  }
}

TEST_F(DbListTest, ClicksMoveHighlightButPartialRowOnlyTakesFocus) {
  SetFocus(hostWindow);
  Settle();
  Click(kRows * kRowHeight + 2);  // the strip below the last whole row
  EXPECT_EQ(GetFocus(), list);
  EXPECT_EQ(CurrentWord(), 0);
  EXPECT_EQ(SelChanges(), 0);
  Settle();
  Click(5 * kRowHeight + 3);
  EXPECT_EQ(CurrentWord(), 5);
  EXPECT_EQ(SelChanges(), 1);
  EXPECT_EQ(Thumb(), 5 * 100 / (kCount - 1));
}

TEST_F(DbListTest, FocusChangesRedrawCurrentRowOnly) {
  SetFocus(hostWindow);
  SetCurSel(3);
  Settle();
  SetFocus(list);
  ASSERT_EQ(host.draws.size(), 1u);
  EXPECT_EQ(host.draws[0].word, 3u);
  EXPECT_EQ(host.draws[0].state, UINT{ODS_SELECTED | ODS_FOCUS});
  host.draws.clear();
  SetFocus(hostWindow);
  ASSERT_EQ(host.draws.size(), 1u);
  EXPECT_EQ(host.draws[0].state, UINT{ODS_SELECTED});
  EXPECT_EQ(SelChanges(), 0);
}

TEST_F(DbListTest, OnlyRowsMeetingThePaintRectangleAreDrawn) {
  struct Case {
    int top, bottom;
    std::vector<ULONG_PTR> words;
  } cases[] = {
      {3 * kRowHeight + 4, 3 * kRowHeight + 10, {3}},
      {3 * kRowHeight, 5 * kRowHeight, {3, 4}},  // rows 2 and 5 only touch it
      {0, 1, {0}},
      {kRows * kRowHeight, kRows * kRowHeight + kPartialRow, {}},  // the strip
  };
  for (const Case& c : cases) {
    Settle();
    RECT rect{0, c.top, 50, c.bottom};
    InvalidateRect(list, &rect, TRUE);
    UpdateWindow(list);
    std::vector<ULONG_PTR> words;
    for (const Draw& d : host.draws) {
      words.push_back(d.word);
      EXPECT_EQ(d.rect.bottom - d.rect.top, kRowHeight);
      EXPECT_EQ(d.rect.top, static_cast<LONG>(d.word) * kRowHeight);
    }
    EXPECT_EQ(words, c.words) << c.top << ".." << c.bottom;
  }
}

TEST_F(DbListTest, ShortListDrawsAndSelectsOnlyExistingRows) {
  SetCount(4);
  Page page = ReadPage();
  EXPECT_EQ(page.rowsDrawn, 4u);
  for (WPARAM key : {VK_END, VK_NEXT, VK_DOWN}) {
    Key(key);
    EXPECT_EQ(CurrentWord(), 3) << key;
  }
  Click(7 * kRowHeight + 2);  // below the last existing row
  EXPECT_EQ(CurrentWord(), 3);
  Scroll(SB_THUMBPOSITION, 0);
  EXPECT_EQ(CurrentWord(), 0);
  Scroll(SB_THUMBPOSITION, 100);
  EXPECT_EQ(CurrentWord(), 3);
  EXPECT_EQ(ReadPage().currentRow, 3);

  SetCount(0);
  EXPECT_EQ(ReadPage().rowsDrawn, 0u);
  Key(VK_END);
  EXPECT_EQ(CurrentWord(), 0);
}

TEST_F(DbListTest, WheelScrollsThePageByTheSettingsRowsANotchAndBack) {
  WheelSetting setting(4);
  ASSERT_TRUE(setting.Set());
  SetCurSel(2);
  SetFocus(hostWindow);
  Settle();
  Wheel(-WHEEL_DELTA);  // one notch toward the user: on through the list
  EXPECT_EQ(CurrentWord(), 6);
  EXPECT_EQ(SelChanges(), 1);
  EXPECT_EQ(Thumb(), 6 * 100 / (kCount - 1));
  EXPECT_EQ(GetFocus(), hostWindow);  // the wheel takes no focus
  Page page = ReadPage();
  EXPECT_EQ(page.topRow, 4);
  EXPECT_EQ(page.currentRow, 2);  // the highlight keeps its place on the screen

  Wheel(WHEEL_DELTA);
  EXPECT_EQ(ReadPage().topRow, 0);
  for (int i = 0; i < 3; ++i) Wheel(-WHEEL_DELTA / 3);  // a finer wheel: thirds of a notch
  EXPECT_EQ(ReadPage().topRow, 4);
  EXPECT_EQ(CurrentWord(), 6);

  // At the top the wheel moves nothing and announces nothing.
  Wheel(2 * WHEEL_DELTA);
  EXPECT_EQ(ReadPage().topRow, 0);
  Wheel(WHEEL_DELTA);
  EXPECT_EQ(SelChanges(), 0);
  EXPECT_TRUE(host.draws.empty());
  EXPECT_EQ(CurrentWord(), 2);
}

TEST_F(DbListTest, ScreenReadersSeeAListWhoseSelectedItemIsTheCurrentRow) {
  SetCurSel(5);
  Focus();
  Settle();
  {
    AccessibleReader reader(list);
    ASSERT_TRUE(reader.Found());
    EXPECT_EQ(reader.Role(), ROLE_SYSTEM_LIST);
    EXPECT_EQ(reader.Name(), "a\u00F1o 5");
    EXPECT_EQ(reader.ChildCount(), 1);
    EXPECT_EQ(reader.Role(1), ROLE_SYSTEM_LISTITEM);
    EXPECT_EQ(reader.Name(1), "a\u00F1o 5");
    EXPECT_EQ(reader.State(1) & (STATE_SYSTEM_SELECTED | STATE_SYSTEM_FOCUSED),
              STATE_SYSTEM_SELECTED | STATE_SYSTEM_FOCUSED);
    EXPECT_EQ(reader.Focus(), 1);
    EXPECT_EQ(reader.Selection(), 1);
    RECT row{0, 5 * kRowHeight, 0, 6 * kRowHeight};
    MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&row), 2);
    RECT location = reader.Location(1);
    EXPECT_EQ(location.top, row.top);
    EXPECT_EQ(location.bottom, row.bottom);
    EXPECT_EQ(reader.Role(2), -1);  // no such child

    // The same object follows the current row and the focus.
    Key(VK_DOWN);
    EXPECT_EQ(reader.Name(1), "a\u00F1o 6");
    SetFocus(hostWindow);
    EXPECT_EQ(reader.State(1) & (STATE_SYSTEM_SELECTED | STATE_SYSTEM_FOCUSED), STATE_SYSTEM_SELECTED);
    EXPECT_EQ(reader.Focus(), -1);
  }
  SetCount(0);
  AccessibleReader empty(list);
  EXPECT_EQ(empty.Role(), ROLE_SYSTEM_LIST);
  EXPECT_EQ(empty.ChildCount(), 0);
  EXPECT_EQ(empty.Name(), "<none>");
  EXPECT_EQ(empty.Selection(), -1);
}

struct SeenEvent {
  DWORD event;
  HWND window;
  LONG object;
  LONG child;
};
std::vector<SeenEvent> seenEvents;

void CALLBACK RecordEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
  seenEvents.push_back({event, window, object, child});
}

TEST_F(DbListTest, ANewCurrentRowIsAnnouncedAsTheFocusAndTheSelection) {
  HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_SELECTION, nullptr, RecordEvent,
                                       GetCurrentProcessId(), GetCurrentThreadId(), WINEVENT_OUTOFCONTEXT);
  ASSERT_NE(hook, nullptr);
  auto rowEvents = [&](DWORD event) {
    int n = 0;
    for (const SeenEvent& e : seenEvents) {
      if (e.event == event && e.window == list && e.object == OBJID_CLIENT && e.child == 1) ++n;
    }
    return n;
  };
  struct Case {
    const char* name;
    bool focused;
    std::function<void(DbListTest&)> move;
  } cases[] = {
      {"a key", true, [](DbListTest& t) { t.Key(VK_DOWN); }},
      {"the wheel", true, [](DbListTest& t) { t.Wheel(-WHEEL_DELTA); }},
      {"the parent, while the focus is elsewhere", false, [](DbListTest& t) { t.SetCurSel(40); }},
  };
  for (const Case& c : cases) {
    if (c.focused)
      Focus();
    else
      SetFocus(hostWindow);
    Settle();
    seenEvents.clear();
    c.move(*this);
    // Both come from one call, the focus first: once the selection is in,
    // a focus event would be too.
    EXPECT_TRUE(PumpUntil([&] { return rowEvents(EVENT_OBJECT_SELECTION) == 1; })) << c.name;
    EXPECT_EQ(rowEvents(EVENT_OBJECT_FOCUS), c.focused ? 1 : 0) << c.name;
  }
  // The focus coming to the list announces its current row.
  seenEvents.clear();
  SetFocus(list);
  EXPECT_TRUE(PumpUntil([&] { return rowEvents(EVENT_OBJECT_FOCUS) == 1; }));
  UnhookWinEvent(hook);
}

}  // namespace
