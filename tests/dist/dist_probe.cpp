// dist_probe FOLDER: starts FOLDER\GLOSSA.EXE with FOLDER as its working
// folder, the way the Start-menu shortcut does, waits for its main dialog,
// looks up "tuvieron" and checks that the lookup lands on the headword
// "tener" of the SPANENGL.DIC in that folder; then ends the program with its
// Exit command. Prints what it saw; exit 0 when all held, 1 otherwise.
// tests/dist/dist_test.sh runs it on an installed and an unpacked copy.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/app_ids.h"
#include "dict/collation.h"
#include "dict/dictionary.h"
#include "dict/language.h"
#include "tests/win_support/process_windows.h"
#include "wordlist/dblist_msgs.h"

namespace {

// Polls until done() holds or the time is up.
bool WaitFor(const std::function<bool()>& done, int milliseconds) {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

using glossa::wintest::TopWindowsOf;

// What the program shows instead of its dialog (a message box, say).
void ListWindows(DWORD process) {
  for (HWND window : TopWindowsOf(process, nullptr)) {
    char name[64] = {}, title[256] = {};
    GetClassNameA(window, name, sizeof name);
    GetWindowTextA(window, title, sizeof title);
    std::printf("  window of the program: class %s, title \"%s\", %s\n", name, title,
                IsWindowVisible(window) ? "visible" : "hidden");
  }
}

// Word number of a Spanish headword in the dictionary file, -1 if absent.
int32_t WordNumber(const std::string& file, const char* word) {
  glossa::SetDictionaryLanguage(glossa::kLanguageSpanish);
  if (!glossa::OpenDictionary(file.c_str())) {
    glossa::CloseDictionary();
    return -1;
  }
  char key[128];
  std::strcpy(key, word);
  glossa::CollateForLanguage(key, glossa::kLanguageSpanish);
  const int32_t n = glossa::FindHeadword(key);
  glossa::CloseDictionary();
  return n;
}

int Fail(const char* what, PROCESS_INFORMATION* info) {
  std::printf("dist_probe: FAIL %s\n", what);
  if (info && info->hProcess) {
    ListWindows(info->dwProcessId);
    TerminateProcess(info->hProcess, 99);
    WaitForSingleObject(info->hProcess, 10000);
  }
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: dist_probe FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  const std::string exe = folder + "\\GLOSSA.EXE";
  const int32_t tener = WordNumber(folder + "\\SPANENGL.DIC", "tener");
  if (tener <= 0) return Fail("no headword tener in the folder's SPANENGL.DIC", nullptr);

  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  std::string command = "\"" + exe + "\"";
  if (!CreateProcessA(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                      &startup, &info)) {
    return Fail(("cannot start " + exe).c_str(), nullptr);
  }
  HWND dialog = nullptr;
  if (!WaitFor(
          [&] {
            std::vector<HWND> found = TopWindowsOf(info.dwProcessId, "GLOSSA");
            dialog = found.empty() ? nullptr : found.front();
            return dialog && IsWindowVisible(dialog);
          },
          30000)) {
    return Fail("the main dialog did not appear", &info);
  }
  char caption[128] = {};
  GetWindowTextA(dialog, caption, sizeof caption);
  std::printf("dist_probe: main dialog \"%s\"\n", caption);

  // At start the Spanish dictionary is open on its first headword.
  HWND list = GetDlgItem(dialog, IDC_WORD_LIST);
  HWND matches = GetDlgItem(dialog, IDC_MATCHES);
  if (!WaitFor([&] { return SendMessageA(list, DBL_GETCURSEL, 0, 0) == 0; }, 10000))
    return Fail("the word list is not on the first headword", &info);

  SetWindowTextA(GetDlgItem(dialog, IDC_EDIT_BOX), "tuvieron");
  PostMessageA(dialog, WM_COMMAND, IDC_LOOKUP, 0);
  if (!WaitFor([&] { return SendMessageA(matches, LB_GETCOUNT, 0, 0) > 0; }, 10000))
    return Fail("looking up tuvieron listed no matches", &info);
  const auto first = static_cast<int32_t>(SendMessageA(matches, LB_GETITEMDATA, 0, 0));
  const auto current = static_cast<int32_t>(SendMessageA(list, DBL_GETCURSEL, 0, 0));
  std::printf("dist_probe: tuvieron -> word %d (tener is %d), word list on %d\n", first, tener, current);
  if (first != tener || current != tener) return Fail("tuvieron did not land on tener", &info);

  PostMessageA(dialog, WM_COMMAND, IDM_EXIT, 0);
  if (WaitForSingleObject(info.hProcess, 15000) != WAIT_OBJECT_0)
    return Fail("Exit did not end the program", &info);
  DWORD code = 1;
  GetExitCodeProcess(info.hProcess, &code);
  CloseHandle(info.hProcess);
  CloseHandle(info.hThread);
  if (code != 0) return Fail("the program ended with a nonzero exit code", nullptr);
  std::printf("dist_probe: ok\n");
  return 0;
}
