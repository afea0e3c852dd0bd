// The BITMAP picture button in a real host window and in a real dialog,
// driven by real messages; the host records the commands it is posted.
#include "auxwin/bitmapbutton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/win_support/window_test_support.h"

namespace {

using glossa::wintest::Module;
using glossa::wintest::Pump;

// Runs the picture button against live windows and judges it by what Windows then reports:
// rectangles, pixels, GDI handles and received commands. One host window serves the fixture's
// tests, and its procedure appends each WM_COMMAND to a global list that is emptied before every
// test. Sent messages act before the call returns, while posted ones wait for Pump, so the order
// of send, check and pump is part of what is asserted. The dialog test has its own template and
// command list, and the artwork test reads the resources without any window.
constexpr int kButtonId = 105;

struct Command {
  HWND to;
  WPARAM wParam;
  LPARAM lParam;
};
// Global because a window procedure has no access to the fixture object.
std::vector<Command> commands;

LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND) {
    commands.push_back({window, wParam, lParam});
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

class BitmapButtonTest : public ::testing::Test {
 protected:
  // One host for the suite: destroying an active top-level window is slow
  // under Wine without a window manager.
  static void SetUpTestSuite() {
    ASSERT_NE(glossa::RegisterBitmapButtonClass(Module()), 0);
    WNDCLASSA hostClass{};
    hostClass.lpfnWndProc = HostProc;
    hostClass.hInstance = Module();
    hostClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    hostClass.lpszClassName = "BitmapButtonTestHost";
    ASSERT_NE(RegisterClassA(&hostClass), 0);
    // Topmost, because the pixel tests read the buttons off the screen and a window lying over
    // them would spoil the colours.
    host = CreateWindowExA(WS_EX_TOPMOST, "BitmapButtonTestHost", "BITMAP test", WS_POPUP | WS_VISIBLE, 700,
                           680, 500, 300, nullptr, nullptr, Module(), nullptr);
    ASSERT_NE(host, nullptr);
  }
  static void TearDownTestSuite() { DestroyWindow(host); }

  void SetUp() override {
    SetFocus(host);
    Pump();
    // Cleared last, so that a command still queued before the Pump is not counted in the new test.
    commands.clear();
  }
  void TearDown() override {
    for (HWND b : buttons) DestroyWindow(b);
    Pump();
  }

  // The 12 by 12 size is a placeholder the button is expected to replace with its picture's. For a
  // child window the menu argument carries the control id, so all these buttons share one id.
  HWND Create(const char* text, int x = 20, int y = 30) {
    HWND button = CreateWindowExA(0, "BITMAP", text, WS_CHILD | WS_VISIBLE | WS_TABSTOP, x, y, 12, 12, host,
                                  reinterpret_cast<HMENU>(kButtonId), Module(), nullptr);
    if (button) buttons.push_back(button);
    // Paints now rather than at the next Pump, so a test can read pixels straight after Create.
    UpdateWindow(button);
    return button;
  }

  static HWND host;
  std::vector<HWND> buttons;
};
HWND BitmapButtonTest::host = nullptr;

RECT RectInHost(HWND button) {
  RECT rect;
  GetWindowRect(button, &rect);
  // A RECT is laid out as two POINTs, so a count of 2 converts both corners from screen to parent
  // client coordinates.
  MapWindowPoints(nullptr, GetParent(button), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

TEST_F(BitmapButtonTest, TakesItsSizeFromTheBitmapNamedAfterTheFirstColon) {
  struct Case {
    const char* text;
    int width, height;
  } cases[] = {
      {"&L:LOOKUP", 64, 32},
      {"&S:ENGLISH", 136, 32},
      {"&S:SPANISH", 136, 32},
      {"ABOUT", 384, 192},        // no colon: the whole text is the name
      {"&W:WIDE:ONE", 384, 192},  // two colons: the name keeps the second
      {"&N:NOSUCH", 0, 0},        // no such bitmap: nothing to show or click
      {"", 0, 0},
  };
  for (const Case& c : cases) {
    // The two coordinates differ, so an exchange of x and y would show.
    HWND button = Create(c.text, 17, 23);
    ASSERT_NE(button, nullptr) << c.text;
    RECT rect = RectInHost(button);
    EXPECT_EQ(rect.left, 17) << c.text;
    EXPECT_EQ(rect.top, 23) << c.text;
    EXPECT_EQ(rect.right - rect.left, c.width) << c.text;
    EXPECT_EQ(rect.bottom - rect.top, c.height) << c.text;
    char text[128];
    GetWindowTextA(button, text, sizeof text);
    EXPECT_STREQ(text, c.text);  // the mnemonic stays readable
  }
}

TEST_F(BitmapButtonTest, PressPostsOneCommandAtOnceWithoutTakingFocus) {
  HWND button = Create("&L:LOOKUP");
  EXPECT_EQ(SendMessageA(button, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);
  HWND focus = GetFocus();
  // SendMessage runs the button's procedure directly and does not deliver posted messages, so a
  // command already in the list on return must have been sent.
  SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  EXPECT_TRUE(commands.empty());  // posted, not sent
  EXPECT_EQ(GetFocus(), focus);   // checked before another program can take the activation
  Pump();
  ASSERT_EQ(commands.size(), 1u);  // before the release
  EXPECT_EQ(commands[0].to, host);
  // The id is in the low word and 0 in the high word, so the value is plain 105. The lParam is 0
  // too, where a standard button would pass its window handle.
  EXPECT_EQ(commands[0].wParam, MAKEWPARAM(kButtonId, 0));
  EXPECT_EQ(commands[0].lParam, 0);
  SendMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  Pump();
  EXPECT_EQ(commands.size(), 1u);
}

// The picture as the screen shows it, and as the resource holds it.
std::vector<COLORREF> ScreenPixels(HWND button, int width, int height) {
  std::vector<COLORREF> pixels;
  HDC dc = GetDC(button);
  // Row by row from the top, the same order as BitmapPixels, so the two vectors can be compared
  // directly.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels.push_back(GetPixel(dc, x, y) & 0xFFFFFF);
  ReleaseDC(button, dc);
  return pixels;
}

std::vector<COLORREF> BitmapPixels(const char* name, bool inverted) {
  HBITMAP bitmap = LoadBitmapA(Module(), name);
  BITMAP info;
  GetObjectA(bitmap, sizeof info, &info);
  BITMAPINFO request{};
  request.bmiHeader.biSize = sizeof request.bmiHeader;
  request.bmiHeader.biWidth = info.bmWidth;
  request.bmiHeader.biHeight = -info.bmHeight;  // top row first
  request.bmiHeader.biPlanes = 1;
  // At 32 bits a pixel there is no colour table and no row padding, so the buffer is exactly width
  // times height DWORDs.
  request.bmiHeader.biBitCount = 32;
  std::vector<DWORD> raw(size_t(info.bmWidth) * info.bmHeight);
  HDC dc = GetDC(nullptr);
  GetDIBits(dc, bitmap, 0, info.bmHeight, raw.data(), &request, DIB_RGB_COLORS);
  ReleaseDC(nullptr, dc);
  DeleteObject(bitmap);
  std::vector<COLORREF> pixels;
  for (DWORD bgr : raw) {
    // A DIB pixel has red in bits 16 to 23, a COLORREF in bits 0 to 7: 0xFF0000 from the bitmap
    // becomes 0x0000FF.
    COLORREF rgb = RGB((bgr >> 16) & 0xFF, (bgr >> 8) & 0xFF, bgr & 0xFF);
    // The complement also sets the unused top byte, which the mask clears: 0x0000FF becomes
    // 0xFFFF00.
    pixels.push_back(inverted ? ~rgb & 0xFFFFFF : rgb);
  }
  return pixels;
}

TEST_F(BitmapButtonTest, FocusShowsThePictureInverted) {
  HWND button = Create("&L:LOOKUP");
  std::vector<COLORREF> plain = BitmapPixels("LOOKUP", false);
  std::vector<COLORREF> inverted = BitmapPixels("LOOKUP", true);
  EXPECT_EQ(ScreenPixels(button, 64, 32), plain);
  // No Pump follows, so the button must have redrawn itself by the time SetFocus returns.
  SetFocus(button);
  EXPECT_EQ(ScreenPixels(button, 64, 32), inverted);
  SetFocus(host);
  EXPECT_EQ(ScreenPixels(button, 64, 32), plain);
}

// A DPI change (or the parent's word after a layout change) loads the
// picture for the DPI now, in place, and lets the old one go.
TEST_F(BitmapButtonTest, ADpiChangeTakesThePictureAgainInPlace) {
  HWND button = Create("&L:LOOKUP", 17, 23);
  // The button's extra window bytes at offset 0 hold the handle of its data block.
  auto block = reinterpret_cast<HGLOBAL>(GetWindowLongPtrA(button, 0));
  // Locks the block for each read, since the record's address is only good while locked; gives
  // null if the lock fails.
  auto bitmapOf = [block] {
    auto* record = static_cast<glossa::PictureButtonData*>(GlobalLock(block));
    HBITMAP bitmap = record ? record->bitmap : nullptr;
    GlobalUnlock(block);
    return bitmap;
  };
  HBITMAP before = bitmapOf();
  const RECT was = RectInHost(button);
  SendMessageA(button, WM_DPICHANGED_AFTERPARENT, 0, 0);
  HBITMAP after = bitmapOf();
  EXPECT_NE(after, before);
  // GetObjectType gives 0 for a handle that no longer names a GDI object.
  EXPECT_EQ(GetObjectType(before), 0u) << "the old picture is left behind";
  EXPECT_EQ(GetObjectType(after), DWORD{OBJ_BITMAP});
  // The DPI is the same: the same picture's size, at the same place.
  RECT rect = RectInHost(button);
  EXPECT_EQ(rect.left, 17);
  EXPECT_EQ(rect.top, 23);
  EXPECT_EQ(rect.right, was.right);
  EXPECT_EQ(rect.bottom, was.bottom);
}

TEST_F(BitmapButtonTest, DestructionLeavesNoBitmapContextOrBlock) {
  HWND button = Create("&S:SPANISH");
  // Everything needed later is read while the button lives; its window bytes are gone once it is
  // destroyed.
  auto block = reinterpret_cast<HGLOBAL>(GetWindowLongPtrA(button, 0));
  ASSERT_NE(block, nullptr);
  auto* record = static_cast<glossa::PictureButtonData*>(GlobalLock(block));
  ASSERT_NE(record, nullptr);
  HBITMAP bitmap = record->bitmap;
  HDC memoryDC = record->memoryDC;
  EXPECT_EQ(record->window, button);
  EXPECT_EQ(record->parent, host);
  EXPECT_EQ(record->controlId, kButtonId);
  // Unlocked before the close, so that no lock of the test's is outstanding when the button frees
  // the block.
  GlobalUnlock(block);
  EXPECT_EQ(GetObjectType(bitmap), DWORD{OBJ_BITMAP});
  EXPECT_EQ(GetObjectType(memoryDC), DWORD{OBJ_MEMDC});

  SendMessageA(button, WM_CLOSE, 0, 0);
  // TearDown would otherwise call DestroyWindow on a handle that is already dead.
  buttons.clear();
  EXPECT_FALSE(IsWindow(button));
  EXPECT_EQ(GetObjectType(bitmap), 0u);
  EXPECT_EQ(GetObjectType(memoryDC), 0u);
  EXPECT_EQ(GlobalFlags(block), UINT{GMEM_INVALID_HANDLE});
}

TEST_F(BitmapButtonTest, ClassCursorIsTheHandWithItsHotSpot) {
  HWND button = Create("&L:LOOKUP");
  auto cursor = reinterpret_cast<HCURSOR>(GetClassLongPtrA(button, GCLP_HCURSOR));
  ASSERT_NE(cursor, nullptr);
  EXPECT_NE(cursor, LoadCursor(nullptr, IDC_ARROW));
  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(cursor, &info));
  EXPECT_FALSE(info.fIcon);
  EXPECT_EQ(info.xHotspot, 6u);
  EXPECT_EQ(info.yHotspot, 3u);
  // GetIconInfo hands out copies of the bitmaps that the caller must delete; a monochrome cursor
  // has no colour bitmap.
  if (info.hbmMask) DeleteObject(info.hbmMask);
  if (info.hbmColor) DeleteObject(info.hbmColor);
}

// ---- in a dialog: the mnemonic and the Tab order ---------------------------

struct DialogItem {
  const char* text;
  int id;
  DWORD style;
};

// An in-memory dialog template holding BITMAP buttons.
std::vector<WORD> DialogTemplate(const std::vector<DialogItem>& items) {
  std::vector<WORD> t;
  // Low word first, as a DWORD lies in memory: WS_CHILD, 0x40000000, becomes 0x0000, 0x4000.
  auto dword = [&](DWORD v) {
    t.push_back(LOWORD(v));
    t.push_back(HIWORD(v));
  };
  // Template strings are UTF-16 even for the A functions. Widening each char is enough for the
  // plain ASCII used here.
  auto text = [&](const char* s) {
    while (*s) t.push_back(WORD(*s++));
    t.push_back(0);
  };
  // Each item must start on a DWORD boundary, so at an even word count. The header takes 12 words
  // and needs no padding; an item with "&L:LOOKUP" takes 27, which makes 39, so one zero word
  // precedes the next.
  auto align = [&] {
    if (t.size() % 2) t.push_back(0);
  };
  // Without DS_SETFONT in the style, no font fields may follow the title.
  dword(WS_POPUP | WS_VISIBLE | WS_CAPTION);
  dword(0);
  t.push_back(WORD(items.size()));
  t.insert(t.end(), {10, 10, 200, 60});
  t.insert(t.end(), {0, 0});  // no menu, standard class
  text("");
  for (const DialogItem& item : items) {
    align();
    dword(WS_CHILD | item.style);
    dword(0);
    t.insert(t.end(), {4, 4, 12, 12, WORD(item.id)});
    text("BITMAP");
    text(item.text);
    // Zero bytes of creation data; the word must be there even so.
    t.push_back(0);
  }
  return t;
}

std::vector<WPARAM> dialogCommands;

// True only for WM_INITDIALOG, which lets the dialog manager set the first focus. Other messages,
// recorded commands included, go on to default handling.
INT_PTR CALLBACK RecordingDialog(HWND, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_COMMAND) dialogCommands.push_back(wParam);
  return message == WM_INITDIALOG;
}

// Does one turn of a dialog's message loop for the focused window, so callers set the focus first.
// The final Pump delivers the command the button posts.
void RunThroughDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  MSG msg{GetFocus(), message, wParam, lParam, 0, {}};
  if (!IsDialogMessageA(dialog, &msg)) DispatchMessageA(&msg);
  Pump();
}

TEST_F(BitmapButtonTest, SharedMnemonicReachesOnlyTheShownButtonAndTabStopsOnIt) {
  std::vector<WORD> layout = DialogTemplate({
      {"&L:LOOKUP", 105, WS_VISIBLE | WS_TABSTOP},
      {"&S:SPANISH", 107, WS_VISIBLE | WS_TABSTOP},
      {"&S:ENGLISH", 106, WS_TABSTOP | WS_DISABLED},  // hidden and disabled
  });
  HWND dialog = CreateDialogIndirectParamA(Module(), reinterpret_cast<DLGTEMPLATE*>(layout.data()), host,
                                           RecordingDialog, 0);
  ASSERT_NE(dialog, nullptr);
  HWND lookup = GetDlgItem(dialog, 105);
  HWND spanish = GetDlgItem(dialog, 107);
  SetFocus(lookup);
  Pump();
  dialogCommands.clear();

  // Bit 29 of the lParam says Alt is down, and the low word is a repeat count of 1.
  RunThroughDialog(dialog, WM_SYSCHAR, 's', 0x20000001);  // Alt+S
  EXPECT_EQ(dialogCommands, std::vector<WPARAM>{MAKEWPARAM(107, 0)});
  dialogCommands.clear();
  RunThroughDialog(dialog, WM_SYSCHAR, 'l', 0x20000001);  // Alt+L
  EXPECT_EQ(dialogCommands, std::vector<WPARAM>{MAKEWPARAM(105, 0)});

  // Set again because a mnemonic may have moved the focus, and the Tab steps count from the first
  // button.
  SetFocus(lookup);
  RunThroughDialog(dialog, WM_KEYDOWN, VK_TAB, 1);
  EXPECT_EQ(GetFocus(), spanish);
  RunThroughDialog(dialog, WM_KEYDOWN, VK_TAB, 1);
  EXPECT_EQ(GetFocus(), lookup);  // the hidden button is passed over
  // The dialog takes its buttons with it; they are not in the fixture's list, so TearDown would
  // not remove them.
  DestroyWindow(dialog);
  Pump();
}

// ---- the artwork itself -------------------------------------------------

TEST(Artwork, BitmapsAreSixteenColourVgaPicturesOfTheirSize) {
  // RGBQUAD stores blue first, so {128, 0, 0, 0} is dark blue and {0, 0, 128, 0} dark red.
  static const RGBQUAD kVga[16] = {
      {0, 0, 0, 0},       {128, 0, 0, 0},   {0, 128, 0, 0},   {128, 128, 0, 0},
      {0, 0, 128, 0},     {128, 0, 128, 0}, {0, 128, 128, 0}, {192, 192, 192, 0},
      {128, 128, 128, 0}, {255, 0, 0, 0},   {0, 255, 0, 0},   {255, 255, 0, 0},
      {0, 0, 255, 0},     {255, 0, 255, 0}, {0, 255, 255, 0}, {255, 255, 255, 0},
  };
  // The suffixed sizes are the plain ones times suffix / 96: for 120 that is 1.25, so 64 by 32
  // gives 80 by 40, and for 144 a width of 136 gives 204.
  struct Case {
    const char* name;
    LONG width, height;
  } cases[] = {{"LOOKUP", 64, 32},      {"ENGLISH", 136, 32},     {"SPANISH", 136, 32},
               {"LOOKUP_120", 80, 40},  {"ENGLISH_120", 170, 40}, {"SPANISH_120", 170, 40},
               {"LOOKUP_144", 96, 48},  {"ENGLISH_144", 204, 48}, {"SPANISH_144", 204, 48},
               {"LOOKUP_192", 128, 64}, {"ENGLISH_192", 272, 64}, {"SPANISH_192", 272, 64},
               {"ABOUT", 384, 192}};
  for (const Case& c : cases) {
    // Read as a raw resource because LoadBitmap may convert to the screen's format, losing the
    // stored depth and colour table.
    HRSRC found = FindResourceA(Module(), c.name, MAKEINTRESOURCEA(2));  // RT_BITMAP
    ASSERT_NE(found, nullptr) << c.name;
    // A bitmap resource has no file header and starts at the BITMAPINFO. The memory belongs to the
    // module and is not freed.
    auto* info = static_cast<const BITMAPINFO*>(LockResource(LoadResource(Module(), found)));
    EXPECT_EQ(info->bmiHeader.biWidth, c.width) << c.name;
    EXPECT_EQ(info->bmiHeader.biHeight, c.height) << c.name;
    EXPECT_EQ(info->bmiHeader.biBitCount, 4) << c.name;
    // Four bits a pixel allow 16 table entries, which run on past the single one BITMAPINFO
    // declares.
    for (int i = 0; i < 16; ++i) {
      const RGBQUAD& got = info->bmiColors[i];
      EXPECT_TRUE(got.rgbRed == kVga[i].rgbRed && got.rgbGreen == kVga[i].rgbGreen &&
                  got.rgbBlue == kVga[i].rgbBlue)
          << c.name << " colour " << i;
    }
  }
  EXPECT_NE(LoadIconA(Module(), "GLOSSA"), nullptr);
}

}  // namespace
