// Reads and writes the plain text on the real clipboard, for the Windows
// tests.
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

// The CF_UNICODETEXT on the clipboard, with the same two markers as
// ClipboardText.
inline std::wstring ClipboardUnicodeText(HWND owner) {
  std::wstring text = L"<no text>";
  if (!OpenClipboard(owner)) return L"<not opened>";
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const wchar_t* p = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = p;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

// Puts text on the clipboard as CF_TEXT, owned by owner; false when the
// clipboard cannot be opened or the memory not had.
inline bool SetClipboardText(HWND owner, const std::string& text) {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  if (memory == nullptr) return false;
  if (char* p = static_cast<char*>(GlobalLock(memory))) {
    CopyMemory(p, text.c_str(), text.size() + 1);
    GlobalUnlock(memory);
  }
  if (!OpenClipboard(owner)) {
    GlobalFree(memory);
    return false;
  }
  EmptyClipboard();
  const bool set = SetClipboardData(CF_TEXT, memory) != nullptr;
  CloseClipboard();
  if (!set) GlobalFree(memory);
  return set;
}

}  // namespace glossa::wintest
