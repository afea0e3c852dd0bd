// Opens GLOSSA.HLP in the system's help viewer the way the program does and
// checks that the viewer shows the contents topic, with no error box.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "tests/win_support/window_test_support.h"

namespace {

using glossa::wintest::Pump;

constexpr char kHelpFile[] = "GLOSSA.HLP";
constexpr char kHelpTitle[] = "Orb Bilingual Dictionary Help";
constexpr DWORD kWaitMs = 20000;

struct WindowSearch {
  std::string text;
  DWORD excludePid = 0;
  bool dialogsOnly = false;
  HWND found = nullptr;
};

std::string WindowText(HWND hwnd) {
  static char buffer[32768];
  buffer[0] = 0;
  // Cross-process WM_GETTEXT with a timeout so a busy viewer cannot hang us.
  DWORD_PTR copied = 0;
  SendMessageTimeoutA(hwnd, WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer), SMTO_ABORTIFHUNG,
                      2000, &copied);
  return buffer;
}

BOOL CALLBACK MatchWindow(HWND hwnd, LPARAM param) {
  auto* search = reinterpret_cast<WindowSearch*>(param);
  if (!IsWindowVisible(hwnd)) return TRUE;
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  if (pid == search->excludePid) return TRUE;
  if (search->dialogsOnly) {
    char cls[64] = {};
    GetClassNameA(hwnd, cls, sizeof cls);
    if (std::string(cls) != "#32770") return TRUE;
  } else if (WindowText(hwnd).find(search->text) == std::string::npos) {
    return TRUE;
  }
  search->found = hwnd;
  return FALSE;
}

HWND FindMessageBox() {
  WindowSearch search{"", GetCurrentProcessId(), true};
  EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND FindChildWithText(HWND parent, const std::string& text) {
  WindowSearch search{text, 0};
  EnumChildWindows(parent, MatchWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

bool WaitUntilGone(HWND hwnd, DWORD timeoutMs) {
  DWORD start = GetTickCount();
  while (IsWindow(hwnd)) {
    if (GetTickCount() - start > timeoutMs) return false;
    Pump();
    Sleep(100);
  }
  return true;
}

// WinHelp waits while the viewer handles the request, and the viewer shows
// its error boxes inside that handling: the call runs on a thread of its
// own so that the test can see and dismiss a box instead of hanging.
struct HelpCall {
  HWND host;
  const char* file;
  UINT command;
  BOOL result = FALSE;
};

DWORD WINAPI CallWinHelp(void* param) {
  auto* call = static_cast<HelpCall*>(param);
  call->result = WinHelpA(call->host, call->file, call->command, 0);
  return 0;
}

// Waits for the viewer window titled title or an error box, whichever
// comes first; an error box is dismissed and its text returned in *boxText.
HWND WaitForViewerOrBox(const std::string& title, std::string* boxText) {
  DWORD start = GetTickCount();
  do {
    Pump();
    if (HWND box = FindMessageBox()) {
      *boxText = WindowText(box);
      EnumChildWindows(
          box,
          [](HWND child, LPARAM text) {
            reinterpret_cast<std::string*>(text)->append(" | " + WindowText(child));
            return TRUE;
          },
          reinterpret_cast<LPARAM>(boxText));
      PostMessageA(box, WM_COMMAND, IDNO, 0);
      return nullptr;
    }
    WindowSearch search{title, GetCurrentProcessId()};
    EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
    if (search.found) return search.found;
    Sleep(100);
  } while (GetTickCount() - start < kWaitMs);
  return nullptr;
}

class HelpViewer : public testing::Test {
 protected:
  void SetUp() override {
    host_ = CreateWindowA("STATIC", "help test host", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                          GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(host_, nullptr);
  }
  void TearDown() override {
    WinHelpA(host_, kHelpFile, HELP_QUIT, 0);
    DestroyWindow(host_);
  }
  // Starts WinHelp on its thread; Finish waits for it to return.
  void Start(const char* file, UINT command) {
    call_ = {host_, file, command};
    thread_ = CreateThread(nullptr, 0, CallWinHelp, &call_, 0, nullptr);
    ASSERT_NE(thread_, nullptr);
  }
  bool Finish() {
    DWORD start = GetTickCount();
    while (WaitForSingleObject(thread_, 100) == WAIT_TIMEOUT) {
      Pump();
      if (GetTickCount() - start > kWaitMs) return false;
    }
    CloseHandle(thread_);
    thread_ = nullptr;
    return true;
  }
  HWND host_ = nullptr;
  HelpCall call_{};
  HANDLE thread_ = nullptr;
};

TEST_F(HelpViewer, ContentsShowTheHowToTopicAndQuitClosesIt) {
  ASSERT_NE(GetFileAttributesA(kHelpFile), INVALID_FILE_ATTRIBUTES) << "run in the folder with GLOSSA.HLP";
  Start(kHelpFile, HELP_INDEX);
  std::string boxText;
  HWND viewer = WaitForViewerOrBox(kHelpTitle, &boxText);
  EXPECT_TRUE(boxText.empty()) << "the viewer reported: " << boxText;
  ASSERT_TRUE(Finish()) << "WinHelp did not return";
  EXPECT_TRUE(call_.result);
  ASSERT_NE(viewer, nullptr) << "no viewer window titled " << kHelpTitle;
  Sleep(300);
  Pump();
  HWND box = FindMessageBox();
  EXPECT_EQ(box, nullptr) << "message box: " << (box ? WindowText(box) : "");

  EXPECT_NE(FindChildWithText(viewer, "How to use this program"), nullptr);
  EXPECT_NE(FindChildWithText(viewer, "press Alt+N"), nullptr);

  ASSERT_TRUE(WinHelpA(host_, kHelpFile, HELP_QUIT, 0));
  EXPECT_TRUE(WaitUntilGone(viewer, kWaitMs)) << "HELP_QUIT left the viewer open";
}

// The same watch catches a file the viewer cannot open: it shows a box.
TEST_F(HelpViewer, MissingFileGivesTheErrorBoxTheTestWatchesFor) {
  Start("NOSUCH.HLP", HELP_INDEX);
  std::string boxText;
  HWND viewer = WaitForViewerOrBox(kHelpTitle, &boxText);
  EXPECT_EQ(viewer, nullptr);
  EXPECT_NE(boxText.find("NOSUCH.HLP"), std::string::npos) << boxText;
  EXPECT_TRUE(Finish()) << "WinHelp did not return once the box was dismissed";
}

}  // namespace
