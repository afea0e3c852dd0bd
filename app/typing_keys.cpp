// The message filter of the main dialog's typing keys.
#include "app/typing_keys.h"

#include "app/app_ids.h"

namespace glossa {
namespace {

// Filters the messages of the main dialog's modal loop and takes three keys before the dialog
// manager can. TypingKeyFilter passes each dialog message to Take, which either acts on it and
// reports it as taken or leaves it to the next hook. The language switch and the other
// dictionary's lookup are posted as commands, while a letter is put into the edit box directly.
// InstallTypingKeys must run on the dialog's own thread.
struct TypingKeys {
  HWND dialog = nullptr;
  HHOOK hook = nullptr;
} typingKeys;

bool InDialog(HWND window) { return window == typingKeys.dialog || IsChild(typingKeys.dialog, window); }

bool Down(int key) { return GetKeyState(key) < 0; }

// The letter goes to the edit box, emptied first: a new word.
void StartWord(const MSG& msg) {
  HWND editBox = GetDlgItem(typingKeys.dialog, IDC_EDIT_BOX);
  HWND edit = GetDlgItem(editBox, IDC_EDIT_CHILD);
  SetFocus(editBox);
  SetWindowTextA(editBox, "");
  // The text goes to the inner edit control when there is one. The character has already been
  // translated, so it is passed on as it is.
  SendMessageA(edit ? edit : editBox, WM_CHAR, msg.wParam, msg.lParam);
}

// True when the message was taken.
bool Take(const MSG& msg) {
  if (!InDialog(msg.hwnd)) return false;
  switch (msg.message) {
    case WM_CHAR:
      if (msg.hwnd != GetDlgItem(typingKeys.dialog, IDC_ENTRY_VIEW) || GetFocus() != msg.hwnd ||
          Down(VK_CONTROL) || !StartsWordInEditBox(static_cast<unsigned char>(msg.wParam))) {
        return false;
      }
      StartWord(msg);
      return true;
    case WM_SYSCHAR:
      // Setting bit 0x20 folds the case: 'S' (0x53) becomes 's' (0x73), so Caps Lock and Shift
      // make no difference.
      if ((msg.wParam | 0x20) != 's') return false;
      PostMessageA(typingKeys.dialog, WM_COMMAND, IDM_SWITCH_LANGUAGE, 0);
      return true;
    case WM_KEYDOWN:
      if (msg.wParam != VK_F7 || Down(VK_CONTROL) || Down(VK_SHIFT)) return false;
      PostMessageA(typingKeys.dialog, WM_COMMAND, IDM_LOOKUP_OTHER, 0);
      return true;
    default:
      return false;
  }
}

LRESULT CALLBACK TypingKeyFilter(int code, WPARAM wParam, LPARAM lParam) {
  if (code == MSGF_DIALOGBOX && Take(*reinterpret_cast<const MSG*>(lParam))) return 1;
  return CallNextHookEx(typingKeys.hook, code, wParam, lParam);
}

}  // namespace

bool StartsWordInEditBox(unsigned char character) { return IsCharAlphaA(static_cast<char>(character)) != 0; }

void InstallTypingKeys(HWND dialog) {
  typingKeys.dialog = dialog;
  typingKeys.hook = SetWindowsHookExA(WH_MSGFILTER, TypingKeyFilter, nullptr, GetCurrentThreadId());
}

void RemoveTypingKeys() {
  if (typingKeys.hook) UnhookWindowsHookEx(typingKeys.hook);
  typingKeys = {};
}

}  // namespace glossa
