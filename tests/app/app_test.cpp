// GLOSSA.EXE itself, started as its own process in a scratch folder with
// small dictionaries, and driven from outside by window messages the way a
// user's keys and clicks or a UI automation tool reach it.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>
#include <shlobj.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/app_ids.h"
#include "app/outside_word.h"
#include "auxwin/conjugation_dialog_ids.h"
#include "dict/dictionary.h"
#include "dict/headword.h"
#include "tests/win_support/accessible_reader.h"
#include "tests/win_support/clipboard_text.h"
#include "tests/win_support/process_windows.h"
#include "tests/win_support/window_test_support.h"
#include "wordlist/dblist_msgs.h"

namespace {

using glossa::wintest::DosPath;

using glossa::kLanguageEnglish;
using glossa::kLanguageSpanish;
using glossa::kOutsideWordTag;

const std::string kExe = DosPath(GLOSSA_EXE);
const std::string kFixtures = DosPath(GLOSSA_FIXTURE_DIR);
const std::string kDictFont = DosPath(GLOSSA_DICTFONT);

// Polls until done() holds or the time is up.
bool WaitFor(const std::function<bool()>& done, int milliseconds = 5000) {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// The program's settings, as a first start finds them: none.
void ClearSettings() { RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Glossa"); }

// A folder holding a copy of the program, the font and the chosen
// dictionaries: the program opens the files beside its EXE.
std::string MakeFolder(const std::string& name, bool english, bool spanish) {
  char cwd[MAX_PATH];
  GetCurrentDirectoryA(MAX_PATH, cwd);
  std::string folder = std::string(cwd) + "\\" + name;
  CreateDirectoryA(folder.c_str(), nullptr);
  for (const char* file : {"ENGLSPAN.DIC", "SPANENGL.DIC"}) DeleteFileA((folder + "\\" + file).c_str());
  CopyFileA(kExe.c_str(), (folder + "\\GLOSSA.EXE").c_str(), FALSE);
  CopyFileA(kDictFont.c_str(), (folder + "\\DICTFONT.FON").c_str(), FALSE);
  if (english) CopyFileA((kFixtures + "\\ENGLSPAN.DIC").c_str(), (folder + "\\ENGLSPAN.DIC").c_str(), FALSE);
  if (spanish) CopyFileA((kFixtures + "\\SPANENGL.DIC").c_str(), (folder + "\\SPANENGL.DIC").c_str(), FALSE);
  return folder;
}

// The fixture dictionaries, both open for the whole run.
struct FixtureDictionaries {
  glossa::Dictionary english{glossa::kEnglishLanguage};
  glossa::Dictionary spanish{glossa::kSpanishLanguage};

  FixtureDictionaries() {
    for (glossa::Dictionary* d : {&english, &spanish}) {
      const std::string file = kFixtures + "\\" + d->language().fileName;
      EXPECT_TRUE(d->Open(file.c_str())) << file;
    }
  }
  const glossa::Dictionary& Of(int language) const {
    return language == kLanguageEnglish ? english : spanish;
  }
};

// Word number of a headword (its text before the codes) in a fixture.
int32_t WordNumber(const char* word, int language) {
  static const FixtureDictionaries fixtures;
  const glossa::Dictionary& dictionary = fixtures.Of(language);
  char key[128];
  std::strcpy(key, word);
  CharToOemA(key, key);
  dictionary.Collate(key);
  return dictionary.FindHeadword(key);
}

struct Process {
  PROCESS_INFORMATION info{};
  HWND dialog = nullptr;
  // Each start finds no settings unless a test means to see them kept.
  bool keepSettings = false;

  Process() = default;
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  // A test that stops early leaves no copy behind to hold the single-instance
  // mutex for the tests after it.
  ~Process() { Kill(); }

  // Starts the copy of the program in folder (or `exe`), with folder as its
  // working folder and the arguments after its name on the command line;
  // false when it could not be started.
  bool Start(const std::string& folder, int showState = -1, const std::string& arguments = "",
             std::string exe = "") {
    if (exe.empty()) exe = folder + "\\GLOSSA.EXE";
    if (!keepSettings) ClearSettings();
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    if (showState >= 0) {
      startup.dwFlags = STARTF_USESHOWWINDOW;
      startup.wShowWindow = static_cast<WORD>(showState);
    }
    std::string command = "\"" + exe + "\"";
    if (!arguments.empty()) command += " " + arguments;
    if (!CreateProcessA(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                        &startup, &info)) {
      return false;
    }
    return true;
  }

  // The main dialog of this process, once it is there.
  bool FindDialog() {
    WaitFor([&] { return (dialog = DialogOf(info.dwProcessId)) != nullptr && IsWindowVisible(dialog); },
            15000);
    return dialog != nullptr;
  }

  static HWND DialogOf(DWORD process) {
    const std::vector<HWND> dialogs = glossa::wintest::TopWindowsOf(process, "GLOSSA");
    return dialogs.empty() ? nullptr : dialogs.front();
  }

  // Exit code after the process has ended, or -2 while it runs on.
  long ExitCode(int milliseconds) {
    if (WaitForSingleObject(info.hProcess, milliseconds) != WAIT_OBJECT_0) return -2;
    DWORD code = 0;
    GetExitCodeProcess(info.hProcess, &code);
    return static_cast<long>(code);
  }

  void Kill() {
    if (info.hProcess) {
      if (WaitForSingleObject(info.hProcess, 0) != WAIT_OBJECT_0) TerminateProcess(info.hProcess, 99);
      WaitForSingleObject(info.hProcess, 10000);
      CloseHandle(info.hProcess);
      CloseHandle(info.hThread);
    }
    info = {};
    dialog = nullptr;
  }

  HWND Item(int id) const { return GetDlgItem(dialog, id); }
  HWND EditChild() const { return GetDlgItem(Item(IDC_EDIT_BOX), IDC_EDIT_CHILD); }

  void Command(int id) const { PostMessageA(dialog, WM_COMMAND, id, 0); }

  HWND Focus() const {
    GUITHREADINFO gui{};
    gui.cbSize = sizeof gui;
    GetGUIThreadInfo(info.dwThreadId, &gui);
    return gui.hwndFocus;
  }

  // Gives the focus to a control as the dialog manager does for Tab.
  void FocusOn(HWND control) const {
    SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
    WaitFor([&] { return Focus() == control || IsChild(control, Focus()); });
  }

  int32_t CurrentWord() const {
    return static_cast<int32_t>(SendMessageA(Item(IDC_WORD_LIST), DBL_GETCURSEL, 0, 0));
  }

  std::string Text(HWND window) const {
    char text[256] = {};
    SendMessageA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    return text;
  }
  std::string EditText() const { return Text(Item(IDC_EDIT_BOX)); }
  DWORD EditSelection() const {
    return static_cast<DWORD>(SendMessageA(Item(IDC_EDIT_BOX), CB_GETEDITSEL, 0, 0));
  }

  std::vector<int32_t> Matches() const {
    std::vector<int32_t> rows;
    HWND list = Item(IDC_MATCHES);
    auto count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      rows.push_back(static_cast<int32_t>(SendMessageA(list, LB_GETITEMDATA, i, 0)));
    }
    return rows;
  }
  int MatchesSelection() const {
    return static_cast<int>(SendMessageA(Item(IDC_MATCHES), LB_GETCURSEL, 0, 0));
  }

  std::vector<std::string> History() const {
    std::vector<std::string> words;
    HWND box = Item(IDC_EDIT_BOX);
    auto count = static_cast<int>(SendMessageA(box, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      // Wide: Wine passes only one character of an ANSI item text to
      // another process.
      wchar_t wide[256] = {};
      SendMessageW(box, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(wide));
      char word[256] = {};
      WideCharToMultiByte(1252, 0, wide, -1, word, sizeof word, nullptr, nullptr);
      words.push_back(word);
    }
    return words;
  }

  int Language() const {
    if (IsWindowVisible(Item(IDC_SPANISH)) && !IsWindowVisible(Item(IDC_ENGLISH))) return kLanguageSpanish;
    if (IsWindowVisible(Item(IDC_ENGLISH)) && !IsWindowVisible(Item(IDC_SPANISH))) return kLanguageEnglish;
    return -1;
  }

  // Switches with the shown language button when the other one is wanted.
  void UseLanguage(int language) const {
    if (Language() == language) return;
    Command(language == kLanguageEnglish ? IDC_SPANISH : IDC_ENGLISH);
    EXPECT_TRUE(WaitFor([&] { return Language() == language && CurrentWord() == 0; }));
    Settle();
  }

  // Types a word into the edit box and presses the Lookup button.
  void LookUp(const char* word) const {
    SetWindowTextA(Item(IDC_EDIT_BOX), word);
    Command(IDC_LOOKUP);
    WaitFor([&] { return EditSelection() == static_cast<DWORD>(MAKELONG(0, std::strlen(word))); });
    Settle();
  }

  // A key as the keyboard delivers it to the window with the focus.
  void Key(HWND window, UINT key) const {
    PostMessageA(window, WM_KEYDOWN, key, 1);
    PostMessageA(window, WM_KEYUP, key, 0xC0000001);
  }

  // Waits until the program has run every message posted to it before this
  // call and whatever those post in turn, up to `rounds` steps deep: a
  // marker posted behind them must come back. The marker is the Matches
  // list's horizontal extent, which nothing else sets or shows (the list
  // has no horizontal scroll bar).
  void Settle(int rounds = 3) const {
    static WPARAM marker = 1000;
    const HWND list = Item(IDC_MATCHES);
    for (int i = 0; i < rounds; ++i) {
      const WPARAM value = ++marker;
      PostMessageA(list, LB_SETHORIZONTALEXTENT, value, 0);
      EXPECT_TRUE(WaitFor(
          [&] { return static_cast<WPARAM>(SendMessageA(list, LB_GETHORIZONTALEXTENT, 0, 0)) == value; }));
    }
  }

  // The conjugation dialog when it is open: a dialog owned by the main one.
  HWND ConjugationDialog() const {
    HWND popup = GetLastActivePopup(dialog);
    if (popup != dialog && IsWindow(popup)) return popup;
    HWND found = nullptr;
    for (HWND w = GetTopWindow(nullptr); w && !found; w = GetWindow(w, GW_HWNDNEXT)) {
      char name[16] = {};
      GetClassNameA(w, name, sizeof name);
      if (GetWindow(w, GW_OWNER) == dialog && std::strcmp(name, "#32770") == 0) found = w;
    }
    return found;
  }

  // Chooses Conjugate on the menu bar as the keyboard does (Alt+C) and says
  // whether the conjugation dialog opened; closes it again. The menu loop
  // posts a key to itself, and the chosen item posts its command: three
  // markers behind the choice have run once both have.
  bool ConjugateOpens() const {
    PostMessageA(dialog, WM_SYSCOMMAND, SC_KEYMENU, 'c');
    Settle(3);
    HWND conjugation = ConjugationDialog();
    if (!conjugation) return false;
    EXPECT_TRUE(WaitFor([&] { return IsWindowVisible(conjugation); }));
    PostMessageA(conjugation, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(conjugation); }, 10000));
    return true;
  }
};

// ---------------------------------------------------------------------------
// One running program with both dictionaries, shared by the cases below.

class RunningProgram : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = MakeFolder("both", true, true);
    ASSERT_TRUE(app.Start(folder));
    ASSERT_TRUE(app.FindDialog());
    ASSERT_TRUE(WaitFor([] { return app.Focus() != nullptr; }));
    // Out of the way of the windows other suites open on the shared display,
    // so the menu bar read off the screen is this program's own.
    SetWindowPos(app.dialog, HWND_TOPMOST, 760, 620, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
  }
  static void TearDownTestSuite() { app.Kill(); }

  static inline Process app;
  static inline std::string folder;
};

TEST_F(RunningProgram, StartsInSpanishWithTheFirstHeadwordAndTheEditBoxFocused) {
  char caption[64] = {};
  GetWindowTextA(app.dialog, caption, sizeof caption);
  EXPECT_STREQ(caption, "Orb Bilingual Dictionary");
  EXPECT_EQ(app.Language(), kLanguageSpanish);
  EXPECT_FALSE(IsWindowEnabled(app.Item(IDC_ENGLISH)));
  EXPECT_TRUE(IsWindowEnabled(app.Item(IDC_SPANISH)));
  EXPECT_FALSE(IsWindowVisible(app.Item(IDC_ENYE)));
  EXPECT_EQ(app.CurrentWord(), 0);
  EXPECT_EQ(app.Focus(), app.EditChild());
  EXPECT_FALSE(IsWindowEnabled(app.Item(IDC_MATCHES)));
  // The first Spanish headword, casa, is a noun.
  EXPECT_FALSE(app.ConjugateOpens());
}

TEST_F(RunningProgram, LookupListsEveryHeadwordOfAnInflectedForm) {
  struct Case {
    int language;
    const char* typed;
    std::vector<const char*> headwords;
  };
  const Case cases[] = {
      {kLanguageEnglish, "went", {"go"}},
      {kLanguageEnglish, "cities", {"city"}},
      {kLanguageEnglish, "walks", {"walk{V}", "walk{N}"}},  // a verb form and a plural
      {kLanguageSpanish, "tuvieron", {"tener"}},
      {kLanguageSpanish,
       "ni\xF1"
       "as",
       {"ni\xF1o"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    app.UseLanguage(c.language);
    app.LookUp(c.typed);
    std::vector<int32_t> expected;
    for (const char* headword : c.headwords) {
      std::string word(glossa::HeadwordProper(headword));
      int32_t n = WordNumber(word.c_str(), c.language);
      if (std::strstr(headword, "{N}")) ++n;  // the second of two equal headwords
      expected.push_back(n);
    }
    EXPECT_EQ(app.Matches(), expected);
    EXPECT_TRUE(IsWindowEnabled(app.Item(IDC_MATCHES)));
    EXPECT_EQ(app.MatchesSelection(), 0);
    EXPECT_EQ(app.CurrentWord(), expected[0]);
    EXPECT_EQ(app.EditText(), c.typed);
    EXPECT_EQ(app.History().front(), c.typed);
  }
}

TEST_F(RunningProgram, AWordLikeNothingStandsWhereItWouldBeFiledWithTheMatchesListDisabled) {
  app.UseLanguage(kLanguageEnglish);
  app.LookUp("went");  // something in the Matches list first
  ASSERT_FALSE(app.Matches().empty());
  struct Case {
    const char* typed;
    int32_t at;  // the word the word list stands at
  };
  // xyzzy comes after every headword (the last is the noun walk); no
  // letter, or nothing, before all.
  const int32_t last = WordNumber("walk", kLanguageEnglish) + 1;
  for (const Case& c : {Case{"xyzzy", last}, Case{"1999", 0}, Case{"", 0}}) {
    SCOPED_TRACE(c.typed);
    app.LookUp("cities");
    ASSERT_NE(app.CurrentWord(), 0);
    app.LookUp(c.typed);
    EXPECT_TRUE(WaitFor([&] { return app.CurrentWord() == c.at; }));
    EXPECT_TRUE(app.Matches().empty());
    EXPECT_FALSE(IsWindowEnabled(app.Item(IDC_MATCHES)));
    // An empty word joins no history; the others go first, each once.
    const std::vector<std::string> words = app.History();
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(words.front(), c.typed[0] ? c.typed : "cities");
    EXPECT_EQ(std::count(words.begin(), words.end(), "cities"), 1);
  }
}

TEST_F(RunningProgram, AMissOffersWhatTheWordCouldBeInTheMatchesList) {
  struct Case {
    int language;
    const char* typed;
    const char* offered;  // a headword among the rows, of this dictionary
    bool doubleClick;     // shown by a double click on its row, else by Enter
  };
  const Case cases[] = {
      {kLanguageSpanish, "nino", "ni\xF1o", false},  // n typed for the enye
      {kLanguageEnglish, "tommorow", "tomorrow", true},
  };
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);  // the view read as a screen reader reads it
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    app.UseLanguage(c.language);
    app.LookUp(c.typed);
    const int32_t offered = WordNumber(c.offered, c.language);
    EXPECT_TRUE(IsWindowEnabled(app.Item(IDC_MATCHES)));
    const std::vector<int32_t> rows = app.Matches();
    EXPECT_NE(std::find(rows.begin(), rows.end(), offered), rows.end());
    EXPECT_EQ(app.MatchesSelection(), 0);
    EXPECT_EQ(app.EditText(), c.typed);
    // The page, not an entry, is shown: the view's text names the word.
    glossa::wintest::AccessibleReader view(app.Item(IDC_ENTRY_VIEW));
    ASSERT_TRUE(view.Found());
    EXPECT_EQ(view.Value().rfind(std::string("No entry for ") + c.typed + " in ", 0), 0u) << view.Value();
    // Enter on a row shows its headword; a move of the selection alone does not.
    app.FocusOn(app.Item(IDC_MATCHES));
    const auto row = static_cast<int>(std::find(rows.begin(), rows.end(), offered) - rows.begin());
    HWND matches = app.Item(IDC_MATCHES);
    if (c.doubleClick) {
      // The rows from the top, each as high as the list says.
      const auto height = static_cast<int>(SendMessageA(matches, LB_GETITEMHEIGHT, 0, 0));
      const LPARAM at = MAKELPARAM(8, row * height + height / 2);
      for (UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}) {
        PostMessageA(matches, message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, at);
      }
    } else {
      SendMessageA(matches, LB_SETCURSEL, row, 0);
      app.Key(matches, VK_RETURN);
    }
    EXPECT_TRUE(WaitFor([&] { return app.CurrentWord() == offered; }));
    EXPECT_TRUE(WaitFor([&] { return view.Value().find("No entry") == std::string::npos; })) << view.Value();
    app.FocusOn(app.Item(IDC_EDIT_BOX));
  }
  CoUninitialize();
}

TEST_F(RunningProgram, AWordOfTheOtherDictionaryIsOfferedAndEnterShowsItThere) {
  app.UseLanguage(kLanguageSpanish);
  app.LookUp("house");
  EXPECT_EQ(app.Language(), kLanguageSpanish);  // offered, not switched to
  const std::vector<int32_t> rows = app.Matches();
  ASSERT_FALSE(rows.empty());
  EXPECT_NE(rows.front() & 0x40000000, 0);  // a row of the other dictionary, first
  EXPECT_TRUE(IsWindowEnabled(app.Item(IDC_MATCHES)));
  EXPECT_EQ(app.MatchesSelection(), 0);
  app.FocusOn(app.Item(IDC_MATCHES));
  app.Key(app.Item(IDC_MATCHES), VK_RETURN);
  const int32_t house = WordNumber("house", kLanguageEnglish);
  EXPECT_TRUE(WaitFor([&] { return app.Language() == kLanguageEnglish && app.CurrentWord() == house; }));
  app.Settle();
  EXPECT_EQ(app.EditText(), "house");
  EXPECT_EQ(app.Matches(), std::vector<int32_t>{house});
  EXPECT_EQ(app.History().front(), "house");
  app.FocusOn(app.Item(IDC_EDIT_BOX));
}

TEST_F(RunningProgram, FindPutsTheTranslationsOfARealWordFirstAndTheSpellingsOfNoWordFirst) {
  struct Case {
    int language;
    const char* typed;
    const char* first;  // the first headword row, of the dictionary in use
  };
  const Case cases[] = {
      // An English word in Spanish–English: the headword it translates
      // before the Spanish words spelled like it (huso).
      {kLanguageSpanish, "house", "casa"},
      // No word at all: the spelling it was meant for.
      {kLanguageEnglish, "tommorow", "tomorrow"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    app.UseLanguage(c.language);
    SetWindowTextA(app.Item(IDC_EDIT_BOX), c.typed);
    app.Command(IDM_FIND);  // opens, or with the window open takes the word again
    HWND find = nullptr;
    ASSERT_TRUE(WaitFor([&] {
      const std::vector<HWND> windows = glossa::wintest::TopWindowsOf(app.info.dwProcessId, "FINDWORD");
      return !windows.empty() && IsWindowVisible(find = windows.front());
    }));
    // Headings and notes carry -1; the index is built in the background.
    HWND list = GetDlgItem(find, IDC_FIND_LIST);
    const int32_t first = WordNumber(c.first, c.language);
    int32_t shown = -1;
    EXPECT_TRUE(WaitFor(
        [&] {
          const auto count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
          shown = -1;
          for (int i = 0; i < count && shown == -1; ++i) {
            shown = static_cast<int32_t>(SendMessageA(list, LB_GETITEMDATA, i, 0));
          }
          return shown == first;
        },
        15000))
        << shown;
  }
  for (HWND find : glossa::wintest::TopWindowsOf(app.info.dwProcessId, "FINDWORD")) {
    PostMessageA(find, WM_CLOSE, 0, 0);
  }
  EXPECT_TRUE(
      WaitFor([] { return glossa::wintest::TopWindowsOf(app.info.dwProcessId, "FINDWORD").empty(); }));
  app.FocusOn(app.Item(IDC_EDIT_BOX));
}

TEST_F(RunningProgram, LanguageSwitchClearsTheEditBoxAndMatchesAndShowsTheOtherButton) {
  app.UseLanguage(kLanguageSpanish);
  app.LookUp("tuvieron");
  const size_t history = app.History().size();
  ASSERT_FALSE(app.Matches().empty());
  for (int language : {kLanguageEnglish, kLanguageSpanish}) {
    SCOPED_TRACE(language);
    app.Command(language == kLanguageEnglish ? IDC_SPANISH : IDC_ENGLISH);
    EXPECT_TRUE(WaitFor([&] { return app.Language() == language; }));
    EXPECT_TRUE(WaitFor([] { return app.CurrentWord() == 0; }));
    EXPECT_EQ(app.EditText(), "");
    EXPECT_TRUE(app.Matches().empty());
    EXPECT_FALSE(IsWindowEnabled(app.Item(IDC_MATCHES)));
    EXPECT_EQ(app.History().size(), history);  // the history survives
    EXPECT_TRUE(IsWindowEnabled(app.Item(language == kLanguageEnglish ? IDC_ENGLISH : IDC_SPANISH)));
  }
}

TEST_F(RunningProgram, SwitchingOnTheFocusedButtonKeepsTheFocusOnTheShownButton) {
  app.UseLanguage(kLanguageSpanish);
  app.FocusOn(app.Item(IDC_SPANISH));
  // Enter on the button posts the switch command 207.
  app.Key(app.Item(IDC_SPANISH), VK_RETURN);
  EXPECT_TRUE(WaitFor([] { return app.Language() == kLanguageEnglish; }));
  EXPECT_TRUE(WaitFor([] { return app.Focus() == app.Item(IDC_ENGLISH); }));
  app.Command(IDM_SWITCH_LANGUAGE);
  EXPECT_TRUE(WaitFor([] { return app.Language() == kLanguageSpanish; }));
  EXPECT_TRUE(WaitFor([] { return app.Focus() == app.Item(IDC_SPANISH); }));
  app.FocusOn(app.Item(IDC_EDIT_BOX));
}

TEST_F(RunningProgram, ConjugateIsEnabledExactlyForVerbs) {
  struct Case {
    int language;
    const char* headword;
    int offset;  // among equal headwords
    bool verb;
  };
  const Case cases[] = {
      {kLanguageEnglish, "walk", 0, true},   {kLanguageEnglish, "walk", 1, false},
      {kLanguageEnglish, "go", 0, true},     {kLanguageEnglish, "city", 0, false},
      {kLanguageSpanish, "hablar", 0, true}, {kLanguageSpanish, "casa", 0, false},
      {kLanguageSpanish, "tener", 0, true},  {kLanguageSpanish, "ni\xF1o", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.headword);
    app.UseLanguage(c.language);
    const int32_t n = WordNumber(c.headword, c.language) + c.offset;
    SendMessageA(app.Item(IDC_WORD_LIST), DBL_SETCURSEL, 0, n);
    ASSERT_TRUE(WaitFor([&] { return app.CurrentWord() == n; }));
    EXPECT_EQ(app.ConjugateOpens(), c.verb);
  }
}

TEST_F(RunningProgram, EnterLooksUpFromTheEditBoxAndDoesNothingInTheLists) {
  app.UseLanguage(kLanguageEnglish);
  app.FocusOn(app.Item(IDC_EDIT_BOX));
  SetWindowTextA(app.Item(IDC_EDIT_BOX), "went");
  app.Key(app.EditChild(), VK_RETURN);
  const int32_t go = WordNumber("go", kLanguageEnglish);
  EXPECT_TRUE(WaitFor([&] { return app.CurrentWord() == go && app.Matches().size() == 1; }));

  app.FocusOn(app.Item(IDC_WORD_LIST));
  SetWindowTextA(app.Item(IDC_EDIT_BOX), "cities");
  app.Key(app.Item(IDC_WORD_LIST), VK_RETURN);
  app.Settle();
  EXPECT_EQ(app.CurrentWord(), go);
  EXPECT_EQ(app.EditText(), "cities");
  app.FocusOn(app.Item(IDC_EDIT_BOX));
}

TEST_F(RunningProgram, LettersTypedIntoTheWordListSearchLetterByLetter) {
  app.UseLanguage(kLanguageEnglish);
  app.FocusOn(app.Item(IDC_WORD_LIST));
  SetWindowTextA(app.Item(IDC_EDIT_BOX), "");
  const HWND list = app.Item(IDC_WORD_LIST);
  const size_t history = app.History().size();
  struct Step {
    UINT key;
    const char* shown;  // edit box text afterwards
    int selected;       // characters selected from its start
    const char* current;
  };
  const Step steps[] = {
      {'C', "cat", 1, "cat"},
      {'A', "cat", 2, "cat"},
      {'T', "cat", 3, "cat"},
      {'A', "catalog", 4, "catalog"},
      {'X', "catalog", 4, "catalog"},  // no headword goes on with x: cut back
      {VK_BACK, "cat", 3, "cat"},
      // Letters that are also mnemonics of the dialog (Alt+S, Alt+L) only
      // search here.
      {'S', "cat", 3, "cat"},
      {'L', "cat", 3, "cat"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.shown);
    app.Key(list, step.key);
    const int32_t n = WordNumber(step.current, kLanguageEnglish);
    // The selection changes last; waiting for the text alone could pass on
    // the state the previous letter left (cat is shown from the first c on).
    const DWORD selection = static_cast<DWORD>(MAKELONG(0, step.selected));
    EXPECT_TRUE(WaitFor([&] {
      return app.CurrentWord() == n && app.EditText() == step.shown && app.EditSelection() == selection;
    })) << app.EditText();
    EXPECT_EQ(app.EditSelection(), selection);
  }
  app.Settle();
  EXPECT_EQ(app.Focus(), list);
  EXPECT_EQ(app.Language(), kLanguageEnglish);
  EXPECT_EQ(app.History().size(), history);  // no lookup either
  app.FocusOn(app.Item(IDC_EDIT_BOX));
}

TEST_F(RunningProgram, AltNTypesTheEnyeIntoTheEditBox) {
  app.UseLanguage(kLanguageSpanish);
  app.FocusOn(app.Item(IDC_EDIT_BOX));
  SetWindowTextA(app.Item(IDC_EDIT_BOX), "nixo");
  SendMessageA(app.Item(IDC_EDIT_BOX), CB_SETEDITSEL, 0, MAKELPARAM(2, 3));
  PostMessageA(app.EditChild(), WM_SYSCHAR, 'n', 0x20000001);
  EXPECT_TRUE(WaitFor([] { return app.EditText() == "ni\xF1o"; })) << app.EditText();
  EXPECT_EQ(app.EditSelection(), static_cast<DWORD>(MAKELONG(3, 3)));
  // The Lookup button looks the word with the enye up.
  app.Command(IDC_LOOKUP);
  const int32_t nino = WordNumber("ni\xF1o", kLanguageSpanish);
  EXPECT_TRUE(WaitFor([&] { return app.CurrentWord() == nino; }));

  // In the word list it is a letter of the letter-by-letter search.
  app.FocusOn(app.Item(IDC_WORD_LIST));
  SetWindowTextA(app.Item(IDC_EDIT_BOX), "");
  PostMessageA(app.Item(IDC_WORD_LIST), WM_SYSCHAR, 'n', 0x20000001);
  const int32_t nandu = WordNumber(
      "\xF1"
      "and\xFA",
      kLanguageSpanish);
  EXPECT_TRUE(WaitFor([&] { return app.CurrentWord() == nandu; }));
  EXPECT_EQ(app.EditText(),
            "\xF1"
            "and\xFA");
  EXPECT_EQ(app.EditSelection(), static_cast<DWORD>(MAKELONG(0, 1)));
  app.FocusOn(app.Item(IDC_EDIT_BOX));
}

TEST_F(RunningProgram, EscapeDoesNothing) {
  app.UseLanguage(kLanguageEnglish);
  app.FocusOn(app.Item(IDC_EDIT_BOX));
  app.LookUp("went");
  const int32_t word = app.CurrentWord();
  app.Key(app.EditChild(), VK_ESCAPE);
  app.Command(IDCANCEL);
  app.Settle();
  EXPECT_EQ(app.ExitCode(0), -2);
  EXPECT_TRUE(IsWindowVisible(app.dialog));
  EXPECT_EQ(app.CurrentWord(), word);
  EXPECT_EQ(app.EditText(), "went");
}

TEST_F(RunningProgram, ASecondCopyRestoresTheFirstAndEndsAtOnce) {
  ShowWindow(app.dialog, SW_MINIMIZE);
  ASSERT_TRUE(WaitFor([] { return IsIconic(app.dialog); }));
  Process second;
  ASSERT_TRUE(second.Start(folder));
  EXPECT_EQ(second.ExitCode(15000), 0);
  EXPECT_EQ(Process::DialogOf(second.info.dwProcessId), nullptr);
  second.Kill();
  EXPECT_EQ(app.ExitCode(0), -2);
  EXPECT_EQ(FindWindowA("GLOSSA", nullptr), app.dialog);
  EXPECT_TRUE(WaitFor([] { return !IsIconic(app.dialog) && IsWindowVisible(app.dialog); }));
}

// Disabling the Matches list while it has the focus would leave the focus
// on no window (the keyboard dead until a click): the edit box takes it.
TEST_F(RunningProgram, DisablingTheFocusedMatchesListHandsTheFocusToTheEditBox) {
  app.UseLanguage(kLanguageEnglish);
  const auto inEditBox = [] {
    return app.Focus() == app.EditChild() || app.Focus() == app.Item(IDC_EDIT_BOX);
  };
  app.LookUp("walks");
  app.FocusOn(app.Item(IDC_MATCHES));
  app.LookUp("xyzzy");
  EXPECT_FALSE(IsWindowEnabled(app.Item(IDC_MATCHES)));
  EXPECT_TRUE(WaitFor(inEditBox));

  app.LookUp("walks");
  app.FocusOn(app.Item(IDC_MATCHES));
  app.UseLanguage(kLanguageSpanish);
  EXPECT_TRUE(WaitFor(inEditBox));
}

TEST_F(RunningProgram, TheMatchesListAndTheWordListFollowEachOther) {
  app.UseLanguage(kLanguageEnglish);
  app.FocusOn(app.Item(IDC_EDIT_BOX));
  app.LookUp("walks");
  const int32_t verb = WordNumber("walk", kLanguageEnglish), noun = verb + 1;
  ASSERT_EQ(app.Matches(), (std::vector<int32_t>{verb, noun}));
  // A move in the Matches list makes its row current and keeps it selected.
  app.FocusOn(app.Item(IDC_MATCHES));
  app.Key(app.Item(IDC_MATCHES), VK_DOWN);
  EXPECT_TRUE(WaitFor([&] { return app.CurrentWord() == noun; }));
  app.Settle();
  EXPECT_EQ(app.MatchesSelection(), 1);
  // Moves of the word list select the row of the new word, or none.
  app.FocusOn(app.Item(IDC_WORD_LIST));
  const int32_t city = WordNumber("city", kLanguageEnglish);
  for (auto [word, row] : {std::pair{city, -1}, std::pair{verb, 0}, std::pair{noun, 1}}) {
    SCOPED_TRACE(word);
    SendMessageA(app.Item(IDC_WORD_LIST), DBL_SETCURSEL, 0, word);
    EXPECT_TRUE(WaitFor([&] { return app.CurrentWord() == word && app.MatchesSelection() == row; }));
  }
  app.FocusOn(app.Item(IDC_EDIT_BOX));
}

TEST_F(RunningProgram, SelectAllAndCopyPutTheShownEntryOnTheClipboard) {
  app.UseLanguage(kLanguageEnglish);
  app.LookUp("went");
  app.Command(IDM_SELECT_ALL);
  app.Command(IDM_COPY);
  std::string copied;
  EXPECT_TRUE(WaitFor([&] {
    copied = glossa::wintest::ClipboardText(nullptr);
    return copied.find("ir") != std::string::npos;
  })) << copied;
  EXPECT_EQ(copied.rfind("go", 0), 0u) << copied;
}

TEST_F(RunningProgram, RightClicksShowTheSentenceOfThePartClicked) {
  app.UseLanguage(kLanguageSpanish);  // the Matches list is disabled now
  ASSERT_FALSE(IsWindowEnabled(app.Item(IDC_MATCHES)));
  auto middleOf = [](HWND control) {
    RECT rect;
    GetWindowRect(control, &rect);
    POINT point{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    ScreenToClient(app.dialog, &point);
    return MAKELPARAM(point.x, point.y);
  };
  const HWND label = FindWindowExA(app.dialog, nullptr, "Static", "Matches");
  ASSERT_NE(label, nullptr);
  // Between the Lookup button and the language button: no control there.
  RECT lookup, language;
  GetWindowRect(app.Item(IDC_LOOKUP), &lookup);
  GetWindowRect(app.Item(IDC_SPANISH), &language);
  ASSERT_LT(lookup.right + 2, language.left);
  POINT gap{(lookup.right + language.left) / 2, (lookup.top + lookup.bottom) / 2};
  ScreenToClient(app.dialog, &gap);
  struct Case {
    const char* part;
    std::function<void()> click;
    const char* sentence;  // nullptr: no popup
  };
  const Case cases[] = {
      {"edit box", [] { PostMessageA(app.EditChild(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(4, 4)); },
       "Type in the word to lookup in the dictionary here."},
      {"disabled Matches list",
       [&] { PostMessageA(app.dialog, WM_RBUTTONDOWN, MK_RBUTTON, middleOf(app.Item(IDC_MATCHES))); },
       "This is the list of words which match the word which was searched for."},
      {"caption", [] { PostMessageA(app.dialog, WM_NCRBUTTONDOWN, HTCAPTION, 0); },
       "Orb Bilingual Dictionary for Windows"},
      {"combo box arrow", [] { PostMessageA(app.Item(IDC_EDIT_BOX), WM_RBUTTONDOWN, MK_RBUTTON, 0); },
       "Click here to get a list of previously looked up words"},
      {"menu bar", [] { PostMessageA(app.dialog, WM_NCRBUTTONDOWN, HTMENU, 0); },
       "This is the menu.\nChoose Help for more information."},
      {"minimize button", [] { PostMessageA(app.dialog, WM_NCRBUTTONDOWN, HTREDUCE, 0); },
       "This is the reduce button.  If you click here the window will become an icon."},
      {"maximize button", [] { PostMessageA(app.dialog, WM_NCRBUTTONDOWN, HTZOOM, 0); },
       "This is the maximize button.  If you click here the window will fill the screen."},
      {"sizing border", [] { PostMessageA(app.dialog, WM_NCRBUTTONDOWN, HTBOTTOMRIGHT, 0); },
       "Drag the edge of the window to make it larger or smaller."},
      // The label's id -1 is no id GetDlgItem can find: look it up by text.
      {"label", [&] { PostMessageA(app.dialog, WM_RBUTTONDOWN, MK_RBUTTON, middleOf(label)); }, nullptr},
      {"empty part of the dialog",
       [&] { PostMessageA(app.dialog, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(gap.x, gap.y)); }, nullptr},
      {"border", [] { PostMessageA(app.dialog, WM_NCRBUTTONDOWN, HTBORDER, 0); }, nullptr},
  };
  auto popup = [] {
    HWND found = FindWindowA("HELPBOX", nullptr);
    return found && IsWindowVisible(found) ? found : nullptr;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part);
    c.click();
    if (!c.sentence) {
      app.Settle();
      EXPECT_EQ(popup(), nullptr);
      continue;
    }
    HWND box = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (box = popup()) != nullptr; }));
    EXPECT_EQ(app.Text(GetDlgItem(box, 100)), c.sentence);
    PostMessageA(box, WM_RBUTTONUP, 0, 0);
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(box); }, 10000));
  }
}

TEST_F(RunningProgram, ConjugateOpensTheDialogWithTheTensesOfTheLanguage) {
  struct Case {
    int language;
    const char* verb;
    int tenses;
  };
  for (const Case& c : {Case{kLanguageSpanish, "hablar", 12}, Case{kLanguageEnglish, "go", 8}}) {
    SCOPED_TRACE(c.verb);
    app.UseLanguage(c.language);
    const int32_t n = WordNumber(c.verb, c.language);
    SendMessageA(app.Item(IDC_WORD_LIST), DBL_SETCURSEL, 0, n);
    ASSERT_TRUE(WaitFor([&] { return app.CurrentWord() == n; }));
    app.Command(IDM_CONJUGATE);
    HWND conjugation = nullptr;
    ASSERT_TRUE(WaitFor([&] {
      conjugation = GetLastActivePopup(app.dialog);
      return conjugation != app.dialog && IsWindowVisible(conjugation);
    }));
    EXPECT_EQ(GetWindow(conjugation, GW_OWNER), app.dialog);
    EXPECT_EQ(SendMessageA(GetDlgItem(conjugation, CONJ_TENSE_LIST), LB_GETCOUNT, 0, 0), c.tenses);
    PostMessageA(conjugation, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(conjugation); }, 10000));
  }
}

TEST_F(RunningProgram, TheConjugationWindowOpensWhereTheTypedWordIs) {
  struct Case {
    const char* typed;
    const char* caption;
    int tense;  // the selected tense's number
    int line;   // the selected line of the conjugation list, -1 none
  };
  const Case cases[] = {
      {"tuvieron", "Spanish Verb Conjugations: tener", 2, 5},  // Preterit, ustedes
      {"irse", "Spanish Verb Conjugations: irse", 0, -1},      // the reflexive verb, from the Present
      {"te vas", "Spanish Verb Conjugations: irse", 0, 1},
      {"hablar", "Spanish Verb Conjugations: hablar", 0, -1},
  };
  app.UseLanguage(kLanguageSpanish);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    app.LookUp(c.typed);
    app.Command(IDM_CONJUGATE);
    HWND conjugation = nullptr;
    ASSERT_TRUE(WaitFor(
        [&] { return (conjugation = app.ConjugationDialog()) != nullptr && IsWindowVisible(conjugation); }));
    EXPECT_EQ(app.Text(conjugation), c.caption);
    HWND tenses = GetDlgItem(conjugation, CONJ_TENSE_LIST), forms = GetDlgItem(conjugation, CONJ_FORM_LIST);
    const LRESULT row = SendMessageA(tenses, LB_GETCURSEL, 0, 0);
    EXPECT_EQ(SendMessageA(tenses, LB_GETITEMDATA, row, 0), c.tense);
    EXPECT_EQ(SendMessageA(forms, LB_GETCURSEL, 0, 0), c.line);
    // A line selected has the focus, and Copy with it.
    EXPECT_EQ(IsWindowEnabled(GetDlgItem(conjugation, CONJ_COPY)) != FALSE, c.line >= 0);
    PostMessageA(conjugation, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(conjugation); }, 10000));
  }
}

TEST_F(RunningProgram, F7LooksUpTheWordAtTheEntryViewsCaretInTheOtherDictionary) {
  app.UseLanguage(kLanguageSpanish);
  app.LookUp("casas");  // entry "casa house"
  HWND view = app.Item(IDC_ENTRY_VIEW);
  app.FocusOn(view);
  for (int i = 0; i < 6; ++i) app.Key(view, VK_RIGHT);  // into "house"
  app.Settle();
  // Alt+S only switches, whatever the focus.
  PostMessageA(view, WM_SYSCHAR, 's', 0x20000001);
  EXPECT_TRUE(WaitFor([] { return app.Language() == kLanguageEnglish && app.CurrentWord() == 0; }));
  app.Settle();
  EXPECT_EQ(app.EditText(), "");
  EXPECT_TRUE(app.Matches().empty());
  PostMessageA(view, WM_SYSCHAR, 's', 0x20000001);
  EXPECT_TRUE(WaitFor([] { return app.Language() == kLanguageSpanish; }));

  app.LookUp("casas");
  app.FocusOn(view);
  for (int i = 0; i < 6; ++i) app.Key(view, VK_RIGHT);
  app.Settle();
  app.Key(view, VK_F7);
  const int32_t house = WordNumber("house", kLanguageEnglish);
  EXPECT_TRUE(WaitFor([&] { return app.Language() == kLanguageEnglish && app.CurrentWord() == house; }));
  app.Settle();
  EXPECT_EQ(app.EditText(), "house");
  EXPECT_EQ(app.Matches(), std::vector<int32_t>{house});
  EXPECT_EQ(app.History().front(), "house");
  app.FocusOn(app.Item(IDC_EDIT_BOX));
}

TEST_F(RunningProgram, ALetterTypedInTheEntryViewStartsANewWordInTheEditBox) {
  app.UseLanguage(kLanguageEnglish);
  app.LookUp("cities");
  HWND view = app.Item(IDC_ENTRY_VIEW);
  app.FocusOn(view);
  // The characters as the keyboard's translation delivers them, to the
  // window with the focus: the first to the view, which hands the focus on.
  PostMessageA(view, WM_CHAR, 'w', 1);
  EXPECT_TRUE(WaitFor([] { return app.Focus() == app.EditChild() && app.EditText() == "w"; }))
      << app.EditText();
  for (char c : std::string("alks")) PostMessageA(app.EditChild(), WM_CHAR, static_cast<WPARAM>(c), 1);
  EXPECT_TRUE(WaitFor([] { return app.EditText() == "walks"; })) << app.EditText();
  // l and s typed in the view are no mnemonics (Lookup, the language switch).
  app.FocusOn(view);
  PostMessageA(view, WM_CHAR, 'l', 1);
  EXPECT_TRUE(WaitFor([] { return app.Focus() == app.EditChild() && app.EditText() == "l"; }))
      << app.EditText();
  app.FocusOn(view);
  PostMessageA(view, WM_CHAR, 's', 1);
  EXPECT_TRUE(WaitFor([] { return app.Focus() == app.EditChild() && app.EditText() == "s"; }))
      << app.EditText();
  SetWindowTextA(app.Item(IDC_EDIT_BOX), "walks");
  EXPECT_EQ(app.Language(), kLanguageEnglish);
  app.Key(app.EditChild(), VK_RETURN);
  const int32_t walk = WordNumber("walk", kLanguageEnglish);
  EXPECT_TRUE(WaitFor([&] { return app.CurrentWord() == walk && app.Matches().size() == 2; }));
  // Keys that are no letters still move the caret in the view.
  app.FocusOn(view);
  PostMessageA(view, WM_CHAR, '1', 1);
  app.Settle();
  EXPECT_EQ(app.Focus(), view);
  EXPECT_EQ(app.EditText(), "walks");
  app.FocusOn(app.Item(IDC_EDIT_BOX));
}

TEST_F(RunningProgram, ScreenReadersHearTheCurrentHeadwordAndTheShownEntry) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  struct Case {
    int language;
    const char* typed;
    const char* headword;  // UTF-8, as the reader's text comes back
  };
  for (const Case& c : {Case{kLanguageEnglish, "went", "go"}, Case{kLanguageSpanish,
                                                                   "ni\xF1"
                                                                   "as",
                                                                   "ni\u00F1o"}}) {
    SCOPED_TRACE(c.typed);
    app.UseLanguage(c.language);
    app.LookUp(c.typed);
    glossa::wintest::AccessibleReader list(app.Item(IDC_WORD_LIST));
    ASSERT_TRUE(list.Found());
    EXPECT_EQ(list.Role(), ROLE_SYSTEM_LIST);
    EXPECT_EQ(list.Name(), c.headword);
    EXPECT_EQ(list.Name(1), c.headword);
    glossa::wintest::AccessibleReader view(app.Item(IDC_ENTRY_VIEW));
    ASSERT_TRUE(view.Found());
    EXPECT_EQ(view.Role(), ROLE_SYSTEM_TEXT);
    EXPECT_EQ(view.Value().rfind(c.headword, 0), 0u) << view.Value();  // the entry starts with its headword
  }
  CoUninitialize();
}

TEST_F(RunningProgram, APasteOfAnySizeIsCutAtOnceToTheEditBoxLimit) {
  std::string text;
  while (text.size() < 10000) text += "abcdefghij";
  ASSERT_TRUE(glossa::wintest::SetClipboardText(nullptr, text));
  SetWindowTextA(app.Item(IDC_EDIT_BOX), "");
  SendMessageA(app.EditChild(), WM_PASTE, 0, 0);
  // The paste has returned, so the box holds all it will: the first 127
  // characters, as many as its buffers take.
  EXPECT_EQ(SendMessageA(app.EditChild(), WM_GETTEXTLENGTH, 0, 0), 127);
  EXPECT_EQ(app.EditText(), text.substr(0, 127));
  SetWindowTextA(app.Item(IDC_EDIT_BOX), "");
}

// Last: ends the shared program.
TEST_F(RunningProgram, ExitEndsTheProgramWithZero) {
  app.Command(IDM_EXIT);
  EXPECT_EQ(app.ExitCode(15000), 0);
}

// ---------------------------------------------------------------------------
// A word given on the command line: looked up by the first copy, handed over
// to it by each later start.

TEST(WordFromOutside, TheFirstCopyLooksUpItsWordAndEachLaterStartHandsItsWordOver) {
  const std::string folder = MakeFolder("outside", true, true);
  Process first;
  ASSERT_TRUE(first.Start(folder, -1, "tuvieron"));
  ASSERT_TRUE(first.FindDialog());
  // In the dictionary the program starts with, as if typed and looked up.
  const int32_t tener = WordNumber("tener", kLanguageSpanish);
  EXPECT_TRUE(WaitFor([&] { return first.CurrentWord() == tener && first.EditText() == "tuvieron"; }))
      << first.EditText();
  EXPECT_EQ(first.Language(), kLanguageSpanish);
  EXPECT_EQ(first.Matches(), std::vector<int32_t>{tener});
  first.Settle();  // the request has been run to its end, coming forward included

  struct Case {
    const char* arguments;
    int language;
    const char* typed;
    const char* headword;
  };
  const Case cases[] = {
      {"/en went", kLanguageEnglish, "went", "go"},
      {"cities", kLanguageEnglish, "cities", "city"},  // in the dictionary open now
      {"/ES \"ni\xF1"
       "as\"",
       kLanguageSpanish,
       "ni\xF1"
       "as",
       "ni\xF1o"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    ShowWindow(first.dialog, SW_MINIMIZE);
    ASSERT_TRUE(WaitFor([&] { return IsIconic(first.dialog); }));
    Process second;
    ASSERT_TRUE(second.Start(folder, -1, c.arguments));
    EXPECT_EQ(second.ExitCode(15000), 0);
    EXPECT_EQ(Process::DialogOf(second.info.dwProcessId), nullptr);
    second.Kill();
    const int32_t n = WordNumber(c.headword, c.language);
    EXPECT_TRUE(WaitFor([&] {
      return first.Language() == c.language && first.CurrentWord() == n && first.EditText() == c.typed;
    })) << first.EditText();
    EXPECT_TRUE(WaitFor([&] { return !IsIconic(first.dialog) && GetForegroundWindow() == first.dialog; }));
    first.Settle();
    // A word from outside joins the history as a typed one does.
    EXPECT_EQ(first.History().front(), c.typed);
  }

  // Data no start of the program sends is refused and changes nothing.
  const int32_t shownWord = first.CurrentWord();
  const std::string shownText = first.EditText();
  char word[] = "-casas";
  char unterminated[] = {'-', 'c', 'a', 's', 'a'};
  char inner[] = "-ca\0sa";
  char letter[] = "xcasa";
  char controls[] = "-\t\n";
  char tab[] = "-ca\tsa";
  std::string tooLong = "-" + std::string(300, 'x');
  COPYDATASTRUCT refused[] = {
      {kOutsideWordTag + 1, sizeof word, word},
      {kOutsideWordTag, 0, nullptr},
      {kOutsideWordTag, sizeof unterminated, unterminated},
      {kOutsideWordTag, sizeof inner, inner},
      {kOutsideWordTag, sizeof letter, letter},
      {kOutsideWordTag, sizeof controls, controls},
      {kOutsideWordTag, sizeof tab, tab},
      {kOutsideWordTag, static_cast<DWORD>(tooLong.size() + 1), tooLong.data()},
  };
  for (COPYDATASTRUCT& data : refused) {
    EXPECT_EQ(SendMessageA(first.dialog, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data)), FALSE);
  }
  first.Settle();
  EXPECT_EQ(first.ExitCode(0), -2);
  EXPECT_EQ(first.CurrentWord(), shownWord);
  EXPECT_EQ(first.EditText(), shownText);
  COPYDATASTRUCT taken{kOutsideWordTag, sizeof word, word};
  EXPECT_EQ(SendMessageA(first.dialog, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&taken)), TRUE);
  const int32_t casa = WordNumber("casa", kLanguageSpanish);
  EXPECT_TRUE(WaitFor([&] { return first.CurrentWord() == casa && first.EditText() == "casas"; }));
  first.Kill();
}

// ---------------------------------------------------------------------------
// Programs started with one or both dictionaries missing.

// The message box a failed open shows, owned by the main dialog, or null.
HWND FailedOpenMessage(const Process& app) {
  for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT)) {
    char name[16] = {};
    GetClassNameA(w, name, sizeof name);
    if (GetWindow(w, GW_OWNER) == app.dialog && std::strcmp(name, "#32770") == 0 && IsWindowVisible(w))
      return w;
  }
  return nullptr;
}

// The text of a message box: its static controls, joined.
std::string MessageText(HWND box) {
  std::string text;
  for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    char part[512] = {};
    GetWindowTextA(child, part, sizeof part);
    text += part;
    text += '\n';
  }
  return text;
}

TEST(MissingDictionaries, WithoutOneEverySwitchToItSaysSoAndKeepsTheOpenDictionaryAndItsWord) {
  struct Case {
    bool english, spanish;
    int startsIn;
    const char* word;
    const char* missingFile;
  };
  const Case cases[] = {
      {true, false, kLanguageEnglish, "went", "SPANENGL.DIC"},
      {false, true, kLanguageSpanish, "tuvieron", "ENGLSPAN.DIC"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missingFile);
    Process app;
    ASSERT_TRUE(app.Start(MakeFolder(c.english ? "english-only" : "spanish-only", c.english, c.spanish)));
    ASSERT_TRUE(app.FindDialog());
    // At start the other dictionary is opened without a word.
    EXPECT_TRUE(WaitFor([&] { return app.Language() == c.startsIn; }));
    EXPECT_EQ(FailedOpenMessage(app), nullptr);
    app.LookUp(c.word);
    const int32_t shown = app.CurrentWord();
    const std::vector<int32_t> matches = app.Matches();
    ASSERT_FALSE(matches.empty());
    for (int attempt = 1; attempt <= 12; ++attempt) {
      SCOPED_TRACE(attempt);
      app.Command(c.startsIn == kLanguageEnglish ? IDC_ENGLISH : IDC_SPANISH);
      HWND box = nullptr;
      ASSERT_TRUE(WaitFor([&] { return (box = FailedOpenMessage(app)) != nullptr; }));
      const std::string text = MessageText(box);
      EXPECT_NE(text.find(c.missingFile), std::string::npos) << text;
      EXPECT_NE(text.find("No such file"), std::string::npos) << text;
      PostMessageA(box, WM_COMMAND, IDOK, 0);
      ASSERT_TRUE(WaitFor([&] { return !IsWindow(box); }));
      app.Settle();
      EXPECT_EQ(app.ExitCode(0), -2);
      EXPECT_EQ(app.Language(), c.startsIn);
      EXPECT_EQ(app.CurrentWord(), shown);
      EXPECT_EQ(app.Matches(), matches);
      EXPECT_EQ(app.EditText(), c.word);
    }
    app.Kill();
  }
}

// A start right after the running copy was closed is never handed to the
// closing copy: it runs as the first copy and shows its word.
TEST(WordFromOutside, AStartRightAfterClosingRunsAsTheFirstCopy) {
  const std::string folder = MakeFolder("restart", true, true);
  const int32_t casa = WordNumber("casa", kLanguageSpanish);
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    Process first;
    ASSERT_TRUE(first.Start(folder));
    ASSERT_TRUE(first.FindDialog());
    first.Settle();
    PostMessageA(first.dialog, WM_CLOSE, 0, 0);
    Process next;
    ASSERT_TRUE(next.Start(folder, -1, "casa"));
    ASSERT_TRUE(next.FindDialog());
    EXPECT_TRUE(WaitFor([&] { return next.CurrentWord() == casa && next.EditText() == "casa"; }));
    EXPECT_EQ(first.ExitCode(15000), 0);
    next.Command(IDM_EXIT);
    EXPECT_EQ(next.ExitCode(15000), 0);
  }
}

TEST(Closing, WmCloseWithTheConjugationWindowOpenClosesItAndEndsTheProgram) {
  Process app;
  ASSERT_TRUE(app.Start(MakeFolder("closing", true, true)));
  ASSERT_TRUE(app.FindDialog());
  const int32_t n = WordNumber("hablar", kLanguageSpanish);
  SendMessageA(app.Item(IDC_WORD_LIST), DBL_SETCURSEL, 0, n);
  ASSERT_TRUE(WaitFor([&] { return app.CurrentWord() == n; }));
  app.Command(IDM_CONJUGATE);
  HWND conjugation = nullptr;
  ASSERT_TRUE(WaitFor(
      [&] { return (conjugation = app.ConjugationDialog()) != nullptr && IsWindowVisible(conjugation); }));
  PostMessageA(app.dialog, WM_CLOSE, 0, 0);
  EXPECT_TRUE(WaitFor([&] { return !IsWindow(conjugation); }, 10000));
  EXPECT_EQ(app.ExitCode(15000), 0);
  app.Kill();
}

// Conjugate commands that arrive while the conjugation window is open or
// closing never open a second one inside it.
TEST(Closing, ConjugateCommandsDuringTheConjugationWindowOpenNoSecondOne) {
  Process app;
  ASSERT_TRUE(app.Start(MakeFolder("conjugate-cycles", true, true)));
  ASSERT_TRUE(app.FindDialog());
  const int32_t n = WordNumber("hablar", kLanguageSpanish);
  SendMessageA(app.Item(IDC_WORD_LIST), DBL_SETCURSEL, 0, n);
  ASSERT_TRUE(WaitFor([&] { return app.CurrentWord() == n; }));
  const auto ownedDialogs = [&] {
    int count = 0;
    std::pair<HWND, int*> search{app.dialog, &count};
    EnumThreadWindows(
        app.info.dwThreadId,
        [](HWND w, LPARAM l) -> BOOL {
          auto* p = reinterpret_cast<std::pair<HWND, int*>*>(l);
          char name[16] = {};
          GetClassNameA(w, name, sizeof name);
          if (GetWindow(w, GW_OWNER) == p->first && std::strcmp(name, "#32770") == 0) ++*p->second;
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return count;
  };
  for (int cycle = 0; cycle < 20; ++cycle) {
    SCOPED_TRACE(cycle);
    app.Command(IDM_CONJUGATE);
    HWND conjugation = nullptr;
    ASSERT_TRUE(WaitFor(
        [&] { return (conjugation = app.ConjugationDialog()) != nullptr && IsWindowVisible(conjugation); }));
    app.Command(IDM_CONJUGATE);  // while it is open
    PostMessageA(conjugation, WM_COMMAND, IDCANCEL, 0);
    app.Command(IDM_CONJUGATE);  // while it is closing
    app.Settle();
    ASSERT_TRUE(WaitFor([&] { return ownedDialogs() <= 1; }));
    if (HWND again = app.ConjugationDialog()) {
      PostMessageA(again, WM_COMMAND, IDCANCEL, 0);
      ASSERT_TRUE(WaitFor([&] { return !IsWindow(again); }, 10000));
    }
    EXPECT_TRUE(WaitFor([&] { return ownedDialogs() == 0; }));
  }
  app.Command(IDM_EXIT);
  EXPECT_EQ(app.ExitCode(15000), 0);
}

TEST(StartUp, TheShowStateGivenAtStartIsIgnored) {
  Process app;
  ASSERT_TRUE(app.Start(MakeFolder("minimized", true, true), SW_SHOWMINNOACTIVE));
  ASSERT_TRUE(app.FindDialog());
  app.Settle();
  EXPECT_FALSE(IsIconic(app.dialog));
  EXPECT_TRUE(IsWindowVisible(app.dialog));
  app.Kill();
}

TEST(MissingDictionaries, WithNeitherItEndsWithExitCodeOne) {
  Process app;
  ASSERT_TRUE(app.Start(MakeFolder("none", false, false)));
  EXPECT_EQ(app.ExitCode(15000), 1);
  app.Kill();
}

// ---------------------------------------------------------------------------
// The window's frame: resizing, its smallest size, the folder it starts in,
// Back and Forward, and what it remembers from one run to the next.

// A control's rectangle in the dialog's client coordinates.
RECT ClientRectOf(HWND dialog, HWND control) {
  RECT rect{};
  GetWindowRect(control, &rect);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

bool SameRect(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != FALSE; }

class Frame : public ::testing::Test {
 protected:
  void TearDown() override {
    app.Kill();
    ClearSettings();
  }

  // Every laid-out control's rectangle, the label found as the one static.
  std::vector<RECT> Rects() const {
    std::vector<RECT> rects;
    for (HWND child = GetWindow(app.dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      rects.push_back(ClientRectOf(app.dialog, child));
    }
    return rects;
  }

  // Resizes the main window and waits until the entry view has followed.
  void Resize(int width, int height) {
    const RECT before = ClientRectOf(app.dialog, app.Item(IDC_ENTRY_VIEW));
    SetWindowPos(app.dialog, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    app.Settle();
    WaitFor([&] { return !SameRect(ClientRectOf(app.dialog, app.Item(IDC_ENTRY_VIEW)), before); }, 2000);
  }

  Process app;
};

TEST_F(Frame, TheEntryViewAndTheListsTakeAResizedWindowsRoomAndTheTemplateIsTheSmallest) {
  ASSERT_TRUE(app.Start(MakeFolder("resize", true, true)));
  ASSERT_TRUE(app.FindDialog());
  app.Settle();
  const LONG style = GetWindowLongA(app.dialog, GWL_STYLE);
  EXPECT_TRUE(style & WS_THICKFRAME);
  EXPECT_TRUE(style & WS_MAXIMIZEBOX);

  RECT window{}, client{};
  GetWindowRect(app.dialog, &window);
  GetClientRect(app.dialog, &client);
  const std::vector<RECT> smallest = Rects();

  const RECT view = ClientRectOf(app.dialog, app.Item(IDC_ENTRY_VIEW));
  const RECT list = ClientRectOf(app.dialog, app.Item(IDC_WORD_LIST));
  const RECT matches = ClientRectOf(app.dialog, app.Item(IDC_MATCHES));
  const RECT language = ClientRectOf(app.dialog, app.Item(IDC_SPANISH));
  const RECT lookup = ClientRectOf(app.dialog, app.Item(IDC_LOOKUP));

  Resize(1000, 740);
  RECT bigClient{};
  GetClientRect(app.dialog, &bigClient);
  const RECT bigView = ClientRectOf(app.dialog, app.Item(IDC_ENTRY_VIEW));
  const RECT bigList = ClientRectOf(app.dialog, app.Item(IDC_WORD_LIST));
  const RECT bigMatches = ClientRectOf(app.dialog, app.Item(IDC_MATCHES));
  const RECT bigLanguage = ClientRectOf(app.dialog, app.Item(IDC_SPANISH));
  EXPECT_GE((bigView.right - bigView.left) - (view.right - view.left), 250);
  EXPECT_GE((bigView.bottom - bigView.top) - (view.bottom - view.top), 250);
  EXPECT_GE((bigList.bottom - bigList.top) - (list.bottom - list.top), 200);
  // The right column keeps its distance to the right edge, the Matches list
  // its distance to the bottom (within a row: the list box keeps a whole
  // number of rows); the Lookup button stays at the top left.
  EXPECT_EQ(bigClient.right - bigLanguage.left, client.right - language.left);
  EXPECT_EQ(bigClient.right - bigList.right, client.right - list.right);
  const auto row = static_cast<LONG>(SendMessageA(app.Item(IDC_MATCHES), LB_GETITEMHEIGHT, 0, 0));
  EXPECT_LT(std::abs((bigClient.bottom - bigMatches.bottom) - (client.bottom - matches.bottom)), row);
  EXPECT_TRUE(SameRect(ClientRectOf(app.dialog, app.Item(IDC_LOOKUP)), lookup));
  EXPECT_LE(bigView.right, bigList.left);

  // Asked for less than the template, the window keeps its smallest size
  // and the controls their places.
  Resize(200, 150);
  RECT small{};
  GetWindowRect(app.dialog, &small);
  EXPECT_EQ(small.right - small.left, window.right - window.left);
  EXPECT_EQ(small.bottom - small.top, window.bottom - window.top);
  EXPECT_EQ(Rects().size(), smallest.size());
  for (size_t i = 0; i < smallest.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(SameRect(Rects()[i], smallest[i]));
  }
  Resize(window.right - window.left, window.bottom - window.top);
  for (size_t i = 0; i < smallest.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(SameRect(Rects()[i], smallest[i]));
  }
}

TEST_F(Frame, ItStartsFromAnyWorkingFolderWithTheFilesBesideItsExe) {
  const std::string program = MakeFolder("beside", true, true);
  const std::string elsewhere = MakeFolder("elsewhere", false, false);
  DeleteFileA((elsewhere + "\\GLOSSA.EXE").c_str());
  DeleteFileA((elsewhere + "\\DICTFONT.FON").c_str());
  ASSERT_TRUE(app.Start(elsewhere, -1, "", program + "\\GLOSSA.EXE"));
  ASSERT_TRUE(app.FindDialog());
  app.Settle();
  EXPECT_EQ(app.Language(), kLanguageSpanish);
  // Both dictionaries open: the switch goes there and back.
  app.UseLanguage(kLanguageEnglish);
  app.LookUp("went");
  EXPECT_EQ(app.Matches(), std::vector<int32_t>{WordNumber("go", kLanguageEnglish)});
  app.UseLanguage(kLanguageSpanish);
  EXPECT_EQ(app.Language(), kLanguageSpanish);
  EXPECT_EQ(app.ExitCode(0), -2);  // still running
}

TEST_F(Frame, BackAndForwardWalkTheHeadwordsShownByKeysMouseButtonsAndMenu) {
  ASSERT_TRUE(app.Start(MakeFolder("back", true, true)));
  ASSERT_TRUE(app.FindDialog());
  app.Settle();
  app.UseLanguage(kLanguageEnglish);
  const int32_t go = WordNumber("go", kLanguageEnglish), city = WordNumber("city", kLanguageEnglish);
  app.LookUp("went");
  app.LookUp("cities");
  ASSERT_EQ(app.CurrentWord(), city);
  HWND view = app.Item(IDC_ENTRY_VIEW);
  struct Step {
    const char* name;
    std::function<void()> press;
    int32_t shown;
  };
  const Step steps[] = {
      {"Alt+Left", [&] { PostMessageA(app.EditChild(), WM_SYSKEYDOWN, VK_LEFT, 1 | (1 << 29)); }, go},
      {"Alt+Right", [&] { PostMessageA(app.EditChild(), WM_SYSKEYDOWN, VK_RIGHT, 1 | (1 << 29)); }, city},
      {"mouse back button", [&] { PostMessageA(view, WM_XBUTTONUP, MAKEWPARAM(0, XBUTTON1), 0); }, go},
      {"mouse forward button", [&] { PostMessageA(view, WM_XBUTTONUP, MAKEWPARAM(0, XBUTTON2), 0); }, city},
      {"Back on the menu", [&] { app.Command(IDM_BACK); }, go},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.press();
    EXPECT_TRUE(WaitFor([&] { return app.CurrentWord() == step.shown; }));
    app.Settle();
  }
  // A new headword after Back drops the forward part: Forward has nowhere
  // to go, Back returns through the new one.
  const int32_t walk = WordNumber("walk", kLanguageEnglish);
  app.LookUp("walks");
  ASSERT_EQ(app.CurrentWord(), walk);
  app.Command(IDM_FORWARD);
  app.Settle();
  EXPECT_EQ(app.CurrentWord(), walk);
  app.Command(IDM_BACK);
  EXPECT_TRUE(WaitFor([&] { return app.CurrentWord() == go; }));
  // Back into the other dictionary switches to it: past the first Spanish
  // headword the switch showed, to go.
  app.UseLanguage(kLanguageSpanish);
  app.LookUp("tuvieron");
  app.Command(IDM_BACK);
  EXPECT_TRUE(WaitFor([&] { return app.CurrentWord() == 0; }));
  app.Settle();
  EXPECT_EQ(app.Language(), kLanguageSpanish);
  app.Command(IDM_BACK);
  EXPECT_TRUE(WaitFor([&] { return app.Language() == kLanguageEnglish && app.CurrentWord() == go; }));
  app.Settle();
  EXPECT_EQ(app.CurrentWord(), go);
}

TEST_F(Frame, TheHistoryHoldsEveryLookedUpWordOnceMostRecentFirst) {
  ASSERT_TRUE(app.Start(MakeFolder("history", true, true)));
  ASSERT_TRUE(app.FindDialog());
  app.Settle();
  app.UseLanguage(kLanguageEnglish);
  for (const char* word : {"went", "cities", "WENT", "walks"}) app.LookUp(word);
  EXPECT_EQ(app.History(), (std::vector<std::string>{"walks", "WENT", "cities"}));
  // A headword chosen in the Matches list joins it too.
  app.FocusOn(app.Item(IDC_MATCHES));
  app.Key(app.Item(IDC_MATCHES), VK_DOWN);
  EXPECT_TRUE(WaitFor([&] { return !app.History().empty() && app.History().front() == "walk"; }));
  EXPECT_EQ(app.History().size(), 4u);
}

TEST_F(Frame, ClosedItStartsAgainInTheLanguagePlaceAndHistoryItHad) {
  const std::string folder = MakeFolder("remember", true, true);
  ASSERT_TRUE(app.Start(folder));
  ASSERT_TRUE(app.FindDialog());
  app.Settle();
  app.UseLanguage(kLanguageEnglish);
  app.LookUp("went");
  app.LookUp("cities");
  SetWindowPos(app.dialog, nullptr, 40, 50, 640, 480, SWP_NOZORDER | SWP_NOACTIVATE);
  app.Settle();
  RECT placed{};
  GetWindowRect(app.dialog, &placed);
  PostMessageA(app.dialog, WM_CLOSE, 0, 0);
  ASSERT_EQ(app.ExitCode(15000), 0);
  app.Kill();

  // Started minimized, as before it opens in its normal state.
  app.keepSettings = true;
  ASSERT_TRUE(app.Start(folder, SW_SHOWMINNOACTIVE));
  ASSERT_TRUE(app.FindDialog());
  app.Settle();
  EXPECT_FALSE(IsIconic(app.dialog));
  EXPECT_EQ(app.Language(), kLanguageEnglish);
  EXPECT_EQ(app.History(), (std::vector<std::string>{"cities", "went"}));
  RECT restored{};
  GetWindowRect(app.dialog, &restored);
  EXPECT_TRUE(SameRect(restored, placed));
  app.Kill();

  // Saved on a monitor that is gone, the window comes back on the screen.
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  placement.showCmd = SW_SHOWNORMAL;
  placement.rcNormalPosition = {30000, 30000, 30640, 30480};
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Glossa", 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                            nullptr),
            ERROR_SUCCESS);
  RegSetValueExA(key, "Placement", 0, REG_BINARY, reinterpret_cast<const BYTE*>(&placement),
                 sizeof placement);
  RegCloseKey(key);
  ASSERT_TRUE(app.Start(folder));
  ASSERT_TRUE(app.FindDialog());
  app.Settle();
  GetWindowRect(app.dialog, &restored);
  EXPECT_NE(MonitorFromRect(&restored, MONITOR_DEFAULTTONULL), nullptr);
  EXPECT_EQ(restored.right - restored.left, 640);
}

}  // namespace

// ---------------------------------------------------------------------------
// The lookup popup and the ways into it from other programs.

namespace {

bool PutClipboardUnicode(HWND owner, const std::wstring& text) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  std::memcpy(GlobalLock(block), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
  GlobalUnlock(block);
  if (!WaitFor([&] { return OpenClipboard(owner) != FALSE; })) return false;
  EmptyClipboard();
  const bool put = SetClipboardData(CF_UNICODETEXT, block) != nullptr;
  CloseClipboard();
  return put;
}

void WriteDword(const char* name, DWORD value) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Glossa", 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                            nullptr),
            ERROR_SUCCESS);
  RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
  RegCloseKey(key);
}

DWORD ReadDword(const char* name, DWORD fallback) {
  DWORD value = fallback, size = sizeof value;
  RegGetValueA(HKEY_CURRENT_USER, "Software\\Glossa", name, RRF_RT_REG_DWORD, nullptr, &value, &size);
  return value;
}

HWND PopupOf(DWORD process) {
  const std::vector<HWND> popups = glossa::wintest::TopWindowsOf(process, "GLOSSAPOPUP");
  return popups.empty() ? nullptr : popups.front();
}

// The entry the popup shows, as a screen reader reads it.
std::string PopupEntry(HWND popup) {
  glossa::wintest::AccessibleReader view(GetDlgItem(popup, IDC_POPUP_VIEW));
  return view.Found() ? view.Value() : std::string("<no view>");
}

// A window of the test process with an edit box: the program the user
// types into while the popup comes and goes.
struct TypingWindow {
  HWND frame = nullptr;
  HWND edit = nullptr;
  TypingWindow() {
    frame = CreateWindowExA(0, "STATIC", "typing", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 300, 120,
                            nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    edit = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 200, 24, frame, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
    SetForegroundWindow(frame);
    SetFocus(edit);
    Pump();
  }
  ~TypingWindow() { DestroyWindow(frame); }
  static void Pump() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
  // Waits with the window's messages running.
  bool WaitWithMessages(const std::function<bool()>& done, int milliseconds = 5000) const {
    return WaitFor(
        [&] {
          Pump();
          return done();
        },
        milliseconds);
  }
};

}  // namespace

TEST(Popup, ACopiedWordShowsItsEntryWithoutTakingTheFocusAndLongTextShowsNothing) {
  const std::string folder = MakeFolder("popup", true, true);
  ClearSettings();
  WriteDword("PopupClipboardWatch", 1);
  Process app;
  app.keepSettings = true;
  ASSERT_TRUE(app.Start(folder));
  ASSERT_TRUE(app.FindDialog());
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  TypingWindow typing;
  ASSERT_TRUE(typing.WaitWithMessages([&] { return GetForegroundWindow() == typing.frame; }));

  ASSERT_TRUE(PutClipboardUnicode(typing.frame, L"tuvieron"));
  HWND popup = nullptr;
  ASSERT_TRUE(typing.WaitWithMessages(
      [&] { return (popup = PopupOf(app.info.dwProcessId)) && IsWindowVisible(popup); }));
  EXPECT_TRUE(typing.WaitWithMessages([&] { return PopupEntry(popup).find("tener") != std::string::npos; }))
      << PopupEntry(popup);
  // The typing window keeps the activation and its focus; a key typed now
  // reaches it.
  EXPECT_EQ(GetForegroundWindow(), typing.frame);
  EXPECT_EQ(GetFocus(), typing.edit);
  INPUT keys[2] = {};
  keys[0].type = keys[1].type = INPUT_KEYBOARD;
  keys[0].ki.wVk = keys[1].ki.wVk = 'X';
  keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(2, keys, sizeof(INPUT));
  EXPECT_TRUE(typing.WaitWithMessages([&] { return GetWindowTextLengthA(typing.edit) == 1; }));

  // Esc closes it.
  app.Key(GetDlgItem(popup, IDC_POPUP_VIEW), VK_ESCAPE);
  EXPECT_TRUE(typing.WaitWithMessages([&] { return !IsWindow(popup); }));

  // A paragraph, digits alone, five words: nothing opens. A word copied
  // after them does, so the program has seen them by then.
  std::wstring paragraph;
  for (int i = 0; i < 200; ++i) paragraph += L"word ";
  for (const std::wstring& text :
       {paragraph, std::wstring(L"1984"), std::wstring(L"one two three four five")}) {
    ASSERT_TRUE(PutClipboardUnicode(typing.frame, text));
    app.Settle();
    typing.Pump();
    EXPECT_EQ(PopupOf(app.info.dwProcessId), nullptr);
  }
  ASSERT_TRUE(PutClipboardUnicode(typing.frame, L"went"));
  ASSERT_TRUE(typing.WaitWithMessages([&] { return (popup = PopupOf(app.info.dwProcessId)) != nullptr; }));
  EXPECT_TRUE(typing.WaitWithMessages([&] { return PopupEntry(popup).find("ir") != std::string::npos; }));

  // The program's own copy from its entry view is not looked up again.
  app.Key(GetDlgItem(popup, IDC_POPUP_VIEW), VK_ESCAPE);
  ASSERT_TRUE(typing.WaitWithMessages([&] { return !IsWindow(popup); }));
  app.Command(IDM_SELECT_ALL);
  app.Command(IDM_COPY);
  app.Settle();
  EXPECT_TRUE(
      typing.WaitWithMessages([&] { return glossa::wintest::ClipboardText(typing.frame) != "went"; }));
  app.Settle();
  typing.Pump();
  EXPECT_EQ(PopupOf(app.info.dwProcessId), nullptr);
  CoUninitialize();
}

TEST(Popup, TheHotkeyShowsTheClipboardsWordAndEnterMakesItCurrentInTheMainWindow) {
  const std::string folder = MakeFolder("popup", true, true);
  Process app;
  ASSERT_TRUE(app.Start(folder));  // settings cleared: the hotkey is on, the watch off
  ASSERT_TRUE(app.FindDialog());
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  TypingWindow typing;
  ASSERT_TRUE(PutClipboardUnicode(typing.frame, L"went"));
  app.Settle();
  typing.Pump();
  EXPECT_EQ(PopupOf(app.info.dwProcessId), nullptr);  // the watch is off

  PostMessageA(app.dialog, WM_HOTKEY, ID_LOOKUP_HOTKEY, MAKELPARAM(MOD_CONTROL | MOD_ALT, 'G'));
  HWND popup = nullptr;
  ASSERT_TRUE(typing.WaitWithMessages(
      [&] { return (popup = PopupOf(app.info.dwProcessId)) && IsWindowVisible(popup); }));
  // The word is English only: the popup shows it there though the main
  // window is at the Spanish dictionary.
  EXPECT_TRUE(typing.WaitWithMessages([&] { return PopupEntry(popup).find("ir") != std::string::npos; }))
      << PopupEntry(popup);
  EXPECT_EQ(app.Language(), kLanguageSpanish);
  // The clipboard still holds the user's text.
  EXPECT_EQ(glossa::wintest::ClipboardText(typing.frame), "went");

  // Tab shows the other dictionary's page for it, Tab again the entry.
  app.Key(GetDlgItem(popup, IDC_POPUP_VIEW), VK_TAB);
  EXPECT_TRUE(typing.WaitWithMessages([&] { return PopupEntry(popup).rfind("No entry for went", 0) == 0; }))
      << PopupEntry(popup);
  app.Key(GetDlgItem(popup, IDC_POPUP_VIEW), VK_TAB);
  EXPECT_TRUE(typing.WaitWithMessages([&] { return PopupEntry(popup).find("ir") != std::string::npos; }));

  app.Key(GetDlgItem(popup, IDC_POPUP_VIEW), VK_RETURN);
  EXPECT_TRUE(typing.WaitWithMessages([&] { return !IsWindow(popup); }));
  EXPECT_TRUE(WaitFor([&] { return app.Language() == kLanguageEnglish; }));
  EXPECT_TRUE(WaitFor([&] { return app.CurrentWord() == WordNumber("go", kLanguageEnglish); }));
  EXPECT_EQ(app.EditText(), "went");
  CoUninitialize();
}

// The Options dialog of a running program, once it is open.
HWND OpenOptions(const Process& app) {
  app.Command(IDM_OPTIONS);
  HWND options = nullptr;
  WaitFor([&] {
    options = app.ConjugationDialog();  // the dialog the main one owns
    return options && GetDlgItem(options, IDC_OPT_CLIPBOARD) && IsWindowVisible(options);
  });
  return options;
}

TEST(Popup, OptionsAreKeptAcrossStarts) {
  const std::string folder = MakeFolder("popup", true, true);
  Process app;
  ASSERT_TRUE(app.Start(folder));
  ASSERT_TRUE(app.FindDialog());
  HWND options = OpenOptions(app);
  ASSERT_NE(options, nullptr);
  // The defaults: hotkey Ctrl+Alt+G on, drops on, the watch and the
  // notification area off.
  EXPECT_EQ(SendDlgItemMessageA(options, IDC_OPT_HOTKEY_ON, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendDlgItemMessageA(options, IDC_OPT_HOTKEY, HKM_GETHOTKEY, 0, 0),
            MAKEWORD('G', HOTKEYF_CONTROL | HOTKEYF_ALT));
  EXPECT_EQ(SendDlgItemMessageA(options, IDC_OPT_CLIPBOARD, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(SendDlgItemMessageA(options, IDC_OPT_TRAY, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  SendDlgItemMessageA(options, IDC_OPT_CLIPBOARD, BM_SETCHECK, BST_CHECKED, 0);
  SendDlgItemMessageA(options, IDC_OPT_HOTKEY_ON, BM_SETCHECK, BST_UNCHECKED, 0);
  SendDlgItemMessageA(options, IDC_OPT_HOTKEY, HKM_SETHOTKEY, MAKEWORD('L', HOTKEYF_CONTROL | HOTKEYF_SHIFT),
                      0);
  PostMessageA(options, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(WaitFor([&] { return !IsWindow(options); }));
  EXPECT_EQ(ReadDword("PopupClipboardWatch", 0), 1u);
  app.Command(IDM_EXIT);
  ASSERT_EQ(app.ExitCode(10000), 0);
  app.Kill();

  app.keepSettings = true;
  ASSERT_TRUE(app.Start(folder));
  ASSERT_TRUE(app.FindDialog());
  options = OpenOptions(app);
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(SendDlgItemMessageA(options, IDC_OPT_CLIPBOARD, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendDlgItemMessageA(options, IDC_OPT_HOTKEY_ON, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(SendDlgItemMessageA(options, IDC_OPT_HOTKEY, HKM_GETHOTKEY, 0, 0),
            MAKEWORD('L', HOTKEYF_CONTROL | HOTKEYF_SHIFT));
  PostMessageA(options, WM_COMMAND, IDCANCEL, 0);
  ASSERT_TRUE(WaitFor([&] { return !IsWindow(options); }));
  // The watch is on after the start: a copied word opens the popup.
  TypingWindow typing;
  ASSERT_TRUE(PutClipboardUnicode(typing.frame, L"tuvieron"));
  EXPECT_TRUE(typing.WaitWithMessages([&] { return PopupOf(app.info.dwProcessId) != nullptr; }));
}

TEST(NotificationArea, ClosingKeepsTheProgramThereAndItsMenuCommandsWork) {
  const std::string folder = MakeFolder("popup", true, true);
  ClearSettings();
  WriteDword("KeepInNotificationArea", 1);
  Process app;
  app.keepSettings = true;
  ASSERT_TRUE(app.Start(folder));
  ASSERT_TRUE(app.FindDialog());
  HWND dialog = app.dialog;
  app.Settle();
  // Closed, it stays running with its window hidden: the shell took the icon.
  PostMessageA(dialog, WM_CLOSE, 0, 0);
  ASSERT_TRUE(WaitFor([&] { return !IsWindowVisible(dialog); }));
  EXPECT_EQ(app.ExitCode(200), -2);
  app.Command(IDM_TRAY_OPEN);
  EXPECT_TRUE(WaitFor([&] { return IsWindowVisible(dialog) != FALSE; }));

  // The menu switches the clipboard watch and keeps the choice.
  app.Command(IDM_TRAY_CLIPBOARD);
  EXPECT_TRUE(WaitFor([&] { return ReadDword("PopupClipboardWatch", 0) == 1; }));
  app.Command(IDM_TRAY_CLIPBOARD);
  EXPECT_TRUE(WaitFor([&] { return ReadDword("PopupClipboardWatch", 1) == 0; }));

  // Hidden again, a second start hands its word over and the window shows.
  PostMessageA(dialog, WM_CLOSE, 0, 0);
  ASSERT_TRUE(WaitFor([&] { return !IsWindowVisible(dialog); }));
  Process second;
  second.keepSettings = true;
  ASSERT_TRUE(second.Start(folder, -1, "/en went"));
  EXPECT_EQ(second.ExitCode(15000), 0);
  EXPECT_TRUE(WaitFor([&] { return IsWindowVisible(dialog) != FALSE; }));
  EXPECT_TRUE(WaitFor([&] { return app.CurrentWord() == WordNumber("go", kLanguageEnglish); }));

  app.Command(IDM_TRAY_EXIT);
  EXPECT_EQ(app.ExitCode(10000), 0);
}

// ---------------------------------------------------------------------------
// The study list, kept in the user's application-data folder.

namespace {

std::wstring StudyListFile() {
  wchar_t folder[MAX_PATH] = {};
  SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder);
  return std::wstring(folder) + L"\\Glossa\\studylist.tsv";
}

std::string ReadFileText(const std::wstring& path) {
  std::string text;
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return text;
  char buffer[4096];
  DWORD read = 0;
  while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) text.append(buffer, read);
  CloseHandle(file);
  return text;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

// The rows the study list dialog shows (UTF-8).
std::vector<std::string> StudyRows(HWND listDialog) {
  std::vector<std::string> rows;
  HWND box = GetDlgItem(listDialog, IDC_STUDY_ITEMS);
  const auto count = static_cast<int>(SendMessageW(box, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    wchar_t wide[256] = {};
    SendMessageW(box, LB_GETTEXT, i, reinterpret_cast<LPARAM>(wide));
    char utf8[512] = {};
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8, sizeof utf8, nullptr, nullptr);
    rows.push_back(utf8);
  }
  return rows;
}

}  // namespace

TEST(StudyList, WordsAddedFromTheMainWindowAndThePopupAreKeptAcrossStarts) {
  const std::wstring file = StudyListFile();
  DeleteFileW(file.c_str());
  const std::string folder = MakeFolder("study", true, true);
  ClearSettings();
  WriteDword("PopupClipboardWatch", 1);
  Process app;
  app.keepSettings = true;
  ASSERT_TRUE(app.Start(folder));
  ASSERT_TRUE(app.FindDialog());
  for (const char* word : {"tuvieron", "ni\xF1o", "casa"}) {
    app.LookUp(word);
    app.Command(IDM_STUDY_ADD);
  }
  // The same headword again is not listed twice.
  app.LookUp("tener");
  app.Command(IDM_STUDY_ADD);
  app.Settle();
  {
    // One from the popup: its button adds the headword it shows. The
    // typing window goes before the program ends: a program's fonts are
    // taken back with a message sent to every top-level window.
    TypingWindow typing;
    ASSERT_TRUE(PutClipboardUnicode(typing.frame, L"went"));
    HWND popup = nullptr;
    ASSERT_TRUE(typing.WaitWithMessages([&] { return (popup = PopupOf(app.info.dwProcessId)) != nullptr; }));
    ASSERT_TRUE(typing.WaitWithMessages([&] { return PopupEntry(popup).find("ir") != std::string::npos; }));
    PostMessageA(popup, WM_COMMAND, IDC_POPUP_STUDY, 0);
    EXPECT_TRUE(typing.WaitWithMessages([&] { return Lines(ReadFileText(file)).size() == 4; }))
        << ReadFileText(file);
  }
  app.Command(IDM_EXIT);
  ASSERT_EQ(app.ExitCode(10000), 0);
  app.Kill();

  const std::vector<std::string> lines = Lines(ReadFileText(file));
  ASSERT_EQ(lines.size(), 4u);
  const char* kept[][2] = {{"tener", "es"}, {"ni\xC3\xB1o", "es"}, {"casa", "es"}, {"go", "en"}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(lines[i].rfind(std::string(kept[i][0]) + "\t" + kept[i][1] + "\t", 0), 0u) << lines[i];
  }

  // After a new start the dialog lists the four, sorts them, deletes one.
  ASSERT_TRUE(app.Start(folder));
  ASSERT_TRUE(app.FindDialog());
  app.Command(IDM_STUDY_LIST);
  HWND list = nullptr;
  ASSERT_TRUE(WaitFor([&] {
    list = app.ConjugationDialog();
    return list && GetDlgItem(list, IDC_STUDY_ITEMS) && IsWindowVisible(list);
  }));
  EXPECT_TRUE(WaitFor([&] { return StudyRows(list).size() == 4; }));
  PostMessageA(list, WM_COMMAND, IDC_STUDY_SORT_WORD, 0);
  EXPECT_TRUE(WaitFor([&] {
    const std::vector<std::string> rows = StudyRows(list);
    return rows.size() == 4 && rows[0].rfind("casa\t", 0) == 0 && rows[1].rfind("go\t", 0) == 0 &&
           rows[2].rfind("ni\xC3\xB1o\t", 0) == 0 && rows[3].rfind("tener\t", 0) == 0;
  }));
  SendDlgItemMessageA(list, IDC_STUDY_ITEMS, LB_SETCURSEL, 1, 0);
  PostMessageA(list, WM_COMMAND, IDC_STUDY_DELETE, 0);
  EXPECT_TRUE(WaitFor([&] { return StudyRows(list).size() == 3; }));
  EXPECT_TRUE(WaitFor([&] { return Lines(ReadFileText(file)).size() == 3; }));
  EXPECT_EQ(ReadFileText(file).find("go\t"), std::string::npos);
  PostMessageA(list, WM_COMMAND, IDCANCEL, 0);
  EXPECT_TRUE(WaitFor([&] { return !IsWindow(list); }));
  DeleteFileW(file.c_str());
}

TEST(Popup, TheHotkeyCopiesTheSelectionOfTheProgramInFrontAndPutsTheClipboardBack) {
  const std::string folder = MakeFolder("popup", true, true);
  Process app;
  ASSERT_TRUE(app.Start(folder));
  ASSERT_TRUE(app.FindDialog());
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  {
    TypingWindow typing;
    ASSERT_TRUE(typing.WaitWithMessages([&] { return GetForegroundWindow() == typing.frame; }));
    SetWindowTextA(typing.edit, "tuvieron");
    SendMessageA(typing.edit, EM_SETSEL, 0, -1);
    ASSERT_TRUE(PutClipboardUnicode(typing.frame, L"went"));
    PostMessageA(app.dialog, WM_HOTKEY, ID_LOOKUP_HOTKEY, MAKELPARAM(MOD_CONTROL | MOD_ALT, 'G'));
    // The typing window answers the Ctrl+C the program sends it.
    HWND popup = nullptr;
    ASSERT_TRUE(typing.WaitWithMessages([&] { return (popup = PopupOf(app.info.dwProcessId)) != nullptr; }));
    EXPECT_TRUE(typing.WaitWithMessages([&] { return PopupEntry(popup).find("tener") != std::string::npos; }))
        << PopupEntry(popup);
    EXPECT_TRUE(typing.WaitWithMessages([&] {
      return glossa::wintest::ClipboardText(typing.frame) == "went";
    })) << glossa::wintest::ClipboardText(typing.frame);
    EXPECT_EQ(GetForegroundWindow(), typing.frame);
  }
  CoUninitialize();
}
