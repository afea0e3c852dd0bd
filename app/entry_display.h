// Showing the current headword's entry and keeping the Matches list in step.
#pragma once

#include <windows.h>

namespace glossa {

// DBLN_SELCHANGE of the word list.
void ShowCurrentHeadword(HWND dialog);
// LBN_SELCHANGE of the Matches list.
void FollowMatchesSelection(HWND dialog);

}  // namespace glossa
