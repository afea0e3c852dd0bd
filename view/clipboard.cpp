#include "view/clipboard.h"

#include <cstring>

namespace glossa {

int CopyTextToClipboard(HWND owner, const char* text) {
  size_t size = std::strlen(text) + 1;
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
  if (!block) return 0;
  void* memory = GlobalLock(block);
  if (!memory) {
    GlobalFree(block);
    return 0;
  }
  std::memcpy(memory, text, size);
  GlobalUnlock(block);
  if (!OpenClipboard(owner)) {
    GlobalFree(block);
    return 0;
  }
  EmptyClipboard();
  // The clipboard owns the block only once it has taken it.
  bool taken = SetClipboardData(CF_TEXT, block) != nullptr;
  CloseClipboard();
  if (!taken) {
    GlobalFree(block);
    return 0;
  }
  return 1;
}

}  // namespace glossa
