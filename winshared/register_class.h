// Window class registration for every class of the program: a class that
// cannot be registered is reported to the user in a message box, and the
// caller goes on without it (its windows then cannot be created).
#pragma once

#include <windows.h>

namespace glossa {

// Registers `windowClass`; on failure shows `report` in a box owned by
// `owner` and returns false.
inline bool RegisterClassOrReport(const WNDCLASSA& windowClass, HWND owner, const char* report) {
  if (RegisterClassA(&windowClass) != 0) return true;
  MessageBoxA(owner, report, nullptr, MB_OK);
  return false;
}

}  // namespace glossa
