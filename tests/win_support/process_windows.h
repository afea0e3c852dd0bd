// The top-level windows of another process, by class: what the tests and
// probes that drive the running program from outside look for (its main
// dialog, the message boxes it shows).
#pragma once

#include <windows.h>

#include <cstring>
#include <vector>

namespace glossa::wintest {

// The top-level windows of process (0: of any process) whose class is
// className (null: of any class), in Z order.
inline std::vector<HWND> TopWindowsOf(DWORD process, const char* className) {
  struct Search {
    DWORD process;
    const char* className;
    std::vector<HWND> windows;
  } search{process, className, {}};
  EnumWindows(
      [](HWND window, LPARAM lParam) -> BOOL {
        auto* s = reinterpret_cast<Search*>(lParam);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        char name[64] = {};
        GetClassNameA(window, name, sizeof name);
        if ((s->process == 0 || owner == s->process) &&
            (!s->className || std::strcmp(name, s->className) == 0))
          s->windows.push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.windows;
}

}  // namespace glossa::wintest
