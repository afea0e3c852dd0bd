// The context-help popup HELPBOX. It keeps no record: the sentence lives in
// its STATIC child. While it is up it holds the mouse capture, so the release
// of the right button anywhere on the screen reaches it and closes it.
#include "auxwin/helpbox.h"

#include "winshared/dpi.h"
#include "winshared/register_class.h"

namespace glossa {

namespace {

constexpr int kTextId = 100;
constexpr int kTextWidth = 300;
constexpr int kTextHeight = 100;
constexpr int kShadow = 10;  // width of the shadow strips right and below

// The class is registered on the first request; a failed registration is
// tried again on the next one. At most one popup exists (it holds the
// capture), so one copy of the screen beneath it serves.
struct HelpBoxState {
  bool registered = false;
  bool keyboard = false;         // asked for from the keyboard: any click closes it
  bool askedByKeyboard = false;  // the request being created
  HWND popup = nullptr;       // the open popup
  HBITMAP beneath = nullptr;  // the screen under it, as it was
  // The sizes above, scaled for the DPI of the window it opens over, and
  // the text's font at that DPI (null at 96 dpi: the stock one serves).
  UINT dpi = kDesignDpi;
  int textWidth = kTextWidth, textHeight = kTextHeight, shadow = kShadow;
  HFONT font = nullptr;
};
HelpBoxState helpBox;

HINSTANCE InstanceOf(HWND window) {
  return reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE));
}

int RegisterHelpBoxClass(HWND owner) {
  WNDCLASSA windowClass{};
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = HELPBOXWNDPROC;
  windowClass.hInstance = InstanceOf(owner);
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.hbrBackground = nullptr;  // the screen beneath stays visible
  windowClass.lpszClassName = "HELPBOX";
  return glossa::RegisterClassOrReport(windowClass, owner, "Can't register help box window class.");
}

// The popup opens right of and below the cursor, or toward the left and up
// when the cursor lies beyond the middle of the screen.
POINT PopupOrigin() {
  POINT cursor{};
  GetCursorPos(&cursor);
  if (cursor.x > GetSystemMetrics(SM_CXSCREEN) / 2) cursor.x -= helpBox.textWidth;
  if (cursor.y > GetSystemMetrics(SM_CYSCREEN) / 2) cursor.y -= helpBox.textHeight;
  return cursor;
}

// Keeps what lies under the popup before it is shown. The class has no
// background: the popup is meant to show the screen beneath, and a system
// that gives a new window a blank surface instead (Wine, a composited
// desktop) would show black corners and a white shadow without this copy.
void SaveScreenBeneath(HWND window, const CREATESTRUCTA* create) {
  helpBox.popup = window;
  HDC screen = GetDC(nullptr);
  HDC copy = CreateCompatibleDC(screen);
  helpBox.beneath = CreateCompatibleBitmap(screen, create->cx, create->cy);
  HGDIOBJ previous = SelectObject(copy, helpBox.beneath);
  BitBlt(copy, 0, 0, create->cx, create->cy, screen, create->x, create->y, SRCCOPY);
  SelectObject(copy, previous);
  DeleteDC(copy);
  ReleaseDC(nullptr, screen);
}

// Only the popup that took the copy frees it: a refused second popup is
// destroyed while the first is still up.
void FreeScreenBeneath(HWND window) {
  if (helpBox.popup != window) return;
  helpBox.popup = nullptr;
  helpBox.keyboard = false;
  if (helpBox.beneath) DeleteObject(helpBox.beneath);
  helpBox.beneath = nullptr;
  if (helpBox.font) DeleteObject(helpBox.font);
  helpBox.font = nullptr;
}

LRESULT OnCreate(HWND window, const CREATESTRUCTA* create) {
  // A capture held elsewhere (another popup, a drag) refuses the popup.
  if (GetCapture() != nullptr) {
    MessageBeep(0);
    return -1;
  }
  SetCapture(window);
  auto text = static_cast<const char*>(create->lpCreateParams);
  HWND child = CreateWindowExA(0, "STATIC", text, WS_CHILD | WS_VISIBLE | WS_BORDER | SS_LEFT, 0, 0,
                               helpBox.textWidth, helpBox.textHeight, window,
                               reinterpret_cast<HMENU>(kTextId), create->hInstance, nullptr);
  if (!child) {
    MessageBoxA(window, "Can't create help box static text window.", nullptr, MB_OK);
    ReleaseCapture();
    return -1;
  }
  SaveScreenBeneath(window, create);
  helpBox.keyboard = helpBox.askedByKeyboard;
  HGDIOBJ font = GetStockObject(ANSI_VAR_FONT);
  // The stock font is MS Sans Serif at 8 points for 96 dpi.
  if (helpBox.dpi != kDesignDpi) font = helpBox.font = MakeStockFontForDpi(ANSI_VAR_FONT, 8, helpBox.dpi);
  SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  // The main window keeps the activation and the keyboard focus.
  ShowWindow(window, SW_SHOWNOACTIVATE);
  return 0;
}

LRESULT OnEraseBackground(HWND window, HDC dc) {
  if (helpBox.popup != window || !helpBox.beneath) return 0;
  HDC copy = CreateCompatibleDC(dc);
  HGDIOBJ previous = SelectObject(copy, helpBox.beneath);
  BitBlt(dc, 0, 0, helpBox.textWidth + helpBox.shadow, helpBox.textHeight + helpBox.shadow, copy, 0, 0,
         SRCCOPY);
  SelectObject(copy, previous);
  DeleteDC(copy);
  return 1;
}

// The shadow: the screen beneath, inverted, along the right and bottom edges
// of the text box, which paints itself over the rest.
void OnPaint(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  PatBlt(dc, helpBox.shadow, helpBox.shadow, helpBox.textWidth, helpBox.textHeight, PATINVERT);
  EndPaint(window, &paint);
}

// Keeps a keyboard popup on the screen.
POINT OnScreen(POINT origin) {
  const int right = GetSystemMetrics(SM_CXSCREEN) - (helpBox.textWidth + helpBox.shadow);
  const int bottom = GetSystemMetrics(SM_CYSCREEN) - (helpBox.textHeight + helpBox.shadow);
  if (origin.x > right) origin.x = right;
  if (origin.y > bottom) origin.y = bottom;
  if (origin.x < 0) origin.x = 0;
  if (origin.y < 0) origin.y = 0;
  return origin;
}

int OpenPopup(HWND owner, const char* text, POINT origin, bool keyboard) {
  if (!helpBox.registered) {
    if (!RegisterHelpBoxClass(owner)) return 0;
    helpBox.registered = true;
  }
  helpBox.askedByKeyboard = keyboard;
  // An open popup keeps the sizes it was made with: a second one is
  // refused in WM_CREATE.
  if (!helpBox.popup) {
    helpBox.dpi = DpiOfWindow(owner);
    helpBox.textWidth = ScaleForDpi(kTextWidth, helpBox.dpi);
    helpBox.textHeight = ScaleForDpi(kTextHeight, helpBox.dpi);
    helpBox.shadow = ScaleForDpi(kShadow, helpBox.dpi);
  }
  if (keyboard) origin = OnScreen(origin);  // with the sizes at the owner's DPI
  HWND popup = CreateWindowExA(0, "HELPBOX", "", WS_POPUP, origin.x, origin.y,
                               helpBox.textWidth + helpBox.shadow, helpBox.textHeight + helpBox.shadow, owner,
                               nullptr, InstanceOf(owner), const_cast<char*>(text));
  if (!popup) {
    MessageBoxA(owner, "Can't create help box window.", nullptr, MB_OK);
    return 0;
  }
  return 1;
}

// A mouse button pressed anywhere while a keyboard popup holds the capture.
bool ClosesKeyboardPopup(UINT message) {
  return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN ||
         message == WM_XBUTTONDOWN;
}

}  // namespace

int CreateHelpBox(HWND owner, const char* text) { return OpenPopup(owner, text, PopupOrigin(), false); }

int CreateHelpBoxAt(HWND owner, const char* text, POINT origin) {
  return OpenPopup(owner, text, origin, true);
}

HWND OpenedHelpBox() { return helpBox.popup; }

void CloseKeyboardHelpBox() {
  if (helpBox.popup && helpBox.keyboard) SendMessageA(helpBox.popup, WM_CLOSE, 0, 0);
}

extern "C" LRESULT CALLBACK HELPBOXWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (helpBox.keyboard && helpBox.popup == window && ClosesKeyboardPopup(message)) {
    SendMessageA(window, WM_CLOSE, 0, 0);
    return 0;
  }
  switch (message) {
    case WM_CREATE:
      return OnCreate(window, reinterpret_cast<const CREATESTRUCTA*>(lParam));
    case WM_ERASEBKGND:
      return OnEraseBackground(window, reinterpret_cast<HDC>(wParam));
    case WM_PAINT:
      OnPaint(window);
      return 0;
    case WM_RBUTTONUP:
      SendMessageA(window, WM_CLOSE, 0, 0);
      return 0;
    case WM_CAPTURECHANGED:
      // Only a keyboard popup goes with the capture; its own destruction
      // releases the capture too, hence the posted close.
      if (helpBox.keyboard && helpBox.popup == window) PostMessageA(window, WM_CLOSE, 0, 0);
      return 0;
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      // A refused popup must not end the capture of the one that is up.
      if (GetCapture() == window) ReleaseCapture();
      FreeScreenBeneath(window);
      return DefWindowProcA(window, message, wParam, lParam);
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

}  // namespace glossa
