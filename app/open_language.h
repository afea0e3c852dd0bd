// Opening the dictionary of a language and resetting the controls that
// depend on it.
#pragma once

#include <windows.h>

#include "dict/language.h"

namespace glossa {

// Opens the language's dictionary file (ENGLSPAN.DIC, SPANENGL.DIC, beside
// the EXE) as the program's dictionary and resets the controls that depend
// on it. A file that cannot be opened changes nothing: the dictionary open
// before stays, with the edit box and the word list as they were, and the
// user is told which file failed and why. False when it failed.
bool OpenLanguage(HWND dialog, const Language& language);

// The open at start: the language's dictionary, else silently the other
// one; with neither, the process ends at once with exit code 1.
void OpenStartLanguage(HWND dialog, const Language& language);

}  // namespace glossa
