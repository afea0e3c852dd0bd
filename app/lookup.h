// Word lookup: the typed word as a possibly inflected form, the
// letter-by-letter search of the word list, and the enye key.
#pragma once

#include <windows.h>

namespace glossa {

// Size of the buffers the edit box text is handled in (127 characters).
inline constexpr int kWordBufferSize = 128;

// Command 105: looks up the word selected in the entry view when it has the
// focus, otherwise the edit box text.
void LookupCommand(HWND dialog);
// Lists every headword the ANSI word is a form of in the Matches list and
// makes the first current; beeps and shows the first headword when none.
// The word goes first in the edit box's history, whoever looks it up.
void Lookup(HWND dialog, const char* word);
// WM_KEYDOWN reaching the dialog: letters, Backspace and Space typed into
// the word list drive the letter-by-letter search. True when taken.
bool TypedIntoWordList(HWND dialog, UINT key);
// Extends (or with Backspace, 8, shortens) the typed prefix selected in the
// edit box by the OEM character c and moves the word list there.
void LetterByLetterLookup(HWND dialog, char c);
// Command 108 (Alt+N): types an enye into the edit box or the word list.
void InsertEnye(HWND dialog);
// Empties and disables the Matches list. A disabled window cannot keep the
// focus, so when the list had it the edit box takes it; otherwise the
// keyboard would reach no window at all.
void ResetMatchesList(HWND dialog);
// CBN_KILLFOCUS of the edit box: selects its whole text.
void SelectEditBoxText(HWND dialog);

// Alt+N arrives as the mnemonic of the hidden button 108; the dialog manager
// matches mnemonics of shown controls only, so a message filter of the
// dialog's modal loop turns the key into command 108 itself.
void InstallEnyeKey(HWND dialog);
void RemoveEnyeKey();

}  // namespace glossa
