// Program entry: one instance only, the window classes, and the modal main
// dialog whose loop runs for the whole life of the program. A word on the
// command line is looked up at start, or, when a copy already runs, handed
// over to that copy.
#include <windows.h>

#include <cstring>

#include "app/main_dialog.h"
#include "app/outside_word.h"
#include "app/remembered_settings.h"
#include "auxwin/bitmapbutton.h"
#include "view/wysiwyg.h"
#include "wordlist/dblist.h"

namespace glossa {
namespace {

// Held for the life of the process; a second start finds it taken.
constexpr char kInstanceMutex[] = "GlossaBilingualDictionaryInstance";

bool IsMainDialogOfAnotherProcess(HWND window, DWORD ownProcess) {
  char className[16] = {};
  GetClassNameA(window, className, sizeof className);
  if (std::strcmp(className, "GLOSSA") != 0) return false;
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process != ownProcess;
}

// The running copy's main dialog once it is shown; it may still be starting
// up itself, so it is looked for up to 5 seconds. Null when none shows.
HWND RunningCopy() {
  struct Search {
    DWORD ownProcess;
    HWND found;
  } search{GetCurrentProcessId(), nullptr};
  for (int attempt = 0; attempt < 100; ++attempt) {
    EnumWindows(
        [](HWND window, LPARAM lParam) -> BOOL {
          auto* s = reinterpret_cast<Search*>(lParam);
          if (!IsMainDialogOfAnotherProcess(window, s->ownProcess) || !IsWindowVisible(window)) return TRUE;
          s->found = window;
          return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    if (search.found) return search.found;
    Sleep(50);
  }
  return nullptr;
}

}  // namespace

// Brings the running copy's main dialog (or its last active popup, such as
// the conjugation dialog) to the front. Enumeration value: this process's id.
extern "C" BOOL CALLBACK PREVINSTENUMPROC(HWND window, LPARAM ownProcess) {
  if (!IsMainDialogOfAnotherProcess(window, static_cast<DWORD>(ownProcess))) return TRUE;
  // A minimized main dialog hides its popups: restore it first, so the
  // popup brought forward can be seen.
  if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
  HWND front = GetLastActivePopup(window);
  if (!front) front = window;
  BringWindowToTop(front);
  SetForegroundWindow(front);
  if (IsIconic(front)) ShowWindow(front, SW_RESTORE);
  return TRUE;
}

}  // namespace glossa

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
  const glossa::OutsideWord request = glossa::ParseCommandLine(commandLine);
  CreateMutexA(nullptr, FALSE, glossa::kInstanceMutex);
  if (GetLastError() == ERROR_ALREADY_EXISTS) {
    // The running copy looks the word up; the beep says only that a start
    // brought nothing but the running copy forward.
    bool handedOver = false;
    if (!request.Empty()) {
      HWND running = glossa::RunningCopy();
      handedOver = running && glossa::HandOverOutsideWord(running, request);
    }
    EnumWindows(glossa::PREVINSTENUMPROC, static_cast<LPARAM>(GetCurrentProcessId()));
    if (!handedOver) MessageBeep(0);
    return 0;
  }
  glossa::QueueOutsideWord(request);
  glossa::EnableRememberedSettings();
  if (!glossa::RegisterMainDialogClass(instance)) return 0;
  // Each reports its own failure; the dialog then cannot be created.
  glossa::RegisterBitmapButtonClass(instance);
  glossa::RegisterDbListClass(instance);
  glossa::RegisterWysiwygClass(instance);

  INT_PTR result = DialogBoxParamA(instance, "GLOSSA", nullptr, glossa::DLGPROC, 0);
  // The exit code is the low byte of the result: -1 (no dialog) gives 255.
  return static_cast<int>(result) & 0xFF;
}
