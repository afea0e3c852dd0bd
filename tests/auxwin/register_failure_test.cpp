// Class registration of the help popup and the About window failing (the
// class name is taken), reported, and tried again on the next request. Its
// own program: the code under test registers each class only once.
#include <gtest/gtest.h>

#include "auxwin/about.h"
#include "auxwin/helpbox.h"
#include "tests/win_support/window_test_support.h"

namespace {

using glossa::wintest::Module;
using glossa::wintest::Pump;
using glossa::wintest::ThreadWindows;

LRESULT CALLBACK Squatter(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}

TEST(RegistrationFailure, IsReportedAndRetriedOnTheNextRequest) {
  HWND owner = CreateWindowExA(0, "STATIC", "owner", WS_POPUP | WS_VISIBLE, 20, 20, 200, 100, nullptr,
                               nullptr, Module(), nullptr);
  ASSERT_NE(owner, nullptr);
  struct Case {
    const char* className;
    const char* report;
    int (*open)(HWND);
  } cases[] = {
      {"HELPBOX", "Can't register help box window class.",
       [](HWND o) { return glossa::CreateHelpBox(o, "Help."); }},
      {"ABOUT", "Can't register about window class.",
       [](HWND o) { return glossa::CreateAboutWindow(o, "ABOUT"); }},
  };
  for (const Case& c : cases) {
    WNDCLASSA taken{};
    taken.lpfnWndProc = Squatter;
    taken.hInstance = Module();
    taken.lpszClassName = c.className;
    ASSERT_NE(RegisterClassA(&taken), 0);
    {
      glossa::wintest::MessageBoxAnswerer boxes;
      EXPECT_EQ(c.open(owner), 0) << c.className;
      ASSERT_EQ(boxes.Seen().size(), 1u) << c.className;
      EXPECT_EQ(boxes.Seen()[0].text, c.report);
      EXPECT_EQ(boxes.Seen()[0].caption, "Error");
      EXPECT_EQ(boxes.Seen()[0].owner, owner);
    }
    ASSERT_TRUE(UnregisterClassA(c.className, Module()));
    EXPECT_EQ(c.open(owner), 1) << c.className;
    Pump();
    std::vector<HWND> made = ThreadWindows(c.className);
    ASSERT_EQ(made.size(), 1u) << c.className;
    DestroyWindow(made[0]);
    ReleaseCapture();
    Pump();
  }
  DestroyWindow(owner);
}

}  // namespace
