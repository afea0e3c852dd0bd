// The Conjugate menu item: enabled exactly while the current headword is a
// verb, and its command, which opens the conjugation dialog.
#include "app/conjugate_command.h"

#include "app/app_ids.h"
#include "dict/dictionary.h"
#include "dict/language.h"
#include "morph/conjugation_dialog.h"
#include "morph/english.h"
#include "morph/spanish.h"
#include "wordlist/dblist_msgs.h"

namespace glossa {

void UpdateConjugateItem(HWND dialog, const char* headwordText) {
  const bool verb =
      DictionaryLanguage() == kLanguageEnglish ? IsEnglishVerb(headwordText) : IsSpanishVerb(headwordText);
  HMENU menu = GetMenu(dialog);
  const bool grayed = (GetMenuState(menu, IDM_CONJUGATE, MF_BYCOMMAND) & MF_GRAYED) != 0;
  if (grayed != verb) return;  // already as it should be: leave the bar alone
  EnableMenuItem(menu, IDM_CONJUGATE, MF_BYCOMMAND | (verb ? MF_ENABLED : MF_DISABLED | MF_GRAYED));
  DrawMenuBar(dialog);
}

void ConjugateCommand(HWND dialog) {
  const auto word =
      static_cast<int32_t>(SendMessageA(GetDlgItem(dialog, IDC_WORD_LIST), DBL_GETCURSEL, 0, 0));
  char headword[kHeadwordBlockSize];
  ReadHeadwordText(word, headword);
  auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(dialog, GWLP_HINSTANCE));
  OpenConjugationDialog(dialog, instance, headword, DictionaryLanguage());
}

}  // namespace glossa
