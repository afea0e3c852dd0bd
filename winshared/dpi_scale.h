// The DPI a control is drawn at: its window's, where the system can tell it
// (GetDpiForWindow, found at run time: older systems lack it), else the
// screen's logical DPI. A window the system scales itself (a process that
// declared no DPI awareness) is drawn at the screen's DPI as well: Windows
// gives it 96 there, Wine, which does not scale, the real figure.
#pragma once

#include <windows.h>

namespace glossa {

inline UINT ScreenDpi(HWND window) {
  HDC dc = GetDC(window);
  const int dpi = dc ? GetDeviceCaps(dc, LOGPIXELSY) : 0;
  if (dc) ReleaseDC(window, dc);
  return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

inline UINT WindowDpi(HWND window) {
  using DpiForWindow = UINT(WINAPI*)(HWND);
  using AwarenessOfWindow = DPI_AWARENESS_CONTEXT(WINAPI*)(HWND);
  using AwarenessOfContext = DPI_AWARENESS(WINAPI*)(DPI_AWARENESS_CONTEXT);
  HMODULE user = GetModuleHandleA("user32.dll");
  auto dpiFor =
      user ? reinterpret_cast<DpiForWindow>(reinterpret_cast<void*>(GetProcAddress(user, "GetDpiForWindow")))
           : nullptr;
  auto contextOf = user ? reinterpret_cast<AwarenessOfWindow>(
                              reinterpret_cast<void*>(GetProcAddress(user, "GetWindowDpiAwarenessContext")))
                        : nullptr;
  auto awarenessOf = user ? reinterpret_cast<AwarenessOfContext>(reinterpret_cast<void*>(
                                GetProcAddress(user, "GetAwarenessFromDpiAwarenessContext")))
                          : nullptr;
  if (dpiFor && contextOf && awarenessOf && window) {
    const DPI_AWARENESS awareness = awarenessOf(contextOf(window));
    if (awareness != DPI_AWARENESS_INVALID && awareness != DPI_AWARENESS_UNAWARE) {
      const UINT dpi = dpiFor(window);
      if (dpi > 0) return dpi;
    }
  }
  return ScreenDpi(window);
}

}  // namespace glossa
