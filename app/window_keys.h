// Keys of the main window that no control there handles itself: Ctrl+A in
// an edit box (the main window's and the Find window's) selects its text,
// and Ctrl+Plus, Ctrl+Minus, Ctrl+0 and Ctrl+wheel anywhere in the main
// window zoom the entry view, the zoom kept across starts.
#pragma once

#include <windows.h>

namespace glossa {

// Installs the keys for `dialog` and gives its entry view the stored zoom.
void InstallWindowKeys(HWND dialog);
void RemoveWindowKeys();

}  // namespace glossa
