// The lookup popup: a small window of class GLOSSAPOPUP near the mouse
// pointer that shows a word's entry in an entry view of its own, the
// matching headwords in one line to pick from, and two buttons: open the
// word in the main window, and the other dictionary. It opens without
// taking the activation from the program the user types into; Esc, a
// click elsewhere or losing the activation closes it.
#pragma once

#include <windows.h>

namespace glossa {

// Shows the word (ANSI) near the mouse pointer in the dictionary that has
// it (both or neither: the one shown last, at first the main window's).
void ShowPopupWord(HWND dialog, const char* word);
void ClosePopup();
// The popup while it is up, else null.
HWND PopupWindow();
// The popup's headword now (ANSI) and its language; false when no
// headword is shown (a missed word's page).
bool PopupHeadword(char* text, int size, int* language);

// The popup's keys (Esc, Enter, Tab, Alt+S, Ctrl+D) reach it through a
// message filter of the main dialog's modal loop.
void InstallPopupKeys(HWND dialog);
void RemovePopupKeys();

}  // namespace glossa
