// Opening the dictionary of a language: the fallback to the other language,
// the fatal end after too many failures, and the controls that depend on
// the open dictionary.
#include "app/open_language.h"

#include "app/app_ids.h"
#include "app/find_window.h"
#include "app/lookup.h"
#include "dict/dictionary.h"
#include "winshared/module_path.h"
#include "wordlist/dblist_msgs.h"

namespace glossa {
namespace {

// Failed opens over the program's whole life; never reset.
struct OpenState {
  int failures = 0;
} openState;

constexpr int kMaxFailures = 8;

// The picture button of each language, by language number: shown while
// its dictionary is open.
constexpr int kLanguageButtons[] = {IDC_ENGLISH, IDC_SPANISH};

void ShowButton(HWND button, bool shown) {
  ShowWindow(button, shown ? SW_SHOW : SW_HIDE);
  EnableWindow(button, shown);
}

}  // namespace

void OpenLanguage(HWND dialog, const Language& language) {
  const Language& other = OtherLanguage(language);
  HWND shown = GetDlgItem(dialog, kLanguageButtons[language.id]);
  HWND hidden = GetDlgItem(dialog, kLanguageButtons[other.id]);
  const bool focusOnHidden = GetFocus() == hidden;

  Dictionary& dictionary = ProgramDictionary();
  if (!dictionary.Open(ShippedFile(language.fileName).c_str(), language)) {
    if (++openState.failures > kMaxFailures) {
      EndDialog(dialog, 0);
      ExitProcess(1);
    }
    OpenLanguage(dialog, other);
    return;
  }

  ShowButton(hidden, false);
  ShowButton(shown, true);
  // The word list makes its first word current and announces it.
  SendMessageA(GetDlgItem(dialog, IDC_WORD_LIST), DBL_SETCOUNT, 0, dictionary.WordCount());
  ResetMatchesList(dialog);
  SetWindowTextA(GetDlgItem(dialog, IDC_EDIT_BOX), "");
  if (focusOnHidden) SetFocus(shown);
  FindWindowFollowDictionary();
}

}  // namespace glossa
