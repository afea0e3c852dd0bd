// Opening the dictionary of a language and resetting the controls that
// depend on it.
#pragma once

#include <windows.h>

namespace glossa {

// Opens ENGLSPAN.DIC (0) or SPANENGL.DIC (1); falls back to the other
// language when the file cannot be opened. The ninth failed open of the
// program's life ends the process with exit code 1.
void OpenLanguage(HWND dialog, int language);

}  // namespace glossa
