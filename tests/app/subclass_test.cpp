// The subclass table of the context help, in this process: controls report
// right clicks to their parent and still get every message themselves.
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "app/app_ids.h"
#include "app/context_help.h"
#include "tests/win_support/window_test_support.h"

namespace glossa {
namespace {

using wintest::Pump;

struct Seen {
  std::vector<UINT> controlMessages;  // reached the control's own procedure
  std::vector<LPARAM> helpCommands;   // command 206 posted to the parent
} seen;

LRESULT CALLBACK ControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_RBUTTONDOWN || message == WM_USER) seen.controlMessages.push_back(message);
  return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK ParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && wParam == IDM_CONTEXT_HELP) seen.helpCommands.push_back(lParam);
  return DefWindowProcA(window, message, wParam, lParam);
}

class SubclassTable : public ::testing::Test {
 protected:
  void SetUp() override {
    static bool registered = false;
    HINSTANCE instance = GetModuleHandleA(nullptr);
    if (!registered) {
      WNDCLASSA control{};
      control.lpfnWndProc = ControlProc;
      control.hInstance = instance;
      control.lpszClassName = "SubclassTestControl";
      ASSERT_NE(RegisterClassA(&control), 0);
      WNDCLASSA parent{};
      parent.lpfnWndProc = ParentProc;
      parent.hInstance = instance;
      parent.lpszClassName = "SubclassTestParent";
      ASSERT_NE(RegisterClassA(&parent), 0);
      registered = true;
    }
    parent = CreateWindowExA(0, "SubclassTestParent", "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                             instance, nullptr);
    ASSERT_NE(parent, nullptr);
    for (int i = 0; i <= kMaxSubclassed; ++i) {
      controls.push_back(CreateWindowExA(0, "SubclassTestControl", "", WS_CHILD, 0, 0, 10, 10, parent,
                                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(500 + i)), instance,
                                         nullptr));
    }
    seen = {};
  }
  void TearDown() override {
    for (HWND control : controls) UnsubclassControl(control);
    DestroyWindow(parent);
    EXPECT_EQ(SubclassedCount(), 0);
  }

  HWND parent = nullptr;
  std::vector<HWND> controls;
};

TEST_F(SubclassTable, RightClicksAreReportedAndStillReachTheControl) {
  ASSERT_TRUE(SubclassControl(controls[0], SUBCLASSPROC));
  SendMessageA(controls[0], WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(2, 2));
  SendMessageA(controls[0], WM_USER, 0, 0);
  Pump();
  EXPECT_EQ(seen.controlMessages, (std::vector<UINT>{WM_RBUTTONDOWN, WM_USER}));
  EXPECT_EQ(seen.helpCommands, std::vector<LPARAM>{500});
}

TEST_F(SubclassTable, RefusesNonWindowsDuplicatesAndAFullTable) {
  EXPECT_FALSE(SubclassControl(nullptr, SUBCLASSPROC));
  EXPECT_FALSE(SubclassControl(reinterpret_cast<HWND>(0x1234), SUBCLASSPROC));
  for (int i = 0; i < kMaxSubclassed; ++i) ASSERT_TRUE(SubclassControl(controls[i], SUBCLASSPROC)) << i;
  EXPECT_FALSE(SubclassControl(controls[kMaxSubclassed], SUBCLASSPROC));  // the 33rd
  EXPECT_FALSE(SubclassControl(controls[3], SUBCLASSPROC));
  EXPECT_EQ(SubclassedCount(), kMaxSubclassed);
  // The refused window keeps its own procedure.
  EXPECT_EQ(GetWindowLongPtrA(controls[kMaxSubclassed], GWLP_WNDPROC),
            reinterpret_cast<LONG_PTR>(ControlProc));
}

TEST_F(SubclassTable, RemovingTheFirstEntryKeepsTheOthersWorking) {
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(SubclassControl(controls[i], SUBCLASSPROC));
  EXPECT_TRUE(UnsubclassControl(controls[0]));
  EXPECT_FALSE(UnsubclassControl(controls[0]));
  EXPECT_EQ(GetWindowLongPtrA(controls[0], GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(ControlProc));
  for (int i = 0; i < 3; ++i) SendMessageA(controls[i], WM_RBUTTONDOWN, MK_RBUTTON, 0);
  Pump();
  EXPECT_EQ(seen.controlMessages.size(), 3u);
  EXPECT_EQ(seen.helpCommands, (std::vector<LPARAM>{501, 502}));
}

}  // namespace
}  // namespace glossa
