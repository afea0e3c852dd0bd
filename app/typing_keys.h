// Keys the main dialog's modal loop takes before its dialog manager sees
// them, by a message filter as Alt+N and Ctrl+F are taken:
//  - a letter typed while the entry view has the focus starts a new word in
//    the edit box (the view has no use for characters, and the dialog
//    manager would take l and s for the mnemonics of Lookup and the
//    language switch);
//  - Alt+S switches the dictionary wherever the focus is;
//  - F7 looks the word at the entry view's caret, or the edit box's word,
//    up in the other dictionary.
#pragma once

#include <windows.h>

namespace glossa {

// Whether a character typed into the entry view starts a word in the edit
// box: a letter (the accented letters of the ANSI set included), typed
// without Ctrl or Alt.
bool StartsWordInEditBox(unsigned char character);

void InstallTypingKeys(HWND dialog);
void RemoveTypingKeys();

}  // namespace glossa
