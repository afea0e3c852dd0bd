// enter_probe: how long GLOSSA.EXE takes, as a user sees it, from Enter on a
// typed word to the painted entry. Starts the program in its run folder (or
// drives one already running, --attach), and for each held-out word of
// data/heldout/ puts the word into the edit box of the combo box, posts the
// key messages of Enter to the focused edit control (the messages a key
// press leaves in the program's queue; --input sends the key through
// SendInput instead, the system's keyboard input, which needs the dialog in
// front), and times with QueryPerformanceCounter until the entry of the
// word is painted in the entry view. Prints, per language, the median, 90th
// and 99th percentile and the slowest word; for the words found, also the
// time until the word list showed the word (its current row's name-change
// event, raised after it has painted the row), the first half of the work.
//
// "Painted" is what another process can see of the view, not a sleep:
//  - the view raises EVENT_OBJECT_VALUECHANGE when it has taken a new text,
//    after it has painted it: its WM_SETTEXT invalidates the whole view and
//    calls UpdateWindow, which runs WM_PAINT (BeginPaint..EndPaint) before
//    the event. The probe receives it through an out-of-context win event
//    hook (as a screen reader does); the time of the word is taken when the
//    event reaches the probe, so the delivery is counted, never left out;
//  - at that moment the view must have no update region:
//    GetUpdateRect(view, nullptr, FALSE) is FALSE. Wine keeps update regions
//    in the server, so the question reaches no code of the program. When a
//    region is pending (something invalidated the view again), the time is
//    the first poll that finds none;
//  - the event's time agrees with the pixels: an X client polling the
//    view's first rows on the X server saw them change within 2.5 ms of the
//    event (median 0.6 ms after it) in 120 lookups under Wine 8, Xvfb. (The
//    scroll bar is drawn before the text, so it is no sign of the entry.)
//  - afterwards (not timed) the shown text is checked: the word list's
//    current word (DBL_GETCURSEL) is the word the lookup lands on, computed
//    here with the program's own search over the same dictionary file, and
//    the view's accessible value (what a screen reader reads) is that
//    word's entry. A word whose check fails counts as wrong, not as timed.
// At start the probe checks that the method works on this system: the
// view, invalidated from here while the program's thread is suspended,
// reports an update region, and reports none once the program has painted
// it; and a move of the word list brings the view's event. Without either
// the probe ends with exit code 1.
//
// A lookup only repaints the view when the current word changes. When the
// word would land on the headword already shown, the word list is first
// moved to a neighbour (untimed), so that every timed Enter changes the
// entry. Before each Enter the program is idle: the typed word is painted
// and every message posted before has been handled (a marker posted
// behind them has come back). A word of no headword shows the first one; it
// is timed apart ("misses"). Words the edit box cannot take (characters
// outside code page 1252, more than 127 characters) are skipped. A message
// box of the program is answered with OK and its word counted apart. Every
// wait has a timeout; a word that times out is reported, not waited for.
//
//   enter_probe [options] [RUN_FOLDER]
//     RUN_FOLDER     folder of GLOSSA.EXE and its dictionaries (Windows or
//                    Unix path; default the build's run folder)
//     --attach       drive the copy already running instead of starting one
//                    (RUN_FOLDER must hold the dictionaries it opened)
//     --words N      the first N words of each list (default 300)
//     --all          every word of the lists
//     --lang L       en, es or both (default both)
//     --heldout DIR  folder of en.txt and es.txt (default data/heldout)
//     --timeout MS   limit of each wait (default 5000)
//     --input        Enter through SendInput
//     --trace        one line a word
// Exit code 0 when the program could be started and driven (timeouts and
// wrong words are reported, not failures), 1 when not, 2 for bad arguments.
#include <windows.h>
// oleacc.h builds on the declarations of windows.h.
#include <oleacc.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/app_ids.h"
#include "dict/dictionary.h"
#include "dict/language.h"
#include "search/formsearch.h"
#include "tests/win_support/accessible_reader.h"
#include "tests/win_support/process_windows.h"
#include "view/entry_code_page.h"
#include "view/readable_text.h"
#include "wordlist/dblist_msgs.h"

namespace {

using glossa::Dictionary;

// The edit box takes at most 127 characters (CB_LIMITTEXT at start).
constexpr size_t kMaxTyped = 127;

// ---------------------------------------------------------------------------
// Options

struct Options {
  std::string runFolder;
  std::string heldout;
  bool attach = false;
  size_t words = 300;  // 0: all
  bool english = true;
  bool spanish = true;
  int timeout = 5000;
  bool trace = false;
  bool input = false;  // Enter through SendInput instead of posted key messages
};

// A path as Windows takes it: a Unix path is one on Wine's drive Z:.
std::string WindowsPath(std::string path) {
  if (!path.empty() && path[0] == '/') path = "Z:" + path;
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  while (path.size() > 3 && path.back() == '\\') path.pop_back();
  return path;
}

int Usage(const char* why) {
  if (why) std::fprintf(stderr, "enter_probe: %s\n", why);
  std::fprintf(stderr,
               "usage: enter_probe [--attach] [--words N | --all] [--lang en|es|both] [--heldout DIR]\n"
               "                   [--timeout MS] [--input] [--trace] [RUN_FOLDER]\n");
  return 2;
}

bool ParseNumber(const char* text, long low, long high, long& value) {
  char* end = nullptr;
  value = std::strtol(text, &end, 10);
  return end != text && *end == '\0' && value >= low && value <= high;
}

// 0 when the arguments are good, else the exit code.
int ParseOptions(int argc, char** argv, Options& options) {
  options.runFolder = WindowsPath(GLOSSA_RUN_DIR);
  options.heldout = WindowsPath(GLOSSA_SOURCE_DIR "/data/heldout");
  bool folderGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    long number = 0;
    if (arg == "--attach") {
      options.attach = true;
    } else if (arg == "--all") {
      options.words = 0;
    } else if (arg == "--trace") {
      options.trace = true;
    } else if (arg == "--input") {
      options.input = true;
    } else if (arg == "--words") {
      if (!hasValue || !ParseNumber(argv[++i], 1, 1000000, number))
        return Usage("--words takes a count of 1 or more");
      options.words = static_cast<size_t>(number);
    } else if (arg == "--timeout") {
      if (!hasValue || !ParseNumber(argv[++i], 100, 600000, number))
        return Usage("--timeout takes milliseconds, 100 to 600000");
      options.timeout = static_cast<int>(number);
    } else if (arg == "--lang") {
      const std::string lang = hasValue ? argv[++i] : "";
      if (lang != "en" && lang != "es" && lang != "both") return Usage("--lang takes en, es or both");
      options.english = lang != "es";
      options.spanish = lang != "en";
    } else if (arg == "--heldout") {
      if (!hasValue) return Usage("--heldout takes a folder");
      options.heldout = WindowsPath(argv[++i]);
    } else if (!arg.empty() && arg[0] == '-') {
      return Usage(("unknown option " + arg).c_str());
    } else if (folderGiven) {
      return Usage("only one run folder");
    } else {
      options.runFolder = WindowsPath(arg);
      folderGiven = true;
    }
  }
  return 0;
}

// ---------------------------------------------------------------------------
// Words

struct Word {
  std::string utf8;
  std::string ansi;  // code page 1252, as the edit box takes it
};

struct WordList {
  std::vector<Word> words;
  size_t notInCodePage = 0;
  size_t tooLong = 0;
  size_t lines = 0;  // words in the file
  bool read = false;
};

// UTF-8 to code page 1252; false when a character has no byte there.
bool ToCodePage1252(const std::string& utf8, std::string& ansi) {
  if (utf8.empty()) return false;
  const int wideLength = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(),
                                             static_cast<int>(utf8.size()), nullptr, 0);
  if (wideLength <= 0) return false;
  std::wstring wide(static_cast<size_t>(wideLength), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                      wideLength);
  BOOL defaulted = FALSE;
  const int length = WideCharToMultiByte(1252, WC_NO_BEST_FIT_CHARS, wide.data(), wideLength, nullptr, 0,
                                         nullptr, &defaulted);
  if (length <= 0 || defaulted) return false;
  ansi.assign(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(1252, WC_NO_BEST_FIT_CHARS, wide.data(), wideLength, ansi.data(), length, nullptr,
                      &defaulted);
  return !defaulted && ansi.find('\0') == std::string::npos;
}

// The first field of each line that is no comment, up to `limit` words
// (0: all) that the edit box can take.
WordList ReadWords(const std::string& file, size_t limit) {
  WordList list;
  std::ifstream in(file, std::ios::binary);
  if (!in) return list;
  list.read = true;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const std::string field = line.substr(0, line.find('\t'));
    if (field.empty()) continue;
    ++list.lines;
    if (limit && list.words.size() + list.notInCodePage + list.tooLong >= limit) continue;
    Word word{field, {}};
    if (!ToCodePage1252(field, word.ansi)) {
      ++list.notInCodePage;
    } else if (word.ansi.size() > kMaxTyped) {
      ++list.tooLong;
    } else {
      list.words.push_back(std::move(word));
    }
  }
  return list;
}

// ---------------------------------------------------------------------------
// Time

double Now() {
  static const double perMillisecond = [] {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(frequency.QuadPart) / 1000.0;
  }();
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  return static_cast<double>(counter.QuadPart) / perMillisecond;
}

// Nearest rank: the smallest value with at least p of all at or below it.
double Percentile(const std::vector<double>& sorted, double p) {
  if (sorted.empty()) return 0;
  size_t rank = static_cast<size_t>(std::ceil(p * static_cast<double>(sorted.size())));
  rank = std::clamp<size_t>(rank, 1, sorted.size());
  return sorted[rank - 1];
}

// ---------------------------------------------------------------------------
// The program's win events, received by this thread while it pumps: the
// view's new value (raised after it has painted its new text) and the word
// list's new current row (raised after it has painted it).

struct Arrivals {
  long count = 0;
  double last = 0;  // Now() when the last one arrived
};

struct ProgramEvents {
  HWND view = nullptr;
  HWND list = nullptr;
  Arrivals entry;    // EVENT_OBJECT_VALUECHANGE of the view
  Arrivals current;  // EVENT_OBJECT_NAMECHANGE of the word list
} events;

void CALLBACK OnWinEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG, DWORD, DWORD) {
  if (object != OBJID_CLIENT) return;
  Arrivals* arrivals = nullptr;
  if (event == EVENT_OBJECT_VALUECHANGE && window == events.view) arrivals = &events.entry;
  if (event == EVENT_OBJECT_NAMECHANGE && window == events.list) arrivals = &events.current;
  if (!arrivals) return;
  arrivals->last = Now();
  ++arrivals->count;
}

// ---------------------------------------------------------------------------
// The program

enum class Wait { kDone, kTimedOut, kEnded };

struct Program {
  HANDLE process = nullptr;
  HANDLE thread = nullptr;  // its main thread, which runs the dialog
  DWORD processId = 0;
  DWORD threadId = 0;
  bool started = false;  // by this probe, which ends it again
  HWND dialog = nullptr;
  HWND combo = nullptr, edit = nullptr, view = nullptr, list = nullptr, matches = nullptr;
  std::vector<std::string> messageBoxes;
  std::vector<HWND> answered;
  int timeout = 5000;

  ~Program() {
    if (thread) CloseHandle(thread);
    if (process) CloseHandle(process);
  }

  bool Ended() const { return WaitForSingleObject(process, 0) == WAIT_OBJECT_0; }

  enum Check { kPolled, kOnMessage };

  // Lets this thread's messages (the win events among them) through until
  // done() holds, the time is up or the program has ended. A condition on
  // the program's state is polled every millisecond; one that only a
  // message of this thread can make true (a win event) is checked when a
  // message has come, which leaves the Wine server (one process serving
  // every process of the prefix) to the program meanwhile. Message boxes of
  // the program are looked for every 50 ms and answered with OK.
  Wait Until(const std::function<bool()>& done, int milliseconds = -1, Check check = kPolled) {
    const double end = Now() + (milliseconds < 0 ? timeout : milliseconds);
    double nextBoxCheck = Now() + 50;
    for (;;) {
      MSG msg;
      while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
      if (done()) return Wait::kDone;
      const double now = Now();
      if (now >= nextBoxCheck) {
        AnswerMessageBoxes();
        nextBoxCheck = now + 50;
      }
      if (now >= end) return Wait::kTimedOut;
      const double wait = check == kOnMessage ? std::min(end, nextBoxCheck) - now : 1.0;
      if (MsgWaitForMultipleObjects(1, &process, FALSE, static_cast<DWORD>(std::ceil(wait)), QS_ALLINPUT) ==
          WAIT_OBJECT_0) {
        return done() ? Wait::kDone : Wait::kEnded;
      }
    }
  }

  void AnswerMessageBoxes() {
    for (HWND box : glossa::wintest::TopWindowsOf(processId, "#32770")) {
      if (!IsWindowVisible(box) || std::find(answered.begin(), answered.end(), box) != answered.end())
        continue;
      answered.push_back(box);
      std::string text;
      for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char name[16] = {}, line[512] = {};
        GetClassNameA(child, name, sizeof name);
        if (lstrcmpiA(name, "Static") == 0 && GetWindowTextA(child, line, sizeof line) > 0) text += line;
      }
      messageBoxes.push_back(text);
      std::printf("enter_probe: the program showed a message box, answered OK: \"%s\"\n", text.c_str());
      PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    }
  }

  // A message sent to the program, answered within the timeout; false
  // when it was not (a program that hangs never holds the probe).
  bool Ask(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* answer = nullptr) const {
    DWORD_PTR result = 0;
    const bool answered = SendMessageTimeoutA(window, message, wParam, lParam, SMTO_NORMAL | SMTO_ABORTIFHUNG,
                                              static_cast<UINT>(timeout), &result) != 0;
    if (answer) *answer = static_cast<LRESULT>(result);
    return answered;
  }

  // The word list's current word; -2 when the program does not answer.
  int32_t CurrentWord() const {
    LRESULT word = -2;
    return Ask(list, DBL_GETCURSEL, 0, 0, &word) ? static_cast<int32_t>(word) : -2;
  }
  int MatchesCount() const {
    LRESULT count = -1;
    return Ask(matches, LB_GETCOUNT, 0, 0, &count) ? static_cast<int>(count) : -1;
  }

  int Language() const {
    const bool english = IsWindowVisible(GetDlgItem(dialog, IDC_ENGLISH));
    const bool spanish = IsWindowVisible(GetDlgItem(dialog, IDC_SPANISH));
    if (english != spanish) return english ? glossa::kLanguageEnglish : glossa::kLanguageSpanish;
    return -1;
  }

  HWND Focus() const {
    GUITHREADINFO gui{};
    gui.cbSize = sizeof gui;
    return GetGUIThreadInfo(threadId, &gui) ? gui.hwndFocus : nullptr;
  }

  // Whether no window of the dialog waits to be painted. GetUpdateRect asks
  // the Wine server, not the program.
  bool NothingToPaint() const {
    if (GetUpdateRect(dialog, nullptr, FALSE)) return false;
    bool pending = false;
    EnumChildWindows(
        dialog,
        [](HWND child, LPARAM lParam) -> BOOL {
          if (!IsWindowVisible(child) || !GetUpdateRect(child, nullptr, FALSE)) return TRUE;
          *reinterpret_cast<bool*>(lParam) = true;
          return FALSE;
        },
        reinterpret_cast<LPARAM>(&pending));
    return !pending;
  }

  // Waits until the program has handled every message posted to it before
  // and what those posted in turn, `rounds` steps deep: a marker posted
  // behind them comes back. The marker is the Matches list's horizontal
  // extent, which nothing else sets or shows.
  Wait Settle(int rounds) {
    static WPARAM marker = 1000;
    for (int i = 0; i < rounds; ++i) {
      const WPARAM value = ++marker;
      PostMessageA(matches, LB_SETHORIZONTALEXTENT, value, 0);
      const Wait wait = Until([&] {
        DWORD_PTR extent = 0;
        return SendMessageTimeoutA(matches, LB_GETHORIZONTALEXTENT, 0, 0, SMTO_NORMAL, 50, &extent) &&
               extent == value;
      });
      if (wait != Wait::kDone) return wait;
    }
    return Wait::kDone;
  }

  // Idle: nothing posted is left and nothing waits to be painted.
  Wait Idle() {
    const Wait settled = Settle(1);
    if (settled != Wait::kDone) return settled;
    return Until([&] { return NothingToPaint(); });
  }

  // Makes `word` current in the word list and waits until the view has
  // painted its entry.
  Wait ShowWord(int32_t word) {
    const long before = events.entry.count;
    if (!Ask(list, DBL_SETCURSEL, 0, word)) return Wait::kTimedOut;
    Wait wait = Until([&] { return events.entry.count > before; }, -1, kOnMessage);
    if (wait == Wait::kDone) wait = Until([&] { return CurrentWord() == word; });
    return wait == Wait::kDone ? Idle() : wait;
  }

  void FocusEditBox() {
    if (Focus() == edit) return;
    Ask(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(combo), TRUE);
    Until([&] { return Focus() == edit; });
  }
};

// The main dialog of process (0: of any process), or null.
HWND DialogOf(DWORD processId) {
  const std::vector<HWND> dialogs = glossa::wintest::TopWindowsOf(processId, "GLOSSA");
  return dialogs.empty() ? nullptr : dialogs.front();
}

int Fail(const std::string& what) {
  std::printf("enter_probe: FAIL %s\n", what.c_str());
  return 1;
}

// Starts or finds the program and waits for its dialog; empty on success,
// else what went wrong.
std::string Connect(const Options& options, Program& program) {
  const HWND running = DialogOf(0);
  if (options.attach) {
    if (!running) return "--attach: no GLOSSA.EXE runs";
    GetWindowThreadProcessId(running, &program.processId);
    program.threadId = GetWindowThreadProcessId(running, nullptr);
    program.process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, program.processId);
    program.thread = OpenThread(THREAD_SUSPEND_RESUME, FALSE, program.threadId);
    if (!program.process || !program.thread) return "--attach: cannot open the running program";
  } else {
    // A second copy would hand its start over to the first and end.
    if (running) return "a GLOSSA.EXE already runs in this Wine prefix: --attach drives it";
    const std::string exe = options.runFolder + "\\GLOSSA.EXE";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    std::string command = "\"" + exe + "\"";
    if (!CreateProcessA(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        options.runFolder.c_str(), &startup, &info)) {
      return "cannot start " + exe + " (error " + std::to_string(GetLastError()) + ")";
    }
    program.process = info.hProcess;
    program.thread = info.hThread;
    program.processId = info.dwProcessId;
    program.threadId = info.dwThreadId;
    program.started = true;
  }
  // The first start in a fresh prefix is slow: the dialog gets 30 s.
  const Wait shown = program.Until(
      [&] {
        return (program.dialog = DialogOf(program.processId)) != nullptr && IsWindowVisible(program.dialog);
      },
      std::max(options.timeout, 30000));
  if (shown == Wait::kEnded) return "the program ended before its dialog showed";
  if (shown != Wait::kDone) return "the main dialog did not appear";
  program.combo = GetDlgItem(program.dialog, IDC_EDIT_BOX);
  program.edit = GetDlgItem(program.combo, IDC_EDIT_CHILD);
  program.view = GetDlgItem(program.dialog, IDC_ENTRY_VIEW);
  program.list = GetDlgItem(program.dialog, IDC_WORD_LIST);
  program.matches = GetDlgItem(program.dialog, IDC_MATCHES);
  if (!program.combo || !program.edit || !program.view || !program.list || !program.matches)
    return "the dialog lacks one of its controls";
  return {};
}

// Whether GetUpdateRect from this process sees the view's update region:
// invalidated while the program's thread is held, the view must report one,
// and report none again once the thread runs and has painted it.
std::string CheckUpdateRegionIsVisible(Program& program) {
  if (SuspendThread(program.thread) == static_cast<DWORD>(-1)) return "cannot suspend the program's thread";
  InvalidateRect(program.view, nullptr, FALSE);
  const bool seen = GetUpdateRect(program.view, nullptr, FALSE) != FALSE;
  ResumeThread(program.thread);
  if (!seen) return "GetUpdateRect shows no update region of the invalidated view";
  if (program.Until([&] { return !GetUpdateRect(program.view, nullptr, FALSE); }) != Wait::kDone)
    return "the view kept its update region";
  return {};
}

// ---------------------------------------------------------------------------
// The one wait that takes no timeout: reading the view's accessible object
// is a COM call that the program answers. A thread of its own watches it
// and ends the probe (and a program it started) when it runs out.

class Watchdog {
 public:
  void Start(HANDLE program) {
    program_ = program;
    CreateThread(nullptr, 0, Run, this, 0, nullptr);
  }
  // Watches the next `milliseconds`; 0 stops watching.
  void Watch(int milliseconds) { deadline_ = milliseconds ? Now() + milliseconds : 0; }

 private:
  static DWORD WINAPI Run(void* self) {
    auto* watchdog = static_cast<Watchdog*>(self);
    for (;;) {
      Sleep(100);
      const double deadline = watchdog->deadline_;
      if (deadline == 0 || Now() < deadline) continue;
      std::printf("enter_probe: FAIL the program's accessible object did not answer\n");
      std::fflush(stdout);
      if (watchdog->program_) TerminateProcess(watchdog->program_, 99);
      ExitProcess(1);
    }
  }
  HANDLE program_ = nullptr;  // to end, when the probe started it
  std::atomic<double> deadline_{0};
} watchdog;

// ---------------------------------------------------------------------------
// One language

struct Results {
  std::vector<double> found;    // ms, words with an entry of their own
  std::vector<double> misses;   // ms, words of no headword (the first is shown)
  std::vector<double> current;  // ms to the word list's new row, words found
  size_t parked = 0;            // words for which the word list was moved first
  size_t pendingPaint = 0;      // events at which the view still had an update region
  size_t timedOut = 0;
  size_t wrong = 0;    // painted, but not the entry the lookup lands on
  size_t boxes = 0;    // words that brought a message box
  double checkMs = 0;  // the checks after the words, all together
};

std::string Utf8(const std::u16string& text) {
  if (text.empty()) return {};
  const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, wide, static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, static_cast<int>(text.size()), utf8.data(), length, nullptr, nullptr);
  return utf8;
}

// What the entry view's accessible object reads for word n.
std::string ExpectedValue(Dictionary& dictionary, int32_t n) {
  static const glossa::EntryCodePage codePage;
  const std::u16string text = glossa::ReadableText(dictionary.ReadEntryText(n), codePage.map);
  return text.empty() ? "<none>" : Utf8(text);
}

// The word number the lookup makes current (the first row of the Matches
// list, or the first headword when there is none) and whether any matched.
int32_t LandsOn(const Dictionary& dictionary, const std::string& ansi, bool& found) {
  char typed[kMaxTyped + 1] = {};
  std::strncpy(typed, ansi.c_str(), kMaxTyped);
  CharToOemA(typed, typed);
  char key[kMaxTyped + 1];
  std::strcpy(key, typed);
  dictionary.Collate(key);
  const std::vector<int32_t> rows = glossa::MatchingWords(dictionary, typed, key);
  found = !rows.empty();
  return found ? rows.front() : 0;
}

// Brings the program to `language` with its switch; false when it did not
// get there.
bool UseLanguage(Program& program, int language) {
  if (program.Language() == language) return true;
  const long before = events.entry.count;
  PostMessageA(program.dialog, WM_COMMAND, IDM_SWITCH_LANGUAGE, 0);
  // The switch opens the dictionary on its first headword and shows it.
  Wait wait = program.Until([&] { return events.entry.count > before; }, -1, Program::kOnMessage);
  if (wait == Wait::kDone)
    wait = program.Until([&] { return program.Language() == language && program.CurrentWord() == 0; });
  return wait == Wait::kDone && program.Idle() == Wait::kDone;
}

// Runs the words of one language; false when the program could not be
// driven any more.
bool RunLanguage(Program& program, Dictionary& dictionary, const WordList& words, const Options& options,
                 Results& results) {
  glossa::wintest::AccessibleReader reader(program.view);
  const int32_t wordCount = dictionary.WordCount();
  for (const Word& word : words.words) {
    bool found = false;
    const int32_t target = LandsOn(dictionary, word.ansi, found);
    // A wait that ran out: reported, and the program given the time to
    // catch up, so that nothing it still does is taken for the next word.
    // False when it has ended.
    const auto timedOut = [&](Wait wait, const char* during) {
      if (wait == Wait::kEnded || program.Ended()) return false;
      ++results.timedOut;
      std::printf("enter_probe: timed out on \"%s\" %s (word list on %d, the lookup lands on %d)\n",
                  word.utf8.c_str(), during, program.CurrentWord(), target);
      program.Settle(3);
      program.Idle();
      return true;
    };

    bool parked = false;
    if (program.CurrentWord() == target && wordCount > 1) {
      const Wait wait = program.ShowWord(target + 1 < wordCount ? target + 1 : target - 1);
      if (wait != Wait::kDone) {
        if (!timedOut(wait, "moving the word list away first")) return false;
        continue;
      }
      parked = true;
      ++results.parked;
    }
    const bool typed = program.Ask(program.combo, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(word.ansi.c_str()));
    Wait wait = typed ? program.Idle() : Wait::kTimedOut;
    if (wait != Wait::kDone) {
      if (!timedOut(wait, "typing it")) return false;
      continue;
    }
    if (program.Focus() != program.edit) program.FocusEditBox();
    if (options.input && GetForegroundWindow() != program.dialog) {
      SetForegroundWindow(program.dialog);
      wait = program.Until([&] { return GetForegroundWindow() == program.dialog; });
      if (wait != Wait::kDone) {
        if (!timedOut(wait, "bringing the dialog to the front for SendInput")) return false;
        continue;
      }
    }
    const size_t boxesBefore = program.messageBoxes.size();
    const long before = events.entry.count;
    const long currentBefore = events.current.count;

    // Enter as the keyboard delivers it to the focused edit control (scan
    // code 0x1C); the dialog manager turns the key down into IDOK.
    const double start = Now();
    if (options.input) {
      INPUT keys[2] = {};
      for (INPUT& key : keys) {
        key.type = INPUT_KEYBOARD;
        key.ki.wVk = VK_RETURN;
        key.ki.wScan = 0x1C;
      }
      keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
      SendInput(2, keys, sizeof(INPUT));
    } else {
      PostMessageA(program.edit, WM_KEYDOWN, VK_RETURN, 0x001C0001);
      PostMessageA(program.edit, WM_KEYUP, VK_RETURN, 0xC01C0001);
    }
    wait = program.Until([&] { return events.entry.count > before; }, -1, Program::kOnMessage);
    double end = events.entry.last;
    const double currentMs = events.current.count > currentBefore ? events.current.last - start : -1;
    bool pending = false;
    if (wait == Wait::kDone && GetUpdateRect(program.view, nullptr, FALSE)) {
      pending = true;
      ++results.pendingPaint;
      wait = program.Until([&] { return !GetUpdateRect(program.view, nullptr, FALSE); });
      end = Now();
    }
    const double ms = end - start;
    if (program.messageBoxes.size() > boxesBefore) {
      ++results.boxes;
      if (wait == Wait::kEnded) return false;
      program.Settle(3);
      continue;
    }
    if (wait != Wait::kDone) {
      if (!timedOut(wait, "after Enter")) return false;
      continue;
    }

    // The check, not timed: the entry shown is the one the word lands on.
    const double checkStart = Now();
    const int32_t current = program.CurrentWord();
    const bool listed = program.MatchesCount() > 0;
    watchdog.Watch(options.timeout);
    const std::string value = reader.Found() ? reader.Value() : "<no accessible object>";
    watchdog.Watch(0);
    const bool entryRight = value == ExpectedValue(dictionary, target);
    const bool right = current == target && listed == found && entryRight;
    results.checkMs += Now() - checkStart;
    if (options.trace) {
      std::printf("  %-20s -> %6d %-5s %8.3f ms (word list %.3f)%s%s%s\n", word.utf8.c_str(), target,
                  found ? "found" : "miss", ms, currentMs, parked ? " (moved first)" : "",
                  pending ? " (paint pending at the event)" : "", right ? "" : " WRONG");
    }
    if (!right) {
      if (program.Ended()) return false;
      ++results.wrong;
      std::printf("enter_probe: \"%s\" showed word %d (the lookup lands on %d), %s Matches, %s entry\n",
                  word.utf8.c_str(), current, target, listed ? "with" : "without",
                  entryRight ? "its" : "another");
      continue;
    }
    (found ? results.found : results.misses).push_back(ms);
    if (found && currentMs >= 0) results.current.push_back(currentMs);
  }
  return true;
}

void PrintRow(const char* label, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  if (ms.empty()) {
    std::printf("  %-28s %6s\n", label, "0");
    return;
  }
  std::printf("  %-28s %6zu %9.2f %9.2f %9.2f %9.2f\n", label, ms.size(), Percentile(ms, 0.5),
              Percentile(ms, 0.9), Percentile(ms, 0.99), ms.back());
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (const int bad = ParseOptions(argc, argv, options)) return bad;
  if (GetACP() != 1252) std::printf("enter_probe: warning: the ANSI code page is %u, not 1252\n", GetACP());

  struct Language {
    const glossa::Language& language;
    const char* code;
    const char* name;
    bool wanted;
  };
  const Language languages[] = {
      {glossa::kEnglishLanguage, "en", "English", options.english},
      {glossa::kSpanishLanguage, "es", "Spanish", options.spanish},
  };
  // The words, and the dictionaries the program reads, by which the probe
  // knows where each lookup lands.
  std::vector<WordList> lists;
  Dictionary english(glossa::kEnglishLanguage), spanish(glossa::kSpanishLanguage);
  Dictionary* dictionaries[] = {&english, &spanish};
  for (size_t i = 0; i < 2; ++i) {
    const Language& l = languages[i];
    const std::string file = options.heldout + "\\" + l.code + ".txt";
    lists.push_back(l.wanted ? ReadWords(file, options.words) : WordList{});
    if (!l.wanted) continue;
    if (!lists.back().read) return Fail("cannot read " + file);
    const std::string dictionary = options.runFolder + "\\" + l.language.fileName;
    if (!dictionaries[i]->Open(dictionary.c_str()))
      return Fail("cannot read " + dictionary + ": " + dictionaries[i]->openError());
  }

  Program program;
  program.timeout = options.timeout;
  if (const std::string why = Connect(options, program); !why.empty()) {
    if (program.started && !program.Ended()) TerminateProcess(program.process, 99);
    return Fail(why);
  }
  // Ends a program this probe started, also on the way out after a failure.
  struct Ender {
    Program& program;
    ~Ender() {
      if (!program.started || program.Ended()) return;
      PostMessageA(program.dialog, WM_COMMAND, IDM_EXIT, 0);
      if (WaitForSingleObject(program.process, 15000) != WAIT_OBJECT_0) TerminateProcess(program.process, 99);
    }
  } ender{program};
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  watchdog.Start(program.started ? program.process : nullptr);

  // The events of the program's process only. (WINEVENT_SKIPOWNPROCESS
  // would say the same, but with it Wine 8 delivers no event at all.)
  events.view = program.view;
  events.list = program.list;
  HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_VALUECHANGE, nullptr, OnWinEvent,
                                       program.processId, 0, WINEVENT_OUTOFCONTEXT);
  if (!hook) return Fail("cannot hook the program's win events");
  struct Unhook {
    HWINEVENTHOOK hook;
    ~Unhook() { UnhookWinEvent(hook); }
  } unhook{hook};

  if (program.Until([&] { return program.Focus() != nullptr; }) != Wait::kDone)
    return Fail("no control of the dialog has the focus");
  if (const std::string why = CheckUpdateRegionIsVisible(program); !why.empty()) return Fail(why);
  // The method's other half: a move of the word list brings the view's event.
  if (program.ShowWord(program.CurrentWord() == 1 ? 2 : 1) != Wait::kDone)
    return Fail("the entry view raised no value-change event after a move of the word list");
  char caption[128] = {};
  GetWindowTextA(program.dialog, caption, sizeof caption);
  std::printf("enter_probe: %s \"%s\" (process %lu) in %s; %s words a language\n",
              program.started ? "started" : "attached to", caption, program.processId,
              options.runFolder.c_str(), options.words ? std::to_string(options.words).c_str() : "all");

  bool drove = true;
  std::vector<Results> results(2);
  for (size_t i = 0; i < 2 && drove; ++i) {
    const Language& l = languages[i];
    if (!l.wanted) continue;
    if (!UseLanguage(program, l.language.id)) return Fail(std::string("cannot switch to ") + l.name);
    program.FocusEditBox();
    if (program.Focus() != program.edit) return Fail("the edit box does not take the focus");
    drove = RunLanguage(program, *dictionaries[i], lists[i], options, results[i]);
  }
  if (!drove) return Fail("the program ended while being driven");

  std::printf("\nEnter to entry painted, ms (nearest rank):\n");
  std::printf("  %-28s %6s %9s %9s %9s %9s\n", "", "words", "median", "p90", "p99", "max");
  for (size_t i = 0; i < 2; ++i) {
    const Language& l = languages[i];
    if (!l.wanted) continue;
    const Results& r = results[i];
    const WordList& w = lists[i];
    std::printf("%s (%s, %zu of %zu words)\n", l.name, l.code, w.words.size() + w.notInCodePage + w.tooLong,
                w.lines);
    PrintRow("found: entry painted", r.found);
    PrintRow("  (word list on the word)", r.current);
    PrintRow("not found: first entry", r.misses);
    std::printf(
        "  skipped %zu (not in code page 1252 %zu, over 127 characters %zu), timed out %zu, wrong entry %zu,"
        " message boxes %zu\n",
        w.notInCodePage + w.tooLong, w.notInCodePage, w.tooLong, r.timedOut, r.wrong, r.boxes);
    const size_t checked = r.found.size() + r.misses.size() + r.wrong;
    std::printf(
        "  word list moved away first for %zu, paint pending at the event %zu, check after a word %.1f ms\n",
        r.parked, r.pendingPaint, checked ? r.checkMs / static_cast<double>(checked) : 0.0);
  }
  CoUninitialize();
  return 0;
}
