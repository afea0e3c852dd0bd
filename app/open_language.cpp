// Opening the dictionary of a language: the fallback to the other language,
// the fatal end after too many failures, and the controls that depend on
// the open dictionary.
#include "app/open_language.h"

#include "app/app_ids.h"
#include "app/lookup.h"
#include "dict/dictionary.h"
#include "dict/language.h"
#include "wordlist/dblist_msgs.h"

namespace glossa {
namespace {

// Failed opens over the program's whole life; never reset.
struct OpenState {
  int failures = 0;
} openState;

constexpr int kMaxFailures = 8;

struct LanguageFiles {
  const char* file;
  int shownButton;
  int hiddenButton;
};

constexpr LanguageFiles kLanguages[2] = {
    {"ENGLSPAN.DIC", IDC_ENGLISH, IDC_SPANISH},
    {"SPANENGL.DIC", IDC_SPANISH, IDC_ENGLISH},
};

void ShowButton(HWND button, bool shown) {
  ShowWindow(button, shown ? SW_SHOW : SW_HIDE);
  EnableWindow(button, shown);
}

}  // namespace

void OpenLanguage(HWND dialog, int language) {
  SetDictionaryLanguage(language);
  const LanguageFiles& files = kLanguages[language == kLanguageEnglish ? 0 : 1];
  HWND shown = GetDlgItem(dialog, files.shownButton);
  HWND hidden = GetDlgItem(dialog, files.hiddenButton);
  const bool focusOnHidden = GetFocus() == hidden;

  CloseDictionary();
  if (!OpenDictionary(files.file)) {
    CloseDictionary();  // releases what the failed open left open
    if (++openState.failures > kMaxFailures) {
      EndDialog(dialog, 0);
      ExitProcess(1);
    }
    OpenLanguage(dialog, 1 - language);
    return;
  }

  ShowButton(hidden, false);
  ShowButton(shown, true);
  // The word list makes its first word current and announces it.
  SendMessageA(GetDlgItem(dialog, IDC_WORD_LIST), DBL_SETCOUNT, 0, GetWordCount());
  ResetMatchesList(dialog);
  SetWindowTextA(GetDlgItem(dialog, IDC_EDIT_BOX), "");
  if (focusOnHidden) SetFocus(shown);
}

}  // namespace glossa
