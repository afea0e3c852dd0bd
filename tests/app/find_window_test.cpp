// The Find window in this process, over the main dialog made from its own
// template with the fixture dictionaries: opened by the menu command and by
// Ctrl+F, typed into with key messages that go through the same filter, the
// same dialog manager and the same translation as in the program's modal
// loop, and read back row by row.
#include "app/find_window.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/app_ids.h"
#include "app/find_model.h"
#include "app/main_dialog.h"
#include "auxwin/bitmapbutton.h"
#include "dict/dictionary.h"
#include "tests/win_support/window_test_support.h"
#include "view/wysiwyg.h"
#include "winshared/settings.h"
#include "wordlist/dblist.h"
#include "wordlist/dblist_msgs.h"

namespace glossa {
namespace {

using wintest::SetModifierKeys;

HWND mainDialog = nullptr;

// One turn of the program's loop: the main dialog's message filters (Alt+N,
// Ctrl+F), its dialog manager, then translation and dispatch.
void PumpAsTheProgram() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (CallMsgFilterA(&msg, MSGF_DIALOGBOX)) continue;
    if (mainDialog && IsDialogMessageA(mainDialog, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

template <typename Done>
bool WaitFor(Done done, DWORD milliseconds = 5000) {
  const DWORD start = GetTickCount();
  for (;;) {
    PumpAsTheProgram();
    if (done()) return true;
    if (GetTickCount() - start > milliseconds) return false;
    Sleep(5);
  }
}

// A key pressed and released at a window, with Shift and Ctrl held as
// given; the loop turns it into its characters.
void Key(HWND window, UINT key, bool shift = false, bool control = false) {
  SetModifierKeys(shift, control);
  PostMessageA(window, WM_KEYDOWN, key, 1);
  PumpAsTheProgram();
  PostMessageA(window, WM_KEYUP, key, 0xC0000001);
  PumpAsTheProgram();
  SetModifierKeys(false);
}

// Alt and a letter, as the keyboard delivers it.
void AltKey(HWND window, char letter) {
  PostMessageA(window, WM_SYSKEYDOWN, static_cast<UINT>(VkKeyScanA(letter) & 0xFF), 0x20000001);
  PumpAsTheProgram();
  PostMessageA(window, WM_SYSKEYUP, static_cast<UINT>(VkKeyScanA(letter) & 0xFF), 0xE0000001);
  PumpAsTheProgram();
}

void Type(HWND window, const char* text) {
  for (const char* c = text; *c; ++c) {
    const SHORT scan = VkKeyScanA(*c);
    Key(window, LOBYTE(scan), (scan & 0x100) != 0);
  }
}

HWND FindWnd() { return OpenedFindWindow(); }
HWND FindEdit() { return GetDlgItem(FindWnd(), IDC_FIND_EDIT); }
HWND FindList() { return GetDlgItem(FindWnd(), IDC_FIND_LIST); }

std::vector<std::string> Rows() {
  std::vector<std::string> rows;
  const auto count = static_cast<int>(SendMessageA(FindList(), LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    char text[256] = {};
    SendMessageA(FindList(), LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
    rows.push_back(text);
  }
  return rows;
}

std::string SelectedRow() {
  const auto row = static_cast<int>(SendMessageA(FindList(), LB_GETCURSEL, 0, 0));
  if (row < 0) return "";
  char text[256] = {};
  SendMessageA(FindList(), LB_GETTEXT, row, reinterpret_cast<LPARAM>(text));
  return text;
}

int32_t CurrentWord() {
  return static_cast<int32_t>(SendMessageA(GetDlgItem(mainDialog, IDC_WORD_LIST), DBL_GETCURSEL, 0, 0));
}

int32_t WordNumber(const char* headword) {
  char key[128];
  std::strcpy(key, headword);
  ProgramDictionary().Collate(key);
  return ProgramDictionary().FindHeadword(key);
}

bool EnglishOpen() { return ProgramDictionary().language().id == kEnglishLanguage.id; }

class FindWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    wintest::EnterFixtureFolder("find-window", GLOSSA_FIXTURE_DIR, GLOSSA_DICTFONT);
    // The main dialog starts at the stored zoom: none, 100 %.
    RegDeleteKeyValueA(HKEY_CURRENT_USER, kSettingsKey, "Zoom");
    HINSTANCE instance = wintest::Module();
    ASSERT_TRUE(RegisterMainDialogClass(instance));
    RegisterBitmapButtonClass(instance);
    RegisterDbListClass(instance);
    RegisterWysiwygClass(instance);
    mainDialog = CreateDialogParamA(instance, "GLOSSA", nullptr, DLGPROC, 0);
    ASSERT_NE(mainDialog, nullptr);
    SetWindowPos(mainDialog, nullptr, 20, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    PumpAsTheProgram();
  }
  static void TearDownTestSuite() {
    if (FindWnd()) DestroyWindow(FindWnd());
    DestroyWindow(mainDialog);
    mainDialog = nullptr;
  }

  // The English dictionary, the Find window opened by the menu command and
  // emptied, and the focus in its edit box.
  void SetUp() override {
    if (!EnglishOpen()) SendMessageA(mainDialog, WM_COMMAND, IDM_SWITCH_LANGUAGE, 0);
    ASSERT_TRUE(EnglishOpen());
    PostMessageA(mainDialog, WM_COMMAND, IDM_FIND, 0);
    ASSERT_TRUE(WaitFor([] { return FindWnd() && IsWindowVisible(FindWnd()); }));
    SetWindowTextA(FindEdit(), "");
    ASSERT_TRUE(WaitFor([] { return Rows().empty(); }));
    ASSERT_TRUE(WaitFor([] { return GetFocus() == FindEdit(); }));
  }

  // Types text into the edit box and waits for the rows to be these.
  static void TypeAndExpect(const char* text, const std::vector<std::string>& rows) {
    SetWindowTextA(FindEdit(), "");
    Type(FindEdit(), text);
    char typed[128] = {};
    GetWindowTextA(FindEdit(), typed, sizeof typed);
    EXPECT_STREQ(typed, text);
    EXPECT_TRUE(WaitFor([&] { return Rows() == rows; })) << ::testing::PrintToString(Rows());
  }
};

// Where a row stands in the rows, or -1.
int RowIndex(const std::vector<std::string>& rows, const std::string& text) {
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i] == text) return static_cast<int>(i);
  }
  return -1;
}

// Whether `row` follows `heading` directly or among headwords under it.
bool Under(const std::vector<std::string>& rows, const char* heading, const char* row) {
  const int h = RowIndex(rows, heading), r = RowIndex(rows, row);
  return h >= 0 && r > h;
}

TEST_F(FindWindowTest, TypingListsSuggestionsPatternMatchesAndTranslations) {
  // Patterns: every match in word-list order, accents and case forgiven.
  TypeAndExpect("ca*", {kPatternHeading, "cat", "catalog"});
  EXPECT_EQ(SelectedRow(), "cat");  // the first headword, never the heading
  TypeAndExpect("C?TY", {kPatternHeading, "city"});
  TypeAndExpect("zz*", {kPatternHeading, kNoPatternMatchNote});
  // A misspelled word: its headword first under the first heading.
  SetWindowTextA(FindEdit(), "");
  Type(FindEdit(), "citty");
  EXPECT_TRUE(WaitFor([] {
    const auto rows = Rows();
    return rows.size() > 2 && rows[0] == kSpelledLikeHeading && rows[1] == "city";
  })) << ::testing::PrintToString(Rows());
  EXPECT_TRUE(Under(Rows(), kSpelledLikeHeading, kTranslationsHeading));
  // A word of the translations: the headword it translates under the second.
  SetWindowTextA(FindEdit(), "");
  Type(FindEdit(), "casa");
  EXPECT_TRUE(WaitFor([] { return Under(Rows(), kTranslationsHeading, "house"); }))
      << ::testing::PrintToString(Rows());
  // Nothing typed, nothing listed.
  Key(FindEdit(), VK_HOME);
  Key(FindEdit(), VK_END, true);
  Key(FindEdit(), VK_DELETE);
  EXPECT_TRUE(WaitFor([] { return Rows().empty(); }));
}

TEST_F(FindWindowTest, EnterAndDoubleClickMakeTheChosenHeadwordCurrent) {
  TypeAndExpect("ca*", {kPatternHeading, "cat", "catalog"});
  // The arrows in the edit box move through the list, past the heading.
  Key(FindEdit(), VK_DOWN);
  EXPECT_EQ(SelectedRow(), "catalog");
  Key(FindEdit(), VK_RETURN);
  EXPECT_TRUE(WaitFor([] { return CurrentWord() == WordNumber("catalog"); }));
  Key(FindEdit(), VK_UP);
  Key(FindEdit(), VK_UP);  // onto the heading: the selection stays on cat
  EXPECT_EQ(SelectedRow(), "cat");
  Key(FindEdit(), VK_RETURN);
  EXPECT_TRUE(WaitFor([] { return CurrentWord() == WordNumber("cat"); }));
  // Each chosen headword joins the main edit box's history, the last first.
  char first[64] = {}, second[64] = {};
  HWND history = GetDlgItem(mainDialog, IDC_EDIT_BOX);
  SendMessageA(history, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(first));
  SendMessageA(history, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(second));
  EXPECT_STREQ(first, "cat");
  EXPECT_STREQ(second, "catalog");

  // A double click on catalog's row.
  RECT rect{};
  SendMessageA(FindList(), LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&rect));
  const LPARAM at = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
  for (UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}) {
    PostMessageA(FindList(), message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, at);
  }
  EXPECT_TRUE(WaitFor([] { return CurrentWord() == WordNumber("catalog"); }));
  // The window stays open for the next word.
  EXPECT_TRUE(IsWindowVisible(FindWnd()));
}

TEST_F(FindWindowTest, TabMnemonicsEscapeAndCtrlF) {
  TypeAndExpect("ca*", {kPatternHeading, "cat", "catalog"});
  Key(FindEdit(), VK_TAB);
  EXPECT_EQ(GetFocus(), FindList());
  Key(FindList(), VK_DOWN);
  EXPECT_EQ(SelectedRow(), "catalog");
  Key(FindList(), VK_TAB, true);
  EXPECT_EQ(GetFocus(), FindEdit());
  AltKey(FindEdit(), 'r');
  EXPECT_EQ(GetFocus(), FindList());
  AltKey(FindList(), 'w');
  EXPECT_EQ(GetFocus(), FindEdit());
  // A letter typed in the list goes on to the edit box.
  Key(FindEdit(), VK_TAB);
  ASSERT_EQ(GetFocus(), FindList());
  Key(FindEdit(), VK_END);
  Type(FindList(), "t");
  EXPECT_EQ(GetFocus(), FindEdit());
  EXPECT_TRUE(WaitFor([] {
    return Rows() == std::vector<std::string>{kPatternHeading, "cat"};
  })) << ::testing::PrintToString(Rows());

  // Esc closes it; Ctrl+F in the main dialog opens it again.
  Key(FindEdit(), VK_ESCAPE);
  EXPECT_TRUE(WaitFor([] { return FindWnd() == nullptr; }));
  HWND mainEdit = GetDlgItem(GetDlgItem(mainDialog, IDC_EDIT_BOX), IDC_EDIT_CHILD);
  SetFocus(mainEdit);
  Key(mainEdit, 'F', false, true);
  EXPECT_TRUE(WaitFor([] { return FindWnd() && IsWindowVisible(FindWnd()) && GetFocus() == FindEdit(); }));
}

std::string MainEditText() {
  char text[128] = {};
  GetWindowTextA(GetDlgItem(mainDialog, IDC_EDIT_BOX), text, sizeof text);
  return text;
}

std::vector<int32_t> MainMatches() {
  std::vector<int32_t> rows;
  HWND list = GetDlgItem(mainDialog, IDC_MATCHES);
  const auto count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i)
    rows.push_back(static_cast<int32_t>(SendMessageA(list, LB_GETITEMDATA, i, 0)));
  return rows;
}

TEST_F(FindWindowTest, APickIsLookedUpInTheMainDialogAndCtrlFTakesItsNewWord) {
  TypeAndExpect("wal*", {kPatternHeading, "walk", "walk"});
  Key(FindEdit(), VK_DOWN);  // the second walk, the noun
  Key(FindEdit(), VK_RETURN);
  const int32_t verb = WordNumber("walk"), noun = verb + 1;
  // As a lookup of the headword: the edit box, the Matches list, and the
  // chosen one of its matches current.
  EXPECT_TRUE(WaitFor([&] { return CurrentWord() == noun && MainEditText() == "walk"; })) << MainEditText();
  EXPECT_EQ(MainMatches(), (std::vector<int32_t>{verb, noun}));
  EXPECT_TRUE(
      WaitFor([] { return SendMessageA(GetDlgItem(mainDialog, IDC_MATCHES), LB_GETCURSEL, 0, 0) == 1; }));

  // Ctrl+F with the window open takes the main dialog's word again.
  SetWindowTextA(GetDlgItem(mainDialog, IDC_EDIT_BOX), "citty");
  HWND mainEdit = GetDlgItem(GetDlgItem(mainDialog, IDC_EDIT_BOX), IDC_EDIT_CHILD);
  SetFocus(mainEdit);
  Key(mainEdit, 'F', false, true);
  EXPECT_TRUE(WaitFor([] {
    char typed[128] = {};
    GetWindowTextA(FindEdit(), typed, sizeof typed);
    return std::string(typed) == "citty" && GetFocus() == FindEdit() && SelectedRow() == "city";
  })) << ::testing::PrintToString(Rows());
}

TEST_F(FindWindowTest, FollowsTheLanguageSwitch) {
  SetWindowTextA(FindEdit(), "");
  Type(FindEdit(), "casa");
  ASSERT_TRUE(WaitFor([] { return Under(Rows(), kTranslationsHeading, "house"); }))
      << ::testing::PrintToString(Rows());
  PostMessageA(mainDialog, WM_COMMAND, IDM_SWITCH_LANGUAGE, 0);
  // In Spanish casa is a headword: first among the suggestions.
  EXPECT_TRUE(WaitFor([] {
    const auto rows = Rows();
    return !EnglishOpen() && rows.size() > 1 && rows[1] == "casa";
  })) << ::testing::PrintToString(Rows());
  Key(FindEdit(), VK_RETURN);
  EXPECT_TRUE(WaitFor([] { return CurrentWord() == WordNumber("casa"); }));
}

TEST_F(FindWindowTest, RightClicksShowTheHelpOfEachPart) {
  auto middleOf = [](HWND control) {
    RECT rect;
    GetWindowRect(control, &rect);
    POINT point{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    ScreenToClient(FindWnd(), &point);
    return MAKELPARAM(point.x, point.y);
  };
  const struct {
    const char* part;
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    const char* says;  // a part of the sentence
  } cases[] = {
      {"edit box", FindEdit(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(4, 4), "? for one letter"},
      {"list", FindList(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(4, 4), "Press Enter"},
      {"word label", FindWnd(), WM_RBUTTONDOWN, MK_RBUTTON,
       middleOf(GetDlgItem(FindWnd(), IDC_FIND_WORD_LABEL)), "Alt+W"},
      {"results label", FindWnd(), WM_RBUTTONDOWN, MK_RBUTTON,
       middleOf(GetDlgItem(FindWnd(), IDC_FIND_RESULTS_LABEL)), "Alt+R"},
      {"caption", FindWnd(), WM_NCRBUTTONDOWN, HTCAPTION, 0, "Find window"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.part);
    PostMessageA(c.window, c.message, c.wParam, c.lParam);
    HWND box = nullptr;
    ASSERT_TRUE(WaitFor([&] {
      box = FindWindowA("HELPBOX", nullptr);
      return box && IsWindowVisible(box);
    }));
    char text[256] = {};
    GetWindowTextA(GetDlgItem(box, 100), text, sizeof text);
    EXPECT_NE(std::strstr(text, c.says), nullptr) << text;
    PostMessageA(box, WM_RBUTTONUP, 0, 0);
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(box); }));
  }
}

// Ctrl+A selects the whole text of an edit box, in the Find window and in
// the main window's combo box.
TEST_F(FindWindowTest, CtrlASelectsTheTextOfAnEditBox) {
  HWND mainEdit = GetDlgItem(GetDlgItem(mainDialog, IDC_EDIT_BOX), IDC_EDIT_CHILD);
  SetWindowTextA(mainEdit, "tuvieron");
  SetWindowTextA(FindEdit(), "casa");
  for (HWND edit : {FindEdit(), mainEdit}) {
    SetFocus(edit);
    SendMessageA(edit, EM_SETSEL, 1, 1);
    Key(edit, 'A', false, true);
    DWORD start = 9, end = 9;
    SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, static_cast<DWORD>(GetWindowTextLengthA(edit)));
  }
  // A without Ctrl is a letter as before.
  SendMessageA(mainEdit, EM_SETSEL, 8, 8);
  Type(mainEdit, "a");
  char text[32] = {};
  GetWindowTextA(mainEdit, text, sizeof text);
  EXPECT_STREQ(text, "tuvierona");
}

// Ctrl+Plus, Ctrl+Minus, Ctrl+0 and Ctrl+wheel zoom the entry view from
// anywhere in the main window, and the zoom is stored for the next start.
TEST_F(FindWindowTest, CtrlKeysAndWheelZoomTheEntryViewFromAnywhere) {
  HWND view = GetDlgItem(mainDialog, IDC_ENTRY_VIEW);
  HWND mainEdit = GetDlgItem(GetDlgItem(mainDialog, IDC_EDIT_BOX), IDC_EDIT_CHILD);
  HWND wordList = GetDlgItem(mainDialog, IDC_WORD_LIST);
  auto zoom = [&] { return static_cast<int>(SendMessageA(view, WVM_GETZOOM, 0, 0)); };
  auto stored = [] {
    DWORD value = 0;
    return ReadSettingDword("Zoom", &value) ? static_cast<int>(value) : -1;
  };
  ASSERT_EQ(zoom(), 100);
  const struct {
    HWND* at;
    UINT key;
    int zoom;
  } cases[] = {{&mainEdit, VK_OEM_PLUS, 110},  {&wordList, VK_ADD, 125}, {&view, VK_OEM_PLUS, 150},
               {&mainEdit, VK_OEM_MINUS, 125}, {&wordList, '0', 100},    {&view, VK_SUBTRACT, 90}};
  for (const auto& c : cases) {
    SetFocus(*c.at);
    Key(*c.at, c.key, false, true);
    EXPECT_EQ(zoom(), c.zoom) << "key " << c.key;
    EXPECT_EQ(stored(), c.zoom) << "key " << c.key;
  }
  // The wheel with Ctrl held zooms instead of scrolling the word list.
  SetFocus(wordList);
  const LRESULT current = SendMessageA(wordList, DBL_GETCURSEL, 0, 0);
  for (int notch = 0; notch < 2; ++notch) {
    PostMessageA(wordList, WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, WHEEL_DELTA), MAKELPARAM(30, 30));
    PumpAsTheProgram();
  }
  EXPECT_EQ(zoom(), 110);
  EXPECT_EQ(stored(), 110);
  EXPECT_EQ(SendMessageA(wordList, DBL_GETCURSEL, 0, 0), current);
  Key(wordList, '0', false, true);
  EXPECT_EQ(stored(), 100);
}

}  // namespace
}  // namespace glossa
