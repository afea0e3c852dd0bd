// The edit box's list of looked-up words and Back/Forward in the main
// dialog: the Win32 side of app/history_model.h.
#include "app/history.h"

#include "app/app_ids.h"
#include "app/history_model.h"
#include "app/open_language.h"
#include "dict/dictionary.h"
#include "dict/headword.h"
#include "wordlist/dblist_msgs.h"

namespace glossa {
namespace {

struct HistoryState {
  WordHistory words;
  BackForward walk;
} history;

// The message filter of the Back and Forward keys.
struct BackForwardKeys {
  HWND dialog = nullptr;
  HHOOK hook = nullptr;
} keys;

// The combo box's list, emptied row by row: CB_RESETCONTENT would also
// empty its edit text.
void FillEditBoxList(HWND dialog) {
  HWND box = GetDlgItem(dialog, IDC_EDIT_BOX);
  while (SendMessageA(box, CB_GETCOUNT, 0, 0) > 0) SendMessageA(box, CB_DELETESTRING, 0, 0);
  for (const std::string& word : history.words.Words()) {
    SendMessageA(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(word.c_str()));
  }
}

void EnableItems(HWND dialog) {
  HMENU menu = GetMenu(dialog);
  if (!menu) return;
  EnableMenuItem(menu, IDM_BACK, MF_BYCOMMAND | (history.walk.CanGoBack() ? MF_ENABLED : MF_GRAYED));
  EnableMenuItem(menu, IDM_FORWARD, MF_BYCOMMAND | (history.walk.CanGoForward() ? MF_ENABLED : MF_GRAYED));
}

void ShowPlace(HWND dialog, ShownHeadword place) {
  if (ProgramDictionary().language().id != place.language) {
    const Language* language = LanguageById(place.language);
    if (!language) return;
    OpenLanguage(dialog, *language);
    // A dictionary missing since gives the other language: nothing to show.
    if (ProgramDictionary().language().id != place.language) return;
  }
  SendMessageA(GetDlgItem(dialog, IDC_WORD_LIST), DBL_SETCURSEL, 0, place.word);
}

void Go(HWND dialog, bool back) {
  ShownHeadword place;
  if (!(back ? history.walk.Back(&place) : history.walk.Forward(&place))) {
    MessageBeep(0);
    return;
  }
  // The walk stands at the place already: showing it adds nothing.
  ShowPlace(dialog, place);
  EnableItems(dialog);
}

bool IsDialogWindow(HWND window) { return window && (window == keys.dialog || IsChild(keys.dialog, window)); }

void PostCommand(int command) { PostMessageA(keys.dialog, WM_COMMAND, command, 0); }

LRESULT CALLBACK BackForwardFilter(int code, WPARAM wParam, LPARAM lParam) {
  const MSG* msg = reinterpret_cast<const MSG*>(lParam);
  if (code == MSGF_DIALOGBOX && IsDialogWindow(msg->hwnd)) {
    // Alt held: bit 29 of the key message.
    if (msg->message == WM_SYSKEYDOWN && (msg->lParam & (1 << 29)) &&
        (msg->wParam == VK_LEFT || msg->wParam == VK_RIGHT)) {
      PostCommand(msg->wParam == VK_LEFT ? IDM_BACK : IDM_FORWARD);
      return 1;
    }
    // The mouse's back and forward buttons, over any control of the dialog.
    if (msg->message == WM_XBUTTONUP) {
      const WORD button = GET_XBUTTON_WPARAM(msg->wParam);
      if (button == XBUTTON1 || button == XBUTTON2) {
        PostCommand(button == XBUTTON1 ? IDM_BACK : IDM_FORWARD);
        return 1;
      }
    }
  }
  return CallNextHookEx(keys.hook, code, wParam, lParam);
}

}  // namespace

void RecordLookedUpWord(HWND dialog, const char* word) {
  if (!word || !word[0]) return;
  history.words.Record(word);
  FillEditBoxList(dialog);
}

void RecordShownHeadwordWord(HWND dialog, int word) {
  char text[kHeadwordBlockSize];
  ReadHeadwordText(word, text);
  CutToHeadwordProper(text);
  OemToCharA(text, text);
  RecordLookedUpWord(dialog, text);
}

void NoteShownHeadword(HWND dialog, int language, int word) {
  history.walk.Show({language, word});
  EnableItems(dialog);
}

void GoBack(HWND dialog) { Go(dialog, true); }
void GoForward(HWND dialog) { Go(dialog, false); }

std::string HistoryText() { return history.words.Serialized(); }

void RestoreHistory(HWND dialog, const std::string& text) {
  history.words = WordHistory::Parse(text);
  FillEditBoxList(dialog);
}

void InstallBackForwardKeys(HWND dialog) {
  keys.dialog = dialog;
  keys.hook = SetWindowsHookExA(WH_MSGFILTER, BackForwardFilter, nullptr, GetCurrentThreadId());
  EnableItems(dialog);
}

void RemoveBackForwardKeys() {
  if (keys.hook) UnhookWindowsHookEx(keys.hook);
  keys = {};
  history = HistoryState{};
}

}  // namespace glossa
