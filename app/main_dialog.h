// The main dialog GLOSSA: its window class and its dialog procedure.
#pragma once

#include <windows.h>

namespace glossa {

// Registers the class "GLOSSA" the dialog template names; on failure shows
// a message box and returns false.
bool RegisterMainDialogClass(HINSTANCE instance);

// Window procedure of class GLOSSA: everything goes to the dialog manager.
// (Inside this namespace the name hides the platform's WNDPROC type; code
// here spells the type ::WNDPROC.)
LRESULT CALLBACK WNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Dialog procedure of the main dialog.
INT_PTR CALLBACK DLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace glossa
