// F1, Shift+F1 and the Help menu over the main dialog of this process, made
// from its own template, with keys that go through the same message filters
// and dialog manager as in the program's modal loop. The help is the real
// GLOSSA.CHM beside this EXE, opened by the system's HTML help viewer; a
// recording entry point in front of it sees which file::/topic each key
// asked for, as the viewer without its HTML engine shows no page to read.
#include <gtest/gtest.h>
#include <windows.h>

#include "app/help_command.h"
// These two need windows.h first.
#include <commctrl.h>
#include <htmlhelp.h>

#include <string>
#include <vector>

#include "app/app_ids.h"
#include "app/find_window.h"
#include "app/main_dialog.h"
#include "auxwin/bitmapbutton.h"
#include "auxwin/helpbox.h"
#include "tests/win_support/process_windows.h"
#include "tests/win_support/window_test_support.h"
#include "view/wysiwyg.h"
#include "winshared/module_path.h"
#include "wordlist/dblist.h"

namespace glossa {
namespace {

using wintest::SetModifierKeys;

constexpr char kHelpTitle[] = "Orb Bilingual Dictionary Help";
constexpr DWORD kViewerWaitMs = 20000;

HWND mainDialog = nullptr;

// What the HTML help entry point was asked, and whether it refuses.
struct Recorder {
  std::vector<std::string> topics;  // the file::/topic of each HH_DISPLAY_TOPIC
  int closeAll = 0;
  bool refuse = false;  // answer as for a help file that cannot be opened
} recorder;

HWND WINAPI RecordingHtmlHelp(HWND caller, LPCSTR file, UINT command, DWORD_PTR data) {
  if (command == HH_DISPLAY_TOPIC) recorder.topics.push_back(file ? file : "");
  if (command == HH_CLOSE_ALL) ++recorder.closeAll;
  if (recorder.refuse && command == HH_DISPLAY_TOPIC) return nullptr;
  return SystemHtmlHelp()(caller, file, command, data);
}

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
    Sleep(10);
  }
}

void Key(HWND window, UINT key, bool shift = false) {
  SetModifierKeys(shift);
  PostMessageA(window, WM_KEYDOWN, key, 1);
  PumpAsTheProgram();
  PostMessageA(window, WM_KEYUP, key, 0xC0000001);
  PumpAsTheProgram();
  SetModifierKeys(false);
}

std::string Chm(const char* topic) { return FileBesideModule(kChmHelpFile) + "::/" + topic; }

std::string LastTopic() { return recorder.topics.empty() ? "" : recorder.topics.back(); }

// The viewer's window in this process, shown.
HWND HelpViewerWindow() {
  for (HWND window : wintest::TopWindowsOf(GetCurrentProcessId(), "HH Parent")) {
    if (IsWindowVisible(window)) return window;
  }
  return nullptr;
}

std::string Text(HWND window) {
  char text[512] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

// The texts of the top items of the viewer's contents tree.
std::vector<std::string> ContentsTitles(HWND viewer) {
  HWND tree = nullptr;
  EnumChildWindows(
      viewer,
      [](HWND child, LPARAM found) -> BOOL {
        char name[64] = {};
        GetClassNameA(child, name, sizeof name);
        if (lstrcmpA(name, WC_TREEVIEWA) != 0) return TRUE;
        *reinterpret_cast<HWND*>(found) = child;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&tree));
  std::vector<std::string> titles;
  if (!tree) return titles;
  for (auto item = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0)); item;
       item = reinterpret_cast<HTREEITEM>(
           SendMessageA(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(item)))) {
    char text[256] = {};
    TVITEMA data{};
    data.mask = TVIF_TEXT;
    data.hItem = item;
    data.pszText = text;
    data.cchTextMax = sizeof text;
    SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&data));
    titles.push_back(text);
  }
  return titles;
}

std::string PopupText() {
  HWND popup = OpenedHelpBox();
  return popup ? Text(GetDlgItem(popup, 100)) : "";
}

class HelpKeysTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    wintest::EnterFixtureFolder("help-keys", GLOSSA_FIXTURE_DIR, GLOSSA_DICTFONT);
    HINSTANCE instance = wintest::Module();
    ASSERT_TRUE(RegisterMainDialogClass(instance));
    RegisterBitmapButtonClass(instance);
    RegisterDbListClass(instance);
    RegisterWysiwygClass(instance);
    SetHtmlHelpFunction(RecordingHtmlHelp);
    mainDialog = CreateDialogParamA(instance, "GLOSSA", nullptr, DLGPROC, 0);
    ASSERT_NE(mainDialog, nullptr);
    SetWindowPos(mainDialog, nullptr, 20, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    PumpAsTheProgram();
  }
  static void TearDownTestSuite() {
    if (OpenedFindWindow()) DestroyWindow(OpenedFindWindow());
    DestroyWindow(mainDialog);
    mainDialog = nullptr;
    SetHtmlHelpFunction(nullptr);
  }
  void SetUp() override {
    ASSERT_NE(GetFileAttributesA(FileBesideModule(kChmHelpFile).c_str()), INVALID_FILE_ATTRIBUTES)
        << "GLOSSA.CHM is copied beside the test";
    recorder.topics.clear();
    recorder.refuse = false;
  }
  void TearDown() override {
    CloseHelpWindows(mainDialog);
    WaitFor([] { return !HelpViewerWindow(); });
    if (OpenedHelpBox()) SendMessageA(OpenedHelpBox(), WM_CLOSE, 0, 0);
  }
};

HWND Item(int id) { return GetDlgItem(mainDialog, id); }

TEST_F(HelpKeysTest, F1OpensTheViewerAtTheFocusedPartsTopic) {
  HWND languageButton = IsWindowVisible(Item(IDC_ENGLISH)) ? Item(IDC_ENGLISH) : Item(IDC_SPANISH);
  const struct {
    HWND focus;
    const char* topic;
  } cases[] = {
      {GetDlgItem(Item(IDC_EDIT_BOX), IDC_EDIT_CHILD), "how_to_use.htm#looking_up_a_word"},
      {Item(IDC_WORD_LIST), "how_to_use.htm#the_word_list"},
      {Item(IDC_MATCHES), "how_to_use.htm#the_matches_list"},
      {Item(IDC_ENTRY_VIEW), "region_marks.htm"},
      {languageButton, "how_to_use.htm#switching_dictionaries"},
  };
  // A lookup fills the Matches list, which takes the focus only then.
  SetDlgItemTextA(mainDialog, IDC_EDIT_BOX, "casa");
  SendMessageA(mainDialog, WM_COMMAND, IDC_LOOKUP, 0);
  PumpAsTheProgram();
  for (const auto& c : cases) {
    SetFocus(c.focus);
    ASSERT_EQ(GetFocus(), c.focus) << c.topic;
    Key(c.focus, VK_F1);
    EXPECT_EQ(LastTopic(), Chm(c.topic));
  }
  EXPECT_EQ(recorder.topics.size(), std::size(cases)) << "one topic a key";

  // The viewer itself: its window, captioned with the help's title, and its
  // contents read from GLOSSA.CHM.
  ASSERT_TRUE(WaitFor([] { return HelpViewerWindow() != nullptr; }, kViewerWaitMs)) << "no HH Parent window";
  HWND viewer = HelpViewerWindow();
  EXPECT_EQ(Text(viewer), kHelpTitle);
  EXPECT_EQ(GetWindow(viewer, GW_OWNER), mainDialog) << "the help stays with the program's window";
  std::vector<std::string> titles;
  EXPECT_TRUE(WaitFor([&] { return (titles = ContentsTitles(viewer)).size() > 2; })) << "empty contents";
  for (const char* title :
       {"How to use this program", "Finding a word you cannot spell", "Help with F1 and Shift+F1"}) {
    EXPECT_NE(std::find(titles.begin(), titles.end(), title), titles.end()) << title;
  }

  // The program's end closes it.
  const int closed = recorder.closeAll;
  CloseHelpWindows(mainDialog);
  EXPECT_EQ(recorder.closeAll, closed + 1);
  EXPECT_TRUE(WaitFor([&] { return !IsWindow(viewer) || !IsWindowVisible(viewer); }, kViewerWaitMs))
      << "HH_CLOSE_ALL left the viewer open";
}

TEST_F(HelpKeysTest, F1InTheFindWindowAndTheHelpMenuOpenTheirTopics) {
  PostMessageA(mainDialog, WM_COMMAND, IDM_FIND, 0);
  ASSERT_TRUE(WaitFor([] { return OpenedFindWindow() && IsWindowVisible(OpenedFindWindow()); }));
  for (int id : {IDC_FIND_EDIT, IDC_FIND_LIST}) {
    HWND control = GetDlgItem(OpenedFindWindow(), id);
    SetFocus(control);
    Key(control, VK_F1);
    EXPECT_EQ(LastTopic(), Chm("find_window.htm")) << id;
  }
  DestroyWindow(OpenedFindWindow());

  SendMessageA(mainDialog, WM_COMMAND, IDM_HELP_INDEX, 0);
  EXPECT_EQ(LastTopic(), Chm("how_to_use.htm"));
  EXPECT_TRUE(WaitFor([] { return HelpViewerWindow() != nullptr; }, kViewerWaitMs));
}

TEST_F(HelpKeysTest, ShiftF1ShowsTheFocusedPartsSentenceUntilTheNextKey) {
  HWND list = Item(IDC_WORD_LIST);
  SetFocus(list);
  Key(list, VK_F1, true);
  ASSERT_TRUE(WaitFor([] { return OpenedHelpBox() && IsWindowVisible(OpenedHelpBox()); }));
  EXPECT_EQ(PopupText(),
            "This is the list of words in the dictionary.  Click here and type in a word for "
            "letter-by-letter lookup.");
  EXPECT_TRUE(recorder.topics.empty()) << "Shift+F1 opens no help file";
  // Over the control, on the screen.
  RECT popup, control;
  GetWindowRect(OpenedHelpBox(), &popup);
  GetWindowRect(list, &control);
  EXPECT_TRUE(PtInRect(&control, {popup.left, popup.top}));
  EXPECT_EQ(GetFocus(), list) << "the popup takes no focus";

  Key(list, VK_DOWN);
  EXPECT_TRUE(WaitFor([] { return OpenedHelpBox() == nullptr; })) << "a key leaves the popup up";

  // The right button's popup is not the keyboard's: keys leave it up until
  // the button is released.
  ASSERT_TRUE(CreateHelpBox(mainDialog, "right button"));
  Key(list, VK_DOWN);
  EXPECT_EQ(PopupText(), "right button") << "a key closed the right button's popup";
  SendMessageA(OpenedHelpBox(), WM_RBUTTONUP, 0, 0);
  EXPECT_EQ(OpenedHelpBox(), nullptr);

  // A click anywhere closes it too; in the Find window its own sentences.
  PostMessageA(mainDialog, WM_COMMAND, IDM_FIND, 0);
  ASSERT_TRUE(WaitFor([] { return OpenedFindWindow() && IsWindowVisible(OpenedFindWindow()); }));
  HWND edit = GetDlgItem(OpenedFindWindow(), IDC_FIND_EDIT);
  SetFocus(edit);
  Key(edit, VK_F1, true);
  ASSERT_TRUE(WaitFor([] { return OpenedHelpBox() != nullptr; }));
  EXPECT_EQ(PopupText().rfind("Type a word here, spelled as well as you can", 0), 0u) << PopupText();
  SendMessageA(OpenedHelpBox(), WM_LBUTTONDOWN, MK_LBUTTON, 0);
  EXPECT_TRUE(WaitFor([] { return OpenedHelpBox() == nullptr; })) << "a click leaves the popup up";
  DestroyWindow(OpenedFindWindow());
}

// The conjugation window runs a modal loop of its own inside the Conjugate
// command: a timer, which that loop serves, presses F1 in it and then
// closes it.
struct ConjugationVisit {
  int ticks = 0;
  bool pressed = false;
  bool seen = false;
} visit;

HWND ConjugationWindow() {
  for (HWND window : wintest::ThreadWindows("#32770")) {
    if (IsWindowVisible(window) && GetWindow(window, GW_OWNER) == mainDialog) return window;
  }
  return nullptr;
}

void CALLBACK InConjugationWindow(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND window = ConjugationWindow();
  if (window && !visit.pressed) {
    visit.seen = true;
    visit.pressed = true;
    PostMessageA(GetFocus(), WM_KEYDOWN, VK_F1, 1);
    return;
  }
  if (window && ++visit.ticks < 5) return;  // lets the key through the loop first
  if (window) PostMessageA(window, WM_COMMAND, IDOK, 0);
  if (window || ++visit.ticks > 500) KillTimer(nullptr, timer);
}

TEST_F(HelpKeysTest, F1InTheConjugationWindowOpensTheVerbTables) {
  SetDlgItemTextA(mainDialog, IDC_EDIT_BOX, "hablar");
  SendMessageA(mainDialog, WM_COMMAND, IDC_LOOKUP, 0);
  PumpAsTheProgram();
  visit = {};
  SetTimer(nullptr, 0, 20, InConjugationWindow);
  SendMessageA(mainDialog, WM_COMMAND, IDM_CONJUGATE, 0);  // returns when the window has closed
  ASSERT_TRUE(visit.seen) << "no conjugation window for hablar";
  EXPECT_EQ(LastTopic(), Chm("verb_tables.htm"));
}

// WinHelp waits while its viewer handles a request, and shows its error
// boxes inside that handling: the fallback runs on a thread of its own so a
// box is seen instead of a hang.
struct FallbackCall {
  HWND owner;
  HelpTopicRef topic;
  bool result = false;
};

DWORD WINAPI OpenOnThread(void* param) {
  auto* call = static_cast<FallbackCall*>(param);
  call->result = OpenHelpTopic(call->owner, call->topic);
  return 0;
}

TEST_F(HelpKeysTest, AHelpFileTheHtmlViewerCannotOpenFallsBackToTheOlderViewer) {
  ASSERT_NE(GetFileAttributesA(FileBesideModule(kWinHelpFile).c_str()), INVALID_FILE_ATTRIBUTES);
  recorder.refuse = true;
  FallbackCall call{mainDialog, {"find_window", ""}};
  HANDLE thread = CreateThread(nullptr, 0, OpenOnThread, &call, 0, nullptr);
  ASSERT_NE(thread, nullptr);
  // The viewer of another process, showing the topic asked for.
  HWND viewer = nullptr, box = nullptr;
  const DWORD start = GetTickCount();
  while (!viewer && !box && GetTickCount() - start < kViewerWaitMs) {
    PumpAsTheProgram();
    for (HWND window : wintest::TopWindowsOf(0, nullptr)) {
      DWORD process = 0;
      GetWindowThreadProcessId(window, &process);
      if (process == GetCurrentProcessId() || !IsWindowVisible(window)) continue;
      char name[64] = {};
      GetClassNameA(window, name, sizeof name);
      if (lstrcmpA(name, "#32770") == 0) box = window;
      if (Text(window).find(kHelpTitle) != std::string::npos) viewer = window;
    }
    Sleep(50);
  }
  if (box) PostMessageA(box, WM_COMMAND, IDOK, 0);
  EXPECT_EQ(box, nullptr) << "the viewer reported: " << Text(box);
  while (WaitForSingleObject(thread, 50) == WAIT_TIMEOUT) PumpAsTheProgram();
  CloseHandle(thread);
  EXPECT_EQ(LastTopic(), Chm("find_window.htm")) << "the HTML help was tried first";
  EXPECT_TRUE(call.result);
  ASSERT_NE(viewer, nullptr) << "no viewer of GLOSSA.HLP";
  struct Search {
    const char* text;
    bool found = false;
  } search{"Under the heading In the translations"};  // only in the Find topic
  const bool shown = WaitFor(
      [&] {
        EnumChildWindows(
            viewer,
            [](HWND child, LPARAM param) -> BOOL {
              auto* s = reinterpret_cast<Search*>(param);
              char text[4096] = {};
              DWORD_PTR copied = 0;
              SendMessageTimeoutA(child, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text),
                                  SMTO_ABORTIFHUNG, 2000, &copied);
              if (std::string(text).find(s->text) != std::string::npos) s->found = true;
              return !s->found;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.found;
      },
      kViewerWaitMs);
  EXPECT_TRUE(shown) << "the viewer does not show the Find topic";
  CloseHelpWindows(mainDialog);
  EXPECT_TRUE(WaitFor([&] { return !IsWindow(viewer); }, kViewerWaitMs)) << "HELP_QUIT left the viewer open";
}

}  // namespace
}  // namespace glossa
