// The study list in the program: Ctrl+D (Edit > Add to study list, the
// popup's button) adds the headword shown, with its dictionary and the
// day; Edit > Study list... shows the list to sort, delete and export as
// flash cards. The list is kept in %APPDATA%\Glossa\studylist.tsv.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "study/study_list.h"

namespace glossa {

// The list's file, and the list as kept there (empty when there is none).
std::wstring StudyListPath();
std::vector<StudyItem> LoadStudyList();
// Writes the list whole to a temporary file that then replaces the old
// one, so a failure leaves the old list as it was; false on failure.
bool SaveStudyList(const std::vector<StudyItem>& items);

// Command IDM_STUDY_ADD: from the popup (lParam its window) its headword,
// else the main window's current headword.
void AddToStudyList(HWND dialog, LPARAM from);
// Command IDM_STUDY_LIST.
void OpenStudyList(HWND dialog);
// The flash cards of the items (UTF-8), as tab-separated lines or CSV.
std::string ExportStudyList(const std::vector<StudyItem>& items, bool csv);

// Ctrl+D in the main dialog, through a message filter of its modal loop.
void InstallStudyKey(HWND dialog);
void RemoveStudyKey();

}  // namespace glossa
