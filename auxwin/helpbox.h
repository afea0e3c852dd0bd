// The context-help popup HELPBOX: a small window at the cursor showing one
// sentence, closed when the right mouse button is released.
#pragma once

#include <windows.h>

namespace glossa {

// Opens the popup for owner with text (display code page). Nonzero when the
// popup was created, 0 otherwise (after a message box).
int CreateHelpBox(HWND owner, const char* text);

// The same popup asked for from the keyboard (Shift+F1): at origin, in
// screen coordinates, moved as far as needed to lie on the screen, and
// closed by any mouse button, by CloseKeyboardHelpBox (the next key) or when
// it loses the mouse capture (another window activated).
int CreateHelpBoxAt(HWND owner, const char* text, POINT origin);
// The open popup, or null.
HWND OpenedHelpBox();
// Closes the open popup if the keyboard asked for it; a popup of the right
// button stays until the button is released.
void CloseKeyboardHelpBox();

extern "C" LRESULT CALLBACK HELPBOXWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace glossa
