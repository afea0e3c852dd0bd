#include "app/window_keys.h"

#include "app/app_ids.h"
#include "view/wysiwyg.h"
#include "winshared/settings.h"

namespace glossa {
namespace {

constexpr char kZoomSetting[] = "Zoom";  // percent, a DWORD

struct WindowKeys {
  HWND dialog = nullptr;
  HHOOK hook = nullptr;
};

WindowKeys keys;

bool InMainWindow(HWND window) { return window == keys.dialog || IsChild(keys.dialog, window); }

// The main window, or a window it owns (the Find window), or a child of one.
bool OfTheProgram(HWND window) {
  HWND root = GetAncestor(window, GA_ROOT);
  return root == keys.dialog || (root && GetWindow(root, GW_OWNER) == keys.dialog);
}

bool IsEditControl(HWND window) {
  char name[16] = "";
  GetClassNameA(window, name, sizeof name);
  return lstrcmpiA(name, "Edit") == 0;
}

void SetZoom(int zoom) {
  const LRESULT taken = SendDlgItemMessageA(keys.dialog, IDC_ENTRY_VIEW, WVM_SETZOOM, zoom, 0);
  WriteSettingDword(kZoomSetting, static_cast<DWORD>(taken));
}

int Zoom() { return static_cast<int>(SendDlgItemMessageA(keys.dialog, IDC_ENTRY_VIEW, WVM_GETZOOM, 0, 0)); }

// True when the message was a key of ours and is taken.
bool TakeKey(const MSG& msg) {
  if (GetKeyState(VK_CONTROL) >= 0 || GetKeyState(VK_MENU) < 0) return false;
  if (msg.wParam == 'A' && IsEditControl(msg.hwnd) && OfTheProgram(msg.hwnd)) {
    SendMessageA(msg.hwnd, EM_SETSEL, 0, -1);
    return true;
  }
  if (!InMainWindow(msg.hwnd)) return false;
  const int zoom = ZoomForKey(msg.wParam, Zoom());
  if (zoom == 0) return false;
  SetZoom(zoom);
  return true;
}

// Ctrl+wheel over any control: the entry view zooms as for a turn over it.
bool TakeWheel(const MSG& msg) {
  if (!(GET_KEYSTATE_WPARAM(msg.wParam) & MK_CONTROL) || !InMainWindow(msg.hwnd)) return false;
  const int before = Zoom();
  SendDlgItemMessageA(keys.dialog, IDC_ENTRY_VIEW, WM_MOUSEWHEEL, msg.wParam, msg.lParam);
  if (Zoom() != before) WriteSettingDword(kZoomSetting, static_cast<DWORD>(Zoom()));
  return true;
}

LRESULT CALLBACK WindowKeyFilter(int code, WPARAM wParam, LPARAM lParam) {
  const MSG* msg = reinterpret_cast<const MSG*>(lParam);
  if (code == MSGF_DIALOGBOX && msg) {
    if (msg->message == WM_KEYDOWN && TakeKey(*msg)) return 1;
    if (msg->message == WM_MOUSEWHEEL && TakeWheel(*msg)) return 1;
  }
  return CallNextHookEx(keys.hook, code, wParam, lParam);
}

}  // namespace

void InstallWindowKeys(HWND dialog) {
  keys = {};
  keys.dialog = dialog;
  DWORD zoom = 0;
  if (ReadSettingDword(kZoomSetting, &zoom) && zoom <= 1000)
    SendDlgItemMessageA(dialog, IDC_ENTRY_VIEW, WVM_SETZOOM, zoom, 0);
  keys.hook = SetWindowsHookExA(WH_MSGFILTER, WindowKeyFilter, nullptr, GetCurrentThreadId());
}

void RemoveWindowKeys() {
  if (keys.hook) UnhookWindowsHookEx(keys.hook);
  keys = {};
}

}  // namespace glossa
