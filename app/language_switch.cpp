// The language switch, and the lookup that carries a word over into the
// other dictionary.
#include "app/language_switch.h"

#include "app/app_ids.h"
#include "app/lookup.h"
#include "app/open_language.h"
#include "dict/dictionary.h"
#include "view/wysiwyg_msgs.h"

namespace glossa {

void SwitchLanguage(HWND dialog) { OpenLanguage(dialog, OtherLanguage(ProgramDictionary().language())); }

void LookUpInOtherLanguage(HWND dialog) {
  char word[kWordBufferSize] = {};
  HWND view = GetDlgItem(dialog, IDC_ENTRY_VIEW);
  if (GetFocus() == view) {
    SendMessageA(view, WVM_GETWORD, kWordBufferSize, reinterpret_cast<LPARAM>(word));
  } else {
    GetWindowTextA(GetDlgItem(dialog, IDC_EDIT_BOX), word, kWordBufferSize);
  }
  word[kWordBufferSize - 1] = '\0';
  if (OpenLanguage(dialog, OtherLanguage(ProgramDictionary().language()))) Lookup(dialog, word);
}

}  // namespace glossa
