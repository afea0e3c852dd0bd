// Helpers of the Windows tests that make windows: the module, the message
// pump, this thread's windows of one class, the keyboard's modifier keys,
// and answering the message boxes the code under test shows, recording
// what they said.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace glossa::wintest {

inline HINSTANCE Module() { return GetModuleHandleA(nullptr); }

// A Unix path of the build as Wine's drive Z: sees it.
inline std::string DosPath(const char* unixPath) {
  std::string path = std::string("Z:") + unixPath;
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return path;
}

// Makes `folder` the working folder, with the fixture dictionaries of
// `fixtureDir` and the font `dictFont` (Unix paths of the build) in it,
// where code under test opens them by bare name.
inline void EnterFixtureFolder(const char* folder, const char* fixtureDir, const char* dictFont) {
  CreateDirectoryA(folder, nullptr);
  const std::string fixtures = DosPath(fixtureDir);
  for (const char* file : {"ENGLSPAN.DIC", "SPANENGL.DIC"}) {
    CopyFileA((fixtures + "\\" + file).c_str(), (std::string(folder) + "\\" + file).c_str(), FALSE);
  }
  CopyFileA(DosPath(dictFont).c_str(), (std::string(folder) + "\\DICTFONT.FON").c_str(), FALSE);
  SetCurrentDirectoryA(folder);
}

// Lets every queued message through, as the program's message loop would.
// With a dialog, its keys go through the dialog manager first, as in the
// loop of a modeless dialog.
inline void Pump(HWND dialog = nullptr) {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (dialog && IsDialogMessageA(dialog, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

// Pumps until done() holds or `milliseconds` have passed; whether it holds.
// For effects that arrive through the message queue at their own pace.
template <typename Done>
bool PumpUntil(Done done, DWORD milliseconds = 5000) {
  const DWORD start = GetTickCount();
  for (;;) {
    Pump();
    if (done()) return true;
    if (GetTickCount() - start > milliseconds) return false;
    Sleep(10);
  }
}

// Sets Shift and Ctrl in this thread's keyboard state, which GetKeyState
// reads: the keys a control sees held while a test sends it messages.
inline void SetModifierKeys(bool shift, bool control = false) {
  BYTE state[256];
  GetKeyboardState(state);
  state[VK_SHIFT] = shift ? 0x80 : 0;
  state[VK_CONTROL] = control ? 0x80 : 0;
  SetKeyboardState(state);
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

// The system's setting of wheel lines a notch while an instance lives; a
// number other than the usual 3 shows that the setting is what counts.
class WheelSetting {
 public:
  explicit WheelSetting(UINT lines) {
    SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &saved_, 0);
    set_ = SystemParametersInfoA(SPI_SETWHEELSCROLLLINES, lines, nullptr, 0) != FALSE;
  }
  ~WheelSetting() { SystemParametersInfoA(SPI_SETWHEELSCROLLLINES, saved_, nullptr, 0); }
  WheelSetting(const WheelSetting&) = delete;
  WheelSetting& operator=(const WheelSetting&) = delete;
  bool Set() const { return set_; }

 private:
  UINT saved_ = 3;
  bool set_ = false;
};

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

}  // namespace glossa::wintest
