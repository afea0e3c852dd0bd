// Context help: the right click on any part of the main dialog, reported as
// command 206, and the subclassing of the controls that would swallow it.
#pragma once

#include <windows.h>

namespace glossa {

inline constexpr int kMaxSubclassed = 32;

// Installs procedure on window and records the previous one; false for a
// non-window, a window already recorded or a full table.
bool SubclassControl(HWND window, ::WNDPROC procedure);
// Restores the previous procedure and forgets the entry; false without one.
bool UnsubclassControl(HWND window);
// Number of windows subclassed now.
int SubclassedCount();

// Installed on the subclassed controls: reports right clicks to the dialog.
extern "C" LRESULT CALLBACK SUBCLASSPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The eight controls of the main dialog, in their fixed order.
void SubclassDialogControls(HWND dialog);
void UnsubclassDialogControls(HWND dialog);

// WM_RBUTTONDOWN on the dialog's client area (point in client coordinates).
void RightClickInDialog(HWND dialog, POINT point);
// WM_NCRBUTTONDOWN with its hit-test code.
void RightClickOnFrame(HWND dialog, int hitTest);

// Command 206: the popup with the sentence for a control id or hit-test
// code; nothing for a code without one.
void ShowContextHelp(HWND dialog, int code);
// The sentence for a code, or nullptr.
const char* HelpSentence(int code);

}  // namespace glossa
