// The study list's file, its dialog STUDYLIST and its export.
#include "app/study_window.h"

#include <commdlg.h>
#include <shlobj.h>

#include <cstring>

#include "app/app_ids.h"
#include "app/lookup.h"
#include "app/other_dictionary.h"
#include "app/popup_window.h"
#include "dict/dictionary.h"
#include "dict/headword.h"
#include "dict/language.h"
#include "search/formsearch.h"
#include "tools/glossa/text_output.h"
#include "wordlist/dblist_msgs.h"

namespace glossa {
namespace {

// Keeps the study list in a file and lets the user add to it, edit it and export it. The items'
// headwords are UTF-8; they become wide text for Windows calls and OEM text for the dictionary.
// The dialog works on its own copy in `list`, loaded when it opens and written whole after a sort
// or a deletion, while adding a headword reads the file afresh, changes the list and writes it
// back. Both ways of saving end in ReplaceFile, as does the export. Ctrl+D comes in through
// StudyKeyFilter, which needs the dialog and hook that InstallStudyKey put in `studyKey`.
struct StudyKey {
  HWND dialog = nullptr;
  HHOOK hook = nullptr;
} studyKey;

std::wstring Wide(const std::string& utf8) {
  // The first call only measures. The length is passed explicitly, so no terminator is counted,
  // and empty or unconvertible text gives an empty string.
  const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(size > 0 ? size : 0), L'\0');
  if (size > 0)
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
  return wide;
}

std::string Utf8(const std::wstring& wide) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                       nullptr, nullptr);
  std::string utf8(static_cast<size_t>(size > 0 ? size : 0), '\0');
  if (size > 0) {
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), size, nullptr,
                        nullptr);
  }
  return utf8;
}

// With length -1 the terminator is converted and counted too: "casa" gives a size of 5. Cutting at
// the first NUL brings the string back to 4 characters, and turns the single NUL left by a failed
// conversion into an empty string.
std::string AnsiToUtf8(const char* ansi) {
  const int size = MultiByteToWideChar(CP_ACP, 0, ansi, -1, nullptr, 0);
  std::wstring wide(static_cast<size_t>(size > 0 ? size : 1), L'\0');
  if (size > 0) MultiByteToWideChar(CP_ACP, 0, ansi, -1, wide.data(), size);
  wide.resize(std::wcslen(wide.c_str()));
  return Utf8(wide);
}

// The local day with the year first and zeros filled in, as in 2031-04-09, so that comparing two
// dates as text also compares them in time.
std::string Today() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  char date[16];
  wsprintfA(date, "%04u-%02u-%02u", now.wYear, now.wMonth, now.wDay);
  return date;
}

bool ReadWholeFile(const std::wstring& path, std::string* text) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER size{};
  // Files of 1 << 26 bytes (64 MB) or more are refused, which also keeps the size within the DWORD
  // that ReadFile takes. An empty file is read successfully as empty text.
  bool ok = GetFileSizeEx(file, &size) && size.QuadPart < (1 << 26);
  if (ok) {
    text->resize(static_cast<size_t>(size.QuadPart));
    DWORD read = 0;
    // A short read counts as failure, so a caller that gets true has the whole file.
    ok = ReadFile(file, text->data(), static_cast<DWORD>(text->size()), &read, nullptr) &&
         read == text->size();
  }
  CloseHandle(file);
  return ok;
}

bool WriteWholeFile(const std::wstring& path, const std::string& text) {
  HANDLE file =
      CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  bool ok = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
            written == text.size();
  // The flush stands first in the expression so that it runs whatever the write gave, and its own
  // failure makes the result false. ReplaceFile relies on this: the new text must be on the disk
  // before it takes the old file's place.
  ok = FlushFileBuffers(file) && ok;
  CloseHandle(file);
  return ok;
}

// Writes to a temporary file beside `path` that then replaces it.
bool ReplaceFile(const std::wstring& path, const std::string& text) {
  // The same folder means the same volume, so the move below is a rename and not a copy that could
  // stop halfway.
  const std::wstring temporary = path + L".tmp";
  if (!WriteWholeFile(temporary, text)) {
    DeleteFileW(temporary.c_str());
    return false;
  }
  // Until this call succeeds the old file is untouched; after a failure only the temporary file
  // has to go.
  if (!MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    DeleteFileW(temporary.c_str());
    return false;
  }
  return true;
}

// The headword shown in the main window: the word list's current one.
bool MainHeadword(HWND dialog, StudyItem* item) {
  // The list answers with the word's index in the dictionary, negative when nothing is current.
  // The range check also covers an index beyond the dictionary's last word.
  const auto word = static_cast<int32_t>(SendDlgItemMessageA(dialog, IDC_WORD_LIST, DBL_GETCURSEL, 0, 0));
  const Dictionary& dictionary = ProgramDictionary();
  if (word < 0 || word >= dictionary.WordCount()) return false;
  char text[kHeadwordBlockSize];
  dictionary.ReadHeadwordText(word, text);
  CutToHeadwordProper(text);
  // Dictionary text is in the OEM code page. It is turned into ANSI in place and from there into
  // the UTF-8 that items hold.
  OemToCharA(text, text);
  item->headword = AnsiToUtf8(text);
  item->language = dictionary.language().id;
  return !item->headword.empty();
}

// The card of an item: its headword's entry in its dictionary, as plain
// text; a headword no longer in it gives a card of the headword alone.
StudyCard CardOf(const StudyItem& item) {
  Dictionary* dictionary = DictionaryOfLanguage(item.language);
  std::string entry;
  if (dictionary) {
    // The zeroed buffer's last byte is kept from the conversion below, so `typed` ends in a NUL
    // even when the headword fills it.
    char typed[kWordBufferSize] = {};
    const std::wstring wide = Wide(item.headword);
    WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, typed, kWordBufferSize - 1, nullptr, nullptr);
    CharToOemA(typed, typed);
    char key[kWordBufferSize];
    std::strcpy(key, typed);
    dictionary->Collate(key);
    const int32_t word = dictionary->FindHeadword(key);
    if (word >= 0) {
      char text[kHeadwordBlockSize];
      dictionary->ReadHeadwordText(word, text);
      CutToHeadwordProper(text);
      OemToCharA(text, text);
      // A hit counts only when its own text, converted back, equals the stored headword: the way
      // to the key passes through two code pages, where characters can be lost, and could lead to
      // a different word.
      if (AnsiToUtf8(text) == item.headword) entry = cli::EntryToUtf8(dictionary->ReadEntryText(word), false);
    }
  }
  // A missing dictionary, a failed search, a different spelling and an empty entry all end up
  // here.
  if (entry.empty()) entry = item.headword;
  return MakeStudyCard(entry, item.headword, item.language, item.date);
}

// ---------------------------------------------------------------------------
// The dialog.

struct ListState {
  // Row n of the list box stands for items[n]. DeleteSelected depends on this, so a change to the
  // vector must be followed by FillList.
  std::vector<StudyItem> items;
} list;

// Rebuilds all rows from `list.items`. Resetting the box also drops its selection, which a caller
// has to set again if it wants one.
void FillList(HWND window) {
  HWND box = GetDlgItem(window, IDC_STUDY_ITEMS);
  SendMessageW(box, LB_RESETCONTENT, 0, 0);
  for (const StudyItem& item : list.items) {
    // The tabs put the three columns at the stops set in WM_INITDIALOG.
    const std::wstring row = Wide(item.headword + "\t" + DirectionOf(item.language) + "\t" + item.date);
    SendMessageW(box, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.c_str()));
  }
  EnableWindow(GetDlgItem(window, IDC_STUDY_DELETE), !list.items.empty());
  EnableWindow(GetDlgItem(window, IDC_STUDY_EXPORT), !list.items.empty());
}

// The new order is saved as well as shown, so the list opens in it next time.
void Sort(HWND window, StudyOrder order) {
  SortStudyList(list.items, order);
  SaveStudyList(list.items);
  FillList(window);
}

void DeleteSelected(HWND window) {
  HWND box = GetDlgItem(window, IDC_STUDY_ITEMS);
  const auto row = static_cast<int>(SendMessageW(box, LB_GETCURSEL, 0, 0));
  if (row == LB_ERR || row >= static_cast<int>(list.items.size())) return;
  list.items.erase(list.items.begin() + row);
  SaveStudyList(list.items);
  FillList(window);
  const int count = static_cast<int>(list.items.size());
  // The selection stays at the same row, now the item that followed, or moves to the new last one.
  // Deleting row 4 of 5 leaves 4 items and selects row 3; deleting row 1 selects row 1 again.
  if (count > 0) SendMessageW(box, LB_SETCURSEL, static_cast<WPARAM>(row < count ? row : count - 1), 0);
}

void ExportToFile(HWND window) {
  // The buffer carries the suggested name in and the chosen path out.
  wchar_t path[MAX_PATH] = L"study.txt";
  OPENFILENAMEW choice{};
  choice.lStructSize = sizeof choice;
  choice.hwndOwner = window;
  choice.lpstrFilter = L"Flash cards, tab-separated (*.txt)\0*.txt\0Flash cards, CSV (*.csv)\0*.csv\0";
  choice.lpstrFile = path;
  choice.nMaxFile = MAX_PATH;
  choice.lpstrDefExt = L"txt";
  choice.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
  if (!GetSaveFileNameW(&choice)) return;
  const size_t length = std::wcslen(path);
  // Filter numbers start at 1, so 2 is the CSV filter. A name such as "words.CSV" gives CSV under
  // the first filter too. The length test keeps the pointer to the last four characters inside the
  // string.
  const bool csv = choice.nFilterIndex == 2 || (length > 4 && lstrcmpiW(path + length - 4, L".csv") == 0);
  if (!ReplaceFile(path, ExportStudyList(list.items, csv))) {
    MessageBoxA(window, "The flash cards could not be written.", "Study list", MB_OK | MB_ICONEXCLAMATION);
  }
}

INT_PTR CALLBACK StudyListProc(HWND window, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: {
      const int tabs[] = {100, 140};
      SendDlgItemMessageA(window, IDC_STUDY_ITEMS, LB_SETTABSTOPS, 2, reinterpret_cast<LPARAM>(tabs));
      list.items = LoadStudyList();
      FillList(window);
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_STUDY_SORT_WORD:
          Sort(window, StudyOrder::kHeadword);
          break;
        case IDC_STUDY_SORT_DATE:
          Sort(window, StudyOrder::kDate);
          break;
        case IDC_STUDY_DELETE:
          DeleteSelected(window);
          break;
        case IDC_STUDY_EXPORT:
          ExportToFile(window);
          break;
        case IDOK:
        case IDCANCEL:
          // OK and Cancel do the same, as sorts and deletions have been saved already and there is
          // nothing left to confirm or undo.
          EndDialog(window, IDCANCEL);
          break;
        default:
          break;
      }
      return TRUE;
    default:
      return FALSE;
  }
}

LRESULT CALLBACK StudyKeyFilter(int code, WPARAM wParam, LPARAM lParam) {
  const MSG* msg = reinterpret_cast<const MSG*>(lParam);
  // Alt must be up, so AltGr, which reports Ctrl and Alt together, does not trigger this. The
  // window test leaves keys of other dialogs on the thread alone.
  if (code == MSGF_DIALOGBOX && msg->message == WM_KEYDOWN && msg->wParam == 'D' &&
      GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0 &&
      (msg->hwnd == studyKey.dialog || IsChild(studyKey.dialog, msg->hwnd))) {
    // Posted, so the command runs after the filter has returned. The zero lParam names no popup,
    // which makes the main window's headword the one added. Returning 1 keeps the key from the
    // dialog manager.
    PostMessageA(studyKey.dialog, WM_COMMAND, IDM_STUDY_ADD, 0);
    return 1;
  }
  return CallNextHookEx(studyKey.hook, code, wParam, lParam);
}

}  // namespace

// Empty when Windows gives no application data folder; loading and saving both check for that.
std::wstring StudyListPath() {
  wchar_t folder[MAX_PATH] = {};
  if (FAILED(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder))) return L"";
  return std::wstring(folder) + L"\\Glossa\\studylist.tsv";
}

std::vector<StudyItem> LoadStudyList() {
  std::string text;
  const std::wstring path = StudyListPath();
  if (path.empty() || !ReadWholeFile(path, &text)) return {};
  return ReadStudyList(text);
}

bool SaveStudyList(const std::vector<StudyItem>& items) {
  const std::wstring path = StudyListPath();
  if (path.empty()) return false;
  // The folder usually exists already, so the result is not looked at; if it could not be made,
  // writing the temporary file fails and reports it.
  CreateDirectoryW(path.substr(0, path.find_last_of(L'\\')).c_str(), nullptr);
  return ReplaceFile(path, WriteStudyList(items));
}

void AddToStudyList(HWND dialog, LPARAM from) {
  StudyItem item;
  item.date = Today();
  HWND popup = PopupWindow();
  // The test for a null popup matters: a command with lParam 0 would otherwise equal a missing
  // popup and be taken as coming from it.
  if (popup && reinterpret_cast<HWND>(from) == popup) {
    char text[kWordBufferSize];
    if (!PopupHeadword(text, sizeof text, &item.language)) {
      MessageBeep(0);  // a missed word's page: no headword to keep
      return;
    }
    item.headword = AnsiToUtf8(text);
  } else if (!MainHeadword(dialog, &item)) {
    MessageBeep(0);
    return;
  }
  std::vector<StudyItem> items = LoadStudyList();
  // Already there: the beep says so, and the list stays as it was.
  if (!AddStudyItem(items, item) || !SaveStudyList(items)) MessageBeep(0);
}

void OpenStudyList(HWND dialog) {
  DialogBoxParamA(GetModuleHandleA(nullptr), "STUDYLIST", dialog, StudyListProc, 0);
}

std::string ExportStudyList(const std::vector<StudyItem>& items, bool csv) {
  std::vector<StudyCard> cards;
  for (const StudyItem& item : items) cards.push_back(CardOf(item));
  return csv ? CardsToCsv(cards) : CardsToTsv(cards);
}

void InstallStudyKey(HWND dialog) {
  studyKey.dialog = dialog;
  // The hook covers the calling thread only, so this has to run on the thread that runs the
  // dialog's modal loop.
  studyKey.hook = SetWindowsHookExA(WH_MSGFILTER, StudyKeyFilter, nullptr, GetCurrentThreadId());
}

void RemoveStudyKey() {
  if (studyKey.hook) UnhookWindowsHookEx(studyKey.hook);
  // Clearing the handle makes a second call do nothing.
  studyKey = {};
}

}  // namespace glossa
