// The page of a missed word in the main dialog: the entry view, the Matches
// list and the word list set from the portable page, and the pick of a row.
#include "app/miss_page.h"

#include <string>

#include "app/app_ids.h"
#include "app/conjugate_command.h"
#include "app/entry_display.h"
#include "app/lookup.h"
#include "app/miss_model.h"
#include "app/open_language.h"
#include "app/other_dictionary.h"
#include "dict/dictionary.h"
#include "dict/headword.h"
#include "wordlist/dblist_msgs.h"

namespace glossa {
namespace {

struct MissState {
  MissPage page;
  bool rows = false;     // the Matches list holds the page's rows
  bool showing = false;  // the entry view shows the page
} miss;

HWND Item(HWND dialog, int id) { return GetDlgItem(dialog, id); }

int32_t CurrentWord(HWND dialog) {
  return static_cast<int32_t>(SendMessageA(Item(dialog, IDC_WORD_LIST), DBL_GETCURSEL, 0, 0));
}

void ShowPageText(HWND dialog) {
  UpdateConjugateItem(dialog, "");  // nothing to conjugate on the page
  SendMessageA(Item(dialog, IDC_ENTRY_VIEW), WM_SETTEXT, 0,
               reinterpret_cast<LPARAM>(miss.page.entry.c_str()));
}

// The word list onto a word; when it is there already it announces nothing,
// so the entry is shown here.
void MakeCurrentAndShow(HWND dialog, int32_t word) {
  const bool already = CurrentWord(dialog) == word;
  SendMessageA(Item(dialog, IDC_WORD_LIST), DBL_SETCURSEL, 0, word);
  if (already) ShowCurrentHeadword(dialog);
}

// A headword of the other dictionary: that dictionary opened and the
// headword looked up there, its own row selected among the matches.
void ShowInOtherDictionary(HWND dialog, const MissRow& row) {
  const std::string headwordText = row.headwordText;
  char word[kWordBufferSize] = {};
  lstrcpynA(word, std::string(HeadwordProper(headwordText)).c_str(), kWordBufferSize);
  OemToCharA(word, word);
  // A file that cannot be opened (now) has been reported; the miss stays.
  if (!OpenLanguage(dialog, OtherLanguage(ProgramDictionary().language()))) return;
  Lookup(dialog, word);
  HWND matches = Item(dialog, IDC_MATCHES);
  const auto count = static_cast<int>(SendMessageA(matches, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    const auto n = static_cast<int32_t>(SendMessageA(matches, LB_GETITEMDATA, i, 0));
    if (headwordText == ProgramDictionary().HeadwordText(n)) {
      SendMessageA(matches, LB_SETCURSEL, i, 0);
      MakeCurrentAndShow(dialog, n);
      return;
    }
  }
}

}  // namespace

void ShowMiss(HWND dialog, const char* typedOem) {
  ResetMatchesList(dialog);
  miss.page = MakeMissPage(ProgramDictionary(), OtherDictionary(), typedOem);
  miss.rows = true;
  miss.showing = true;
  HWND matches = Item(dialog, IDC_MATCHES);
  for (size_t i = 0; i < miss.page.rows.size(); ++i) {
    const MissRow& row = miss.page.rows[i];
    const LPARAM data = row.otherDictionary ? kOtherDictionaryRow | static_cast<LPARAM>(i) : row.word;
    SendMessageA(matches, LB_ADDSTRING, 0, data);
  }
  if (!miss.page.rows.empty()) {
    EnableWindow(matches, TRUE);
    SendMessageA(matches, LB_SETCURSEL, 0, 0);
  }
  SendMessageA(Item(dialog, IDC_WORD_LIST), DBL_SETCURSEL, 0, miss.page.position);
  ShowPageText(dialog);
}

void ForgetMiss() {
  miss.rows = false;
  miss.showing = false;
}

bool MatchesHoldMiss() { return miss.rows; }

bool ShowMissPageAt(HWND dialog, int32_t word) {
  if (!miss.showing) return false;
  if (word != miss.page.position) {
    miss.showing = false;
    return false;
  }
  ShowPageText(dialog);
  return true;
}

void PickMissRow(HWND dialog) {
  if (!miss.rows) return;
  HWND matches = Item(dialog, IDC_MATCHES);
  const LRESULT row = SendMessageA(matches, LB_GETCURSEL, 0, 0);
  if (row == LB_ERR || static_cast<size_t>(row) >= miss.page.rows.size()) return;
  const MissRow picked = miss.page.rows[row];
  miss.showing = false;
  if (picked.otherDictionary) {
    ShowInOtherDictionary(dialog, picked);
  } else {
    MakeCurrentAndShow(dialog, picked.word);
  }
}

bool OtherDictionaryRowText(LPARAM itemData, char* text, int size) {
  if (!miss.rows || (itemData & kOtherDictionaryRow) == 0) return false;
  const size_t i = static_cast<size_t>(itemData & ~kOtherDictionaryRow);
  if (i >= miss.page.rows.size()) return false;
  lstrcpynA(text, miss.page.rows[i].text.c_str(), size);
  return true;
}

}  // namespace glossa
