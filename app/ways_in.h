// The ways into the lookup popup from other programs, each switched on or
// off in the Options dialog and kept under HKCU\Software\Glossa: a global
// hotkey that looks up the selection (or the clipboard's word), the watch
// of the clipboard, and text dropped on the main window or the popup.
#pragma once

#include <windows.h>

#include <string>

namespace glossa {

struct WaysIn {
  bool hotkeyOn = true;
  WORD hotkey = MAKEWORD('G', 0x02 | 0x04);  // as the hotkey control keeps it: Ctrl+Alt+G
  bool clipboardWatch = false;
  bool dropOn = true;
  bool keepInTray = false;
};

// Setting names under HKCU\Software\Glossa.
inline constexpr char kHotkeyOnSetting[] = "PopupHotkeyOn";
inline constexpr char kHotkeySetting[] = "PopupHotkey";
inline constexpr char kClipboardWatchSetting[] = "PopupClipboardWatch";
inline constexpr char kDropSetting[] = "PopupDrop";
inline constexpr char kTraySetting[] = "KeepInNotificationArea";

// The settings as kept (defaults for what is missing) / keeps them.
WaysIn ReadWaysIn();
void WriteWaysIn(const WaysIn& ways);
// The ways in use now.
const WaysIn& CurrentWaysIn();

// From the main dialog's WM_INITDIALOG and WM_DESTROY: reads the settings
// and turns the ways on; turns them all off.
void InstallWaysIn(HWND dialog);
void RemoveWaysIn(HWND dialog);
// Keeps and applies new settings (the Options dialog's OK); false when
// the hotkey is wanted but another program holds it.
bool ApplyWaysIn(HWND dialog, const WaysIn& ways);

// WM_HOTKEY and WM_CLIPBOARDUPDATE of the main dialog.
void OnLookupHotkey(HWND dialog);
void OnClipboardUpdate(HWND dialog);

// Text dropped on the popup is shown in it (when drops are on); its drop
// target goes with the window.
void AcceptDropsOnPopup(HWND popup);
void RefuseDropsOnPopup(HWND popup);

// The word a text from outside stands for (ANSI), or empty when the text
// is not one to look up.
std::string OutsideTextToWord(const std::wstring& text);

}  // namespace glossa
