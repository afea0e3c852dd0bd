// The Conjugate item on the menu bar follows the current headword, and the
// bar is redrawn only when the item's state changes.
#include <gtest/gtest.h>
#include <windows.h>

#include "app/app_ids.h"
#include "app/conjugate_command.h"
#include "dict/dictionary.h"

namespace glossa {
namespace {

int frameChanges = 0;  // WM_NCCALCSIZE: what redrawing the menu bar causes

LRESULT CALLBACK CountingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCALCSIZE) ++frameChanges;
  return DefWindowProcA(window, message, wParam, lParam);
}

class ConjugateItem : public ::testing::Test {
 protected:
  void SetUp() override {
    static bool registered = false;
    HINSTANCE instance = GetModuleHandleA(nullptr);
    if (!registered) {
      WNDCLASSA windowClass{};
      windowClass.lpfnWndProc = CountingProc;
      windowClass.hInstance = instance;
      windowClass.lpszClassName = "ConjugateItemTest";
      ASSERT_NE(RegisterClassA(&windowClass), 0);
      registered = true;
    }
    HMENU menu = CreateMenu();
    AppendMenuA(menu, MF_STRING, IDM_EXIT, "E&xit");
    AppendMenuA(menu, MF_STRING, IDM_CONJUGATE, "&Conjugate...");  // enabled, as in the resource
    window = CreateWindowExA(0, "ConjugateItemTest", "", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, menu,
                             instance, nullptr);
    ASSERT_NE(window, nullptr);
    frameChanges = 0;
  }
  void TearDown() override {
    DestroyWindow(window);
    SetDictionaryLanguage(kLanguageEnglish);
  }

  bool Enabled() const {
    return (GetMenuState(GetMenu(window), IDM_CONJUGATE, MF_BYCOMMAND) & MF_GRAYED) == 0;
  }

  HWND window = nullptr;
};

TEST_F(ConjugateItem, FollowsTheHeadwordAndRedrawsTheBarOnlyOnAChange) {
  struct Step {
    int language;
    const char* headword;  // OEM, codes included
    bool verb;
    int redraws;  // frame changes so far
  };
  const Step steps[] = {
      {kLanguageEnglish, "walk{V}", true, 0},  // already enabled: bar untouched
      {kLanguageEnglish, "go{go, goes, went, going, gone}", true, 0},
      {kLanguageEnglish, "city{N}", false, 1},
      {kLanguageEnglish, "cat{N}", false, 1},
      {kLanguageEnglish, "walk{V}", true, 2},
      // A modal opens its short table; May, the month, is a noun.
      {kLanguageEnglish, "must{N}", true, 2},
      {kLanguageEnglish, "May{N}", false, 3},
      {kLanguageEnglish, "can{1}{could}{N}", true, 4},
      {kLanguageSpanish, "hablar{05}", true, 4},
      {kLanguageSpanish, "casa{91}", false, 5},
      {kLanguageSpanish, "tener{69}", true, 6},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.headword);
    SetDictionaryLanguage(step.language);
    UpdateConjugateItem(window, step.headword);
    EXPECT_EQ(Enabled(), step.verb);
    EXPECT_EQ(frameChanges, step.redraws);
  }
}

}  // namespace
}  // namespace glossa
