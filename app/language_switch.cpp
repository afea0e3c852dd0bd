// The language switch, which carries a word taken from the entry view over
// into the other dictionary.
#include "app/language_switch.h"

#include "app/app_ids.h"
#include "app/lookup.h"
#include "app/open_language.h"
#include "dict/dictionary.h"
#include "view/wysiwyg_msgs.h"

namespace glossa {

void SwitchLanguage(HWND dialog) {
  char word[kWordBufferSize] = {};
  HWND view = GetDlgItem(dialog, IDC_ENTRY_VIEW);
  const bool wordTaken = GetFocus() == view;
  if (wordTaken) {
    SendMessageA(view, WVM_GETWORD, kWordBufferSize, reinterpret_cast<LPARAM>(word));
    word[kWordBufferSize - 1] = '\0';
  }
  if (OpenLanguage(dialog, OtherLanguage(ProgramDictionary().language())) && wordTaken) Lookup(dialog, word);
}

}  // namespace glossa
