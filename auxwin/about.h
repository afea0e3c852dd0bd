// The About window: the title picture named by a bitmap resource, the
// program's version, the licence of the dictionaries, and an Ok button.
#pragma once

#include <windows.h>

namespace glossa {

// Opens the About window owned by owner, showing the bitmap resource
// bitmapName. Nonzero when the window was created, 0 otherwise (after a
// message box).
int CreateAboutWindow(HWND owner, const char* bitmapName);

extern "C" LRESULT CALLBACK ABOUTWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace glossa
