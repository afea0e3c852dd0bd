// The Conjugate menu item: its state and its command.
#pragma once

#include <windows.h>

namespace glossa {

// Enables the item for a verb's headword text (OEM, codes included; a modal
// is a verb) and grays it otherwise; the menu bar is redrawn only when the
// state changes.
void UpdateConjugateItem(HWND dialog, const char* headwordText);
// Command 204: the conjugation dialog for the current headword.
void ConjugateCommand(HWND dialog);

}  // namespace glossa
