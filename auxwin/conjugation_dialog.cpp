// The modal conjugation dialog CONJUG. The tense list holds the tenses of the
// verb's language that have forms, each row carrying its tense number as
// item data, and is widened until its longest name fits; the conjugation
// list holds one line per person ("name<TAB>form"), or the form alone for a
// participle. Everything shown is OEM text converted to ANSI just before it
// is handed to a control.
#include "auxwin/conjugation_dialog.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "auxwin/conjugation_dialog_ids.h"
#include "dict/headword.h"
#include "dict/language.h"
#include "morph/conjugation_table.h"
#include "morph/english.h"
#include "view/clipboard.h"
#include "winshared/dpi.h"

namespace glossa {

namespace {

using glossa::Language;
using glossa::NamedNumber;

constexpr int kVerbTextSize = 128;
// A line: a person's name, a tab and a form.
constexpr int kLineSize = 32 + glossa::kVerbFormSize;
constexpr int kCaptionSize = 64 + kVerbTextSize;

// Set by OpenConjugationDialog before the dialog exists, read while it runs.
struct ConjugationDialogState {
  char verbText[kVerbTextSize];  // OEM headword text, codes included
  const Language* language;      // null for a number that names no language
  int tense;                     // the tense to open on (tense number), or -1
  int person;                    // the person whose line is selected at first, or -1
  HFONT font;                    // the controls' font at the DPI, or null
};
ConjugationDialogState conjugation;

// Adds OEM text to a list box as ANSI; returns the row.
LRESULT AddOemLine(HWND list, const char* oem) {
  char ansi[kLineSize];
  OemToCharBuffA(oem, ansi, static_cast<DWORD>(std::strlen(oem) + 1));
  return SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ansi));
}

// The tenses that have forms: all of them for most verbs, Present and Past
// alone for a modal such as can.
void FillTenseList(HWND dialog, const Language& language) {
  HWND list = GetDlgItem(dialog, CONJ_TENSE_LIST);
  for (const NamedNumber& tense : language.tenses) {
    if (!glossa::TenseHasForms(language, tense.number, conjugation.verbText)) continue;
    LRESULT row = AddOemLine(list, tense.name);
    SendMessageA(list, LB_SETITEMDATA, static_cast<WPARAM>(row), tense.number);
  }
}

// Width in pixels of the widest row of a list box, in the font it draws with
// (the system font when it has none of its own).
int WidestRow(HWND list) {
  auto font = reinterpret_cast<HGDIOBJ>(SendMessageA(list, WM_GETFONT, 0, 0));
  HDC dc = GetDC(list);
  HGDIOBJ previous = SelectObject(dc, font ? font : GetStockObject(SYSTEM_FONT));
  int widest = 0;
  const LRESULT count = SendMessageA(list, LB_GETCOUNT, 0, 0);
  for (LRESULT row = 0; row < count; ++row) {
    char text[kLineSize];
    const LRESULT length = SendMessageA(list, LB_GETTEXTLEN, static_cast<WPARAM>(row), 0);
    if (length == LB_ERR || length >= kLineSize) continue;
    SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text));
    SIZE size{};
    if (GetTextExtentPoint32A(dc, text, static_cast<int>(length), &size) && size.cx > widest)
      widest = size.cx;
  }
  SelectObject(dc, previous);
  ReleaseDC(list, dc);
  return widest;
}

RECT RectInDialog(HWND dialog, HWND control) {
  RECT rect;
  GetWindowRect(control, &rect);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// The template gives the tense list a width in dialog units, drawn for an
// 8-pixel system font; a wider font, or Wine's, would clip the longest
// names. Widen the list (and its heading above it) until the widest name
// fits with kTenseMargin dialog units to spare on each side, move the
// controls to its right along, and widen the dialog by as much. With a
// font the names fit in, the template's layout stands.
constexpr int kTenseMargin = 2;

void FitTenseList(HWND dialog) {
  HWND list = GetDlgItem(dialog, CONJ_TENSE_LIST);
  RECT client;
  GetClientRect(list, &client);
  RECT margin{0, 0, 2 * kTenseMargin, 0};
  MapDialogRect(dialog, &margin);
  const int extra = WidestRow(list) + margin.right - client.right;
  if (extra <= 0) return;
  const RECT place = RectInDialog(dialog, list);
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    const RECT r = RectInDialog(dialog, child);
    if (r.left >= place.right) {
      SetWindowPos(child, nullptr, r.left + extra, r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    } else if (r.right == place.right) {
      SetWindowPos(child, nullptr, 0, 0, r.right - r.left + extra, r.bottom - r.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
  RECT frame;
  GetWindowRect(dialog, &frame);
  SetWindowPos(dialog, nullptr, 0, 0, frame.right - frame.left + extra, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// "English Verb Conjugations: " and the headword proper.
void SetCaption(HWND dialog, const Language& language) {
  const std::string_view word = glossa::HeadwordProper(conjugation.verbText);
  char caption[kCaptionSize];
  const int prefix = std::snprintf(caption, sizeof caption, "%s Verb Conjugations: ", language.name);
  OemToCharBuffA(word.data(), caption + prefix, static_cast<DWORD>(word.size()));
  caption[prefix + word.size()] = '\0';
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
  // A list with a font of its own (at a DPI the system font does not fit)
  // takes its stops in units of that font.
  if (conjugation.font) units.right = 100 * AverageCharWidth(list, conjugation.font);
  if (units.right <= 0) return;
  int tabStop = MulDiv(client.right * 2 / 5, 400, units.right);
  SendMessageA(list, LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&tabStop));
}

void FillFormList(HWND dialog) {
  const Language* language = conjugation.language;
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
  for (const NamedNumber& person : language->persons) {
    language->conjugate(tense, person.number, conjugation.verbText, form);
    char line[kLineSize];
    std::strcpy(line, person.name);
    std::strcat(line, "\t");
    std::strcat(line, form);
    AddOemLine(forms, line);
  }
}

// The row of the tense list that holds a tense number; row 0 when none does.
WPARAM TenseRow(HWND dialog, int tense) {
  HWND list = GetDlgItem(dialog, CONJ_TENSE_LIST);
  const LRESULT count = SendMessageA(list, LB_GETCOUNT, 0, 0);
  for (LRESULT row = 0; row < count; ++row) {
    if (SendMessageA(list, LB_GETITEMDATA, static_cast<WPARAM>(row), 0) == tense)
      return static_cast<WPARAM>(row);
  }
  return 0;
}

// Opened on a typed form: its line selected, and the focus on it (which
// enables Copy). A participle's one line is the form.
void SelectStartLine(HWND dialog, const Language& language) {
  if (conjugation.tense < 0) return;
  int line = -1;
  if (conjugation.tense >= language.firstParticiple) {
    line = 0;
  } else {
    for (size_t i = 0; i < language.persons.size(); ++i) {
      if (language.persons[i].number == conjugation.person) line = static_cast<int>(i);
    }
  }
  if (line < 0) return;
  HWND forms = GetDlgItem(dialog, CONJ_FORM_LIST);
  SendMessageA(forms, LB_SETCURSEL, static_cast<WPARAM>(line), 0);
  SetFocus(forms);
}

INT_PTR OnInitDialog(HWND dialog) {
  const Language* language = conjugation.language;
  if (!language) return TRUE;  // unknown language: no caption, no lines
  SetCaption(dialog, *language);
  conjugation.font = MakeFontForDialogUnits(dialog);
  SetFontOfChildren(dialog, conjugation.font);
  FillTenseList(dialog, *language);
  FitTenseList(dialog);
  SendDlgItemMessageA(dialog, CONJ_TENSE_LIST, LB_SETCURSEL, TenseRow(dialog, conjugation.tense), 0);
  SetFormTabStop(dialog);
  SetFocus(GetDlgItem(dialog, CONJ_TENSE_LIST));
  FillFormList(dialog);
  SelectStartLine(dialog, *language);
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
  OpenConjugationDialogAt(owner, instance, headwordText, language, -1, -1);
}

void OpenConjugationDialogAt(HWND owner, HINSTANCE instance, const char* headwordText, int language,
                             int tense, int person) {
  std::strncpy(conjugation.verbText, headwordText ? headwordText : "", kVerbTextSize - 1);
  conjugation.verbText[kVerbTextSize - 1] = '\0';
  conjugation.language = glossa::LanguageById(language);
  conjugation.tense = tense;
  conjugation.person = person;
  conjugation.font = nullptr;
  DialogBoxParamA(instance, "CONJUG", owner, CONJUGATIONDLG, 0);
  if (conjugation.font) DeleteObject(conjugation.font);
  conjugation.font = nullptr;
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

}  // namespace glossa
