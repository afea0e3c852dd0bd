// Reads the plain text on the real clipboard, for the Windows tests.
#pragma once

#include <windows.h>

#include <string>

namespace glossa::wintest {

// The CF_TEXT on the clipboard; "<no text>" when there is none, and
// "<not opened>" when the clipboard cannot be opened for owner.
inline std::string ClipboardText(HWND owner) {
  std::string text = "<no text>";
  if (!OpenClipboard(owner)) return "<not opened>";
  if (HANDLE data = GetClipboardData(CF_TEXT)) {
    if (const char* p = static_cast<const char*>(GlobalLock(data))) {
      text = p;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

}  // namespace glossa::wintest
