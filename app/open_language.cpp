// Opening the dictionary of a language: a new file is read beside the open
// one and takes its place only once it opened, so a failed open never
// loses the dictionary in use; the controls that depend on the open
// dictionary are reset after a successful one.
#include "app/open_language.h"

#include <string>

#include "app/app_ids.h"
#include "app/find_window.h"
#include "app/lookup.h"
#include "dict/dictionary.h"
#include "winshared/module_path.h"
#include "wordlist/dblist_msgs.h"

namespace glossa {
namespace {

// The picture button of each language, by language number: shown while
// its dictionary is open.
constexpr int kLanguageButtons[] = {IDC_ENGLISH, IDC_SPANISH};

void ShowButton(HWND button, bool shown) {
  ShowWindow(button, shown ? SW_SHOW : SW_HIDE);
  EnableWindow(button, shown);
}

// Reads the language's file into `candidate`; false with its reason there.
bool OpenInto(Dictionary& candidate, const Language& language) {
  return candidate.Open(ShippedFile(language.fileName).c_str(), language);
}

// The dictionary in `candidate` becomes the program's; the controls follow.
void MakeProgramDictionary(HWND dialog, Dictionary& candidate) {
  const Language& language = candidate.language();
  const Language& other = OtherLanguage(language);
  HWND shown = GetDlgItem(dialog, kLanguageButtons[language.id]);
  HWND hidden = GetDlgItem(dialog, kLanguageButtons[other.id]);
  const bool focusOnHidden = GetFocus() == hidden;

  Dictionary& dictionary = ProgramDictionary();
  dictionary.Swap(candidate);
  candidate.Close();

  ShowButton(hidden, false);
  ShowButton(shown, true);
  // The word list makes its first word current and announces it.
  SendMessageA(GetDlgItem(dialog, IDC_WORD_LIST), DBL_SETCOUNT, 0, dictionary.WordCount());
  ResetMatchesList(dialog);
  SetWindowTextA(GetDlgItem(dialog, IDC_EDIT_BOX), "");
  if (focusOnHidden) SetFocus(shown);
  FindWindowFollowDictionary();
}

// A path or reason of the ANSI code page, for the message box.
std::wstring Wide(const std::string& text) {
  const int n = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring out(n > 0 ? n : 0, L'\0');
  if (n > 0) MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
  return out;
}

std::wstring DictionaryName(const Language& language) {
  return language.id == kLanguageEnglish ? L"English\u2013Spanish" : L"Spanish\u2013English";
}

void ReportFailedOpen(HWND dialog, const Language& language, const Dictionary& failed) {
  const Language& open = ProgramDictionary().language();
  const std::wstring text = L"The " + DictionaryName(language) + L" dictionary cannot be opened.\n\n" +
                            Wide(ShippedFile(language.fileName)) + L": " + Wide(failed.openError()) +
                            L"\n\nThe " + DictionaryName(open) + L" dictionary stays open.";
  MessageBoxW(dialog, text.c_str(), L"Orb Bilingual Dictionary", MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

bool OpenLanguage(HWND dialog, const Language& language) {
  Dictionary candidate(language);
  if (!OpenInto(candidate, language)) {
    ReportFailedOpen(dialog, language, candidate);
    return false;
  }
  MakeProgramDictionary(dialog, candidate);
  return true;
}

void OpenStartLanguage(HWND dialog, const Language& language) {
  for (const Language* l : {&language, &OtherLanguage(language)}) {
    Dictionary candidate(*l);
    if (OpenInto(candidate, *l)) {
      MakeProgramDictionary(dialog, candidate);
      return;
    }
  }
  EndDialog(dialog, 0);
  ExitProcess(1);
}

}  // namespace glossa
