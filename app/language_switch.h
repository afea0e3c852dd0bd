// The language switch (commands 106, 107 and 207, Alt+S) and the lookup of
// a word in the other dictionary (F7).
#pragma once

#include <windows.h>

namespace glossa {

// Opens the other dictionary, wherever the focus is.
void SwitchLanguage(HWND dialog);
// Opens the other dictionary and looks a word up there: the word at the
// entry view's caret (or its selection) when the view has the focus, else
// the edit box's word.
void LookUpInOtherLanguage(HWND dialog);

}  // namespace glossa
