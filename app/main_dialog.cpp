// The main dialog: class GLOSSA, the dialog procedure with its message and
// command dispatch, the Enter routing, and the drawing of the rows of the
// word list and the Matches list.
#include "app/main_dialog.h"

#include <cstring>

#include "app/app_ids.h"
#include "app/conjugate_command.h"
#include "app/context_help.h"
#include "app/entry_display.h"
#include "app/find_window.h"
#include "app/help_command.h"
#include "app/history.h"
#include "app/language_switch.h"
#include "app/lookup.h"
#include "app/main_frame.h"
#include "app/miss_page.h"
#include "app/open_language.h"
#include "app/options_dialog.h"
#include "app/outside_word.h"
#include "app/remembered_settings.h"
#include "app/single_instance.h"
#include "app/study_window.h"
#include "app/tray_icon.h"
#include "app/typing_keys.h"
#include "app/ways_in.h"
#include "app/window_keys.h"
#include "auxwin/about.h"
#include "dict/dictionary.h"
#include "dict/headword.h"
#include "view/wysiwyg_msgs.h"
#include "winshared/module_path.h"
#include "winshared/register_class.h"
#include "wordlist/dblist_msgs.h"

namespace glossa {
namespace {

constexpr char kCaption[] = "Orb Bilingual Dictionary";

void PostCommand(HWND dialog, int command) { PostMessageA(dialog, WM_COMMAND, command, 0); }

// Enter (IDOK): what it does depends on where the focus is.
void RouteEnter(HWND dialog) {
  switch (GetDlgCtrlID(GetFocus())) {
    case IDC_MATCHES:
      // The rows of a missed word: Enter shows the selected one.
      if (MatchesHoldMiss()) PostCommand(dialog, IDM_PICK_MATCH);
      return;
    case IDC_ENTRY_VIEW:
    case IDC_WORD_LIST:
      return;
    case IDC_ENGLISH:
    case IDC_SPANISH:
      PostCommand(dialog, IDM_SWITCH_LANGUAGE);
      return;
    default:  // the edit box, its edit child, the Lookup button
      PostCommand(dialog, IDC_LOOKUP);
      return;
  }
}

HWND EntryView(HWND dialog) { return GetDlgItem(dialog, IDC_ENTRY_VIEW); }

// One row of the command table. notification -1 matches any notification.
// Ends the program's dialog; from here on a word handed over by a second
// start is refused, so that start runs as the first copy instead.
void EndMainDialog(HWND dialog) {
  MarkClosing();
  EndDialog(dialog, 0);
}

struct Command {
  int id;
  int notification;
  void (*run)(HWND dialog, LPARAM lParam);
};

const Command kCommands[] = {
    {IDOK, -1, [](HWND d, LPARAM) { RouteEnter(d); }},
    {IDC_EDIT_BOX, CBN_KILLFOCUS, [](HWND d, LPARAM) { SelectEditBoxText(d); }},
    {IDC_WORD_LIST, DBLN_SELCHANGE, [](HWND d, LPARAM) { ShowCurrentHeadword(d); }},
    {IDC_MATCHES, LBN_SELCHANGE, [](HWND d, LPARAM) { FollowMatchesSelection(d); }},
    {IDC_MATCHES, LBN_DBLCLK, [](HWND d, LPARAM) { PickMissRow(d); }},
    {IDM_PICK_MATCH, -1, [](HWND d, LPARAM) { PickMissRow(d); }},
    {IDC_LOOKUP, -1, [](HWND d, LPARAM) { LookupCommand(d); }},
    {IDC_ENGLISH, -1, [](HWND d, LPARAM) { SwitchLanguage(d); }},
    {IDC_SPANISH, -1, [](HWND d, LPARAM) { SwitchLanguage(d); }},
    {IDM_SWITCH_LANGUAGE, -1, [](HWND d, LPARAM) { SwitchLanguage(d); }},
    {IDM_LOOKUP_OTHER, -1, [](HWND d, LPARAM) { LookUpInOtherLanguage(d); }},
    {IDC_ENYE, -1, [](HWND d, LPARAM) { InsertEnye(d); }},
    {IDM_EXIT, -1, [](HWND d, LPARAM) { EndMainDialog(d); }},
    {IDM_SELECT_ALL, -1,
     [](HWND d, LPARAM) { SendMessageA(EntryView(d), WVM_SELECTALL, 0, MAKELPARAM(0, 0x7FFF)); }},
    {IDM_COPY, -1, [](HWND d, LPARAM) { SendMessageA(EntryView(d), WM_COPY, 0, 0); }},
    {IDM_ABOUT, -1, [](HWND d, LPARAM) { CreateAboutWindow(d, "ABOUT"); }},
    {IDM_CONJUGATE, -1, [](HWND d, LPARAM) { ConjugateCommand(d); }},
    {IDM_FIND, -1, [](HWND d, LPARAM) { OpenFindWindow(d); }},
    {IDM_HELP_INDEX, -1, [](HWND d, LPARAM) { OpenHelpTopic(d, kContentsTopic); }},
    {IDM_CONTEXT_HELP, -1, [](HWND d, LPARAM l) { ShowContextHelp(d, static_cast<short>(LOWORD(l))); }},
    {IDM_OUTSIDE_WORD, -1, [](HWND d, LPARAM) { RunOutsideWord(d); }},
    {IDM_BACK, -1, [](HWND d, LPARAM) { GoBack(d); }},
    {IDM_FORWARD, -1, [](HWND d, LPARAM) { GoForward(d); }},
    {IDM_RELAYOUT, -1, [](HWND d, LPARAM) { LayOutMainFrame(d); }},
    {IDM_OPTIONS, -1, [](HWND d, LPARAM) { OpenOptionsDialog(d); }},
    {IDM_STUDY_ADD, -1, [](HWND d, LPARAM l) { AddToStudyList(d, l); }},
    {IDM_STUDY_LIST, -1, [](HWND d, LPARAM) { OpenStudyList(d); }},
};

// Every command counts as handled, Escape (IDCANCEL) included, which does
// nothing.
INT_PTR OnCommand(HWND dialog, int id, int notification, LPARAM lParam) {
  if (RunTrayCommand(dialog, id)) return TRUE;
  for (const Command& command : kCommands) {
    if (command.id == id && (command.notification == -1 || command.notification == notification)) {
      command.run(dialog, lParam);
      break;
    }
  }
  return TRUE;
}

INT_PTR OnInitDialog(HWND dialog) {
  SetWindowTextA(dialog, kCaption);
  InitMainFrame(dialog);
  InstallBackForwardKeys(dialog);
  // The language of the last run (Spanish on the first start), else the
  // other one.
  OpenStartLanguage(dialog, RememberedLanguage());
  RestoreRememberedWindow(dialog);
  // The edit box takes at most what its buffers hold, 127 characters: a
  // paste of any size is cut to that at once.
  SendDlgItemMessageA(dialog, IDC_EDIT_BOX, CB_LIMITTEXT, kWordBufferSize - 1, 0);
  SetFocus(GetDlgItem(dialog, IDC_EDIT_BOX));
  SubclassDialogControls(dialog);
  InstallEnyeKey(dialog);
  InstallFindKey(dialog);
  InstallTypingKeys(dialog);
  InstallHelpKeys(dialog);
  InstallWindowKeys(dialog);
  InstallWaysIn(dialog);
  InstallStudyKey(dialog);
  UpdateTrayIcon(dialog);
  // A word of the command line is looked up once the dialog runs.
  PostQueuedOutsideWord(dialog);
  return FALSE;  // the focus has been set
}

INT_PTR OnDestroy(HWND dialog) {
  MarkClosing();
  SaveRememberedSettings(dialog);
  // A new start may run as the first copy from now on, however long the
  // rest of this process takes to end.
  ReleaseInstance();
  CloseDictionary();
  CloseHelpWindows(dialog);
  UnsubclassDialogControls(dialog);
  RemoveEnyeKey();
  RemoveFindKey();
  RemoveTypingKeys();
  RemoveHelpKeys();
  RemoveBackForwardKeys();
  ReleaseMainFrame();
  RemoveWindowKeys();
  RemoveTrayIcon(dialog);
  RemoveWaysIn(dialog);
  RemoveStudyKey();
  return FALSE;
}

// What a row of either list shows: the headword of a word number without
// its codes, as ANSI text.
void ReadRowText(int32_t word, char (&text)[kHeadwordBlockSize]) {
  ReadHeadwordText(word, text);
  CutToHeadwordProper(text);
  OemToCharA(text, text);
}

// A row of either list: the headword of the word number in the item data,
// white on black when selected.
INT_PTR DrawListRow(const DRAWITEMSTRUCT& item) {
  // An empty list box asks for its focus rectangle with no row: there is no
  // word number to draw then.
  if (item.itemID == static_cast<UINT>(-1)) return TRUE;
  char text[kHeadwordBlockSize];
  if (!OtherDictionaryRowText(static_cast<LPARAM>(item.itemData), text, sizeof text)) {
    ReadRowText(static_cast<int32_t>(item.itemData), text);
  }

  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  FillRect(item.hDC, &item.rcItem, static_cast<HBRUSH>(GetStockObject(selected ? BLACK_BRUSH : WHITE_BRUSH)));
  SetTextColor(item.hDC, selected ? RGB(255, 255, 255) : RGB(0, 0, 0));
  SetBkMode(item.hDC, TRANSPARENT);
  TextOutA(item.hDC, item.rcItem.left + 2, item.rcItem.top, text, static_cast<int>(std::strlen(text)));
  if (item.itemState & ODS_FOCUS) {
    SetTextColor(item.hDC, RGB(0, 0, 0));
    DrawFocusRect(item.hDC, &item.rcItem);
  }
  return TRUE;
}

// DBL_GETROWTEXT of the word list: the name a screen reader gives its row.
INT_PTR WriteRowText(WPARAM word, LPARAM buffer) {
  if (!buffer) return TRUE;
  char text[kHeadwordBlockSize];
  ReadRowText(static_cast<int32_t>(word), text);
  lstrcpynA(reinterpret_cast<char*>(buffer), text, DBL_ROWTEXTSIZE);
  return TRUE;
}

// WM_COPYDATA: a word handed over by a second start of the program. The
// sender reads the answer from the message result.
INT_PTR TakeOutsideWord(HWND dialog, LPARAM data) {
  const bool taken = ReceiveOutsideWord(dialog, reinterpret_cast<const COPYDATASTRUCT*>(data));
  SetWindowLongPtrA(dialog, DWLP_MSGRESULT, taken ? TRUE : FALSE);
  return TRUE;
}

// Rows are as high as a character of the system font.
INT_PTR MeasureListRow(MEASUREITEMSTRUCT& item) {
  item.itemHeight = HIWORD(GetDialogBaseUnits());
  return TRUE;
}

// The dialog manager asks the dialog itself only about the keys that the
// word list and the entry view pass on to it. Their characters belong to the
// letter-by-letter search; matched as mnemonics, the letters l and s would
// look up or switch the language.
INT_PTR TakeCharacters(HWND dialog) {
  SetWindowLongPtrA(dialog, DWLP_MSGRESULT, DLGC_WANTCHARS);
  return TRUE;
}

// Asks every window the dialog owns to close, the conjugation window among
// them (it runs its own modal loop inside a command of this dialog): closing
// the program never leaves one of them alone on the screen.
void CloseOwnedWindows(HWND dialog) {
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM owner) -> BOOL {
        if (GetWindow(window, GW_OWNER) == reinterpret_cast<HWND>(owner) && IsWindowVisible(window)) {
          SendMessageA(window, WM_CLOSE, 0, 0);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(dialog));
}

// The browser keys of a keyboard or mouse reach the dialog as application
// commands.
INT_PTR OnAppCommand(HWND dialog, LPARAM lParam) {
  const int command = GET_APPCOMMAND_LPARAM(lParam);
  if (command != APPCOMMAND_BROWSER_BACKWARD && command != APPCOMMAND_BROWSER_FORWARD) return FALSE;
  if (command == APPCOMMAND_BROWSER_BACKWARD) {
    GoBack(dialog);
  } else {
    GoForward(dialog);
  }
  SetWindowLongPtrA(dialog, DWLP_MSGRESULT, TRUE);
  return TRUE;
}

INT_PTR OnMinMaxInfo(HWND dialog, MINMAXINFO* limits) {
  if (!LimitMainFrame(dialog, *limits)) return FALSE;
  SetWindowLongPtrA(dialog, DWLP_MSGRESULT, 0);
  return TRUE;
}

POINT PointOf(LPARAM lParam) {
  return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

}  // namespace

bool RegisterMainDialogClass(HINSTANCE instance) {
  WNDCLASSA windowClass{};
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = WNDPROC;
  windowClass.cbWndExtra = DLGWINDOWEXTRA;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconA(instance, "GLOSSA");
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.lpszClassName = "GLOSSA";
  return RegisterClassOrReport(windowClass, GetFocus(), "Can't register window class");
}

extern "C" LRESULT CALLBACK WNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefDlgProcA(window, message, wParam, lParam);
}

extern "C" INT_PTR CALLBACK DLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      return OnInitDialog(dialog);
    case WM_COMMAND:
      return OnCommand(dialog, LOWORD(wParam), HIWORD(wParam), lParam);
    case WM_CLOSE:
      if (HideInTray(dialog)) return TRUE;
      MarkClosing();
      CloseOwnedWindows(dialog);
      EndMainDialog(dialog);
      return TRUE;
    case WM_DESTROY:
      return OnDestroy(dialog);
    case WM_ENDSESSION:
      if (wParam) SaveRememberedSettings(dialog);
      return FALSE;
    case WM_SIZE:
      LayOutMainFrame(dialog);
      return FALSE;
    case WM_WINDOWPOSCHANGING:
      KeepMainFrameSize(dialog, *reinterpret_cast<WINDOWPOS*>(lParam));
      return FALSE;
    case WM_GETMINMAXINFO:
      return OnMinMaxInfo(dialog, reinterpret_cast<MINMAXINFO*>(lParam));
    case WM_DPICHANGED:
      // The dialog manager also scales what it made; the layout follows.
      FollowDpiChange(dialog, HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return FALSE;
    case WM_APPCOMMAND:
      return OnAppCommand(dialog, lParam);
    case WM_DRAWITEM:
      return DrawListRow(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    case WM_MEASUREITEM:
      return MeasureListRow(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
    case DBL_GETROWTEXT:
      return WriteRowText(wParam, lParam);
    case WM_HOTKEY:
      if (wParam == ID_LOOKUP_HOTKEY) OnLookupHotkey(dialog);
      return TRUE;
    case WM_CLIPBOARDUPDATE:
      OnClipboardUpdate(dialog);
      return TRUE;
    case kTrayMessage:
      OnTrayMessage(dialog, lParam);
      return TRUE;
    case WM_COPYDATA:
      return TakeOutsideWord(dialog, lParam);
    case WM_KEYDOWN:
      return TypedIntoWordList(dialog, static_cast<UINT>(wParam));
    case WM_GETDLGCODE:
      return TakeCharacters(dialog);
    case WM_RBUTTONDOWN:
      RightClickInDialog(dialog, PointOf(lParam));
      return FALSE;
    case WM_NCRBUTTONDOWN:
      // Taken: the default handling would hold the mouse until the button
      // is released and then open the system menu, which keeps the help
      // popup from opening.
      RightClickOnFrame(dialog, static_cast<int>(wParam));
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace glossa
