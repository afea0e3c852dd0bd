// The main dialog's answer to a word the lookup does not find: the page of
// app/miss_model.h in the entry view, its rows in the Matches list (the
// first selected), and the word list at the place the word would stand.
// Moving the Matches selection only selects; Enter or a double click shows
// the row's headword, one of the other dictionary by switching to it.
#pragma once

#include <windows.h>

#include <cstdint>

namespace glossa {

// Item data of a Matches row that names a headword of the other
// dictionary: the tag and the row's number on the page.
inline constexpr LPARAM kOtherDictionaryRow = 0x40000000;

// Shows the page for the typed word (OEM) in the program's dictionary.
void ShowMiss(HWND dialog, const char* typedOem);
// Forgets the page and its rows: the Matches list is about to hold others.
void ForgetMiss();
// Whether the Matches list holds the rows of a page.
bool MatchesHoldMiss();
// From ShowCurrentHeadword: while the page is up and the word list is still
// at its place, shows the page again and answers true; any other word ends
// the page (false).
bool ShowMissPageAt(HWND dialog, int32_t word);
// Enter or a double click in the Matches list while it holds a page's rows:
// shows the selected row's headword.
void PickMissRow(HWND dialog);
// The text (ANSI) of a row tagged kOtherDictionaryRow; false for any other.
bool OtherDictionaryRowText(LPARAM itemData, char* text, int size);

}  // namespace glossa
