// DBLIST: the virtual, owner-drawn list of every headword of the open
// dictionary. The parent draws each row (WM_DRAWITEM) and is told by a posted
// WM_COMMAND with DBLN_SELCHANGE whenever the current word number changes.
#ifndef GLOSSA_WORDLIST_DBLIST_H
#define GLOSSA_WORDLIST_DBLIST_H

#include <windows.h>

#include "wordlist/dblist_msgs.h"

namespace glossa {

// Registers the class "DBLIST"; nonzero on success. On failure shows a
// message box and returns 0.
int RegisterDbListClass(HINSTANCE instance);

extern "C" LRESULT CALLBACK DBLISTWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace glossa

#endif
