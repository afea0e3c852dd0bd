// The context-help popup HELPBOX: a small window at the cursor showing one
// sentence, closed when the right mouse button is released.
#pragma once

#include <windows.h>

namespace glossa {

// Opens the popup for owner with text (display code page). Nonzero when the
// popup was created, 0 otherwise (after a message box).
int CreateHelpBox(HWND owner, const char* text);

extern "C" LRESULT CALLBACK HELPBOXWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace glossa
