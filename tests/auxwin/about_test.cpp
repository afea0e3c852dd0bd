// The About window ABOUT opened for a real owner window, with the program's
// resources: its picture, version and licence lines and Ok button laid out
// one under the other, closed by the keys, the Ok button and the system menu.
#include "auxwin/about.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "glossa_version.h"
#include "tests/win_support/window_test_support.h"

namespace {

using glossa::wintest::Module;
using glossa::wintest::Pump;
using glossa::wintest::ThreadWindows;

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
    EXPECT_EQ(glossa::CreateAboutWindow(owner, "ABOUT"), 1);
    Pump();
    return AboutWindow();
  }

  static HWND owner;
};
HWND AboutTest::owner = nullptr;

// Where a child lies in the About window's client area.
RECT ChildRect(HWND about, HWND child) {
  RECT rect;
  GetWindowRect(child, &rect);
  MapWindowPoints(nullptr, about, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

std::string TextOf(HWND window) {
  char text[128] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

TEST_F(AboutTest, CentredCaptionedWindowWithThePictureThenTheTextLinesThenOk) {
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
  RECT okRect = ChildRect(about, ok);
  EXPECT_EQ(okRect.left, 165);
  EXPECT_EQ(okRect.bottom, client.bottom - 4);
  EXPECT_EQ(okRect.right - okRect.left, 54);
  EXPECT_EQ(okRect.bottom - okRect.top, 32);

  // Under the 192 rows of the picture: the version line, the licence line,
  // then Ok, none over another, each text whole inside its control.
  struct Line {
    int id;
    std::string text;
  } lines[] = {{2, "Version " GLOSSA_VERSION_STRING}, {3, "Dictionaries: GNU GPL, see LICENSES.TXT"}};
  int top = 192;
  for (const Line& line : lines) {
    SCOPED_TRACE(line.text);
    HWND text = GetDlgItem(about, line.id);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(TextOf(text), line.text);
    RECT rect = ChildRect(about, text);
    EXPECT_GE(rect.top, top);
    EXPECT_GE(rect.left, 0);
    EXPECT_LE(rect.right, client.right);
    top = rect.bottom;
    HDC dc = GetDC(text);
    HFONT font = reinterpret_cast<HFONT>(SendMessageA(text, WM_GETFONT, 0, 0));
    HGDIOBJ previous = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
    SIZE extent{};
    GetTextExtentPoint32A(dc, line.text.c_str(), static_cast<int>(line.text.size()), &extent);
    SelectObject(dc, previous);
    ReleaseDC(text, dc);
    EXPECT_LE(extent.cx, rect.right - rect.left);
    EXPECT_LE(extent.cy, rect.bottom - rect.top);
  }
  EXPECT_GE(okRect.top, top);
}

TEST_F(AboutTest, ClientAreaShowsThePictureAndTheLinesOnABandOfItsEdgeColour) {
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
      ++compared;
      if ((GetPixel(shown, x, y) & 0xFFFFFF) != (GetPixel(picture, x, y) & 0xFFFFFF)) ++differing;
    }
  // The band under the picture has the colour of its lower left corner;
  // each text line shows pixels of another colour, its letters.
  const COLORREF band = GetPixel(picture, 0, 191) & 0xFFFFFF;
  RECT client;
  GetClientRect(about, &client);
  int bandDiffering = 0;
  for (int y = 192; y < client.bottom; y += 2) {
    for (int x = 0; x < 8; ++x) {
      if ((GetPixel(shown, x, y) & 0xFFFFFF) != band) ++bandDiffering;
    }
  }
  for (int id : {2, 3}) {
    RECT rect = ChildRect(about, GetDlgItem(about, id));
    int letters = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
      for (int x = rect.left; x < rect.right; ++x)
        if ((GetPixel(shown, x, y) & 0xFFFFFF) != band) ++letters;
    EXPECT_GT(letters, 20) << id;
  }
  ReleaseDC(about, shown);
  SelectObject(picture, previous);
  DeleteDC(picture);
  ReleaseDC(nullptr, screen);
  DeleteObject(bitmap);
  EXPECT_GT(compared, 8000);
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(bandDiffering, 0);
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
    EXPECT_EQ(glossa::CreateAboutWindow(owner, "ABOUT"), 1);
    Pump();
    EXPECT_EQ(ThreadWindows("ABOUT").size(), 1u);
    EXPECT_EQ(AboutWindow(), about);
    SendMessageA(about, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(about));
  }
}

TEST_F(AboutTest, AMissingBitmapIsReportedAndMakesNoWindow) {
  glossa::wintest::MessageBoxAnswerer boxes;
  EXPECT_EQ(glossa::CreateAboutWindow(owner, "NOSUCH"), 0);
  EXPECT_EQ(AboutWindow(), nullptr);
  ASSERT_EQ(boxes.Seen().size(), 1u);
  EXPECT_EQ(boxes.Seen()[0].text, "Could not create about window.");
  EXPECT_EQ(boxes.Seen()[0].caption, "Error");
  EXPECT_EQ(boxes.Seen()[0].owner, owner);
  // The failure leaves nothing behind that stops the next one.
  EXPECT_NE(Open(), nullptr);
}

}  // namespace
