// The About window ABOUT: a captioned popup whose client area is exactly the
// title picture, with an Ok button over its lower middle. Its state is held
// once for the program, so at most one About window exists at a time.
#include "auxwin/about.h"

namespace {

constexpr int kOkId = 1;
constexpr int kOkWidth = 54;
constexpr int kOkHeight = 32;
constexpr int kOkAboveBottom = 36;  // leaves 4 pixels of picture below Ok
constexpr DWORD kAboutStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;

struct AboutState {
  HWND window;  // the open About window, if any
  HBITMAP bitmap;
  BITMAP bitmapInfo;
  HDC memoryDC;  // holds `bitmap` selected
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
  if (RegisterClassA(&windowClass) != 0) return 1;
  MessageBoxA(owner, "Can't register about window class.", nullptr, MB_OK);
  return 0;
}

void FreePicture() {
  // Deleting the context first releases the bitmap selected into it.
  if (about.memoryDC) DeleteDC(about.memoryDC);
  if (about.bitmap) DeleteObject(about.bitmap);
  about.memoryDC = nullptr;
  about.bitmap = nullptr;
  about.bitmapInfo = BITMAP{};
}

// The window grows around a client area the size of the picture and sits in
// the middle of the screen.
void CentreAroundPicture(HWND window) {
  RECT frame{0, 0, about.bitmapInfo.bmWidth, about.bitmapInfo.bmHeight};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE)));
  int width = frame.right - frame.left;
  int height = frame.bottom - frame.top;
  int x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
  int y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  MoveWindow(window, x, y, width, height, FALSE);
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
  CentreAroundPicture(window);

  RECT client;
  GetClientRect(window, &client);
  HWND ok = CreateWindowExA(0, "BUTTON", "&Ok", WS_CHILD | WS_VISIBLE, (client.right - kOkWidth) / 2,
                            client.bottom - kOkAboveBottom, kOkWidth, kOkHeight, window,
                            reinterpret_cast<HMENU>(kOkId), instance, nullptr);
  // On refusal the window is destroyed, and WM_DESTROY frees the picture.
  if (!ok) return -1;
  ShowWindow(window, SW_SHOW);
  return 0;
}

LRESULT OnEraseBackground(HDC dc) {
  BitBlt(dc, 0, 0, about.bitmapInfo.bmWidth, about.bitmapInfo.bmHeight, about.memoryDC, 0, 0, SRCCOPY);
  return 0;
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
      return OnEraseBackground(reinterpret_cast<HDC>(wParam));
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
