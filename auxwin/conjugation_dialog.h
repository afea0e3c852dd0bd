// The modal conjugation dialog CONJUG: the tenses of a verb on the left, its
// forms for every person of the selected tense on the right.
#pragma once

#include <windows.h>

namespace glossa {

// Runs the dialog for headwordText (OEM, codes included) in the language of
// that number (kLanguageEnglish, kLanguageSpanish; any other number gives an
// empty dialog); returns when it is closed.
void OpenConjugationDialog(HWND owner, HINSTANCE instance, const char* headwordText, int language);
// The same, opened on a tense (its tense number) with a person's line (its
// person number) selected and the focus in the conjugation list; -1 for
// either opens on the first tense, or with no line selected.
void OpenConjugationDialogAt(HWND owner, HINSTANCE instance, const char* headwordText, int language,
                             int tense, int person);

extern "C" INT_PTR CALLBACK CONJUGATIONDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace glossa
