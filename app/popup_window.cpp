// The lookup popup GLOSSAPOPUP: its window procedure, layout, the lookup in
// either dictionary and the hand-over to the main window. The rules (which
// dictionary, the line of headwords, the place) are in app/popup_model.cpp.
#include "app/popup_window.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/app_ids.h"
#include "app/language_switch.h"
#include "app/lookup.h"
#include "app/miss_model.h"
#include "app/other_dictionary.h"
#include "app/popup_model.h"
#include "app/ways_in.h"
#include "dict/dictionary.h"
#include "dict/headword.h"
#include "search/formsearch.h"
#include "winshared/dpi.h"
#include "winshared/register_class.h"

namespace glossa {
namespace {

constexpr char kClassName[] = "GLOSSAPOPUP";
constexpr UINT_PTR kWatchTimer = 1;
// Posted by the Open button: the popup goes after the button's click is over.
constexpr UINT kOpenMessage = WM_APP + 1;
constexpr UINT kWatchInterval = 100;  // milliseconds between looks at Esc and the buttons
// Size at 96 dpi; the children are laid out inside.
constexpr int kWidth96 = 380;
constexpr int kHeight96 = 260;
constexpr int kGap96 = 12;  // between the pointer and the popup

// One headword of the line: its dictionary, its word number and its text.
struct LineItem {
  int language;
  int32_t word;
  std::string text;  // ANSI
};

struct PopupState {
  HWND dialog = nullptr;
  HWND window = nullptr;
  HFONT font = nullptr;
  HHOOK keys = nullptr;
  std::string word;    // ANSI, as handed in
  int language = -1;   // of the dictionary shown
  int lastUsed = -1;   // the dictionary shown last, kept between popups
  bool found = false;  // the word's headwords, not a miss page
  std::vector<LineItem> line;
  int shown = -1;  // the line's item in the view
} popup;

HWND Child(int id) { return GetDlgItem(popup.window, id); }

Dictionary* DictionaryOf(int language) { return DictionaryOfLanguage(language); }

std::string HeadwordTextOf(const Dictionary& dictionary, int32_t word) {
  char text[kHeadwordBlockSize];
  dictionary.ReadHeadwordText(word, text);
  CutToHeadwordProper(text);
  OemToCharA(text, text);
  return text;
}

std::vector<int32_t> Matching(const Dictionary& dictionary, const std::string& word) {
  char typed[kWordBufferSize] = {};
  lstrcpynA(typed, word.c_str(), kWordBufferSize);
  CharToOemA(typed, typed);
  char key[kWordBufferSize];
  std::strcpy(key, typed);
  dictionary.Collate(key);
  return MatchingWords(dictionary, typed, key);
}

void ShowItem(int index) {
  if (index < 0 || index >= static_cast<int>(popup.line.size())) return;
  const LineItem& item = popup.line[static_cast<size_t>(index)];
  Dictionary* dictionary = DictionaryOf(item.language);
  if (!dictionary) return;
  popup.shown = index;
  popup.language = item.language;
  SendMessageA(Child(IDC_POPUP_VIEW), WM_SETTEXT, 0,
               reinterpret_cast<LPARAM>(dictionary->ReadEntryText(item.word)));
  SendMessageA(Child(IDC_POPUP_LINE), LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

// Fills the line and the view for the word in `language`'s dictionary.
void ShowIn(int language) {
  Dictionary* dictionary = DictionaryOf(language);
  if (!dictionary) return;
  popup.language = language;
  popup.lastUsed = language;
  popup.line.clear();
  popup.shown = -1;
  for (int32_t word : HeadwordLine(Matching(*dictionary, popup.word))) {
    popup.line.push_back({language, word, HeadwordTextOf(*dictionary, word)});
  }
  popup.found = !popup.line.empty();
  HWND list = Child(IDC_POPUP_LINE);
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  std::string page;
  if (!popup.found) {
    // The main window's page for a missed word; its rows become the line.
    char typed[kWordBufferSize] = {};
    lstrcpynA(typed, popup.word.c_str(), kWordBufferSize);
    CharToOemA(typed, typed);
    const int otherLanguage = language == kLanguageEnglish ? kLanguageSpanish : kLanguageEnglish;
    const MissPage miss = MakeMissPage(*dictionary, DictionaryOf(otherLanguage), typed);
    page = miss.entry;
    for (const MissRow& row : miss.rows) {
      popup.line.push_back({row.otherDictionary ? otherLanguage : language, row.word, row.text});
    }
  }
  // Columns as wide as the widest headword, so each shows whole.
  HDC dc = GetDC(list);
  HGDIOBJ old = SelectObject(dc, popup.font ? popup.font : GetStockObject(DEFAULT_GUI_FONT));
  int widest = 0;
  for (const LineItem& item : popup.line) {
    SIZE size{};
    GetTextExtentPoint32A(dc, item.text.c_str(), static_cast<int>(item.text.size()), &size);
    widest = std::max(widest, static_cast<int>(size.cx));
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.text.c_str()));
  }
  SelectObject(dc, old);
  ReleaseDC(list, dc);
  SendMessageA(list, LB_SETCOLUMNWIDTH, static_cast<WPARAM>(widest + ScaleForDpi(16, DpiOfWindow(list))), 0);
  if (popup.found) {
    ShowItem(0);
  } else {
    SendMessageA(Child(IDC_POPUP_VIEW), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(page.c_str()));
  }
}

void SwitchDictionary() { ShowIn(popup.language == kLanguageEnglish ? kLanguageSpanish : kLanguageEnglish); }

// Enter or the Open button: the word made current in the main window as a
// lookup makes it, in the popup's dictionary; the main window comes up.
void OpenInMainWindow() {
  HWND dialog = popup.dialog;
  const int language = popup.language;
  // The headword picked in the line, or the word itself when it is the
  // first of its matches (the main window then lists them all).
  std::string word = popup.word;
  if (popup.shown > 0 || (!popup.found && popup.shown >= 0))
    word = popup.line[static_cast<size_t>(popup.shown)].text;
  ClosePopup();
  if (ProgramDictionary().language().id != language) SwitchLanguage(dialog);
  Lookup(dialog, word.c_str());
  if (!IsWindowVisible(dialog)) ShowWindow(dialog, SW_SHOW);
  if (IsIconic(dialog)) ShowWindow(dialog, SW_RESTORE);
  SetForegroundWindow(dialog);
}

void LayOut() {
  RECT client{};
  GetClientRect(popup.window, &client);
  const UINT dpi = DpiOfWindow(popup.window);
  const int margin = ScaleForDpi(4, dpi);
  const int lineHeight = ScaleForDpi(22, dpi);
  const int buttonHeight = ScaleForDpi(24, dpi);
  const int buttonWidth = ScaleForDpi(110, dpi);
  const int width = client.right - 2 * margin;
  MoveWindow(Child(IDC_POPUP_LINE), margin, margin, width, lineHeight, TRUE);
  const int viewTop = 2 * margin + lineHeight;
  const int buttonsTop = client.bottom - margin - buttonHeight;
  MoveWindow(Child(IDC_POPUP_VIEW), margin, viewTop, width, buttonsTop - margin - viewTop, TRUE);
  // The view wraps its lines anew for its size when told.
  SendMessageA(Child(IDC_POPUP_VIEW), WM_DPICHANGED_AFTERPARENT, 0, 0);
  int x = margin;
  for (int id : {IDC_POPUP_OPEN, IDC_POPUP_SWITCH, IDC_POPUP_STUDY}) {
    MoveWindow(Child(id), x, buttonsTop, buttonWidth, buttonHeight, TRUE);
    x += buttonWidth + margin;
  }
}

HWND MakeChild(const char* className, const char* text, DWORD style, int id) {
  return CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 10, 10, popup.window,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr),
                         nullptr);
}

void OnCreate(HWND window) {
  popup.window = window;
  popup.font = MakeFontForDpi("", 9, DpiOfWindow(window));
  MakeChild("LISTBOX", "", WS_BORDER | WS_HSCROLL | LBS_MULTICOLUMN | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
            IDC_POPUP_LINE);
  MakeChild("WYSIWYG", "", WS_BORDER | WS_VSCROLL | WS_TABSTOP, IDC_POPUP_VIEW);
  MakeChild("BUTTON", "&Open", BS_PUSHBUTTON, IDC_POPUP_OPEN);
  MakeChild("BUTTON", "Other &dictionary", BS_PUSHBUTTON, IDC_POPUP_SWITCH);
  MakeChild("BUTTON", "&Study list +", BS_PUSHBUTTON, IDC_POPUP_STUDY);
  if (popup.font) {
    for (int id : {IDC_POPUP_LINE, IDC_POPUP_OPEN, IDC_POPUP_SWITCH, IDC_POPUP_STUDY}) {
      SendMessageA(Child(id), WM_SETFONT, reinterpret_cast<WPARAM>(popup.font), FALSE);
    }
  }
  LayOut();
  AcceptDropsOnPopup(window);
  SetTimer(window, kWatchTimer, kWatchInterval, nullptr);
}

void OnDestroy() {
  KillTimer(popup.window, kWatchTimer);
  RefuseDropsOnPopup(popup.window);
  popup.window = nullptr;
  popup.line.clear();
  popup.shown = -1;
  if (popup.font) DeleteObject(popup.font);
  popup.font = nullptr;
}

// Down now, or pressed since the last look (a short tap between two looks).
bool Pressed(int key) { return (GetAsyncKeyState(key) & 0x8001) != 0; }

// While the popup is not active its keys go to the program the user types
// into: Esc and a click outside it are seen by looking at the keys' state.
void Watch() {
  if (GetActiveWindow() == popup.window) return;  // its own keys and WM_ACTIVATE then
  POINT pointer{};
  GetCursorPos(&pointer);
  RECT frame{};
  GetWindowRect(popup.window, &frame);
  const bool outside = !PtInRect(&frame, pointer);
  if (Pressed(VK_ESCAPE) || (outside && (Pressed(VK_LBUTTON) || Pressed(VK_RBUTTON)))) ClosePopup();
}

void PickFromLine() {
  const auto row = static_cast<int>(SendMessageA(Child(IDC_POPUP_LINE), LB_GETCURSEL, 0, 0));
  if (row != LB_ERR) ShowItem(row);
}

void AddToStudyList() {
  PostMessageA(popup.dialog, WM_COMMAND, IDM_STUDY_ADD, reinterpret_cast<LPARAM>(popup.window));
}

// The keys of the popup, wherever inside it they arrive. True when taken.
bool TakeKey(WPARAM key, bool alt) {
  const bool control = GetKeyState(VK_CONTROL) < 0;
  if (key == VK_ESCAPE) {
    ClosePopup();
  } else if (key == VK_RETURN) {
    OpenInMainWindow();
  } else if (key == VK_TAB || (alt && key == 'S')) {
    SwitchDictionary();
  } else if (control && key == 'D') {
    AddToStudyList();
  } else {
    return false;
  }
  return true;
}

void OnCommand(int id, int notification) {
  switch (id) {
    case IDC_POPUP_LINE:
      if (notification == LBN_SELCHANGE) PickFromLine();
      break;
    case IDC_POPUP_OPEN:
      PostMessageA(popup.window, kOpenMessage, 0, 0);
      break;
    case IDC_POPUP_SWITCH:
      SwitchDictionary();
      break;
    case IDC_POPUP_STUDY:
      AddToStudyList();
      break;
    default:
      break;
  }
}

LRESULT CALLBACK PopupKeyFilter(int code, WPARAM wParam, LPARAM lParam) {
  const MSG* msg = reinterpret_cast<const MSG*>(lParam);
  if (code >= 0 && popup.window && (msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN)) {
    if ((msg->hwnd == popup.window || IsChild(popup.window, msg->hwnd)) &&
        TakeKey(msg->wParam, msg->message == WM_SYSKEYDOWN)) {
      return 1;
    }
    // Esc in the main window while the popup is up closes the popup.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE) {
      ClosePopup();
      return 1;
    }
  }
  return CallNextHookEx(popup.keys, code, wParam, lParam);
}

LRESULT CALLBACK PopupWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      OnCreate(window);
      return 0;
    case WM_DESTROY:
      OnDestroy();
      return 0;
    case WM_MOUSEACTIVATE:
      // Clicked: from now on it is an ordinary window that takes the keys,
      // and closes when it loses the activation.
      SetWindowLongPtrA(window, GWL_EXSTYLE, GetWindowLongPtrA(window, GWL_EXSTYLE) & ~WS_EX_NOACTIVATE);
      return MA_ACTIVATE;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) PostMessageA(window, WM_CLOSE, 0, 0);
      return 0;
    case WM_TIMER:
      if (wParam == kWatchTimer) Watch();
      return 0;
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (TakeKey(wParam, message == WM_SYSKEYDOWN)) return 0;
      break;
    case kOpenMessage:
      OpenInMainWindow();
      return 0;
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    default:
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

bool RegisterPopupClass() {
  static bool registered = false;
  if (registered) return true;
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = PopupWindowProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kClassName;
  registered = RegisterClassOrReport(windowClass, popup.dialog, "Can't register the popup's window class.");
  return registered;
}

// The popup's frame near the pointer, on the work area of the pointer's
// monitor.
RECT PlaceNearPointer(HWND window) {
  POINT pointer{};
  GetCursorPos(&pointer);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoA(MonitorFromPoint(pointer, MONITOR_DEFAULTTONEAREST), &monitor);
  const UINT dpi = DpiOfWindow(window);
  const RECT& area = monitor.rcWork;
  const Box box = PlacePopup(pointer.x, pointer.y, ScaleForDpi(kWidth96, dpi), ScaleForDpi(kHeight96, dpi),
                             Box{area.left, area.top, area.right, area.bottom}, ScaleForDpi(kGap96, dpi));
  return {box.left, box.top, box.right, box.bottom};
}

}  // namespace

void ShowPopupWord(HWND dialog, const char* word) {
  popup.dialog = dialog;
  if (!word || !*word || !RegisterPopupClass()) return;
  if (!popup.window) {
    // Not activated when shown: the program the user types into keeps the
    // keys until the popup is clicked.
    CreateWindowExA(WS_EX_NOACTIVATE | WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kClassName, "Glossa",
                    WS_POPUP | WS_BORDER | WS_CLIPCHILDREN, 0, 0, ScaleForDpi(kWidth96, DpiOfWindow(dialog)),
                    ScaleForDpi(kHeight96, DpiOfWindow(dialog)), nullptr, nullptr, GetModuleHandleA(nullptr),
                    nullptr);
    if (!popup.window) return;
  }
  popup.word = word;
  const RECT frame = PlaceNearPointer(popup.window);
  SetWindowPos(popup.window, HWND_TOPMOST, frame.left, frame.top, frame.right - frame.left,
               frame.bottom - frame.top, SWP_NOACTIVATE);
  LayOut();
  if (popup.lastUsed < 0) popup.lastUsed = ProgramDictionary().language().id;
  Dictionary* english = DictionaryOf(kLanguageEnglish);
  Dictionary* spanish = DictionaryOf(kLanguageSpanish);
  const bool inEnglish = english && !Matching(*english, popup.word).empty();
  const bool inSpanish = spanish && !Matching(*spanish, popup.word).empty();
  int language = PopupLanguage(inEnglish, inSpanish, popup.lastUsed);
  if (!DictionaryOf(language)) language = ProgramDictionary().language().id;
  ShowIn(language);
  // Presses from before the popup opened are not the user's answer to it.
  for (int key : {VK_ESCAPE, VK_LBUTTON, VK_RBUTTON}) GetAsyncKeyState(key);
  ShowWindow(popup.window, SW_SHOWNOACTIVATE);
}

void ClosePopup() {
  if (popup.window) DestroyWindow(popup.window);
}

HWND PopupWindow() { return popup.window; }

bool PopupHeadword(char* text, int size, int* language) {
  if (!popup.window || !popup.found || popup.shown < 0) return false;
  const LineItem& item = popup.line[static_cast<size_t>(popup.shown)];
  lstrcpynA(text, item.text.c_str(), size);
  *language = item.language;
  return true;
}

void InstallPopupKeys(HWND dialog) {
  popup.dialog = dialog;
  popup.keys = SetWindowsHookExA(WH_MSGFILTER, PopupKeyFilter, nullptr, GetCurrentThreadId());
}

void RemovePopupKeys() {
  ClosePopup();
  if (popup.keys) UnhookWindowsHookEx(popup.keys);
  popup.keys = nullptr;
}

}  // namespace glossa
