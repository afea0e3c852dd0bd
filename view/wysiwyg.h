// The WYSIWYG entry view: a child control that shows one dictionary entry as
// word-wrapped styled text, with caret, selection, scrolling and copy.
#pragma once

#include <windows.h>

#include "view/view_model.h"
#include "view/wysiwyg_msgs.h"

namespace glossa {

// Registers the class "WYSIWYG"; 1 on success, 0 (after a message box) on
// failure.
int RegisterWysiwygClass(HINSTANCE instance);

// The zoom a key pressed with Ctrl asks for, from the zoom `zoom`:
// Ctrl+Plus the next step up, Ctrl+Minus the next down (main keyboard or
// numeric pad), Ctrl+0 100 %; 0 for any other key. The view takes these
// keys itself; a parent that catches them elsewhere sends WVM_SETZOOM.
int ZoomForKey(WPARAM key, int zoom);

// The state of the one entry view, for inspection (tests, diagnostics).
const ViewModel& WysiwygModel();

extern "C" LRESULT CALLBACK WYSIWYGWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace glossa
