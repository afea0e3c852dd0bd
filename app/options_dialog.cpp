// The Options dialog: shows the ways in use, keeps and applies the new ones
// on OK.
#include "app/options_dialog.h"

#include <commctrl.h>

#include "app/app_ids.h"
#include "app/tray_icon.h"
#include "app/ways_in.h"

namespace glossa {
namespace {

void Check(HWND window, int id, bool on) { CheckDlgButton(window, id, on ? BST_CHECKED : BST_UNCHECKED); }
bool Checked(HWND window, int id) { return IsDlgButtonChecked(window, id) == BST_CHECKED; }

void ShowWays(HWND window) {
  const WaysIn& ways = CurrentWaysIn();
  Check(window, IDC_OPT_HOTKEY_ON, ways.hotkeyOn);
  SendDlgItemMessageA(window, IDC_OPT_HOTKEY, HKM_SETHOTKEY, ways.hotkey, 0);
  Check(window, IDC_OPT_CLIPBOARD, ways.clipboardWatch);
  Check(window, IDC_OPT_DROP, ways.dropOn);
  Check(window, IDC_OPT_TRAY, ways.keepInTray);
}

WaysIn ChosenWays(HWND window) {
  WaysIn ways = CurrentWaysIn();
  ways.hotkeyOn = Checked(window, IDC_OPT_HOTKEY_ON);
  const auto hotkey = static_cast<WORD>(SendDlgItemMessageA(window, IDC_OPT_HOTKEY, HKM_GETHOTKEY, 0, 0));
  // A key without Ctrl or Alt would take an ordinary key from every program.
  if (LOBYTE(hotkey) != 0 && (HIBYTE(hotkey) & (HOTKEYF_CONTROL | HOTKEYF_ALT))) ways.hotkey = hotkey;
  ways.clipboardWatch = Checked(window, IDC_OPT_CLIPBOARD);
  ways.dropOn = Checked(window, IDC_OPT_DROP);
  ways.keepInTray = Checked(window, IDC_OPT_TRAY);
  return ways;
}

INT_PTR CALLBACK OptionsProc(HWND window, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      ShowWays(window);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        HWND dialog = GetWindow(window, GW_OWNER);
        const bool hotkeyTaken = ApplyWaysIn(dialog, ChosenWays(window));
        UpdateTrayIcon(dialog);
        if (!hotkeyTaken) {
          MessageBoxA(window, "Another program uses this hotkey. Choose another one.", "Options",
                      MB_OK | MB_ICONEXCLAMATION);
          return TRUE;  // the dialog stays for another choice
        }
        EndDialog(window, IDOK);
      } else if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(window, IDCANCEL);
      }
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

void OpenOptionsDialog(HWND dialog) {
  INITCOMMONCONTROLSEX classes{sizeof classes, ICC_HOTKEY_CLASS};
  InitCommonControlsEx(&classes);
  DialogBoxParamA(GetModuleHandleA(nullptr), "OPTIONS", dialog, OptionsProc, 0);
}

}  // namespace glossa
