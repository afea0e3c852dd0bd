// The notification-area icon and its menu.
#include "app/tray_icon.h"

#include <shellapi.h>

#include "app/app_ids.h"
#include "app/ways_in.h"

namespace glossa {
namespace {

// Keeps one notification-area icon for the main dialog and turns its clicks into showing the
// window or a menu. `shown` records whether the shell accepted the icon, so adding and removing
// can be repeated without effect. HideInTray hides the window only once the icon is there, and
// marks it with a property that ShowFromTray takes off again. Menu choices reach RunTrayCommand by
// way of the dialog, and its switches go through ApplyWaysIn.
constexpr UINT kIconId = 1;

bool shown = false;

// The shell knows the icon by window and id together, so adding and deleting must both start from
// this.
NOTIFYICONDATAA IconData(HWND dialog) {
  NOTIFYICONDATAA data{};
  data.cbSize = sizeof data;
  data.hWnd = dialog;
  data.uID = kIconId;
  return data;
}

void AddIcon(HWND dialog) {
  if (shown) return;
  NOTIFYICONDATAA data = IconData(dialog);
  data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  data.uCallbackMessage = kTrayMessage;
  data.hIcon = LoadIconA(GetModuleHandleA(nullptr), "GLOSSA");
  lstrcpynA(data.szTip, "Glossa dictionary", sizeof data.szTip);
  // When the shell refuses, `shown` stays false and the next call tries again.
  shown = Shell_NotifyIconA(NIM_ADD, &data) != FALSE;
}

void ShowMenu(HWND dialog) {
  HMENU menu = CreatePopupMenu();
  if (!menu) return;
  const WaysIn& ways = CurrentWaysIn();
  AppendMenuA(menu, MF_STRING, IDM_TRAY_OPEN, "&Open Glossa");
  AppendMenuA(menu, MF_STRING | (ways.clipboardWatch ? MF_CHECKED : 0), IDM_TRAY_CLIPBOARD,
              "Look up words &copied");
  AppendMenuA(menu, MF_STRING | (ways.hotkeyOn ? MF_CHECKED : 0), IDM_TRAY_HOTKEY,
              "Look up with the &hotkey");
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING, IDM_TRAY_EXIT, "E&xit");
  SetMenuDefaultItem(menu, IDM_TRAY_OPEN, FALSE);
  POINT at{};
  GetCursorPos(&at);
  // The menu closes when the user clicks elsewhere only while the window
  // owning it is in front.
  SetForegroundWindow(dialog);
  // The choice is sent to the dialog as WM_COMMAND, not returned here.
  TrackPopupMenu(menu, TPM_RIGHTBUTTON, at.x, at.y, 0, dialog, nullptr);
  // An empty message makes the dialog's thread switch tasks once more; without it the menu, opened
  // a second time, can vanish at once.
  PostMessageA(dialog, WM_NULL, 0, 0);
  DestroyMenu(menu);
}

}  // namespace

void UpdateTrayIcon(HWND dialog) {
  if (CurrentWaysIn().keepInTray) {
    AddIcon(dialog);
  } else {
    RemoveTrayIcon(dialog);
    // With the icon gone, a hidden window would leave the user no icon to open it from.
    if (!IsWindowVisible(dialog)) ShowFromTray(dialog);
  }
}

bool HideInTray(HWND dialog) {
  if (!CurrentWaysIn().keepInTray) return false;
  AddIcon(dialog);
  if (!shown) return false;  // no notification area: the window closes as before
  SetPropA(dialog, kInTrayProperty, reinterpret_cast<HANDLE>(1));
  ShowWindow(dialog, SW_HIDE);
  return true;
}

void ShowFromTray(HWND dialog) {
  RemovePropA(dialog, kInTrayProperty);
  ShowWindow(dialog, SW_SHOW);
  if (IsIconic(dialog)) ShowWindow(dialog, SW_RESTORE);
  SetForegroundWindow(dialog);
}

void OnTrayMessage(HWND dialog, LPARAM event) {
  switch (LOWORD(event)) {
    case WM_LBUTTONDBLCLK:
      ShowFromTray(dialog);
      break;
    case WM_RBUTTONUP:
    case WM_CONTEXTMENU:
      ShowMenu(dialog);
      break;
    default:
      break;
  }
}

bool RunTrayCommand(HWND dialog, int id) {
  // A copy, because ApplyWaysIn expects the complete new settings and stores them itself.
  WaysIn ways = CurrentWaysIn();
  switch (id) {
    case IDM_TRAY_OPEN:
      ShowFromTray(dialog);
      return true;
    case IDM_TRAY_CLIPBOARD:
      ways.clipboardWatch = !ways.clipboardWatch;
      ApplyWaysIn(dialog, ways);
      return true;
    case IDM_TRAY_HOTKEY:
      ways.hotkeyOn = !ways.hotkeyOn;
      ApplyWaysIn(dialog, ways);
      return true;
    case IDM_TRAY_EXIT:
      PostMessageA(dialog, WM_COMMAND, IDM_EXIT, 0);
      return true;
    default:
      return false;
  }
}

void RemoveTrayIcon(HWND dialog) {
  if (!shown) return;
  NOTIFYICONDATAA data = IconData(dialog);
  Shell_NotifyIconA(NIM_DELETE, &data);
  shown = false;
}

bool TrayIconShown() { return shown; }

}  // namespace glossa
