// The BITMAP picture button. Each button keeps its record in a global memory
// block; the window procedure locks it for the length of one message and
// points `currentButton` at it, saving and restoring the previous pointer so
// that a handler may send messages to another button.
#include "auxwin/bitmapbutton.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "winshared/dpi_scale.h"
#include "winshared/register_class.h"

namespace glossa {

namespace {

constexpr int kRecordSlot = 0;  // window extra bytes: the record's block
constexpr int kTextSize = 128;

PictureButtonData* currentButton;

// The part of a window text that names the bitmap: all after the first colon.
void BitmapNameFromText(char* text) {
  char* colon = std::strchr(text, ':');
  if (colon) std::memmove(text, colon + 1, std::strlen(colon + 1) + 1);
}

bool HasFocus() { return GetFocus() == currentButton->window; }

// The DPIs the pictures are drawn for; NAME is the 96-dpi one, NAME_120 and
// so on the others.
constexpr UINT kPictureDpis[] = {96, 120, 144, 192};

UINT NearestPictureDpi(UINT dpi) {
  UINT best = kPictureDpis[0];
  for (UINT drawn : kPictureDpis) {
    if (std::abs(static_cast<int>(drawn) - static_cast<int>(dpi)) <
        std::abs(static_cast<int>(best) - static_cast<int>(dpi)))
      best = drawn;
  }
  return best;
}

// The bitmap the window text names, drawn for the DPI nearest the window's;
// the 96-dpi picture when there is none for it.
HBITMAP LoadPicture(HINSTANCE instance, HWND window) {
  char name[kTextSize] = {};
  GetWindowTextA(window, name, kTextSize);
  BitmapNameFromText(name);
  const UINT dpi = NearestPictureDpi(WindowDpi(window));
  if (dpi != 96) {
    char scaled[kTextSize + 8];
    std::snprintf(scaled, sizeof scaled, "%s_%u", name, dpi);
    if (HBITMAP bitmap = LoadBitmapA(instance, scaled)) return bitmap;
  }
  return LoadBitmapA(instance, name);
}

// Takes `bitmap` as the button's face and sizes the window to it at (x, y).
void TakePicture(HBITMAP bitmap, int x, int y) {
  PictureButtonData& button = *currentButton;
  button.bitmap = bitmap;
  button.bitmapInfo = {};
  if (button.bitmap) {
    SelectObject(button.memoryDC, button.bitmap);
    GetObjectA(button.bitmap, sizeof button.bitmapInfo, &button.bitmapInfo);
  }
  // A missing bitmap leaves the size zero: the button shows nothing and
  // cannot be clicked.
  MoveWindow(button.window, x, y, button.bitmapInfo.bmWidth, button.bitmapInfo.bmHeight, TRUE);
}

LRESULT OnCreate(HWND window, const CREATESTRUCTA* create) {
  PictureButtonData& button = *currentButton;
  button.window = window;
  button.parent = create->hwndParent;
  button.instance = create->hInstance;
  button.controlId = GetDlgCtrlID(window);

  HBITMAP bitmap = LoadPicture(button.instance, window);
  HDC windowDC = GetDC(window);
  button.memoryDC = CreateCompatibleDC(windowDC);
  ReleaseDC(window, windowDC);
  TakePicture(bitmap, create->x, create->y);
  return 0;
}

// WM_DPICHANGED_AFTERPARENT, which the parent may also send after a layout
// change: the picture for the DPI now, the window's top-left kept.
void OnDpiChanged() {
  PictureButtonData& button = *currentButton;
  HBITMAP bitmap = LoadPicture(button.instance, button.window);
  if (!bitmap) return;
  HBITMAP old = button.bitmap;
  RECT rect{};
  GetWindowRect(button.window, &rect);
  MapWindowPoints(nullptr, GetParent(button.window), reinterpret_cast<POINT*>(&rect), 2);
  TakePicture(bitmap, rect.left, rect.top);
  if (old) DeleteObject(old);  // no longer selected: the new one is
  InvalidateRect(button.window, nullptr, TRUE);
}

LRESULT OnEraseBackground(HDC dc) {
  const PictureButtonData& button = *currentButton;
  BitBlt(dc, 0, 0, button.bitmapInfo.bmWidth, button.bitmapInfo.bmHeight, button.memoryDC, 0, 0,
         HasFocus() ? NOTSRCCOPY : SRCCOPY);
  return 1;
}

void OnFocusChange() {
  InvalidateRect(currentButton->window, nullptr, TRUE);
  UpdateWindow(currentButton->window);
}

// A press: the command goes out at once, as a menu command would.
void OnPress() {
  PostMessageA(currentButton->parent, WM_COMMAND, MAKEWPARAM(currentButton->controlId, 0), 0);
}

void OnDestroy() {
  // Deleting the context first releases the bitmap selected into it.
  if (currentButton->memoryDC) DeleteDC(currentButton->memoryDC);
  if (currentButton->bitmap) DeleteObject(currentButton->bitmap);
  currentButton->memoryDC = nullptr;
  currentButton->bitmap = nullptr;
}

LRESULT Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      return OnCreate(window, reinterpret_cast<const CREATESTRUCTA*>(lParam));
    case WM_ERASEBKGND:
      return OnEraseBackground(reinterpret_cast<HDC>(wParam));
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      OnFocusChange();
      return 0;
    case WM_GETDLGCODE:
      return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case WM_LBUTTONDOWN:
    case BM_CLICK:  // what the dialog manager sends for the mnemonic
      OnPress();
      return 0;
    case WM_DPICHANGED_AFTERPARENT:
      OnDpiChanged();
      return 0;
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      OnDestroy();
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

HGLOBAL RecordBlock(HWND window) { return reinterpret_cast<HGLOBAL>(GetWindowLongPtrA(window, kRecordSlot)); }

}  // namespace

int RegisterBitmapButtonClass(HINSTANCE instance) {
  WNDCLASSA windowClass{};
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = BITMAPWNDPROC;
  windowClass.cbWndExtra = sizeof(LONG_PTR);
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorA(instance, "FINGER");
  if (!windowClass.hCursor) windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszClassName = "BITMAP";
  return glossa::RegisterClassOrReport(windowClass, GetFocus(), "Can't register BITMAP window class.");
}

extern "C" LRESULT CALLBACK BITMAPWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  PictureButtonData* saved = currentButton;
  if (message == WM_NCCREATE) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(PictureButtonData));
    // Without its record the button cannot work: refuse the window.
    if (!block) return FALSE;
    SetWindowLongPtrA(window, kRecordSlot, reinterpret_cast<LONG_PTR>(block));
  }
  HGLOBAL block = RecordBlock(window);
  LRESULT result;
  void* record = block ? GlobalLock(block) : nullptr;
  if (record) {
    currentButton = static_cast<PictureButtonData*>(record);
    result = Dispatch(window, message, wParam, lParam);
    GlobalUnlock(block);
  } else {
    result = DefWindowProcA(window, message, wParam, lParam);
  }
  if (message == WM_NCDESTROY && block) {
    GlobalFree(block);
    SetWindowLongPtrA(window, kRecordSlot, 0);
  }
  currentButton = saved;
  return result;
}

}  // namespace glossa
