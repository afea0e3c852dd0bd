#include "app/single_instance.h"

#include <windows.h>

#include <cstring>

#include "app/tray_icon.h"

namespace glossa {
namespace {

constexpr char kInstanceMutex[] = "GlossaBilingualDictionaryInstance";
// How long a second start waits for a running copy to show its dialog, or a
// closing one to end.
constexpr DWORD kWaitForRunningCopy = 5000;  // milliseconds
constexpr DWORD kPollInterval = 25;          // milliseconds

struct InstanceState {
  HANDLE mutex = nullptr;  // owned by the main thread while it runs the program
  bool closing = false;
} instance;

bool IsMainDialogOfAnotherProcess(HWND window, DWORD ownProcess) {
  char className[16] = {};
  GetClassNameA(window, className, sizeof className);
  if (std::strcmp(className, "GLOSSA") != 0) return false;
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process != ownProcess;
}

// The running copy's main dialog, visible or hidden in the notification
// area, or null.
HWND VisibleRunningCopy() {
  struct Search {
    DWORD ownProcess;
    HWND found;
  } search{GetCurrentProcessId(), nullptr};
  EnumWindows(
      [](HWND window, LPARAM lParam) -> BOOL {
        auto* s = reinterpret_cast<Search*>(lParam);
        if (!IsMainDialogOfAnotherProcess(window, s->ownProcess)) return TRUE;
        if (!IsWindowVisible(window) && !GetPropA(window, kInTrayProperty)) return TRUE;
        s->found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Takes the mutex without waiting: the running copy has given it up (or
// ended, which abandons it).
bool TakeMutex() {
  const DWORD result = WaitForSingleObject(instance.mutex, 0);
  return result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
}

}  // namespace

// Brings the running copy's main dialog (or its last active popup, such as
// the conjugation dialog) to the front. Enumeration value: this process's id.
extern "C" BOOL CALLBACK PREVINSTENUMPROC(HWND window, LPARAM ownProcess) {
  if (!IsMainDialogOfAnotherProcess(window, static_cast<DWORD>(ownProcess))) return TRUE;
  // A minimized main dialog hides its popups: restore it first, so the
  // popup brought forward can be seen.
  if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
  // A copy kept in the notification area shows itself again.
  if (GetPropA(window, kInTrayProperty)) {
    RemovePropA(window, kInTrayProperty);
    ShowWindow(window, SW_SHOW);
  }
  HWND front = GetLastActivePopup(window);
  if (!front) front = window;
  BringWindowToTop(front);
  SetForegroundWindow(front);
  if (IsIconic(front)) ShowWindow(front, SW_RESTORE);
  return TRUE;
}

bool ClaimInstance(const OutsideWord& request) {
  instance.mutex = CreateMutexA(nullptr, TRUE, kInstanceMutex);
  if (!instance.mutex) return true;  // no mutex to be had: run alone
  if (GetLastError() != ERROR_ALREADY_EXISTS) return true;
  // Another copy holds it. Hand the word over to a copy that takes it; a
  // copy that refuses is closing, and this start waits for it to end.
  const DWORD start = GetTickCount();
  bool refused = false;
  // A closing copy is given twice as long: its window is gone before its
  // process is.
  const auto waiting = [&] { return GetTickCount() - start < (refused ? 2 : 1) * kWaitForRunningCopy; };
  do {
    if (TakeMutex()) return true;
    if (HWND running = VisibleRunningCopy()) {
      if (request.Empty() || HandOverOutsideWord(running, request)) {
        EnumWindows(PREVINSTENUMPROC, static_cast<LPARAM>(GetCurrentProcessId()));
        // The beep says only that a start brought nothing but the running
        // copy forward.
        if (request.Empty()) MessageBeep(0);
        return false;
      }
      refused = true;
    }
    Sleep(kPollInterval);
  } while (waiting());
  if (TakeMutex()) return true;
  MessageBeep(0);
  return false;
}

void MarkClosing() { instance.closing = true; }
bool IsClosing() { return instance.closing; }

void ReleaseInstance() {
  if (!instance.mutex) return;
  ReleaseMutex(instance.mutex);
  CloseHandle(instance.mutex);
  instance.mutex = nullptr;
}

}  // namespace glossa
