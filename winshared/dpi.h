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

// The face of the message font, the one dialogs use ("Tahoma", "Segoe UI").
void MessageFontFace(char (&face)[LF_FACESIZE]);

}  // namespace glossa
