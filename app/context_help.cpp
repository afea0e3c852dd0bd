// Context help: a right click on any part of the main dialog becomes
// command 206, whose handler opens the popup with the sentence for that part.
// The controls that would swallow the click are subclassed; the table of
// subclassed windows lets the subclassing be undone.
#include "app/context_help.h"

#include "app/app_ids.h"
#include "auxwin/helpbox.h"

namespace glossa {
namespace {

struct SubclassEntry {
  HWND window;
  ::WNDPROC previous;  // the procedure in place before subclassing
};

// Entries 0 to count - 1 are in use; at most one per window.
struct SubclassTable {
  SubclassEntry entries[kMaxSubclassed];
  int count = 0;
} subclassTable;

int FindEntry(HWND window) {
  for (int i = 0; i < subclassTable.count; ++i) {
    if (subclassTable.entries[i].window == window) return i;
  }
  return -1;
}

struct SentenceRow {
  int code;
  const char* sentence;
};

// The window's sizing border, all round.
constexpr char kBorderSentence[] = "Drag the edge of the window to make it larger or smaller.";

const SentenceRow kSentences[] = {
    {HTCAPTION, "Orb Bilingual Dictionary for Windows"},
    {HTSYSMENU, "This is the system menu button."},
    {HTMENU, "This is the menu.\nChoose Help for more information."},
    {HTREDUCE, "This is the reduce button.  If you click here the window will become an icon."},
    {HTZOOM, "This is the maximize button.  If you click here the window will fill the screen."},
    {HTLEFT, kBorderSentence},
    {HTRIGHT, kBorderSentence},
    {HTTOP, kBorderSentence},
    {HTBOTTOM, kBorderSentence},
    {HTTOPLEFT, kBorderSentence},
    {HTTOPRIGHT, kBorderSentence},
    {HTBOTTOMLEFT, kBorderSentence},
    {HTBOTTOMRIGHT, kBorderSentence},
    {IDC_EDIT_BOX, "Click here to get a list of previously looked up words"},
    {IDC_ENTRY_VIEW, "This is the translation of the word."},
    {IDC_WORD_LIST,
     "This is the list of words in the dictionary.  Click here and type in a word for letter-by-letter "
     "lookup."},
    {IDC_MATCHES, "This is the list of words which match the word which was searched for."},
    {IDC_LOOKUP, "Click here or press Alt+L to lookup the word in the edit box or in the translation box."},
    {IDC_ENGLISH,
     "Click here or press Alt+S to switch from the English dictionary to the Spanish dictionary."},
    {IDC_SPANISH,
     "Click here or press Alt+S to switch from the Spanish dictionary to the English dictionary."},
    {IDC_EDIT_CHILD, "Type in the word to lookup in the dictionary here."},
};

// Installed and removed in this order.
constexpr int kSubclassedControls[] = {IDC_EDIT_BOX, IDC_WORD_LIST,  IDC_LOOKUP, IDC_ENGLISH,
                                       IDC_SPANISH,  IDC_ENTRY_VIEW, IDC_MATCHES};

HWND EditChild(HWND dialog) { return GetDlgItem(GetDlgItem(dialog, IDC_EDIT_BOX), IDC_EDIT_CHILD); }

void PostHelp(HWND dialog, int code) {
  PostMessageA(dialog, WM_COMMAND, IDM_CONTEXT_HELP, static_cast<LPARAM>(static_cast<WORD>(code)));
}

}  // namespace

bool SubclassControl(HWND window, ::WNDPROC procedure) {
  if (!IsWindow(window)) return false;
  if (subclassTable.count == kMaxSubclassed || FindEntry(window) != -1) return false;
  auto previous = reinterpret_cast<::WNDPROC>(
      SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
  if (!previous) return false;
  subclassTable.entries[subclassTable.count++] = {window, previous};
  return true;
}

bool UnsubclassControl(HWND window) {
  const int i = FindEntry(window);
  if (i == -1) return false;
  SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(subclassTable.entries[i].previous));
  for (int j = i + 1; j < subclassTable.count; ++j) subclassTable.entries[j - 1] = subclassTable.entries[j];
  --subclassTable.count;
  return true;
}

int SubclassedCount() { return subclassTable.count; }

extern "C" LRESULT CALLBACK SUBCLASSPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const int i = FindEntry(window);
  if (i == -1) return DefWindowProcA(window, message, wParam, lParam);  // never the case while installed
  const ::WNDPROC previous = subclassTable.entries[i].previous;
  if (message == WM_RBUTTONDOWN) {
    const int id = GetDlgCtrlID(window);
    HWND dialog = GetParent(window);
    if (id == IDC_EDIT_CHILD) dialog = GetParent(dialog);  // the combo box's parent
    PostHelp(dialog, id);
  }
  return CallWindowProcA(previous, window, message, wParam, lParam);
}

void SubclassDialogControls(HWND dialog) {
  for (int id : kSubclassedControls) SubclassControl(GetDlgItem(dialog, id), SUBCLASSPROC);
  SubclassControl(EditChild(dialog), SUBCLASSPROC);
}

void UnsubclassDialogControls(HWND dialog) {
  for (int id : kSubclassedControls) UnsubclassControl(GetDlgItem(dialog, id));
  UnsubclassControl(EditChild(dialog));
}

void RightClickInDialog(HWND dialog, POINT point) {
  HWND child = ChildWindowFromPoint(dialog, point);
  if (child && child != dialog) PostHelp(dialog, GetDlgCtrlID(child));
}

void RightClickOnFrame(HWND dialog, int hitTest) { PostHelp(dialog, hitTest); }

const char* HelpSentence(int code) {
  for (const auto& entry : kSentences) {
    if (entry.code == code) return entry.sentence;
  }
  return nullptr;
}

void ShowContextHelp(HWND dialog, int code) {
  if (const char* sentence = HelpSentence(code)) CreateHelpBox(dialog, sentence);
}

}  // namespace glossa
