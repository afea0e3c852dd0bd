// The About window ABOUT: a captioned popup showing the title picture, and
// under it, on a band in the colour of the picture's lower edge, the version
// line, the licence line of the dictionaries and an Ok button. Its state is
// held once for the program, so at most one About window exists at a time.
#include "auxwin/about.h"

#include "glossa_version.h"
#include "winshared/dpi.h"
#include "winshared/register_class.h"

namespace glossa {

namespace {

constexpr int kOkId = 1;
constexpr int kVersionId = 2;
constexpr int kLicenceId = 3;
constexpr int kOkWidth = 54;
constexpr int kOkHeight = 32;
constexpr int kOkBelow = 4;     // band left below Ok
constexpr int kTextAbove = 6;   // between the picture and the first line
constexpr int kTextBelow = 6;   // between the last line and Ok
constexpr int kTextMargin = 8;  // left and right of the lines
constexpr COLORREF kTextColour = RGB(224, 224, 224);
constexpr DWORD kAboutStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr char kVersionLine[] = "Version " GLOSSA_VERSION_STRING;
constexpr char kLicenceLine[] = "Dictionaries: GNU GPL, see LICENSES.TXT";

struct AboutState {
  HWND window;  // the open About window, if any
  HBITMAP bitmap;
  BITMAP bitmapInfo;
  HDC memoryDC;      // holds `bitmap` selected
  HBRUSH bandBrush;  // the band under the picture and its text lines
  COLORREF bandColour;
  UINT dpi;    // the window's, at its creation
  SIZE shown;  // the picture's size on the screen, scaled for the DPI
  HFONT font;  // the text's when the system font is too small for the DPI, else null
  bool registered;
};
AboutState about;

HINSTANCE InstanceOf(HWND window) {
  return reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE));
}

int RegisterAboutClass(HWND owner) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = ABOUTWNDPROC;
  windowClass.hInstance = InstanceOf(owner);
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.hbrBackground = nullptr;  // the picture is the background
  windowClass.lpszClassName = "ABOUT";
  return glossa::RegisterClassOrReport(windowClass, owner, "Can't register about window class.");
}

void FreePicture() {
  // Deleting the context first releases the bitmap selected into it.
  if (about.memoryDC) DeleteDC(about.memoryDC);
  if (about.bitmap) DeleteObject(about.bitmap);
  if (about.bandBrush) DeleteObject(about.bandBrush);
  if (about.font) DeleteObject(about.font);
  about.font = nullptr;
  about.memoryDC = nullptr;
  about.bitmap = nullptr;
  about.bandBrush = nullptr;
  about.bitmapInfo = BITMAP{};
}

// Height of one text line in the font the static controls draw with (the
// system font at 96 dpi, one made for the DPI at any other).
int LineHeight(HWND window) {
  HDC dc = GetDC(window);
  HGDIOBJ previous =
      SelectObject(dc, about.font ? static_cast<HGDIOBJ>(about.font) : GetStockObject(SYSTEM_FONT));
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  SelectObject(dc, previous);
  ReleaseDC(window, dc);
  return metrics.tmHeight + metrics.tmExternalLeading;
}

// The window grows around a client area of the given size and sits in the
// middle of the screen.
void CentreAroundClient(HWND window, int clientWidth, int clientHeight) {
  RECT frame{0, 0, clientWidth, clientHeight};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE)));
  int width = frame.right - frame.left;
  int height = frame.bottom - frame.top;
  int x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
  int y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  MoveWindow(window, x, y, width, height, FALSE);
}

// Places the text lines and Ok for the window's DPI and returns the client
// size: everything is drawn for 96 dpi and scaled, the picture stretched,
// the text in the system font's look at the DPI.
SIZE LayOut(HWND window) {
  const UINT dpi = about.dpi;
  about.shown = {ScaleForDpi(about.bitmapInfo.bmWidth, dpi), ScaleForDpi(about.bitmapInfo.bmHeight, dpi)};
  SetFontOfChildren(window, about.font);
  const int width = about.shown.cx;
  const int line = LineHeight(window);
  const int firstLine = about.shown.cy + ScaleForDpi(kTextAbove, dpi);
  const int okTop = firstLine + 2 * line + ScaleForDpi(kTextBelow, dpi);
  const int okWidth = ScaleForDpi(kOkWidth, dpi), okHeight = ScaleForDpi(kOkHeight, dpi);
  const int margin = ScaleForDpi(kTextMargin, dpi);
  const int ids[] = {kVersionId, kLicenceId};
  for (int i = 0; i < 2; ++i) {
    MoveWindow(GetDlgItem(window, ids[i]), margin, firstLine + i * line, width - 2 * margin, line, FALSE);
  }
  MoveWindow(GetDlgItem(window, kOkId), (width - okWidth) / 2, okTop, okWidth, okHeight, FALSE);
  return {width, okTop + okHeight + ScaleForDpi(kOkBelow, dpi)};
}

LRESULT OnCreate(HWND window, const CREATESTRUCTA* create) {
  // The state is held once: a second window would take over the first one's
  // picture. CreateAboutWindow activates an open window instead; refuse here
  // too, so that no other way in can share the state.
  if (about.window) return -1;
  HINSTANCE instance = InstanceOf(window);
  HBITMAP bitmap = LoadBitmapA(instance, static_cast<const char*>(create->lpCreateParams));
  if (!bitmap) return -1;
  about.window = window;
  about.bitmap = bitmap;
  HDC windowDC = GetDC(window);
  about.memoryDC = CreateCompatibleDC(windowDC);
  ReleaseDC(window, windowDC);
  SelectObject(about.memoryDC, about.bitmap);
  GetObjectA(about.bitmap, sizeof about.bitmapInfo, &about.bitmapInfo);
  // The band continues the picture's lower edge.
  about.bandColour = GetPixel(about.memoryDC, 0, about.bitmapInfo.bmHeight - 1);
  about.bandBrush = CreateSolidBrush(about.bandColour);

  // On refusal the window is destroyed, and WM_DESTROY frees the picture.
  const struct {
    const char* text;
    int id;
  } lines[] = {{kVersionLine, kVersionId}, {kLicenceLine, kLicenceId}};
  for (const auto& line : lines) {
    HWND text =
        CreateWindowExA(0, "STATIC", line.text, WS_CHILD | WS_VISIBLE | SS_CENTER | SS_NOPREFIX, 0, 0, 0, 0,
                        window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(line.id)), instance, nullptr);
    if (!text) return -1;
  }
  HWND ok = CreateWindowExA(0, "BUTTON", "&Ok", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, window,
                            reinterpret_cast<HMENU>(kOkId), instance, nullptr);
  if (!ok) return -1;
  about.dpi = DpiOfWindow(window);
  about.font = MakeSystemFontForDpi(window, about.dpi);
  const SIZE client = LayOut(window);
  CentreAroundClient(window, client.cx, client.cy);
  ShowWindow(window, SW_SHOW);
  return 0;
}

// Moved to a monitor of another DPI: the font and the layout follow, in
// the rectangle's place the system suggests.
void OnDpiChanged(HWND window, UINT dpi, const RECT& suggested) {
  HFONT old = about.font;
  about.font = old ? RescaleFont(old, about.dpi, dpi) : MakeSystemFontForDpi(window, dpi);
  about.dpi = dpi;
  const SIZE client = LayOut(window);
  if (old) DeleteObject(old);
  RECT frame{0, 0, client.cx, client.cy};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE)));
  SetWindowPos(window, nullptr, suggested.left, suggested.top, frame.right - frame.left,
               frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(window, nullptr, TRUE);
}

LRESULT OnEraseBackground(HWND window, HDC dc) {
  const BITMAP& picture = about.bitmapInfo;
  if (about.shown.cx == picture.bmWidth && about.shown.cy == picture.bmHeight) {
    BitBlt(dc, 0, 0, picture.bmWidth, picture.bmHeight, about.memoryDC, 0, 0, SRCCOPY);
  } else {
    SetStretchBltMode(dc, HALFTONE);
    SetBrushOrgEx(dc, 0, 0, nullptr);
    StretchBlt(dc, 0, 0, about.shown.cx, about.shown.cy, about.memoryDC, 0, 0, picture.bmWidth,
               picture.bmHeight, SRCCOPY);
  }
  RECT band;
  GetClientRect(window, &band);
  band.top = about.shown.cy;
  FillRect(dc, &band, about.bandBrush);
  return 0;
}

// The text lines are drawn on the band's colour.
LRESULT OnColourStatic(HDC dc) {
  SetTextColor(dc, kTextColour);
  SetBkColor(dc, about.bandColour);
  return reinterpret_cast<LRESULT>(about.bandBrush);
}

void OnKeyDown(HWND window, WPARAM key) {
  if (key == VK_RETURN || key == VK_ESCAPE) PostMessageA(window, WM_CLOSE, 0, 0);
}

void OnCommand(HWND window, WPARAM wParam) {
  if (LOWORD(wParam) == kOkId) PostMessageA(window, WM_CLOSE, 0, 0);
}

void OnDestroy(HWND window) {
  // Only the window that made the picture frees it.
  if (about.window != window) return;
  FreePicture();
  about.window = nullptr;
}

}  // namespace

int CreateAboutWindow(HWND owner, const char* bitmapName) {
  if (!about.registered) {
    if (!RegisterAboutClass(owner)) return 0;
    about.registered = true;
  }
  if (about.window) {
    // One About window at a time: bring the open one forward.
    SetActiveWindow(about.window);
    return 1;
  }
  HWND window =
      CreateWindowExA(0, "ABOUT", "About", kAboutStyle, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                      CW_USEDEFAULT, owner, nullptr, InstanceOf(owner), const_cast<char*>(bitmapName));
  if (!window) {
    MessageBoxA(owner, "Could not create about window.", nullptr, MB_OK);
    return 0;
  }
  return 1;
}

extern "C" LRESULT CALLBACK ABOUTWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      return OnCreate(window, reinterpret_cast<const CREATESTRUCTA*>(lParam));
    case WM_ERASEBKGND:
      return OnEraseBackground(window, reinterpret_cast<HDC>(wParam));
    case WM_DPICHANGED:
      OnDpiChanged(window, HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_CTLCOLORSTATIC:
      return OnColourStatic(reinterpret_cast<HDC>(wParam));
    case WM_KEYDOWN:
      OnKeyDown(window, wParam);
      return 0;
    case WM_COMMAND:
      OnCommand(window, wParam);
      return 0;
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      OnDestroy(window);
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

}  // namespace glossa
