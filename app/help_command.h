// The help viewer and the help keys: Help > How to use this program, F1 (the
// help topic of the window or control that has the focus) and Shift+F1 (the
// context-help popup of the focused control, as a right click shows it).
// The help is GLOSSA.CHM beside the EXE, shown with the system's HTML help
// viewer (hhctrl.ocx, loaded when first asked for, so the EXE imports
// nothing a system may lack); when that cannot open it, GLOSSA.HLP with
// WinHelp.
#pragma once

#include <windows.h>

#include "app/help_topics.h"

namespace glossa {

inline constexpr char kChmHelpFile[] = "GLOSSA.CHM";
inline constexpr char kWinHelpFile[] = "GLOSSA.HLP";

// Opens the help at a topic, for the window owner; false when neither help
// file could be shown.
bool OpenHelpTopic(HWND owner, HelpTopicRef topic);

// The topic of the focused window: the main dialog's controls, the Find
// window, the conjugation window; null for a window that is none of ours.
bool FocusHelpTopic(HWND dialog, HWND focus, HelpTopicRef* topic);

// F1 and Shift+F1, taken by a message filter of the modal loops (the main
// dialog's and the conjugation window's) as Ctrl+F is.
void InstallHelpKeys(HWND dialog);
void RemoveHelpKeys();

// Closes every help window this program opened, so none outlives it.
void CloseHelpWindows(HWND dialog);

// The HTML help entry point as hhctrl.ocx exports it (HtmlHelpA). A test
// may put its own in place (null restores the system's) to see the calls.
using HtmlHelpFunction = HWND(WINAPI*)(HWND caller, LPCSTR file, UINT command, DWORD_PTR data);
HtmlHelpFunction SystemHtmlHelp();
void SetHtmlHelpFunction(HtmlHelpFunction function);

}  // namespace glossa
