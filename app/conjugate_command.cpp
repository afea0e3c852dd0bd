// The Conjugate menu item: enabled exactly while the current headword is a
// verb with forms to show (modals included, which show only the ones they
// have), and its command, which opens the conjugation dialog.
#include "app/conjugate_command.h"

#include "app/app_ids.h"
#include "app/lookup.h"
#include "auxwin/conjugation_dialog.h"
#include "dict/dictionary.h"
#include "morph/conjugation_start.h"
#include "morph/conjugation_table.h"
#include "wordlist/dblist_msgs.h"

namespace glossa {

void UpdateConjugateItem(HWND dialog, const char* headwordText) {
  // A modal (can, must) is a verb with a short table: the item opens it.
  const bool verb = HasConjugation(ProgramDictionary().language(), headwordText);
  HMENU menu = GetMenu(dialog);
  const bool grayed = (GetMenuState(menu, IDM_CONJUGATE, MF_BYCOMMAND) & MF_GRAYED) != 0;
  if (grayed != verb) return;  // already as it should be: leave the bar alone
  EnableMenuItem(menu, IDM_CONJUGATE, MF_BYCOMMAND | (verb ? MF_ENABLED : MF_DISABLED | MF_GRAYED));
  DrawMenuBar(dialog);
}

// The table starts where the edit box's word is: its tense and person, and
// the reflexive verb for a reflexive typed for a plain headword (irse: ir).
void ConjugateCommand(HWND dialog) {
  // The dialog runs a modal loop of its own: a Conjugate command that
  // reaches the program while one is open or closing (posted, or from a
  // second menu) would open another inside it.
  static bool open = false;
  if (open) return;
  open = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{open};
  const auto word =
      static_cast<int32_t>(SendMessageA(GetDlgItem(dialog, IDC_WORD_LIST), DBL_GETCURSEL, 0, 0));
  const Dictionary& dictionary = ProgramDictionary();
  char headword[kHeadwordBlockSize];
  dictionary.ReadHeadwordText(word, headword);
  char typed[kWordBufferSize] = {};
  GetWindowTextA(GetDlgItem(dialog, IDC_EDIT_BOX), typed, kWordBufferSize);
  CharToOemA(typed, typed);
  const ConjugationStart start = StartOfConjugation(dictionary.language(), headword, typed);
  auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(dialog, GWLP_HINSTANCE));
  OpenConjugationDialogAt(dialog, instance, start.verbText.c_str(), dictionary.language().id, start.tense,
                          start.person);
}

}  // namespace glossa
