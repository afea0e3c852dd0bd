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

namespace {

// The cell height of the system font at 96 dpi, which dialog units and the
// program's own layouts were drawn for.
constexpr int kSystemFontHeight96 = 16;

int FontHeight(HWND window, HGDIOBJ font) {
  HDC dc = GetDC(window);
  if (!dc) return 0;
  HGDIOBJ previous = SelectObject(dc, font);
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  SelectObject(dc, previous);
  ReleaseDC(window, dc);
  return metrics.tmHeight;
}

// Whether a font is as high as `height` (a tenth less is rounding).
bool HighEnough(HWND window, HGDIOBJ font, int height) {
  return FontHeight(window, font) * 11 / 10 >= height;
}

// The system font's face and look at a cell height of `height` pixels;
// null when the stock one is that high already. A system font that comes
// in fixed sizes only (Wine's) gives way to the message font's face, bold
// as the system font looks.
HFONT SystemFontOfHeight(HWND window, int height) {
  if (HighEnough(window, GetStockObject(SYSTEM_FONT), height)) return nullptr;
  LOGFONTA look{};
  GetObjectA(GetStockObject(SYSTEM_FONT), sizeof look, &look);
  look.lfHeight = height;  // positive: the cell height
  look.lfWidth = 0;
  HFONT font = CreateFontIndirectA(&look);
  if (font && HighEnough(window, font, height)) return font;
  if (font) DeleteObject(font);
  MessageFontFace(look.lfFaceName);
  look.lfWeight = FW_BOLD;
  look.lfCharSet = DEFAULT_CHARSET;
  look.lfPitchAndFamily = DEFAULT_PITCH;
  return CreateFontIndirectA(&look);
}

}  // namespace

HFONT MakeFontForDialogUnits(HWND dialog) {
  // Dialogs without a font of their own take these units.
  return SystemFontOfHeight(dialog, HIWORD(GetDialogBaseUnits()));
}

HFONT MakeSystemFontForDpi(HWND window, UINT dpi) {
  return SystemFontOfHeight(window, ScaleForDpi(kSystemFontHeight96, dpi));
}

HFONT RescaleFont(HFONT font, UINT fromDpi, UINT toDpi) {
  LOGFONTA look{};
  if (!font || fromDpi == 0 || !GetObjectA(font, sizeof look, &look)) return nullptr;
  look.lfHeight = MulDiv(look.lfHeight, static_cast<int>(toDpi), static_cast<int>(fromDpi));
  look.lfWidth = 0;
  return CreateFontIndirectA(&look);
}

HFONT MakeStockFontForDpi(int stockFont, int points, UINT dpi) {
  LOGFONTA look{};
  if (!GetObjectA(GetStockObject(stockFont), sizeof look, &look)) return nullptr;
  return MakeFontForDpi(look.lfFaceName, points, dpi, look.lfWeight ? look.lfWeight : FW_NORMAL);
}

void SetFontOfChildren(HWND parent, HFONT font) {
  if (!font) return;
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
}

int AverageCharWidth(HWND window, HFONT font) {
  static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  HDC dc = GetDC(window);
  if (!dc) return 0;
  HGDIOBJ previous = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
  SIZE size{};
  GetTextExtentPoint32A(dc, kLetters, 52, &size);
  SelectObject(dc, previous);
  ReleaseDC(window, dc);
  return (size.cx / 26 + 1) / 2;
}

}  // namespace glossa
