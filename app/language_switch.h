// The language switch: commands 106, 107 and 207.
#pragma once

#include <windows.h>

namespace glossa {

// Opens the other dictionary; a word taken from the entry view (when it has
// the focus) is then looked up there.
void SwitchLanguage(HWND dialog);

}  // namespace glossa
