#include "view/clipboard.h"

#include <cstring>

namespace glossa {
namespace {

// A movable global block holding a copy of `size` bytes, or null.
HGLOBAL BlockOf(const void* data, size_t size) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
  if (!block) return nullptr;
  void* memory = GlobalLock(block);
  if (!memory) {
    GlobalFree(block);
    return nullptr;
  }
  std::memcpy(memory, data, size);
  GlobalUnlock(block);
  return block;
}

// The text in the ANSI code page, best fit, with its zero.
std::string AnsiOf(const std::wstring& text) {
  const int size = WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return std::string();
  std::string ansi(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, ansi.data(), size, nullptr, nullptr);
  ansi.resize(std::strlen(ansi.c_str()));
  return ansi;
}

struct Format {
  UINT format;
  HGLOBAL block;
};

// Empties the clipboard and hands it the blocks; frees every block it did not
// take. True when it took them all.
bool Hand(HWND owner, Format* formats, int count) {
  bool ok = true;
  for (int i = 0; i < count; ++i) ok = ok && formats[i].block != nullptr;
  if (ok && OpenClipboard(owner)) {
    EmptyClipboard();
    for (int i = 0; i < count; ++i) {
      // The clipboard owns a block only once it has taken it.
      if (SetClipboardData(formats[i].format, formats[i].block))
        formats[i].block = nullptr;
      else
        ok = false;
    }
    if (!ok) EmptyClipboard();
    CloseClipboard();
  } else {
    ok = false;
  }
  for (int i = 0; i < count; ++i) {
    if (formats[i].block) GlobalFree(formats[i].block);
  }
  return ok;
}

}  // namespace

int CopyTextToClipboard(HWND owner, const char* text) {
  Format formats[] = {{CF_TEXT, BlockOf(text, std::strlen(text) + 1)}};
  return Hand(owner, formats, 1) ? 1 : 0;
}

int CopyUnicodeTextToClipboard(HWND owner, const std::wstring& text) {
  const std::string ansi = AnsiOf(text);
  Format formats[] = {{CF_UNICODETEXT, BlockOf(text.c_str(), (text.size() + 1) * sizeof(wchar_t))},
                      {CF_TEXT, BlockOf(ansi.c_str(), ansi.size() + 1)}};
  return Hand(owner, formats, 2) ? 1 : 0;
}

}  // namespace glossa
