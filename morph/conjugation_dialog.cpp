// The modal conjugation dialog CONJUG. The tense list holds the tenses of the
// verb's language, each row carrying its tense number as item data; the
// conjugation list holds one line per person ("name<TAB>form"), or the form
// alone for a participle. Everything shown is OEM text converted to ANSI
// just before it is handed to a control.
#include "morph/conjugation_dialog.h"

#include <cstring>

#include "dict/language.h"
#include "morph/conjugation_dialog_ids.h"
#include "morph/english.h"
#include "morph/spanish.h"
#include "view/clipboard.h"

namespace {

using glossa::NamedNumber;

constexpr int kVerbTextSize = 128;
constexpr int kPersons = 6;
// A line: a person's name, a tab and a form.
constexpr int kLineSize = 32 + glossa::kVerbFormSize;
constexpr int kCaptionSize = 64 + kVerbTextSize;

// Set by OpenConjugationDialog before the dialog exists, read while it runs.
struct ConjugationDialogState {
  char verbText[kVerbTextSize];  // OEM headword text, codes included
  int language;                  // 0 English, 1 Spanish
};
ConjugationDialogState conjugation;

// What the dialog needs of a language's engine.
struct VerbLanguage {
  const char* captionPrefix;
  const NamedNumber* tenses;
  int tenseCount;
  const NamedNumber* persons;
  void (*conjugate)(int tense, int person, const char* verbText, char* out);
  int firstParticiple;  // tense numbers from here on have one form only
};

const VerbLanguage kEnglish{"English Verb Conjugations: ", glossa::kEnglishTenses,   8,
                            glossa::kEnglishPersons,       glossa::ConjugateEnglish, 6};
const VerbLanguage kSpanish{"Spanish Verb Conjugations: ", glossa::kSpanishTenses,   12,
                            glossa::kSpanishPersons,       glossa::ConjugateSpanish, 10};

const VerbLanguage* LanguageOf(int language) {
  if (language == glossa::kLanguageEnglish) return &kEnglish;
  if (language == glossa::kLanguageSpanish) return &kSpanish;
  return nullptr;
}

// Adds OEM text to a list box as ANSI; returns the row.
LRESULT AddOemLine(HWND list, const char* oem) {
  char ansi[kLineSize];
  OemToCharBuffA(oem, ansi, static_cast<DWORD>(std::strlen(oem) + 1));
  return SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ansi));
}

void FillTenseList(HWND dialog, const VerbLanguage& language) {
  HWND list = GetDlgItem(dialog, CONJ_TENSE_LIST);
  for (int i = 0; i < language.tenseCount; ++i) {
    LRESULT row = AddOemLine(list, language.tenses[i].name);
    SendMessageA(list, LB_SETITEMDATA, static_cast<WPARAM>(row), language.tenses[i].number);
  }
}

void SetCaption(HWND dialog, const VerbLanguage& language) {
  char word[kVerbTextSize];
  std::strcpy(word, conjugation.verbText);
  if (char* codes = std::strchr(word, '{')) *codes = '\0';
  char caption[kCaptionSize];
  std::strcpy(caption, language.captionPrefix);
  OemToCharBuffA(word, caption + std::strlen(caption), static_cast<DWORD>(std::strlen(word) + 1));
  SetWindowTextA(dialog, caption);
}

// One tab stop in the conjugation list, two fifths across. The list takes
// tab stops in dialog units of its font, the dialog's, so the pixels are
// converted with the dialog's own unit size, kept at full precision: taking
// a quarter of the base unit first would put the stop at 70% of the width
// for a font 7 pixels wide.
void SetFormTabStop(HWND dialog) {
  HWND list = GetDlgItem(dialog, CONJ_FORM_LIST);
  RECT client;
  GetClientRect(list, &client);
  RECT units{0, 0, 400, 0};
  MapDialogRect(dialog, &units);
  if (units.right <= 0) return;
  int tabStop = MulDiv(client.right * 2 / 5, 400, units.right);
  SendMessageA(list, LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&tabStop));
}

void FillFormList(HWND dialog) {
  const VerbLanguage* language = LanguageOf(conjugation.language);
  if (!language) return;
  HWND tenses = GetDlgItem(dialog, CONJ_TENSE_LIST);
  HWND forms = GetDlgItem(dialog, CONJ_FORM_LIST);
  LRESULT row = SendMessageA(tenses, LB_GETCURSEL, 0, 0);
  SendMessageA(forms, LB_RESETCONTENT, 0, 0);
  if (row == LB_ERR) return;
  int tense = static_cast<int>(SendMessageA(tenses, LB_GETITEMDATA, static_cast<WPARAM>(row), 0));
  char form[glossa::kVerbFormSize];
  if (tense >= language->firstParticiple) {
    language->conjugate(tense, 0, conjugation.verbText, form);
    AddOemLine(forms, form);
    return;
  }
  for (int person = 0; person < kPersons; ++person) {
    language->conjugate(tense, person, conjugation.verbText, form);
    char line[kLineSize];
    std::strcpy(line, language->persons[person].name);
    std::strcat(line, "\t");
    std::strcat(line, form);
    AddOemLine(forms, line);
  }
}

INT_PTR OnInitDialog(HWND dialog) {
  const VerbLanguage* language = LanguageOf(conjugation.language);
  if (!language) return TRUE;  // unknown language: no caption, no lines
  SetCaption(dialog, *language);
  FillTenseList(dialog, *language);
  SendDlgItemMessageA(dialog, CONJ_TENSE_LIST, LB_SETCURSEL, 0, 0);
  SetFormTabStop(dialog);
  SetFocus(GetDlgItem(dialog, CONJ_TENSE_LIST));
  FillFormList(dialog);
  return FALSE;  // the focus has been set
}

INT_PTR OnEraseBackground(HWND dialog, HDC dc) {
  RECT client;
  GetClientRect(dialog, &client);
  HGDIOBJ previous = SelectObject(dc, GetStockObject(LTGRAY_BRUSH));
  PatBlt(dc, 0, 0, client.right, client.bottom, PATCOPY);
  SelectObject(dc, previous);
  SetWindowLongPtrA(dialog, DWLP_MSGRESULT, TRUE);
  return TRUE;
}

// Only the form goes to the clipboard: the text after the line's tab, or the
// whole line of a participle.
void CopySelectedForm(HWND dialog) {
  HWND forms = GetDlgItem(dialog, CONJ_FORM_LIST);
  LRESULT row = SendMessageA(forms, LB_GETCURSEL, 0, 0);
  if (row == LB_ERR) return;
  LRESULT length = SendMessageA(forms, LB_GETTEXTLEN, static_cast<WPARAM>(row), 0);
  if (length == LB_ERR || length >= kLineSize) return;
  char line[kLineSize];
  SendMessageA(forms, LB_GETTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(line));
  const char* tab = std::strchr(line, '\t');
  glossa::CopyTextToClipboard(dialog, tab ? tab + 1 : line);
}

// Copy is usable exactly while the conjugation list has the focus; entering
// the list selects its first line when none is.
void OnFormListFocus(HWND dialog) {
  EnableWindow(GetDlgItem(dialog, CONJ_COPY), TRUE);
  HWND forms = GetDlgItem(dialog, CONJ_FORM_LIST);
  if (SendMessageA(forms, LB_GETCURSEL, 0, 0) == LB_ERR) SendMessageA(forms, LB_SETCURSEL, 0, 0);
}

void OnTenseListFocus(HWND dialog) {
  SendDlgItemMessageA(dialog, CONJ_FORM_LIST, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
  EnableWindow(GetDlgItem(dialog, CONJ_COPY), FALSE);
}

INT_PTR OnCommand(HWND dialog, int id, int notification) {
  switch (id) {
    case CONJ_TENSE_LIST:
      if (notification == LBN_SELCHANGE) FillFormList(dialog);
      if (notification == LBN_SETFOCUS) OnTenseListFocus(dialog);
      break;
    case CONJ_FORM_LIST:
      if (notification == LBN_SETFOCUS) OnFormListFocus(dialog);
      break;
    case IDOK:
    case IDCANCEL:
      EndDialog(dialog, 0);
      break;
    case CONJ_COPY:
      CopySelectedForm(dialog);
      break;
  }
  return TRUE;
}

}  // namespace

void OpenConjugationDialog(HWND owner, HINSTANCE instance, const char* headwordText, int language) {
  std::strncpy(conjugation.verbText, headwordText ? headwordText : "", kVerbTextSize - 1);
  conjugation.verbText[kVerbTextSize - 1] = '\0';
  conjugation.language = language;
  DialogBoxParamA(instance, "CONJUG", owner, CONJUGATIONDLG, 0);
}

extern "C" INT_PTR CALLBACK CONJUGATIONDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      return OnInitDialog(dialog);
    case WM_ERASEBKGND:
      return OnEraseBackground(dialog, reinterpret_cast<HDC>(wParam));
    case WM_COMMAND:
      return OnCommand(dialog, LOWORD(wParam), HIWORD(wParam));
    default:
      (void)lParam;
      return FALSE;
  }
}
