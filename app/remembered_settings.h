// What the program remembers from one start to the next, under
// HKCU\Software\Glossa (winshared/settings.h): the dictionary language, the
// main window's placement and the edit box's history. Only the program
// itself remembers: it turns this on at its entry, so tests that run the
// main dialog inside their own process leave the settings alone.
#pragma once

#include <windows.h>

#include "dict/language.h"

namespace glossa {

void EnableRememberedSettings();

// The language of the last run (Spanish on a first start, or when settings
// are off).
const Language& RememberedLanguage();
// Restores the window placement and the history of the last run; the
// window is moved onto a monitor when the one it was on is gone.
void RestoreRememberedWindow(HWND dialog);
// Writes the language, the placement and the history.
void SaveRememberedSettings(HWND dialog);

}  // namespace glossa
