// Opening the dictionary of a language and resetting the controls that
// depend on it.
#pragma once

#include <windows.h>

#include "dict/language.h"

namespace glossa {

// Opens the language's dictionary file (ENGLSPAN.DIC, SPANENGL.DIC) as the
// program's dictionary; falls back to the other language when the file
// cannot be opened. The ninth failed open of the program's life ends the
// process with exit code 1.
void OpenLanguage(HWND dialog, const Language& language);

}  // namespace glossa
