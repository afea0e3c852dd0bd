// The main dialog's frame: the controls laid out for its client size and
// DPI (app/main_layout.h), the smallest size it may take, and the change of
// DPI when it moves to another monitor.
#pragma once

#include <windows.h>

namespace glossa {

// WM_INITDIALOG: takes the dialog manager's units and the window's DPI,
// widens the dialog to the layout's smallest size when the picture buttons
// need it, and places the controls.
void InitMainFrame(HWND dialog);
// WM_SIZE (and IDM_RELAYOUT): places the controls for the client size.
void LayOutMainFrame(HWND dialog);
// WM_GETMINMAXINFO: never smaller than the template's layout. False before
// WM_INITDIALOG, when the layout is not known yet.
bool LimitMainFrame(HWND dialog, MINMAXINFO& limits);
// WM_WINDOWPOSCHANGING: a size below the smallest grows to it, whoever
// asks (a window manager resizing the window outside the system's own
// sizing loop never asks WM_GETMINMAXINFO). A minimized window is left
// alone.
void KeepMainFrameSize(HWND dialog, WINDOWPOS& position);
// WM_DPICHANGED: the units follow the new DPI and the window takes the
// rectangle the system suggests.
void FollowDpiChange(HWND dialog, UINT dpi, const RECT& suggested);
// WM_DESTROY: the font made for the DPI goes.
void ReleaseMainFrame();
// The smallest window rectangle's size, for a placement read back from the
// settings.
SIZE SmallestMainFrame(HWND dialog);

}  // namespace glossa
