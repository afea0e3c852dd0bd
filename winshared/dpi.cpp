// DPI of a window, lengths and fonts at a DPI: see winshared/dpi.h.
#include "winshared/dpi.h"

#include <cstring>

namespace glossa {
namespace {

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);

GetDpiForWindowFunction GetDpiForWindowOrNull() {
  static const auto function = reinterpret_cast<GetDpiForWindowFunction>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), "GetDpiForWindow")));
  return function;
}

UINT ScreenDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
  if (screen) ReleaseDC(nullptr, screen);
  return dpi > 0 ? static_cast<UINT>(dpi) : kDesignDpi;
}

}  // namespace

UINT DpiOfWindow(HWND window) {
  if (window) {
    if (GetDpiForWindowFunction function = GetDpiForWindowOrNull()) {
      if (const UINT dpi = function(window)) return dpi;
    }
  }
  return ScreenDpi();
}

int ScaleForDpi(int value96, UINT dpi) { return MulDiv(value96, static_cast<int>(dpi), kDesignDpi); }

void MessageFontFace(char (&face)[LF_FACESIZE]) {
  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = sizeof metrics;
  if (SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0) &&
      metrics.lfMessageFont.lfFaceName[0]) {
    lstrcpynA(face, metrics.lfMessageFont.lfFaceName, LF_FACESIZE);
  } else {
    lstrcpynA(face, "MS Shell Dlg", LF_FACESIZE);
  }
}

HFONT MakeFontForDpi(const char* face, int points, UINT dpi, int weight) {
  LOGFONTA font{};
  font.lfHeight = -MulDiv(points, static_cast<int>(dpi), 72);
  font.lfWeight = weight;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfQuality = DEFAULT_QUALITY;
  if (face && face[0]) {
    lstrcpynA(font.lfFaceName, face, LF_FACESIZE);
  } else {
    MessageFontFace(font.lfFaceName);
  }
  return CreateFontIndirectA(&font);
}

}  // namespace glossa
