// The main dialog's memory of what the user looked at: the words looked up,
// in the edit box's list, and Back and Forward over the headwords shown
// (Alt+Left / Alt+Right, the mouse's back and forward buttons, the browser
// keys and the Edit menu). What the lists hold comes from the portable
// model (app/history_model.h).
#pragma once

#include <windows.h>

#include <string>

namespace glossa {

// A word looked up (ANSI), by the edit box, a word from outside, the Find
// window or the Matches list: it goes first in the edit box's list. The
// edit box's text is left alone.
void RecordLookedUpWord(HWND dialog, const char* word);
// A headword chosen in the Matches list or the Find window joins the
// history as its text (without its codes).
void RecordShownHeadwordWord(HWND dialog, int word);
// The headword now shown in the entry view: a new place for Back, unless
// Back or Forward itself showed it.
void NoteShownHeadword(HWND dialog, int language, int word);
// Commands IDM_BACK and IDM_FORWARD: the headword shown before or after;
// a beep when there is none. Switches the dictionary when the headword was
// shown in the other one.
void GoBack(HWND dialog);
void GoForward(HWND dialog);

// The history as the settings keep it, and back from there (fills the edit
// box's list).
std::string HistoryText();
void RestoreHistory(HWND dialog, const std::string& text);

// Alt+Left, Alt+Right and the mouse's back and forward buttons over the
// main dialog, taken by a message filter of its modal loop.
void InstallBackForwardKeys(HWND dialog);
void RemoveBackForwardKeys();

}  // namespace glossa
