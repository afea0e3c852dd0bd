// Word lookup: a typed word looked up as a possibly inflected form, the
// letter-by-letter search while the word list has the focus, and the enye
// key Alt+N.
#include "app/lookup.h"

#include <cstring>

#include "app/app_ids.h"
#include "app/history.h"
#include "app/miss_page.h"
#include "dict/dictionary.h"
#include "dict/headword.h"
#include "morph/oem.h"
#include "search/formsearch.h"
#include "view/wysiwyg_msgs.h"
#include "wordlist/dblist_msgs.h"

namespace glossa {
namespace {

constexpr unsigned char kAnsiEnye = 0xF1;
constexpr char kBackspace = 8;
constexpr int kMaxWord = kWordBufferSize - 1;

// The message filter of the enye key.
struct EnyeKey {
  HWND dialog = nullptr;
  HHOOK hook = nullptr;
} enyeKey;

HWND Item(HWND dialog, int id) { return GetDlgItem(dialog, id); }

void MakeCurrent(HWND dialog, int32_t wordNumber) {
  SendMessageA(Item(dialog, IDC_WORD_LIST), DBL_SETCURSEL, 0, wordNumber);
}

void ReadEditBox(HWND dialog, char* text) {
  text[0] = '\0';
  GetWindowTextA(Item(dialog, IDC_EDIT_BOX), text, kWordBufferSize);
}

void SetEditSelection(HWND dialog, int start, int end) {
  SendMessageA(Item(dialog, IDC_EDIT_BOX), CB_SETEDITSEL, 0, MAKELPARAM(start, end));
}

// The edit box selection as [start, end) inside a text of length `length`.
void EditSelection(HWND dialog, size_t length, size_t& start, size_t& end) {
  LRESULT selection = SendMessageA(Item(dialog, IDC_EDIT_BOX), CB_GETEDITSEL, 0, 0);
  start = end = 0;
  if (selection != CB_ERR) {
    start = LOWORD(selection);
    end = HIWORD(selection);
  }
  if (end > length) end = length;
  if (start > end) start = end;
}

bool HasFocus(HWND dialog, int id) {
  HWND focus = GetFocus();
  if (id == IDC_EDIT_CHILD) {
    return focus && GetDlgCtrlID(focus) == IDC_EDIT_CHILD && GetParent(focus) == Item(dialog, IDC_EDIT_BOX);
  }
  return focus && focus == Item(dialog, id);
}

LRESULT CALLBACK EnyeKeyFilter(int code, WPARAM wParam, LPARAM lParam) {
  const MSG* msg = reinterpret_cast<const MSG*>(lParam);
  if (code == MSGF_DIALOGBOX && msg->message == WM_SYSCHAR && (msg->wParam == 'n' || msg->wParam == 'N') &&
      (msg->hwnd == enyeKey.dialog || IsChild(enyeKey.dialog, msg->hwnd))) {
    PostMessageA(enyeKey.dialog, WM_COMMAND, IDC_ENYE,
                 reinterpret_cast<LPARAM>(Item(enyeKey.dialog, IDC_ENYE)));
    return 1;
  }
  return CallNextHookEx(enyeKey.hook, code, wParam, lParam);
}

}  // namespace

void LookupCommand(HWND dialog) {
  char word[kWordBufferSize] = {};
  if (HasFocus(dialog, IDC_ENTRY_VIEW)) {
    SendMessageA(Item(dialog, IDC_ENTRY_VIEW), WVM_GETWORD, kWordBufferSize, reinterpret_cast<LPARAM>(word));
    word[kMaxWord] = '\0';
  } else {
    ReadEditBox(dialog, word);
  }
  Lookup(dialog, word);
}

void Lookup(HWND dialog, const char* word) {
  HWND matches = Item(dialog, IDC_MATCHES);
  HWND editBox = Item(dialog, IDC_EDIT_BOX);
  ForgetMiss();
  SendMessageA(matches, LB_RESETCONTENT, 0, 0);
  // Every lookup joins the history, whoever asked for it.
  RecordLookedUpWord(dialog, word);
  SendMessageA(editBox, CB_SHOWDROPDOWN, FALSE, 0);
  SetWindowTextA(editBox, word);
  SetEditSelection(dialog, 0, 0x7FFF);

  char typed[kWordBufferSize] = {};
  std::strncpy(typed, word, kMaxWord);
  CharToOemA(typed, typed);
  const Dictionary& dictionary = ProgramDictionary();
  char key[kWordBufferSize];
  std::strcpy(key, typed);
  dictionary.Collate(key);

  // A headword spelled as typed first (the noun libro before the verb
  // librar), the others in form-index order; a headword that two records
  // confirm is listed twice, one a typed accent rules out is left out, and a
  // phrase is found by its words (MatchingWords). Rows carry word numbers.
  for (const int32_t found : MatchingWords(dictionary, typed, key)) {
    SendMessageA(matches, LB_ADDSTRING, 0, found);
  }
  if (SendMessageA(matches, LB_GETCOUNT, 0, 0) <= 0) {
    MessageBeep(0);
    if (typed[std::strspn(typed, " \t")] != '\0') {
      ShowMiss(dialog, typed);  // what it could be instead, and where it would stand
      return;
    }
    ResetMatchesList(dialog);
    MakeCurrent(dialog, 0);
    return;
  }
  EnableWindow(matches, TRUE);
  MakeCurrent(dialog, static_cast<int32_t>(SendMessageA(matches, LB_GETITEMDATA, 0, 0)));
  SendMessageA(matches, LB_SETCURSEL, 0, 0);
}

void ResetMatchesList(HWND dialog) {
  ForgetMiss();
  HWND matches = Item(dialog, IDC_MATCHES);
  SendMessageA(matches, LB_RESETCONTENT, 0, 0);
  const bool hadFocus = GetFocus() == matches;
  EnableWindow(matches, FALSE);
  if (hadFocus) SetFocus(Item(dialog, IDC_EDIT_BOX));
}

bool TypedIntoWordList(HWND dialog, UINT key) {
  if (!HasFocus(dialog, IDC_WORD_LIST)) return false;
  char c;
  if (key >= 'A' && key <= 'Z') {
    c = static_cast<char>(key - 'A' + 'a');  // Shift or not
  } else if (key == VK_BACK) {
    c = kBackspace;
  } else if (key == VK_SPACE) {
    c = ' ';
  } else if (key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU || key == VK_CAPITAL) {
    return false;  // a modifier on its way to a letter is no wrong key
  } else {
    MessageBeep(0);
    return false;
  }
  LetterByLetterLookup(dialog, c);
  return true;
}

void LetterByLetterLookup(HWND dialog, char c) {
  char text[kWordBufferSize];
  ReadEditBox(dialog, text);
  CharToOemA(text, text);
  size_t start, end;
  EditSelection(dialog, std::strlen(text), start, end);

  // The typed prefix is the selected part of the edit box text.
  char prefix[kWordBufferSize] = {};
  std::memcpy(prefix, text + start, end - start);
  size_t length = end - start;
  if (c == kBackspace) {
    if (length > 0) prefix[--length] = '\0';
  } else if (length < static_cast<size_t>(kMaxWord)) {
    prefix[length++] = c;
  }
  size_t kept = length;  // characters of the prefix before collation
  const Dictionary& dictionary = ProgramDictionary();
  dictionary.Collate(prefix);

  // Shorten the prefix until some headword begins with it.
  int32_t word = dictionary.FindHeadword(prefix);
  while (word == -1 && kept > 0) {
    --kept;
    if (std::strlen(prefix) > kept) prefix[kept] = '\0';
    word = dictionary.FindHeadword(prefix);
  }
  if (word == -1) return;  // an empty dictionary

  char headword[kHeadwordBlockSize];
  dictionary.ReadHeadwordText(word, headword);
  CutToHeadwordProper(headword);
  OemToCharA(headword, headword);
  SetWindowTextA(Item(dialog, IDC_EDIT_BOX), headword);
  SetEditSelection(dialog, 0, static_cast<int>(kept));
  MakeCurrent(dialog, word);
}

void InsertEnye(HWND dialog) {
  if (HasFocus(dialog, IDC_EDIT_CHILD)) {
    char text[kWordBufferSize];
    ReadEditBox(dialog, text);
    size_t length = std::strlen(text);
    size_t start, end;
    EditSelection(dialog, length, start, end);
    // The text must still fit the 127 characters it is handled in.
    if (length - (end - start) + 1 > static_cast<size_t>(kMaxWord)) {
      MessageBeep(0);
      return;
    }
    std::memmove(text + start + 1, text + end, length - end + 1);
    text[start] = static_cast<char>(kAnsiEnye);
    SetWindowTextA(Item(dialog, IDC_EDIT_BOX), text);
    SetEditSelection(dialog, static_cast<int>(start + 1), static_cast<int>(start + 1));
  } else if (HasFocus(dialog, IDC_WORD_LIST)) {
    LetterByLetterLookup(dialog, kOemNTilde);
  } else {
    MessageBeep(0);
  }
}

void SelectEditBoxText(HWND dialog) { SetEditSelection(dialog, 0, 0x7FFF); }

void InstallEnyeKey(HWND dialog) {
  enyeKey.dialog = dialog;
  enyeKey.hook = SetWindowsHookExA(WH_MSGFILTER, EnyeKeyFilter, nullptr, GetCurrentThreadId());
}

void RemoveEnyeKey() {
  if (enyeKey.hook) UnhookWindowsHookEx(enyeKey.hook);
  enyeKey = {};
}

}  // namespace glossa
