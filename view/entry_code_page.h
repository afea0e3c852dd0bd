// The code page of the entry texts, 1252, byte by byte as UTF-16: the map
// the view's accessible value is made with (ReadableText), and with which a
// reader of that value makes the text it expects.
#pragma once

#include <windows.h>

namespace glossa {

struct EntryCodePage {
  char16_t map[256] = {};
  EntryCodePage() {
    for (int byte = 1; byte < 256; ++byte) {
      const char c = static_cast<char>(byte);
      wchar_t wide = 0;
      if (MultiByteToWideChar(1252, 0, &c, 1, &wide, 1) == 1) map[byte] = static_cast<char16_t>(wide);
    }
  }
};

}  // namespace glossa
