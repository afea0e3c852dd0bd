// The DPI helpers the windows share: lengths scaled for a DPI, fonts made
// in points at a DPI (read back from the font's own description, not from
// the machine's font metrics), and the window's DPI falling back to the
// screen's.
#include "winshared/dpi.h"

#include <gtest/gtest.h>

namespace glossa {
namespace {

TEST(Dpi, LengthsDrawnFor96DpiScaleAndRound) {
  struct Case {
    int value96;
    UINT dpi;
    int expected;
  };
  const Case cases[] = {
      {260, 96, 260}, {260, 144, 390}, {320, 120, 400}, {6, 144, 9}, {5, 144, 8},  // 7.5 rounds up
      {0, 192, 0},    {-4, 144, -6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dpi);
    EXPECT_EQ(ScaleForDpi(c.value96, c.dpi), c.expected);
  }
}

TEST(Dpi, FontsInPointsTakeTheirPixelHeightFromTheDpi) {
  struct Case {
    int points;
    UINT dpi;
    LONG height;  // LOGFONT height: negative, the character height
  };
  const Case cases[] = {{9, 96, -12}, {9, 144, -18}, {8, 120, -13}, {12, 192, -32}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dpi);
    HFONT font = MakeFontForDpi("", c.points, c.dpi, FW_BOLD);
    ASSERT_NE(font, nullptr);
    LOGFONTA look{};
    ASSERT_TRUE(GetObjectA(font, sizeof look, &look));
    EXPECT_EQ(look.lfHeight, c.height);
    EXPECT_EQ(look.lfWeight, FW_BOLD);
    EXPECT_NE(look.lfFaceName[0], '\0');  // the message font's face
    // Moved to another DPI, the copy keeps the face at the new height.
    HFONT moved = RescaleFont(font, c.dpi, c.dpi * 2);
    LOGFONTA movedLook{};
    ASSERT_TRUE(GetObjectA(moved, sizeof movedLook, &movedLook));
    EXPECT_EQ(movedLook.lfHeight, 2 * c.height);
    EXPECT_STREQ(movedLook.lfFaceName, look.lfFaceName);
    DeleteObject(moved);
    DeleteObject(font);
  }
  EXPECT_EQ(RescaleFont(nullptr, 96, 144), nullptr);
}

TEST(Dpi, AWindowsDpiIsTheScreensWhereNoMonitorSaysOtherwise) {
  HDC screen = GetDC(nullptr);
  const UINT screenDpi = static_cast<UINT>(GetDeviceCaps(screen, LOGPIXELSY));
  ReleaseDC(nullptr, screen);
  EXPECT_EQ(DpiOfWindow(nullptr), screenDpi);
  HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  EXPECT_GE(DpiOfWindow(window), 96u);
  DestroyWindow(window);
}

}  // namespace
}  // namespace glossa
