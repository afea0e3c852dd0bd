// Helpers of the auxiliary window tests: finding this thread's windows,
// pumping messages, and answering the message boxes the code under test
// shows, recording what they said.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace auxtest {

inline HINSTANCE Module() { return GetModuleHandleA(nullptr); }

inline void Pump() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

// This thread's top-level windows of one class.
inline std::vector<HWND> ThreadWindows(const char* className) {
  struct Search {
    const char* className;
    std::vector<HWND> found;
  } search{className, {}};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM lParam) -> BOOL {
        auto* s = reinterpret_cast<Search*>(lParam);
        char name[64] = {};
        GetClassNameA(window, name, sizeof name);
        if (lstrcmpiA(name, s->className) == 0) s->found.push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

struct MessageBoxSeen {
  std::string text;
  std::string caption;
  HWND owner;
};

// While an instance lives, a thread timer answers every message box of this
// thread with OK (the timer runs inside the box's own modal loop).
class MessageBoxAnswerer {
 public:
  MessageBoxAnswerer() {
    seen().clear();
    timer_ = SetTimer(nullptr, 0, 20, OnTimer);
  }
  ~MessageBoxAnswerer() { KillTimer(nullptr, timer_); }
  MessageBoxAnswerer(const MessageBoxAnswerer&) = delete;
  MessageBoxAnswerer& operator=(const MessageBoxAnswerer&) = delete;

  const std::vector<MessageBoxSeen>& Seen() const { return seen(); }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const MessageBoxSeen& box : seen()) texts.push_back(box.text);
    return texts;
  }

 private:
  static std::vector<MessageBoxSeen>& seen() {
    static std::vector<MessageBoxSeen> boxes;
    return boxes;
  }
  // The text of the box's one static control that holds text (its id differs
  // between systems).
  static void BoxText(HWND box, char* text, int size) {
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      char name[16] = {};
      GetClassNameA(child, name, sizeof name);
      if (lstrcmpiA(name, "Static") == 0 && GetWindowTextA(child, text, size) > 0) return;
    }
  }
  static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD) {
    for (HWND box : ThreadWindows("#32770")) {
      if (!IsWindowVisible(box) || GetPropA(box, "answered")) continue;
      char text[256] = {}, caption[256] = {};
      BoxText(box, text, sizeof text);
      GetWindowTextA(box, caption, sizeof caption);
      seen().push_back({text, caption, GetWindow(box, GW_OWNER)});
      SetPropA(box, "answered", reinterpret_cast<HANDLE>(1));
      PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    }
  }
  UINT_PTR timer_;
};

}  // namespace auxtest
