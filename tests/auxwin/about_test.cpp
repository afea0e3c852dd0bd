// The About window ABOUT opened for a real owner window, with the program's
// resources, closed by the keys, the Ok button and the system menu.
#include "auxwin/about.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/auxwin/window_test_support.h"

namespace {

using auxtest::Module;
using auxtest::Pump;
using auxtest::ThreadWindows;

HWND AboutWindow() {
  std::vector<HWND> windows = ThreadWindows("ABOUT");
  return windows.empty() ? nullptr : windows.front();
}

class AboutTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    owner = CreateWindowExA(0, "STATIC", "about test owner", WS_POPUP | WS_VISIBLE, 20, 20, 300, 200, nullptr,
                            nullptr, Module(), nullptr);
    ASSERT_NE(owner, nullptr);
  }
  static void TearDownTestSuite() { DestroyWindow(owner); }
  void TearDown() override {
    if (HWND about = AboutWindow()) DestroyWindow(about);
    Pump();
  }

  HWND Open() {
    SetForegroundWindow(owner);
    EXPECT_EQ(CreateAboutWindow(owner, "ABOUT"), 1);
    Pump();
    return AboutWindow();
  }

  static HWND owner;
};
HWND AboutTest::owner = nullptr;

TEST_F(AboutTest, CentredCaptionedWindowAroundThePictureWithOkBelow) {
  HWND about = Open();
  ASSERT_NE(about, nullptr);
  char title[32] = {};
  GetWindowTextA(about, title, sizeof title);
  EXPECT_STREQ(title, "About");
  EXPECT_EQ(GetWindowLongA(about, GWL_STYLE) & ~(WS_CLIPSIBLINGS | WS_CLIPCHILDREN),
            LONG(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE));
  EXPECT_EQ(GetWindow(about, GW_OWNER), owner);
  EXPECT_EQ(GetActiveWindow(), about);

  RECT client, frame;
  GetClientRect(about, &client);
  GetWindowRect(about, &frame);
  EXPECT_EQ(client.right, 384);
  EXPECT_EQ(client.bottom, 192);
  int w = frame.right - frame.left, h = frame.bottom - frame.top;
  EXPECT_EQ(frame.left, (GetSystemMetrics(SM_CXSCREEN) - w) / 2);
  EXPECT_EQ(frame.top, (GetSystemMetrics(SM_CYSCREEN) - h) / 2);

  HWND ok = GetDlgItem(about, 1);
  ASSERT_NE(ok, nullptr);
  char text[16] = {}, className[16] = {};
  GetWindowTextA(ok, text, sizeof text);
  GetClassNameA(ok, className, sizeof className);
  EXPECT_STREQ(text, "&Ok");
  EXPECT_STREQ(className, "Button");
  RECT okRect;
  GetWindowRect(ok, &okRect);
  MapWindowPoints(nullptr, about, reinterpret_cast<POINT*>(&okRect), 2);
  EXPECT_EQ(okRect.left, 165);
  EXPECT_EQ(okRect.top, 156);
  EXPECT_EQ(okRect.right - okRect.left, 54);
  EXPECT_EQ(okRect.bottom - okRect.top, 32);
}

TEST_F(AboutTest, ClientAreaShowsThePicture) {
  HWND about = Open();
  ASSERT_NE(about, nullptr);
  RedrawWindow(about, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  HBITMAP bitmap = LoadBitmapA(Module(), "ABOUT");
  HDC screen = GetDC(nullptr);
  HDC picture = CreateCompatibleDC(screen);
  HGDIOBJ previous = SelectObject(picture, bitmap);
  HDC shown = GetDC(about);
  int differing = 0, compared = 0;
  for (int y = 0; y < 192; y += 3)
    for (int x = 0; x < 384; x += 3) {
      if (x >= 165 && x < 219 && y >= 156 && y < 188) continue;  // under the Ok button
      ++compared;
      if ((GetPixel(shown, x, y) & 0xFFFFFF) != (GetPixel(picture, x, y) & 0xFFFFFF)) ++differing;
    }
  ReleaseDC(about, shown);
  SelectObject(picture, previous);
  DeleteDC(picture);
  ReleaseDC(nullptr, screen);
  DeleteObject(bitmap);
  EXPECT_GT(compared, 7000);
  EXPECT_EQ(differing, 0);
}

// How the window is closed: each way, then whether it is gone.
TEST_F(AboutTest, EnterEscapeOkAndCloseCloseItOtherKeysDoNot) {
  struct Case {
    const char* how;
    UINT message;
    WPARAM wParam;
    bool closes;
  } cases[] = {
      {"Enter", WM_KEYDOWN, VK_RETURN, true},
      {"Escape", WM_KEYDOWN, VK_ESCAPE, true},
      {"Space", WM_KEYDOWN, VK_SPACE, false},
      {"letter", WM_KEYDOWN, 'O', false},
      {"F1", WM_KEYDOWN, VK_F1, false},
      {"Ok", BM_CLICK, 0, true},
      {"system menu Close", WM_SYSCOMMAND, SC_CLOSE, true},
  };
  for (const Case& c : cases) {
    HWND about = Open();
    ASSERT_NE(about, nullptr) << c.how;
    if (c.message == WM_KEYDOWN) {
      // Keys come to the window: it has the focus when it opens.
      EXPECT_EQ(GetFocus(), about) << c.how;
      MSG msg{GetFocus(), WM_KEYDOWN, c.wParam, 1, 0, {}};
      DispatchMessageA(&msg);
    } else if (c.message == BM_CLICK) {
      SendMessageA(GetDlgItem(about, 1), BM_CLICK, 0, 0);
    } else {
      SendMessageA(about, c.message, c.wParam, 0);
    }
    // Closing is posted: the window goes after the message loop has run.
    Pump();
    EXPECT_EQ(!IsWindow(about), c.closes) << c.how;
    if (IsWindow(about)) DestroyWindow(about);
    Pump();
  }
}

TEST_F(AboutTest, OpensAgainAfterClosingAndOnlyOnceAtATime) {
  for (int round = 0; round < 3; ++round) {
    HWND about = Open();
    ASSERT_NE(about, nullptr) << round;
    // A second command while it is open brings the same window forward.
    EXPECT_EQ(CreateAboutWindow(owner, "ABOUT"), 1);
    Pump();
    EXPECT_EQ(ThreadWindows("ABOUT").size(), 1u);
    EXPECT_EQ(AboutWindow(), about);
    SendMessageA(about, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(about));
  }
}

TEST_F(AboutTest, AMissingBitmapIsReportedAndMakesNoWindow) {
  auxtest::MessageBoxAnswerer boxes;
  EXPECT_EQ(CreateAboutWindow(owner, "NOSUCH"), 0);
  EXPECT_EQ(AboutWindow(), nullptr);
  ASSERT_EQ(boxes.Seen().size(), 1u);
  EXPECT_EQ(boxes.Seen()[0].text, "Could not create about window.");
  EXPECT_EQ(boxes.Seen()[0].caption, "Error");
  EXPECT_EQ(boxes.Seen()[0].owner, owner);
  // The failure leaves nothing behind that stops the next one.
  EXPECT_NE(Open(), nullptr);
}

}  // namespace
