// The conjugation dialog CONJUG run modally by OpenConjugationDialog, as the
// main dialog runs it. A thread timer fires inside the dialog's modal loop;
// its callback finds the dialog, drives it with real messages through the
// dialog manager, checks what it shows and ends it.
#include "auxwin/conjugation_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "auxwin/conjugation_dialog_ids.h"
#include "tests/win_support/clipboard_text.h"
#include "tests/win_support/window_test_support.h"

namespace {

using glossa::wintest::Module;
using glossa::wintest::Pump;
using glossa::wintest::SetModifierKeys;
using Lines = std::vector<std::string>;

HWND host;
std::function<void(HWND)> dialogCheck;
bool dialogSeen;

BOOL CALLBACK FindDialog(HWND window, LPARAM found) {
  if (GetDlgItem(window, CONJ_TENSE_LIST) == nullptr) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

void CALLBACK OnDialogTimer(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND dialog = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&dialog));
  if (!dialog) return;  // not up yet: try on the next tick
  KillTimer(nullptr, timer);
  dialogSeen = true;
  dialogCheck(dialog);
  // Closing it is part of what is tested: the Ok button's command ends it.
  if (IsWindow(dialog)) PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}

// Runs the dialog for headwordText (OEM) and calls check while it is up;
// returns once the dialog has ended.
void RunDialog(const char* headwordText, int language, std::function<void(HWND)> check) {
  dialogCheck = std::move(check);
  dialogSeen = false;
  SetTimer(nullptr, 0, 20, OnDialogTimer);
  glossa::OpenConjugationDialog(host, Module(), headwordText, language);
  EXPECT_TRUE(dialogSeen);
}

// A key as the dialog manager gets it from the message loop.
void Key(HWND dialog, WPARAM key, bool shift = false) {
  SetModifierKeys(shift);
  MSG msg{GetFocus(), WM_KEYDOWN, key, 1, 0, {}};
  if (!IsDialogMessageA(dialog, &msg)) DispatchMessageA(&msg);
  msg.message = WM_KEYUP;
  msg.lParam = 0xC0000001;
  if (!IsDialogMessageA(dialog, &msg)) DispatchMessageA(&msg);
  SetModifierKeys(false);
  Pump(dialog);
}

void AltKey(HWND dialog, char letter) {
  MSG msg{GetFocus(), WM_SYSCHAR, WPARAM(letter), 0x20000001, 0, {}};
  if (!IsDialogMessageA(dialog, &msg)) DispatchMessageA(&msg);
  Pump(dialog);
}

Lines ListLines(HWND dialog, int id) {
  HWND list = GetDlgItem(dialog, id);
  Lines lines;
  auto count = SendMessageA(list, LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    char text[512] = {};
    if (SendMessageA(list, LB_GETTEXTLEN, WPARAM(i), 0) >= LRESULT(sizeof text)) return {"<too long>"};
    SendMessageA(list, LB_GETTEXT, WPARAM(i), reinterpret_cast<LPARAM>(text));
    lines.push_back(text);
  }
  return lines;
}

std::string Caption(HWND dialog) {
  char text[512] = {};
  GetWindowTextA(dialog, text, sizeof text);
  return text;
}

// Moves the tense list's selection down to row, as the arrow keys do.
void SelectTense(HWND dialog, int row) {
  HWND tenses = GetDlgItem(dialog, CONJ_TENSE_LIST);
  SetFocus(tenses);
  Pump(dialog);
  Key(dialog, VK_HOME);
  for (int i = 0; i < row; ++i) Key(dialog, VK_DOWN);
  ASSERT_EQ(SendMessageA(tenses, LB_GETCURSEL, 0, 0), row);
}

LRESULT Selected(HWND dialog, int id) { return SendDlgItemMessageA(dialog, id, LB_GETCURSEL, 0, 0); }
bool CopyEnabled(HWND dialog) { return IsWindowEnabled(GetDlgItem(dialog, CONJ_COPY)); }

std::string Clipboard() { return glossa::wintest::ClipboardText(host); }

void PutOnClipboard(const char* text) {
  ASSERT_TRUE(OpenClipboard(host));
  EmptyClipboard();
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, strlen(text) + 1);
  strcpy(static_cast<char*>(GlobalLock(block)), text);
  GlobalUnlock(block);
  SetClipboardData(CF_TEXT, block);
  CloseClipboard();
}

class ConjugationDialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    host = CreateWindowExA(0, "STATIC", "conjugation test host", WS_POPUP | WS_VISIBLE, 40, 40, 600, 400,
                           nullptr, nullptr, Module(), nullptr);
    ASSERT_NE(host, nullptr);
  }
  static void TearDownTestSuite() { DestroyWindow(host); }
};

const Lines kEnglishTenseNames = {"Present",
                                  "Past",
                                  "Future",
                                  "Present Perfect",
                                  "Past Perfect",
                                  "Future Perfect",
                                  "Present Participle",
                                  "Past Participle"};

TEST_F(ConjugationDialogTest, EnglishVerbShowsEightTensesPersonsAndParticiples) {
  RunDialog("walk{V}", 0, [](HWND dialog) {
    EXPECT_EQ(Caption(dialog), "English Verb Conjugations: walk");
    EXPECT_EQ(ListLines(dialog, CONJ_TENSE_LIST), kEnglishTenseNames);
    // Opens on Present, with the focus in the tense list and Copy disabled.
    EXPECT_EQ(Selected(dialog, CONJ_TENSE_LIST), 0);
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, CONJ_TENSE_LIST));
    EXPECT_FALSE(CopyEnabled(dialog));
    EXPECT_EQ(Selected(dialog, CONJ_FORM_LIST), LB_ERR);
    EXPECT_EQ(ListLines(dialog, CONJ_FORM_LIST), (Lines{"I\twalk", "you (singular)\twalk", "he/she/it\twalks",
                                                        "we\twalk", "you (plural)\twalk", "they\twalk"}));

    struct Case {
      int row;
      Lines lines;
    } cases[] = {
        {1,
         {"I\twalked", "you (singular)\twalked", "he/she/it\twalked", "we\twalked", "you (plural)\twalked",
          "they\twalked"}},
        {5,
         {"I\twill have walked", "you (singular)\twill have walked", "he/she/it\twill have walked",
          "we\twill have walked", "you (plural)\twill have walked", "they\twill have walked"}},
        {6, {"walking"}},  // participles: the form alone
        {7, {"walked"}},
    };
    for (const Case& c : cases) {
      SelectTense(dialog, c.row);
      EXPECT_EQ(ListLines(dialog, CONJ_FORM_LIST), c.lines) << "row " << c.row;
    }
  });
}

TEST_F(ConjugationDialogTest, SpanishVerbsShowTwelveTensesImperativesReflexivesAndAccents) {
  const Lines tenseNames = {"Present",
                            "Imperfect",
                            "Preterit",
                            "Future",
                            "Conditional",
                            "Present Subjunctive",
                            "Imperfect Subjunctive (1)",
                            "Imperfect Subjunctive (2)",
                            "Imperative Affirmative",
                            "Imperative Negative",
                            "Present Participle",
                            "Past Participle"};
  struct Case {
    const char* headword;  // OEM
    const char* caption;   // ANSI from here on
    int row;
    Lines lines;
  } cases[] = {
      {"hablar{01}",
       "Spanish Verb Conjugations: hablar",
       8,
       {"yo\t-", "t\xFA\thabla", "usted\thable", "nosotros\thablemos", "vosotros\thablad",
        "ustedes\thablen"}},
      {"hablar{01}",
       "Spanish Verb Conjugations: hablar",
       9,
       {"yo\t-", "t\xFA\tno hables", "usted\tno hable", "nosotros\tno hablemos", "vosotros\tno habl\xE9is",
        "ustedes\tno hablen"}},
      {"lavarse{01}",
       "Spanish Verb Conjugations: lavarse",
       0,
       {"yo\tme lavo", "t\xFA\tte lavas", "usted\tse lava", "nosotros\tnos lavamos", "vosotros\tos lav\xE1is",
        "ustedes\tse lavan"}},
      {"lavarse{01}",
       "Spanish Verb Conjugations: lavarse",
       8,
       {"yo\t-", "t\xFA\tl\xE1vate", "usted\tl\xE1vese", "nosotros\tlav\xE9monos", "vosotros\tlavaos",
        "ustedes\tl\xE1vense"}},
      {"fre\xA1r{58}",
       "Spanish Verb Conjugations: fre\xEDr",
       0,
       {"yo\tfr\xEDo",
        "t\xFA\tfr\xED"
        "es",
        "usted\tfr\xED"
        "e",
        "nosotros\tfre\xEDmos", "vosotros\tfre\xEDs",
        "ustedes\tfr\xED"
        "en"}},
      {"fre\xA1r{58}",
       "Spanish Verb Conjugations: fre\xEDr",
       11,
       {"fre\xED"
        "do"}},
  };
  for (const Case& c : cases) {
    RunDialog(c.headword, 1, [&](HWND dialog) {
      EXPECT_EQ(Caption(dialog), c.caption);
      EXPECT_EQ(ListLines(dialog, CONJ_TENSE_LIST), tenseNames);
      SelectTense(dialog, c.row);
      EXPECT_EQ(ListLines(dialog, CONJ_FORM_LIST), c.lines) << c.caption << " row " << c.row;
    });
  }
}

// A modal lists only the tenses it has forms in, with the same form for
// every person.
TEST_F(ConjugationDialogTest, ModalShowsOnlyTheTensesItHas) {
  struct Case {
    const char* headword;
    Lines tenses;
    Lines past;  // the second tense's lines, when there is one
  } cases[] = {
      {"can{1}{could}{N}",
       {"Present", "Past"},
       {"I\tcould", "you (singular)\tcould", "he/she/it\tcould", "we\tcould", "you (plural)\tcould",
        "they\tcould"}},
      {"must{N}", {"Present"}, {}},
  };
  for (const Case& c : cases) {
    RunDialog(c.headword, 0, [&](HWND dialog) {
      EXPECT_EQ(ListLines(dialog, CONJ_TENSE_LIST), c.tenses) << c.headword;
      const std::string text = c.headword;
      const std::string word = text.substr(0, text.find('{'));
      EXPECT_EQ(ListLines(dialog, CONJ_FORM_LIST),
                (Lines{"I\t" + word, "you (singular)\t" + word, "he/she/it\t" + word, "we\t" + word,
                       "you (plural)\t" + word, "they\t" + word}))
          << c.headword;
      if (c.tenses.size() < 2) return;
      SelectTense(dialog, 1);
      EXPECT_EQ(ListLines(dialog, CONJ_FORM_LIST), c.past) << c.headword;
    });
  }
}

// Copy is usable exactly while the conjugation list has the focus, and puts
// only the form on the clipboard.
TEST_F(ConjugationDialogTest, TabIntoTheFormsEnablesCopyWhichCopiesTheFormOnly) {
  RunDialog("walk{V}", 0, [](HWND dialog) {
    HWND forms = GetDlgItem(dialog, CONJ_FORM_LIST);
    Key(dialog, VK_TAB);
    ASSERT_EQ(GetFocus(), forms);
    EXPECT_EQ(Selected(dialog, CONJ_FORM_LIST), 0);
    EXPECT_TRUE(CopyEnabled(dialog));

    Key(dialog, VK_DOWN);
    Key(dialog, VK_DOWN);
    AltKey(dialog, 'c');
    EXPECT_EQ(Clipboard(), "walks");

    // Back to the tenses, from Copy or the forms, whichever the mnemonic left
    // the focus on.
    HWND tenses = GetDlgItem(dialog, CONJ_TENSE_LIST);
    for (int i = 0; i < 2 && GetFocus() != tenses; ++i) Key(dialog, VK_TAB, true);
    ASSERT_EQ(GetFocus(), GetDlgItem(dialog, CONJ_TENSE_LIST));
    EXPECT_EQ(Selected(dialog, CONJ_FORM_LIST), LB_ERR);
    EXPECT_FALSE(CopyEnabled(dialog));

    // A participle line has no tab: the whole line is the form.
    SelectTense(dialog, 6);
    Key(dialog, VK_TAB);
    EXPECT_TRUE(CopyEnabled(dialog));
    PutOnClipboard("before");
    SendDlgItemMessageA(dialog, CONJ_COPY, BM_CLICK, 0, 0);
    Pump(dialog);
    EXPECT_EQ(Clipboard(), "walking");

    // A line chosen before the focus arrives stays chosen.
    SelectTense(dialog, 0);
    SendMessageA(forms, LB_SETCURSEL, 3, 0);
    Key(dialog, VK_TAB);
    EXPECT_EQ(Selected(dialog, CONJ_FORM_LIST), 3);
  });
}

TEST_F(ConjugationDialogTest, CopyWithoutASelectedLineLeavesTheClipboard) {
  RunDialog("walk{V}", 0, [](HWND dialog) {
    PutOnClipboard("kept");
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(CONJ_COPY, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, CONJ_COPY)));
    EXPECT_EQ(Clipboard(), "kept");
  });
}

TEST_F(ConjugationDialogTest, EscapeAndCloseEndTheDialog) {
  for (UINT how : {0u, 1u}) {
    bool ended = false;
    RunDialog("walk{V}", 0, [&](HWND dialog) {
      if (how == 0)
        Key(dialog, VK_ESCAPE);
      else
        SendMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
      Pump(dialog);
      ended = !IsWindow(dialog) || !IsWindowVisible(dialog);
    });
    EXPECT_TRUE(ended) << how;
  }
}

TEST_F(ConjugationDialogTest, UnusualInputShowsNoLinesAndStaysInItsBuffers) {
  // Another language value: no caption and no lines.
  RunDialog("walk{V}", 7, [](HWND dialog) {
    EXPECT_EQ(Caption(dialog), "");
    EXPECT_TRUE(ListLines(dialog, CONJ_TENSE_LIST).empty());
    EXPECT_TRUE(ListLines(dialog, CONJ_FORM_LIST).empty());
  });
  // Longer than a headword can be: cut to 127 characters.
  std::string longWord(300, 'a');
  RunDialog((longWord + "{V}").c_str(), 0, [](HWND dialog) {
    EXPECT_EQ(Caption(dialog), "English Verb Conjugations: " + std::string(127, 'a'));
  });
}

// Left edge of the form in the first line: the first ink after a gap wider
// than any between letters of a person's name.
int FormColumn(HWND list) {
  HDC dc = GetDC(list);
  int height = static_cast<int>(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0));
  RECT client;
  GetClientRect(list, &client);
  int lastInk = -1000, column = -1;
  for (int x = 0; x < client.right && column < 0; ++x) {
    bool ink = false;
    for (int y = 0; y < height && !ink; ++y) {
      COLORREF c = GetPixel(dc, x, y);
      ink = GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 96;
    }
    if (!ink) continue;
    if (lastInk >= 0 && x - lastInk > 20) column = x;
    lastInk = x;
  }
  ReleaseDC(list, dc);
  return column;
}

TEST_F(ConjugationDialogTest, FormsStandTwoFifthsAcrossTheList) {
  RunDialog("walk{V}", 0, [](HWND dialog) {
    HWND forms = GetDlgItem(dialog, CONJ_FORM_LIST);
    UpdateWindow(forms);
    RECT client;
    GetClientRect(forms, &client);
    int expected = client.right * 2 / 5;
    int got = FormColumn(forms);
    EXPECT_GE(got, expected - 1);
    EXPECT_LE(got, expected + 6);  // the text's own margin and the glyph's side bearing
  });
}

RECT RectInDialog(HWND dialog, int id) {
  RECT rect;
  GetWindowRect(GetDlgItem(dialog, id), &rect);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// Pixels of a width in dialog units.
LONG Pixels(HWND dialog, int units) {
  RECT r{0, 0, units, 0};
  MapDialogRect(dialog, &r);
  return r.right;
}

// The template's layout in dialog units, except that the tense list is as
// much wider as its longest name needs (not at all in a font the names fit
// in) and the controls to its right have moved along by as much.
TEST_F(ConjugationDialogTest, TemplateLaysOutTheListsAndButtons) {
  RunDialog("walk{V}", 0, [](HWND dialog) {
    const RECT tenses = RectInDialog(dialog, CONJ_TENSE_LIST);
    const LONG widened = tenses.right - tenses.left - Pixels(dialog, 82);
    EXPECT_GE(widened, 0);
    struct Case {
      int id;
      RECT units;  // left, top, width, height in dialog units
      const char* text;
      bool right;  // right of the tense list
    } cases[] = {
        {CONJ_TENSE_LIST, {2, 14, 82, 96}, "", false},
        {CONJ_FORM_LIST, {88, 14, 140, 72}, "", true},
        {CONJ_COPY, {166, 92, 28, 16}, "&Copy", true},
        {IDOK, {200, 92, 28, 16}, "&Ok", true},
    };
    for (const Case& c : cases) {
      HWND control = GetDlgItem(dialog, c.id);
      ASSERT_NE(control, nullptr) << c.id;
      RECT place = c.units;  // the dialog manager maps origin and size apart
      MapDialogRect(dialog, &place);
      const RECT got = RectInDialog(dialog, c.id);
      EXPECT_EQ(got.left, place.left + (c.right ? widened : 0)) << c.id;
      EXPECT_EQ(got.top, place.top) << c.id;
      EXPECT_EQ(got.right - got.left, place.right + (c.id == CONJ_TENSE_LIST ? widened : 0)) << c.id;
      // A list box shrinks to whole rows.
      EXPECT_LE(got.bottom - got.top, place.bottom) << c.id;
      EXPECT_GT(got.bottom - got.top, place.bottom - 16) << c.id;
      char text[64] = {};
      GetWindowTextA(control, text, sizeof text);
      EXPECT_STREQ(text, c.text) << c.id;
    }
    // The tenses keep the engine's order: the lists do not sort.
    for (int id : {CONJ_TENSE_LIST, CONJ_FORM_LIST}) {
      LONG style = GetWindowLongA(GetDlgItem(dialog, id), GWL_STYLE);
      EXPECT_EQ(style & LBS_SORT, 0) << id;
      EXPECT_NE(style & LBS_USETABSTOPS, 0) << id;
    }
    EXPECT_EQ(GetWindow(dialog, GW_OWNER), host);
  });
}

// Every tense name of both languages fits the tense list, measured in the
// font the list draws with, with a dialog unit to spare on each side; the
// widened dialog still holds every control, and the lists keep the
// template's gap.
TEST_F(ConjugationDialogTest, TenseNamesFitTheListInItsOwnFont) {
  struct Case {
    const char* headword;
    int language;
  } cases[] = {{"walk{V}", 0}, {"hablar{01}", 1}};
  for (const Case& c : cases) {
    RunDialog(c.headword, c.language, [&](HWND dialog) {
      HWND list = GetDlgItem(dialog, CONJ_TENSE_LIST);
      auto font = reinterpret_cast<HGDIOBJ>(SendMessageA(list, WM_GETFONT, 0, 0));
      HDC dc = GetDC(list);
      HGDIOBJ previous = SelectObject(dc, font ? font : GetStockObject(SYSTEM_FONT));
      RECT client;
      GetClientRect(list, &client);
      const LONG spare = 2 * Pixels(dialog, 1);
      const Lines names = ListLines(dialog, CONJ_TENSE_LIST);
      EXPECT_FALSE(names.empty());
      for (const std::string& name : names) {
        SIZE size{};
        ASSERT_TRUE(GetTextExtentPoint32A(dc, name.c_str(), static_cast<int>(name.size()), &size));
        EXPECT_LE(size.cx + spare, client.right) << name << " in a list " << client.right << " wide";
      }
      SelectObject(dc, previous);
      ReleaseDC(list, dc);

      RECT inside;
      GetClientRect(dialog, &inside);
      for (int id : {CONJ_TENSE_LIST, CONJ_FORM_LIST, CONJ_COPY, IDOK}) {
        EXPECT_LE(RectInDialog(dialog, id).right, inside.right) << id;
      }
      // The template: tense list at 2, 82 wide; form list at 88.
      const LONG gap = Pixels(dialog, 88) - Pixels(dialog, 2) - Pixels(dialog, 82);
      EXPECT_EQ(RectInDialog(dialog, CONJ_FORM_LIST).left - RectInDialog(dialog, CONJ_TENSE_LIST).right, gap);
    });
  }
}

}  // namespace
