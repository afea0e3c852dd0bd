// Program entry: one instance only, the window classes, and the modal main
// dialog whose loop runs for the whole life of the program.
#include <windows.h>

#include <cstring>

#include "app/main_dialog.h"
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

}  // namespace

// Brings the running copy's main dialog (or its last active popup, such as
// the conjugation dialog) to the front. Enumeration value: this process's id.
BOOL CALLBACK PREVINSTENUMPROC(HWND window, LPARAM ownProcess) {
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

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  CreateMutexA(nullptr, FALSE, glossa::kInstanceMutex);
  if (GetLastError() == ERROR_ALREADY_EXISTS) {
    EnumWindows(glossa::PREVINSTENUMPROC, static_cast<LPARAM>(GetCurrentProcessId()));
    MessageBeep(0);
    return 0;
  }
  if (!glossa::RegisterMainDialogClass(instance)) {
    MessageBoxA(GetFocus(), "Can't register window class", nullptr, MB_OK);
    return 0;
  }
  // Each reports its own failure; the dialog then cannot be created.
  RegisterBitmapButtonClass(instance);
  RegisterDbListClass(instance);
  glossa::RegisterWysiwygClass(instance);

  INT_PTR result = DialogBoxParamA(instance, "GLOSSA", nullptr, glossa::DLGPROC, 0);
  // The exit code is the low byte of the result: -1 (no dialog) gives 255.
  return static_cast<int>(result) & 0xFF;
}
