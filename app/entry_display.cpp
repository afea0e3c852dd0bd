// The current headword, owned by the word list, shown in the entry view;
// the Matches list's selection kept in step with it.
#include "app/entry_display.h"

#include <cstdint>

#include "app/app_ids.h"
#include "app/conjugate_command.h"
#include "app/history.h"
#include "app/miss_page.h"
#include "dict/dictionary.h"
#include "wordlist/dblist_msgs.h"

namespace glossa {

void ShowCurrentHeadword(HWND dialog) {
  const auto word =
      static_cast<int32_t>(SendMessageA(GetDlgItem(dialog, IDC_WORD_LIST), DBL_GETCURSEL, 0, 0));
  if (ShowMissPageAt(dialog, word)) return;  // still at the place of a missed word
  char headword[kHeadwordBlockSize];
  ReadHeadwordText(word, headword);
  UpdateConjugateItem(dialog, headword);
  ReadEntryText(word);
  SendMessageA(GetDlgItem(dialog, IDC_ENTRY_VIEW), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(EntryBuffer()));
  NoteShownHeadword(dialog, ProgramDictionary().language().id, word);

  HWND matches = GetDlgItem(dialog, IDC_MATCHES);
  if (GetFocus() == matches) return;  // the change came from the Matches list
  const auto rows = static_cast<int>(SendMessageA(matches, LB_GETCOUNT, 0, 0));
  for (int row = 0; row < rows; ++row) {
    if (static_cast<int32_t>(SendMessageA(matches, LB_GETITEMDATA, row, 0)) == word) {
      SendMessageA(matches, LB_SETCURSEL, row, 0);
      return;
    }
  }
  SendMessageA(matches, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
}

void FollowMatchesSelection(HWND dialog) {
  HWND matches = GetDlgItem(dialog, IDC_MATCHES);
  if (GetFocus() != matches) return;  // only the user's own moves
  if (MatchesHoldMiss()) return;      // rows of a missed word: Enter or a double click shows one
  LRESULT row = SendMessageA(matches, LB_GETCURSEL, 0, 0);
  if (row == LB_ERR) return;
  LRESULT word = SendMessageA(matches, LB_GETITEMDATA, row, 0);
  SendMessageA(GetDlgItem(dialog, IDC_WORD_LIST), DBL_SETCURSEL, 0, static_cast<int32_t>(word));
  RecordShownHeadwordWord(dialog, static_cast<int32_t>(word));
}

}  // namespace glossa
