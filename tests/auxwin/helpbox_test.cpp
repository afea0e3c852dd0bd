// The context-help popup HELPBOX in front of a real host window, with the
// pointer moved and mouse and keyboard input sent as the user makes it.
#include "auxwin/helpbox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/win_support/window_test_support.h"

namespace {

using glossa::wintest::Module;
using glossa::wintest::Pump;
using glossa::wintest::ThreadWindows;

constexpr COLORREF kHostColour = RGB(192, 192, 192);  // the host's light-grey face

struct HostInput {
  int leftPresses = 0;
  int keys = 0;
  int markers = 0;  // the F24 keys Settle() sends
};
HostInput hostInput;

LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_LBUTTONDOWN) ++hostInput.leftPresses;
  if (message == WM_KEYDOWN) ++(wParam == VK_F24 ? hostInput.markers : hostInput.keys);
  return DefWindowProcA(window, message, wParam, lParam);
}

HWND Popup() {
  std::vector<HWND> popups = ThreadWindows("HELPBOX");
  return popups.empty() ? nullptr : popups.front();
}

void Mouse(DWORD flags) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  SendInput(1, &input, sizeof input);
}

void Keyboard(WORD key) {
  INPUT input[2] = {};
  input[0].type = input[1].type = INPUT_KEYBOARD;
  input[0].ki.wVk = input[1].ki.wVk = key;
  input[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(2, input, sizeof input[0]);
}

// Real input is delivered through the server, in the order it was sent:
// once a marker key sent after it has reached the host (which keeps the
// focus), everything sent before has been handled.
void Settle() {
  const int markers = hostInput.markers;
  Keyboard(VK_F24);
  const DWORD start = GetTickCount();
  while (hostInput.markers == markers && GetTickCount() - start < 5000) {
    Sleep(1);
    Pump();
  }
  EXPECT_NE(hostInput.markers, markers) << "the marker key never arrived";
}

class HelpBoxTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    WNDCLASSA hostClass{};
    hostClass.lpfnWndProc = HostProc;
    hostClass.hInstance = Module();
    hostClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    hostClass.lpszClassName = "HelpBoxTestHost";
    ASSERT_NE(RegisterClassA(&hostClass), 0);
    // The whole screen, so every popup lies over the host's known colour.
    host = CreateWindowExA(0, "HelpBoxTestHost", "help test", WS_POPUP | WS_VISIBLE, 0, 0,
                           GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr,
                           Module(), nullptr);
    ASSERT_NE(host, nullptr);
  }
  static void TearDownTestSuite() { DestroyWindow(host); }

  void SetUp() override {
    SetForegroundWindow(host);
    SetFocus(host);
    UpdateWindow(host);
    Pump();
    hostInput = {};
  }
  void TearDown() override {
    if (HWND popup = Popup()) DestroyWindow(popup);
    ReleaseCapture();
    Pump();
  }

  // Opens the popup with the pointer at (x, y); returns it.
  HWND Open(int x, int y, const char* text) {
    SetCursorPos(x, y);
    Settle();
    EXPECT_EQ(glossa::CreateHelpBox(host, text), 1);
    HWND popup = Popup();
    if (popup) UpdateWindow(popup);
    Pump();
    return popup;
  }

  static HWND host;
};
HWND HelpBoxTest::host = nullptr;

TEST_F(HelpBoxTest, OpensAtThePointerShiftedOnlyBeyondTheMiddle) {
  const int cx = GetSystemMetrics(SM_CXSCREEN), cy = GetSystemMetrics(SM_CYSCREEN);
  struct Case {
    POINT cursor;
    POINT origin;
  } cases[] = {
      {{200, 150}, {200, 150}},              // upper-left quarter
      {{cx / 2, cy / 2}, {cx / 2, cy / 2}},  // the exact middle is not beyond it
      {{cx / 2 + 1, cy / 2 + 1}, {cx / 2 + 1 - 300, cy / 2 + 1 - 100}},
      {{cx - 100, 150}, {cx - 400, 150}},           // right half: to the left
      {{200, cy - 50}, {200, cy - 150}},            // lower half: upwards
      {{cx - 100, cy - 80}, {cx - 400, cy - 180}},  // lower right
  };
  for (const Case& c : cases) {
    HWND popup = Open(c.cursor.x, c.cursor.y, "Where it opens.");
    ASSERT_NE(popup, nullptr) << c.cursor.x << "," << c.cursor.y;
    RECT rect;
    GetWindowRect(popup, &rect);
    EXPECT_EQ(rect.left, c.origin.x) << c.cursor.x << "," << c.cursor.y;
    EXPECT_EQ(rect.top, c.origin.y) << c.cursor.x << "," << c.cursor.y;
    EXPECT_EQ(rect.right - rect.left, 310);
    EXPECT_EQ(rect.bottom - rect.top, 110);
    DestroyWindow(popup);
    Pump();
  }
  // In the lower-right quarter the shadow's corner lies 10 past the pointer.
  HWND popup = Open(cx - 100, cy - 80, "Corner.");
  RECT rect;
  GetWindowRect(popup, &rect);
  EXPECT_EQ(rect.right, cx - 100 + 10);
  EXPECT_EQ(rect.bottom, cy - 80 + 10);
}

TEST_F(HelpBoxTest, ShowsTheSentenceWithoutTakingActivationAndHoldsTheCapture) {
  const char* sentence = "Type a word here and press Enter to look it up.";
  HWND popup = Open(300, 200, sentence);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(IsWindowVisible(popup));
  EXPECT_EQ(GetWindow(popup, GW_OWNER), host);
  EXPECT_EQ(GetWindowLongA(popup, GWL_STYLE) & (WS_POPUP | WS_CAPTION), LONG(WS_POPUP));
  EXPECT_EQ(GetCapture(), popup);
  EXPECT_EQ(GetActiveWindow(), host);
  EXPECT_EQ(GetFocus(), host);

  HWND text = GetDlgItem(popup, 100);
  ASSERT_NE(text, nullptr);
  char className[16] = {}, shown[256] = {};
  GetClassNameA(text, className, sizeof className);
  GetWindowTextA(text, shown, sizeof shown);
  EXPECT_STREQ(className, "Static");
  EXPECT_STREQ(shown, sentence);
  LONG style = GetWindowLongA(text, GWL_STYLE);
  EXPECT_NE(style & WS_BORDER, 0);
  EXPECT_EQ(style & SS_TYPEMASK, SS_LEFT);
  EXPECT_EQ(reinterpret_cast<HGDIOBJ>(SendMessageA(text, WM_GETFONT, 0, 0)), GetStockObject(ANSI_VAR_FONT));
  RECT textRect;
  GetWindowRect(text, &textRect);
  MapWindowPoints(nullptr, popup, reinterpret_cast<POINT*>(&textRect), 2);
  EXPECT_EQ(textRect.left, 0);
  EXPECT_EQ(textRect.top, 0);
  EXPECT_EQ(textRect.right, 300);
  EXPECT_EQ(textRect.bottom, 100);
}

TEST_F(HelpBoxTest, OnlyTheRightButtonsReleaseClosesIt) {
  HWND popup = Open(400, 300, "Release the right button to close me.");
  ASSERT_NE(popup, nullptr);
  Mouse(MOUSEEVENTF_LEFTDOWN);
  Mouse(MOUSEEVENTF_LEFTUP);
  Keyboard('A');
  Keyboard(VK_ESCAPE);
  Mouse(MOUSEEVENTF_RIGHTDOWN);
  Settle();
  EXPECT_TRUE(IsWindow(popup));
  EXPECT_EQ(hostInput.leftPresses, 0);  // the click went to the popup
  EXPECT_EQ(hostInput.keys, 2);         // keys go on to the focus as usual
  EXPECT_EQ(GetCapture(), popup);

  Mouse(MOUSEEVENTF_RIGHTUP);
  Settle();
  EXPECT_FALSE(IsWindow(popup));
  EXPECT_EQ(GetCapture(), nullptr);
}

// The height of one line of the text box: its own font's cell height, as
// the static control's word-wrapped drawing steps from line to line.
int LineHeight(HWND text) {
  HDC dc = GetDC(text);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(text, WM_GETFONT, 0, 0)));
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(text, dc);
  return metrics.tmHeight;
}

// Whether any pixel of the rows [top, bottom) of the text box differs from
// its background (read off the bottom-right corner, where no text reaches).
bool InkInRows(HWND text, int top, int bottom) {
  RECT client;
  GetClientRect(text, &client);
  HDC dc = GetDC(text);
  const COLORREF background = GetPixel(dc, client.right - 1, client.bottom - 1);
  bool ink = false;
  for (int y = top; y < bottom && y < client.bottom - 1 && !ink; ++y) {
    for (int x = 0; x < client.right - 1 && !ink; ++x) ink = GetPixel(dc, x, y) != background;
  }
  ReleaseDC(text, dc);
  return ink;
}

// A sentence of short words about one and a half times as wide as the text
// box, measured in the box's own font: it wraps to exactly two lines.
std::string SentenceOfTwoLines(HWND text) {
  RECT client;
  GetClientRect(text, &client);
  HDC dc = GetDC(text);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(text, WM_GETFONT, 0, 0)));
  std::string sentence = "This";
  SIZE size{};
  while (GetTextExtentPoint32A(dc, sentence.c_str(), static_cast<int>(sentence.size()), &size),
         size.cx < client.right * 3 / 2) {
    sentence += " goes on";
  }
  SelectObject(dc, old);
  ReleaseDC(text, dc);
  return sentence + ".";
}

TEST_F(HelpBoxTest, LineFeedsAndLongSentencesMakeSeveralLines) {
  struct Case {
    std::string text;
    int lines;
  };
  std::vector<Case> cases = {{"One short sentence.", 1}, {"First line.\nSecond line.", 2}};
  {
    HWND probe = Open(200, 200, "Probe.");
    ASSERT_NE(probe, nullptr);
    cases.push_back({SentenceOfTwoLines(GetDlgItem(probe, 100)), 2});
    DestroyWindow(probe);
    Pump();
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    HWND popup = Open(200, 200, c.text.c_str());
    ASSERT_NE(popup, nullptr);
    HWND text = GetDlgItem(popup, 100);
    const int height = LineHeight(text);
    ASSERT_GT(height, 0);
    for (int line = 0; line < c.lines; ++line) {
      EXPECT_TRUE(InkInRows(text, line * height, (line + 1) * height)) << "line " << line;
    }
    EXPECT_FALSE(InkInRows(text, c.lines * height, 1000));
    DestroyWindow(popup);
    Pump();
  }
}

// The shadow is the screen beneath, inverted, along the right and bottom
// edges; the two far corners show the screen beneath unchanged.
TEST_F(HelpBoxTest, ShadowInvertsTheScreenBeneathBesideTheTextBox) {
  HWND popup = Open(200, 200, "Shadow.");
  ASSERT_NE(popup, nullptr);
  const COLORREF inverted = RGB(255 - 192, 255 - 192, 255 - 192);
  struct Case {
    POINT at;  // in the popup
    COLORREF colour;
  } cases[] = {
      {{305, 50}, inverted},   {{150, 105}, inverted}, {{305, 105}, inverted},
      {{301, 11}, inverted},   {{11, 101}, inverted},  {{305, 5}, kHostColour},  // top-right corner
      {{5, 105}, kHostColour},                                                   // bottom-left corner
  };
  for (int paint = 0; paint < 2; ++paint) {  // a repaint shows the same, not the inversion undone
    HDC screen = GetDC(nullptr);
    for (const Case& c : cases)
      EXPECT_EQ(GetPixel(screen, 200 + c.at.x, 200 + c.at.y) & 0xFFFFFF, c.colour)
          << c.at.x << "," << c.at.y << " paint " << paint;
    ReleaseDC(nullptr, screen);
    RedrawWindow(popup, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  }
}

TEST_F(HelpBoxTest, RefusedWhileAnyWindowHoldsTheCapture) {
  glossa::wintest::MessageBoxAnswerer boxes;
  // Another window's capture (a drag in progress).
  SetCapture(host);
  EXPECT_EQ(glossa::CreateHelpBox(host, "Refused."), 0);
  EXPECT_EQ(Popup(), nullptr);
  ReleaseCapture();
  // An open popup: a second request does not make a second one.
  HWND first = Open(300, 300, "First.");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(glossa::CreateHelpBox(host, "Second."), 0);
  EXPECT_EQ(ThreadWindows("HELPBOX").size(), 1u);
  // The refused one did not take the first one's copy of the screen with it.
  RedrawWindow(first, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  HDC screen = GetDC(nullptr);
  EXPECT_EQ(GetPixel(screen, 300 + 305, 300 + 5) & 0xFFFFFF, kHostColour);
  ReleaseDC(nullptr, screen);

  ASSERT_EQ(boxes.Seen().size(), 2u);
  for (const glossa::wintest::MessageBoxSeen& box : boxes.Seen()) {
    EXPECT_EQ(box.text, "Can't create help box window.");
    EXPECT_EQ(box.caption, "Error");  // the system's default
    EXPECT_EQ(box.owner, host);
  }
}

}  // namespace
