// The Find window FINDWORD: a modeless window owned by the main dialog with
// one edit box and one list. As the user types it lists the suggestions for
// a plain word or the headwords matching a pattern, then the headwords whose
// translations hold the word; Enter or a double click makes the chosen
// headword current in the main dialog, Esc closes the window.
#pragma once

#include <windows.h>

namespace glossa {

inline constexpr char kFindWindowClass[] = "FINDWORD";

// Command IDM_FIND: opens the Find window for the main dialog, starting with
// the text of the dialog's edit box selected, or brings the open one forward.
void OpenFindWindow(HWND dialog);
// The open Find window, or null.
HWND OpenedFindWindow();
// The dictionary in use has changed: the open window lists again for it.
void FindWindowFollowDictionary();

// Ctrl+F in the main dialog, taken by a message filter of the dialog's modal
// loop as Alt+N is. Removing it also waits for an index still being built in
// the background, so nothing runs on while the program ends.
void InstallFindKey(HWND dialog);
void RemoveFindKey();

// The context-help sentence of a part of the Find window (a control id or a
// hit-test code), or null.
const char* FindHelpSentence(int code);

extern "C" LRESULT CALLBACK FINDWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace glossa
