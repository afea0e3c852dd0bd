// What scaling for the screen's DPI needs: the DPI a window is shown at,
// a length at that DPI, and a font sized in points for it. The newer
// per-monitor functions are looked up at run time, so the program still
// starts on a system without them (then the screen's DPI stands for every
// window).
#pragma once

#include <windows.h>

namespace glossa {

inline constexpr UINT kDesignDpi = 96;

// The DPI of the monitor the window is on (GetDpiForWindow); where that
// function is missing, or for no window, the screen's (LOGPIXELSY).
UINT DpiOfWindow(HWND window);

// A length drawn for 96 dpi at `dpi`, rounded to the nearest pixel.
int ScaleForDpi(int value96, UINT dpi);

// A font of `points` points at `dpi`; `face` empty takes the system's
// message font face (the dialog face); weight as CreateFont takes it.
HFONT MakeFontForDpi(const char* face, int points, UINT dpi, int weight = FW_NORMAL);

// For a window laid out in the system's dialog units whose controls draw
// with the system font (a dialog whose template names no font): the system
// font's look at the height of those units when the stock system font is
// smaller (Wine scales the units with the DPI but not the system font);
// null when it fits, as on Windows and at 96 dpi, so the controls keep the
// system font. The caller deletes the font after the controls are gone.
HFONT MakeFontForDialogUnits(HWND dialog);
// The same for a window that draws with the system font at `dpi`: its look
// at its 96-dpi height scaled, or null when the stock one is as high.
HFONT MakeSystemFontForDpi(HWND window, UINT dpi);
// A copy of `font` for another DPI (its height scaled), for WM_DPICHANGED.
HFONT RescaleFont(HFONT font, UINT fromDpi, UINT toDpi);
// A stock font's face (ANSI_VAR_FONT, ...) at `points` points at `dpi`.
HFONT MakeStockFontForDpi(int stockFont, int points, UINT dpi);
// WM_SETFONT with `font` to every child of `parent`.
void SetFontOfChildren(HWND parent, HFONT font);
// The average character width of a font as the dialog manager reckons it
// (the mean of the 52 letters' widths); the system font's for null.
int AverageCharWidth(HWND window, HFONT font);

// The face of the message font, the one dialogs use ("Tahoma", "Segoe UI").
void MessageFontFace(char (&face)[LF_FACESIZE]);

}  // namespace glossa
