// The Find window: its window procedure dispatching to small handlers, the
// keyboard of its two controls (which no dialog manager serves: the program's
// modal loop runs for the main dialog only), the finder index built on a
// thread of its own, and the context help of its parts. What the rows are
// comes from the portable model (app/find_model.h).
#include "app/find_window.h"

#include <atomic>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "app/app_ids.h"
#include "app/find_model.h"
#include "app/history.h"
#include "app/lookup.h"
#include "app/other_dictionary.h"
#include "auxwin/helpbox.h"
#include "dict/dictionary.h"
#include "dict/headword.h"
#include "find/finder_index.h"
#include "winshared/dpi.h"
#include "winshared/register_class.h"
#include "wordlist/dblist_msgs.h"

namespace glossa {
namespace {

constexpr UINT kIndexReady = WM_APP + 1;  // the background build of an index has ended
constexpr UINT kShowHelp = WM_APP + 2;    // wParam: control id or hit-test code
constexpr UINT_PTR kUpdateTimer = 1;
// Keys typed in a burst are taken before the rows are computed once.
constexpr UINT kUpdateDelay = 30;
constexpr int kWidth = 260, kHeight = 320, kMargin = 6;
constexpr unsigned char kAnsiEnye = 0xF1;
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;

struct FindState {
  HWND window = nullptr;
  HWND owner = nullptr;  // the main dialog
  HWND edit = nullptr, list = nullptr;
  ::WNDPROC editPrevious = nullptr, listPrevious = nullptr;
  HWND focus = nullptr;  // the control that had the focus when the window was left
  UINT dpi = 96;         // the DPI the window is laid out for
  HFONT font = nullptr;  // the controls' font when the system font is too small for it
  std::vector<FindRow> rows;
  int selection = -1;  // the selected row, always a selectable one or -1
  bool registered = false;
} find;

// The message filter of Ctrl+F.
struct FindKey {
  HWND dialog = nullptr;
  HHOOK hook = nullptr;
} findKey;

// The indexes built or being built, by dictionary file and language. The
// user's thread asks the engine for a plain word only once its index is
// ready: the first build takes a few tenths of a second.
struct IndexWork {
  std::mutex mutex;
  std::vector<std::string> ready, building;
  std::vector<HANDLE> threads;
  std::atomic<HWND> notify{nullptr};  // the window told when a build ends
} indexWork;

struct IndexJob {
  std::string key, fileName;
  const Language* language;
};

std::string IndexKey(const Dictionary& dictionary) {
  return std::to_string(dictionary.language().id) + ":" + dictionary.fileName();
}

bool Holds(const std::vector<std::string>& keys, const std::string& key) {
  for (const std::string& k : keys) {
    if (k == key) return true;
  }
  return false;
}

bool IndexReady(const Dictionary& dictionary) {
  std::lock_guard<std::mutex> lock(indexWork.mutex);
  return Holds(indexWork.ready, IndexKey(dictionary));
}

// Makes every part of the index (read from the dictionary's companion file
// when it matches, else built) through a reader of its own, which the index
// takes over: the program's dictionary is never touched from this thread.
DWORD WINAPI BuildIndex(LPVOID parameter) {
  IndexJob* job = static_cast<IndexJob*>(parameter);
  Dictionary reader(*job->language);
  if (reader.Open(job->fileName.c_str(), *job->language)) {
    std::lock_guard<std::mutex> lock(FinderIndexMutex());
    FinderIndex& index = FinderIndexFor(std::move(reader));
    index.lexicon();
    index.translations();
    index.FrequencyOrder(0);
  }
  {
    std::lock_guard<std::mutex> lock(indexWork.mutex);
    // A file that cannot be read counts as ready too: the engine then
    // answers at once with nothing.
    indexWork.ready.push_back(job->key);
    std::erase(indexWork.building, job->key);
  }
  if (HWND window = indexWork.notify.load()) PostMessageA(window, kIndexReady, 0, 0);
  delete job;
  return 0;
}

void StartIndex(const Dictionary& dictionary) {
  const std::string key = IndexKey(dictionary);
  std::lock_guard<std::mutex> lock(indexWork.mutex);
  if (dictionary.fileName().empty() || Holds(indexWork.ready, key) || Holds(indexWork.building, key)) return;
  auto* job = new IndexJob{key, dictionary.fileName(), &dictionary.language()};
  HANDLE thread = CreateThread(nullptr, 0, BuildIndex, job, 0, nullptr);
  if (!thread) {
    // No thread: the engine builds the index on first use instead.
    indexWork.ready.push_back(key);
    delete job;
    return;
  }
  indexWork.building.push_back(key);
  indexWork.threads.push_back(thread);
}

HINSTANCE InstanceOf(HWND window) {
  return reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE));
}

HWND MakeControl(HWND window, const char* className, const char* text, DWORD style, int id) {
  return CreateWindowExA(className[0] == 'E' || className[0] == 'L' ? WS_EX_CLIENTEDGE : 0, className, text,
                         WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, window,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), InstanceOf(window), nullptr);
}

int LineHeight() { return HIWORD(GetDialogBaseUnits()); }

// ---------------------------------------------------------------------------
// The rows.

void ShowRows(std::vector<FindRow> rows) {
  find.rows = std::move(rows);
  SendMessageA(find.list, WM_SETREDRAW, FALSE, 0);
  SendMessageA(find.list, LB_RESETCONTENT, 0, 0);
  for (const FindRow& row : find.rows) {
    std::string text = row.text;
    OemToCharA(text.data(), text.data());
    const auto item = SendMessageA(find.list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    SendMessageA(find.list, LB_SETITEMDATA, item, row.Selectable() ? row.word : -1);
  }
  find.selection = SelectableRow(find.rows, 0, 1);
  SendMessageA(find.list, LB_SETCURSEL, find.selection, 0);
  SendMessageA(find.list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(find.list, nullptr, TRUE);
}

// The rows for the edit box's text in the dictionary in use.
void Update() {
  KillTimer(find.window, kUpdateTimer);
  char text[kWordBufferSize] = {};
  GetWindowTextA(find.edit, text, sizeof text);
  CharToOemA(text, text);
  const Dictionary& dictionary = ProgramDictionary();
  const bool ready = IndexReady(dictionary);
  if (!ready) StartIndex(dictionary);
  ShowRows(FindRows(FindFor(dictionary, text, ready, OtherDictionary())));
}

// A heading or a note is never selected: the selection moves on in the
// direction it came from.
void FollowListSelection() {
  const auto wanted = static_cast<int>(SendMessageA(find.list, LB_GETCURSEL, 0, 0));
  if (wanted < 0) return;
  const int row = SelectableRow(find.rows, wanted, wanted < find.selection ? -1 : 1);
  if (row != wanted) SendMessageA(find.list, LB_SETCURSEL, row, 0);
  find.selection = row;
}

// The selected headword is looked up in the main dialog, as if typed there:
// it fills the edit box, its history and the Matches list; then the chosen
// one of its matches (walk the verb or walk the noun) becomes current.
void ChooseSelected() {
  const auto row = static_cast<int>(SendMessageA(find.list, LB_GETCURSEL, 0, 0));
  if (row < 0 || row >= static_cast<int>(find.rows.size()) || !find.rows[row].Selectable()) {
    MessageBeep(0);
    return;
  }
  const int32_t word = find.rows[row].word;
  char headword[kHeadwordBlockSize];
  ProgramDictionary().ReadHeadwordText(word, headword);
  CutToHeadwordProper(headword);
  OemToCharA(headword, headword);
  Lookup(find.owner, headword);
  SendMessageA(GetDlgItem(find.owner, IDC_WORD_LIST), DBL_SETCURSEL, 0, word);
  RecordShownHeadwordWord(find.owner, word);
}

// The main dialog's edit box text, as the Find window takes it.
void TakeMainWord() {
  char word[kWordBufferSize] = {};
  GetWindowTextA(GetDlgItem(find.owner, IDC_EDIT_BOX), word, sizeof word);
  SetWindowTextA(find.edit, word);
  Update();
}

// ---------------------------------------------------------------------------
// The keyboard of the two controls.

void FocusEdit() {
  SetFocus(find.edit);
  SendMessageA(find.edit, EM_SETSEL, 0, -1);
}

void TypeEnye() {
  SetFocus(find.edit);
  const char enye[] = {static_cast<char>(kAnsiEnye), '\0'};
  SendMessageA(find.edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(enye));
}

// A key pressed in the edit box or the list; true when taken.
bool OnControlKey(HWND control, WPARAM key) {
  switch (key) {
    case VK_RETURN:
      ChooseSelected();
      return true;
    case VK_ESCAPE:
      PostMessageA(find.window, WM_CLOSE, 0, 0);
      return true;
    case VK_TAB:  // and Shift+Tab: there are two stops
      if (control == find.edit) {
        SetFocus(find.list);
      } else {
        FocusEdit();
      }
      return true;
    case 'F':
      if (GetKeyState(VK_CONTROL) >= 0) return false;
      FocusEdit();
      return true;
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
      // From the edit box the arrows move through the list.
      if (control != find.edit) return false;
      SendMessageA(find.list, WM_KEYDOWN, key, 0);
      return true;
    default:
      return false;
  }
}

// Alt+W the edit box, Alt+R the list, Alt+N types an enye, Alt+S switches
// the dictionary; true when taken.
bool OnMnemonic(WPARAM character) {
  switch (character | 0x20) {
    case 'w':
      FocusEdit();
      return true;
    case 'r':
      SetFocus(find.list);
      return true;
    case 'n':
      TypeEnye();
      return true;
    case 's':  // the main dialog's language switch, from here too
      PostMessageA(find.owner, WM_COMMAND, IDM_SWITCH_LANGUAGE, 0);
      return true;
    default:
      return false;
  }
}

// Installed on the edit box and the list.
LRESULT CALLBACK FindControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  const ::WNDPROC previous = control == find.edit ? find.editPrevious : find.listPrevious;
  switch (message) {
    case WM_KEYDOWN:
      if (OnControlKey(control, wParam)) return 0;
      break;
    case WM_CHAR:
      // The characters of the keys taken above would beep or search.
      if (wParam == '\r' || wParam == '\t' || wParam == 27) return 0;
      // A letter typed in the list goes on to the edit box.
      if (control == find.list && wParam >= ' ') {
        SetFocus(find.edit);
        return SendMessageA(find.edit, WM_CHAR, wParam, lParam);
      }
      break;
    case WM_SYSCHAR:
      if (OnMnemonic(wParam)) return 0;
      break;
    case WM_RBUTTONDOWN:
      PostMessageA(find.window, kShowHelp, GetDlgCtrlID(control), 0);
      break;
    default:
      break;
  }
  return CallWindowProcA(previous, control, message, wParam, lParam);
}

::WNDPROC Subclass(HWND control) {
  return reinterpret_cast<::WNDPROC>(
      SetWindowLongPtrA(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FindControlProc)));
}

LRESULT CALLBACK FindKeyFilter(int code, WPARAM wParam, LPARAM lParam) {
  const MSG* msg = reinterpret_cast<const MSG*>(lParam);
  if (code == MSGF_DIALOGBOX && msg->message == WM_KEYDOWN && msg->wParam == 'F' &&
      GetKeyState(VK_CONTROL) < 0 && (msg->hwnd == findKey.dialog || IsChild(findKey.dialog, msg->hwnd))) {
    PostMessageA(findKey.dialog, WM_COMMAND, IDM_FIND, 0);
    return 1;
  }
  return CallNextHookEx(findKey.hook, code, wParam, lParam);
}

// ---------------------------------------------------------------------------
// Context help.

struct SentenceRow {
  int code;
  const char* sentence;
};

const SentenceRow kSentences[] = {
    {HTCAPTION, "This is the Find window.  Press Esc to close it."},
    {HTSYSMENU, "This is the system menu button."},
    {IDC_FIND_EDIT,
     "Type a word here, spelled as well as you can, with ? for one letter and * for any letters, or a "
     "word of the translations."},
    {IDC_FIND_WORD_LABEL, "Press Alt+W to type the word to find."},
    {IDC_FIND_LIST,
     "These are the words found for what you typed.  Press Enter or double-click one to show it in the "
     "dictionary."},
    {IDC_FIND_RESULTS_LABEL, "Press Alt+R to choose among the words found."},
};

void ShowHelp(int code) {
  if (const char* sentence = FindHelpSentence(code)) CreateHelpBox(find.window, sentence);
}

// ---------------------------------------------------------------------------
// The window's messages.

LRESULT OnCreate(HWND window, const CREATESTRUCTA* create) {
  find.window = window;
  find.owner = static_cast<HWND>(create->lpCreateParams);
  MakeControl(window, "STATIC", "&Word:", SS_LEFT, IDC_FIND_WORD_LABEL);
  find.edit = MakeControl(window, "EDIT", "", WS_TABSTOP | ES_AUTOHSCROLL, IDC_FIND_EDIT);
  MakeControl(window, "STATIC", "&Results:", SS_LEFT, IDC_FIND_RESULTS_LABEL);
  find.list = MakeControl(
      window, "LISTBOX", "",
      WS_VSCROLL | WS_TABSTOP | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
      IDC_FIND_LIST);
  if (!find.edit || !find.list) return -1;
  find.font = MakeFontForDialogUnits(window);
  SetFontOfChildren(window, find.font);
  SendMessageA(find.edit, EM_LIMITTEXT, kWordBufferSize - 1, 0);
  find.editPrevious = Subclass(find.edit);
  find.listPrevious = Subclass(find.list);
  indexWork.notify.store(window);
  // The index of the dictionary in use is built at once, in the background.
  StartIndex(ProgramDictionary());
  return 0;
}

// The controls one above the other, the list taking the rest of the height;
// lengths drawn for 96 dpi are scaled for the window's.
void OnSize(int width, int height) {
  const int line = LineHeight();
  const int margin = ScaleForDpi(kMargin, find.dpi), gap = ScaleForDpi(2, find.dpi);
  const int editHeight = line + ScaleForDpi(8, find.dpi);
  const int inner = width - 2 * margin;
  int y = margin;
  MoveWindow(GetDlgItem(find.window, IDC_FIND_WORD_LABEL), margin, y, inner, line, TRUE);
  y += line + gap;
  MoveWindow(find.edit, margin, y, inner, editHeight, TRUE);
  y += editHeight + margin;
  MoveWindow(GetDlgItem(find.window, IDC_FIND_RESULTS_LABEL), margin, y, inner, line, TRUE);
  y += line + gap;
  MoveWindow(find.list, margin, y, inner, height - y - margin, TRUE);
}

// Moved to a monitor of another DPI: the suggested rectangle, and the
// controls' font made again for the new DPI when it has one of its own.
void OnDpiChanged(UINT dpi, const RECT& suggested) {
  if (find.font) {
    HFONT old = find.font;
    find.font = RescaleFont(old, find.dpi, dpi);
    SetFontOfChildren(find.window, find.font);
    DeleteObject(old);
  }
  find.dpi = dpi;
  SetWindowPos(find.window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void OnCommand(int id, int notification) {
  if (id == IDC_FIND_EDIT && notification == EN_CHANGE) {
    SetTimer(find.window, kUpdateTimer, kUpdateDelay, nullptr);
  } else if (id == IDC_FIND_LIST && notification == LBN_SELCHANGE) {
    FollowListSelection();
  } else if (id == IDC_FIND_LIST && notification == LBN_DBLCLK) {
    ChooseSelected();
  }
}

// Leaving the window keeps the control with the focus; coming back gives it
// the focus again.
void OnActivate(WPARAM state) {
  if (LOWORD(state) == WA_INACTIVE) {
    HWND focus = GetFocus();
    if (focus == find.edit || focus == find.list) find.focus = focus;
  } else {
    SetFocus(find.focus ? find.focus : find.edit);
  }
}

// Headwords indented under their headings; headings and notes grey, never
// highlighted.
LRESULT OnDrawItem(const DRAWITEMSTRUCT& item) {
  if (item.itemID == static_cast<UINT>(-1) || item.itemID >= find.rows.size()) return TRUE;
  const FindRow& row = find.rows[item.itemID];
  const bool selected = row.Selectable() && (item.itemState & ODS_SELECTED);
  FillRect(item.hDC, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  COLORREF colour = GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
  if (!row.Selectable()) colour = GetSysColor(COLOR_GRAYTEXT);
  SetTextColor(item.hDC, colour);
  SetBkMode(item.hDC, TRANSPARENT);
  char text[256] = {};
  SendMessageA(find.list, LB_GETTEXT, item.itemID, reinterpret_cast<LPARAM>(text));
  const int indent = row.kind == FindRow::Kind::kHeading ? 2 : 12;
  TextOutA(item.hDC, item.rcItem.left + indent, item.rcItem.top, text, lstrlenA(text));
  if (selected && (item.itemState & ODS_FOCUS)) DrawFocusRect(item.hDC, &item.rcItem);
  return TRUE;
}

void OnRightClick(POINT point) {
  HWND child = ChildWindowFromPoint(find.window, point);
  if (child && child != find.window) PostMessageA(find.window, kShowHelp, GetDlgCtrlID(child), 0);
}

void OnDestroy() {
  KillTimer(find.window, kUpdateTimer);
  indexWork.notify.store(nullptr);
  HWND owner = find.owner;
  const bool registered = find.registered;
  if (find.font) DeleteObject(find.font);
  find = FindState{};
  find.registered = registered;
  // The main dialog takes the activation back.
  if (IsWindow(owner) && IsWindowVisible(owner)) SetActiveWindow(owner);
}

POINT PointOf(LPARAM lParam) {
  return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

bool Register(HWND owner) {
  if (find.registered) return true;
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = FINDWNDPROC;
  windowClass.hInstance = InstanceOf(owner);
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  windowClass.lpszClassName = kFindWindowClass;
  find.registered = RegisterClassOrReport(windowClass, owner, "Can't register find window class.");
  return find.registered;
}

// Right of the main dialog when the screen has room there, else over its
// right part.
POINT PlaceBeside(HWND owner, int width) {
  RECT rect{};
  GetWindowRect(owner, &rect);
  const int screen = GetSystemMetrics(SM_CXSCREEN);
  int x = rect.right + 4;
  if (x + width > screen) x = screen - width;
  return {x < 0 ? 0 : x, rect.top};
}

}  // namespace

void OpenFindWindow(HWND dialog) {
  if (!find.window) {
    if (!Register(dialog)) return;
    // Drawn for 96 dpi, the size is scaled for the main dialog's DPI.
    find.dpi = DpiOfWindow(dialog);
    const int width = ScaleForDpi(kWidth, find.dpi), height = ScaleForDpi(kHeight, find.dpi);
    const POINT place = PlaceBeside(dialog, width);
    HWND window = CreateWindowExA(0, kFindWindowClass, "Find", kStyle, place.x, place.y, width, height,
                                  dialog, nullptr, InstanceOf(dialog), dialog);
    if (!window) {
      MessageBoxA(dialog, "Could not create find window.", nullptr, MB_OK);
      return;
    }
    TakeMainWord();  // it starts with the word of the main dialog's edit box
    ShowWindow(window, SW_SHOW);
  } else {
    TakeMainWord();  // and takes the word again each time it is asked for
  }
  SetActiveWindow(find.window);
  FocusEdit();
}

HWND OpenedFindWindow() { return find.window; }

const char* FindHelpSentence(int code) {
  for (const SentenceRow& row : kSentences) {
    if (row.code == code) return row.sentence;
  }
  return nullptr;
}

void FindWindowFollowDictionary() {
  if (find.window) Update();
}

void InstallFindKey(HWND dialog) {
  findKey.dialog = dialog;
  findKey.hook = SetWindowsHookExA(WH_MSGFILTER, FindKeyFilter, nullptr, GetCurrentThreadId());
}

void RemoveFindKey() {
  if (findKey.hook) UnhookWindowsHookEx(findKey.hook);
  findKey = {};
  std::vector<HANDLE> threads;
  {
    std::lock_guard<std::mutex> lock(indexWork.mutex);
    threads.swap(indexWork.threads);
  }
  for (HANDLE thread : threads) {
    WaitForSingleObject(thread, 5000);
    CloseHandle(thread);
  }
}

extern "C" LRESULT CALLBACK FINDWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      return OnCreate(window, reinterpret_cast<const CREATESTRUCTA*>(lParam));
    case WM_SIZE:
      OnSize(LOWORD(lParam), HIWORD(lParam));
      return 0;
    case WM_DPICHANGED:
      OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_TIMER:
      if (wParam == kUpdateTimer) Update();
      return 0;
    case kIndexReady:
      Update();
      return 0;
    case WM_ACTIVATE:
      OnActivate(wParam);
      return 0;
    case WM_MEASUREITEM:
      reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = LineHeight();
      return TRUE;
    case WM_DRAWITEM:
      return OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    case kShowHelp:
      ShowHelp(static_cast<short>(LOWORD(wParam)));
      return 0;
    case WM_RBUTTONDOWN:
      OnRightClick(PointOf(lParam));
      return 0;
    case WM_NCRBUTTONDOWN:
      // Taken, as in the main dialog: the default would open the system menu.
      PostMessageA(window, kShowHelp, static_cast<WPARAM>(static_cast<WORD>(wParam)), 0);
      return 0;
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      OnDestroy();
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

}  // namespace glossa
