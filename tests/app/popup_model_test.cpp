// The lookup popup's rules: which texts are a word to look up, the
// dictionary chosen for it, its line of headwords and its place on the
// screen.
#include "app/popup_model.h"

#include <gtest/gtest.h>

#include <string>

#include "dict/language.h"

namespace {

using glossa::Box;

std::string Narrow(const std::u16string& text) {
  std::string out;
  for (char16_t c : text) out += c < 0x80 ? static_cast<char>(c) : '#';
  return out;
}

TEST(WordToLookUp, TakesShortTextsAndRefusesTheRest) {
  struct Case {
    std::u16string text;
    const char* word;  // null: refused
  };
  const std::u16string longWord(127, u'a');
  const Case cases[] = {
      {u"tuvieron", "tuvieron"},
      {u"  tuvieron\r\n", "tuvieron"},
      {u"\"tuvieron.\"", "tuvieron"},
      {u"\u00BFQu\u00E9?", "Qu#"},
      {u"(went),", "went"},
      {u"take  a   nap", "take a nap"},
      {u"one two three four", "one two three four"},
      {u"one two three four five", nullptr},
      {u"", nullptr},
      {u"   \r\n\t ", nullptr},
      {u"1234", nullptr},
      {u"...", nullptr},
      {u"two\nlines", nullptr},
      {u"tab\tinside", nullptr},
      {u"bell\u0007", nullptr},
      {u"c1\u0085control", nullptr},
      {u"x\u00D7y", "x#y"},  // a letter present beside the sign
      {u"\u00D7\u00F7", nullptr},
      {u"ni\u00F1o", "ni#o"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Narrow(c.text));
    const auto word = glossa::WordToLookUp(c.text);
    if (c.word == nullptr) {
      EXPECT_FALSE(word.has_value()) << Narrow(*word);
    } else {
      ASSERT_TRUE(word.has_value());
      EXPECT_EQ(Narrow(*word), c.word);
    }
  }
  // The edit box's limit: 127 characters are a word, 128 are not.
  EXPECT_EQ(glossa::WordToLookUp(longWord), longWord);
  EXPECT_FALSE(glossa::WordToLookUp(longWord + u"a").has_value());
  // 200 words of a copied paragraph.
  std::u16string paragraph;
  for (int i = 0; i < 200; ++i) paragraph += u"word ";
  EXPECT_FALSE(glossa::WordToLookUp(paragraph).has_value());
}

TEST(PopupLanguage, TheDictionaryThatHasTheWordElseTheLastUsed) {
  using glossa::kLanguageEnglish;
  using glossa::kLanguageSpanish;
  struct Case {
    bool inEnglish, inSpanish;
    int lastUsed, chosen;
  };
  const Case cases[] = {
      {true, false, kLanguageSpanish, kLanguageEnglish},  {false, true, kLanguageEnglish, kLanguageSpanish},
      {true, true, kLanguageSpanish, kLanguageSpanish},   {true, true, kLanguageEnglish, kLanguageEnglish},
      {false, false, kLanguageEnglish, kLanguageEnglish}, {false, false, kLanguageSpanish, kLanguageSpanish},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(glossa::PopupLanguage(c.inEnglish, c.inSpanish, c.lastUsed), c.chosen)
        << c.inEnglish << c.inSpanish << c.lastUsed;
  }
}

TEST(HeadwordLine, KeepsTheOrderAndShowsARepeatOnce) {
  EXPECT_EQ(glossa::HeadwordLine({7, 3, 7, 9, 3}), (std::vector<int32_t>{7, 3, 9}));
  EXPECT_TRUE(glossa::HeadwordLine({}).empty());
}

TEST(PlacePopup, StaysInsideTheWorkArea) {
  const Box area{0, 0, 1000, 700};  // a task bar below 700
  struct Case {
    const char* where;
    int x, y;
    Box placed;
  };
  const Case cases[] = {
      {"top left", 100, 100, {110, 110, 410, 310}},
      {"near the right edge", 900, 100, {590, 110, 890, 310}},
      {"near the bottom", 100, 650, {110, 440, 410, 640}},
      {"bottom right corner", 995, 695, {685, 485, 985, 685}},
      {"pointer off the area", 2000, -50, {700, 0, 1000, 200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    const Box box = glossa::PlacePopup(c.x, c.y, 300, 200, area, 10);
    EXPECT_EQ(box.left, c.placed.left);
    EXPECT_EQ(box.top, c.placed.top);
    EXPECT_EQ(box.right, c.placed.right);
    EXPECT_EQ(box.bottom, c.placed.bottom);
  }
  // A second monitor left of the first: negative coordinates are kept.
  const Box left = glossa::PlacePopup(-500, 300, 300, 200, Box{-1280, 0, 0, 1024}, 10);
  EXPECT_EQ(left.left, -490);
  // Larger than the area: the top-left corner stays on it.
  const Box big = glossa::PlacePopup(50, 50, 1200, 900, area, 10);
  EXPECT_EQ(big.left, 0);
  EXPECT_EQ(big.top, 0);
}

}  // namespace
