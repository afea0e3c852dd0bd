// The main dialog GLOSSA: its window class and its dialog procedure.
#pragma once

#include <windows.h>

namespace glossa {

// Registers the class "GLOSSA" the dialog template names; on failure shows
// a message box and returns false.
bool RegisterMainDialogClass(HINSTANCE instance);

// The exported procedures keep C linkage, so their linker names are the
// fixed names WNDPROC and DLGPROC. Those are also the names of the
// platform's procedure types: only this header declares them, and code that
// includes it spells the types ::WNDPROC and ::DLGPROC.

// Window procedure of class GLOSSA: everything goes to the dialog manager.
extern "C" LRESULT CALLBACK WNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Dialog procedure of the main dialog.
extern "C" INT_PTR CALLBACK DLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace glossa
