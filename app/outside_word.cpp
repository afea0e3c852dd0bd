// A word from outside: the command line, its payload for the running copy,
// and the running copy's handling of it.
#include "app/outside_word.h"

#include <cctype>
#include <cstring>
#include <string_view>

#include "app/app_ids.h"
#include "app/open_language.h"
#include "app/single_instance.h"
#include "dict/dictionary.h"
#include "dict/language.h"

namespace glossa {
namespace {

constexpr size_t kMaxWord = kWordBufferSize - 1;
// How long a second start waits for the running copy to take the word.
constexpr UINT kHandOverTimeout = 5000;  // milliseconds

struct Pending {
  bool waiting = false;
  OutsideWord request;
} pending;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

// The dictionary switch at the start of `line`, if it is one; -1 otherwise.
int LanguageSwitch(const char* line, size_t length) {
  if (length != 3 || line[0] != '/') return -1;
  const char code[2] = {static_cast<char>(tolower(static_cast<unsigned char>(line[1]))),
                        static_cast<char>(tolower(static_cast<unsigned char>(line[2])))};
  const Language* language = LanguageByCode(std::string_view(code, 2));
  return language ? language->id : -1;
}

char LanguageLetter(int language) {
  if (language == kLanguageEnglish) return 'e';
  if (language == kLanguageSpanish) return 's';
  return '-';
}

bool LanguageOfLetter(char letter, int& language) {
  switch (letter) {
    case 'e':
      language = kLanguageEnglish;
      return true;
    case 's':
      language = kLanguageSpanish;
      return true;
    case '-':
      language = -1;
      return true;
    default:
      return false;
  }
}

// The dialog, or the popup it has open (the conjugation dialog), in front.
void ComeForward(HWND dialog) {
  if (IsIconic(dialog)) ShowWindow(dialog, SW_RESTORE);
  HWND front = GetLastActivePopup(dialog);
  if (!front) front = dialog;
  BringWindowToTop(front);
  SetForegroundWindow(front);
}

}  // namespace

OutsideWord ParseCommandLine(const char* commandLine) {
  OutsideWord request;
  if (!commandLine) return request;
  const char* start = commandLine;
  while (IsBlank(*start)) ++start;
  size_t token = 0;
  while (start[token] != '\0' && !IsBlank(start[token])) ++token;
  request.language = LanguageSwitch(start, token);
  if (request.language >= 0) {
    start += token;
    while (IsBlank(*start)) ++start;
  }
  size_t length = std::strlen(start);
  while (length > 0 && IsBlank(start[length - 1])) --length;
  if (length > 0 && start[0] == '"') {
    ++start;
    --length;
  }
  if (length > 0 && start[length - 1] == '"') --length;
  if (length > kMaxWord) length = kMaxWord;
  std::memcpy(request.word, start, length);
  request.word[length] = '\0';
  // A tab inside the word (or any other control character) becomes a space,
  // as the edit box would show it.
  for (size_t i = 0; i < length; ++i) {
    if (IsControl(request.word[i])) request.word[i] = ' ';
  }
  return request;
}

DWORD PackOutsideWord(const OutsideWord& request, char (&payload)[kOutsideWordPayloadSize]) {
  const size_t length = strnlen(request.word, kMaxWord);
  payload[0] = LanguageLetter(request.language);
  std::memcpy(payload + 1, request.word, length);
  payload[1 + length] = '\0';
  return static_cast<DWORD>(length + 2);
}

bool UnpackOutsideWord(const COPYDATASTRUCT* data, OutsideWord& request) {
  if (!data || data->dwData != kOutsideWordTag || !data->lpData) return false;
  const DWORD size = data->cbData;
  if (size < 2 || size > kOutsideWordPayloadSize) return false;
  const auto* bytes = static_cast<const char*>(data->lpData);
  if (std::memchr(bytes, '\0', size) != bytes + size - 1) return false;
  int language = -1;
  if (!LanguageOfLetter(bytes[0], language)) return false;
  // A word is text: a control character (a tab, a line feed) would reach
  // the edit box raw.
  for (DWORD i = 1; i + 1 < size; ++i) {
    if (IsControl(bytes[i])) return false;
  }
  request.language = language;
  std::memcpy(request.word, bytes + 1, size - 1);  // the word and its zero
  return true;
}

bool HandOverOutsideWord(HWND runningDialog, const OutsideWord& request) {
  char payload[kOutsideWordPayloadSize];
  COPYDATASTRUCT data{kOutsideWordTag, PackOutsideWord(request, payload), payload};
  DWORD process = 0;
  GetWindowThreadProcessId(runningDialog, &process);
  // This start has the right to the foreground: it passes it on, so the
  // running copy may come forward by itself.
  AllowSetForegroundWindow(process);
  DWORD_PTR taken = FALSE;
  return SendMessageTimeoutA(runningDialog, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_ABORTIFHUNG,
                             kHandOverTimeout, &taken) != 0 &&
         taken == TRUE;
}

void QueueOutsideWord(const OutsideWord& request) {
  pending.request = request;
  pending.waiting = !request.Empty();
}

void PostQueuedOutsideWord(HWND dialog) {
  if (pending.waiting) PostMessageA(dialog, WM_COMMAND, IDM_OUTSIDE_WORD, 0);
}

bool ReceiveOutsideWord(HWND dialog, const COPYDATASTRUCT* data) {
  if (IsClosing()) return false;  // the sender runs as the next copy instead
  OutsideWord request;
  if (!UnpackOutsideWord(data, request)) return false;
  pending.request = request;
  pending.waiting = true;  // an empty request still brings the dialog forward
  PostMessageA(dialog, WM_COMMAND, IDM_OUTSIDE_WORD, 0);
  return true;
}

void RunOutsideWord(HWND dialog) {
  if (!pending.waiting) return;  // already run by an earlier command
  const OutsideWord request = pending.request;
  pending = {};
  bool opened = true;
  if (const Language* language = LanguageById(request.language)) {
    if (ProgramDictionary().language().id != language->id) opened = OpenLanguage(dialog, *language);
  }
  // A dictionary asked for that cannot be opened has been reported; the
  // word is not looked up in the other one.
  if (opened && request.word[0] != '\0') Lookup(dialog, request.word);
  ComeForward(dialog);
}

}  // namespace glossa
