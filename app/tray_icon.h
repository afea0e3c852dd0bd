// The notification-area icon: with "keep running in the notification area"
// on, closing the main window hides it and leaves the icon, whose menu opens
// the window again, switches the popup's ways in on and off, and exits.
#pragma once

#include <windows.h>

namespace glossa {

// The message the icon sends the main dialog.
inline constexpr UINT kTrayMessage = WM_APP + 40;
// The property a main dialog hidden in the notification area carries, so a
// second start finds it running.
inline constexpr char kInTrayProperty[] = "GlossaInNotificationArea";

// Adds or removes the icon as the setting says (a window hidden there is
// shown again when the icon goes).
void UpdateTrayIcon(HWND dialog);
// WM_CLOSE of the main dialog: true when the window went to the
// notification area instead of closing.
bool HideInTray(HWND dialog);
// Shows the main window again from the notification area.
void ShowFromTray(HWND dialog);
// kTrayMessage: the icon's clicks.
void OnTrayMessage(HWND dialog, LPARAM event);
// The icon's menu commands; true when the id is one of them.
bool RunTrayCommand(HWND dialog, int id);
// WM_DESTROY: the icon goes with the window.
void RemoveTrayIcon(HWND dialog);
// Whether the icon is there (Shell_NotifyIcon took it).
bool TrayIconShown();

}  // namespace glossa
