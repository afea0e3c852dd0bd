// The edit box's history (order, duplicates in any case, the 50-word limit,
// the text kept in the settings) and the Back/Forward walk.
#include "app/history_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace glossa {
namespace {

using Words = std::vector<std::string>;

// "w0", "w1", ...
std::string Numbered(int i) {
  std::string word = "w";
  word += std::to_string(i);
  return word;
}

TEST(WordHistory, MostRecentFirstWithEachWordOnceWhateverItsCase) {
  struct Case {
    const char* name;
    Words recorded;
    Words expected;
  };
  // Accented letters are single bytes, so \xF1 and \xD1 are one letter in two cases. A hex escape
  // takes in every hex digit after it, so a new word with 0-9 or a-f right after an escape needs
  // its literal split there.
  const Case cases[] = {
      {"order", {"casa", "perro", "gato"}, {"gato", "perro", "casa"}},
      {"again moves to the front", {"casa", "perro", "casa"}, {"casa", "perro"}},
      {"case folds, the latest spelling stays", {"Casa", "perro", "CASA"}, {"CASA", "perro"}},
      {"accented capitals fold", {"ni\xF1o", "NI\xD1O", "\xE1rbol", "\xC1rbol"}, {"\xC1rbol", "NI\xD1O"}},
      {"accents are not case", {"papa", "pap\xE1"}, {"pap\xE1", "papa"}},
      {"the empty word is not kept", {"casa", "", "perro"}, {"perro", "casa"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new history for each case, so no word carries over into the next expectation.
    WordHistory history;
    for (const std::string& word : c.recorded) history.Record(word);
    EXPECT_EQ(history.Words(), c.expected);
  }
}

TEST(WordHistory, KeepsTheFiftyMostRecentWords) {
  WordHistory history;
  for (int i = 0; i < 60; ++i) history.Record(Numbered(i));
  // Has to stop the test on a mismatch, since front() and back() on an empty vector are undefined.
  // Of w0 to w59 the last fifty are w10 to w59, which gives the two ends below.
  ASSERT_EQ(history.Words().size(), kHistoryWords);
  EXPECT_EQ(history.Words().front(), "w59");
  EXPECT_EQ(history.Words().back(), "w10");
  // An old word looked up again comes back to the front without a gap.
  history.Record("w10");
  // w10 was the oldest word, so moving it leaves w11 last. A size of 49 here would mean that a
  // word was dropped as well as moved.
  EXPECT_EQ(history.Words().front(), "w10");
  EXPECT_EQ(history.Words().back(), "w11");
  EXPECT_EQ(history.Words().size(), kHistoryWords);
}

TEST(WordHistory, TheStoredTextGivesTheSameHistoryAndADamagedOneAValidHistory) {
  WordHistory history;
  for (const char* word : {"casa", "ni\xF1o", "went"}) history.Record(word);
  EXPECT_EQ(WordHistory::Parse(history.Serialized()).Words(), history.Words());

  struct Case {
    const char* name;
    std::string text;
    Words expected;
  };
  std::string many;
  for (int i = 0; i < 70; ++i) many += Numbered(i) + '\n';
  // The stored text runs from the most recent word down, the reverse of the order of Record calls.
  // So of "Casa" and "casa" the first line wins, and the seventy lines of the long text keep w0 to
  // w49 and lose the tail.
  const Case cases[] = {
      {"empty", "", {}},
      {"blank lines and CR LF", "went\r\n\r\n\ncasa\r\n", {"went", "casa"}},
      {"duplicates keep the more recent", "Casa\nperro\ncasa\n", {"Casa", "perro"}},
      {"no final newline", "uno\ndos", {"uno", "dos"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WordHistory::Parse(c.text).Words(), c.expected);
  }
  const WordHistory parsed = WordHistory::Parse(many);
  ASSERT_EQ(parsed.Words().size(), kHistoryWords);
  EXPECT_EQ(parsed.Words().front(), "w0");
  EXPECT_EQ(parsed.Words().back(), "w49");
}

// A walk as a string of steps: a digit shows that word (language 1), "<"
// goes back, ">" forward; the result lists where each step ends, "-" for a
// refused step.
std::string Walk(const std::string& steps) {
  BackForward walk;
  std::string out;
  for (char step : steps) {
    ShownHeadword place{};
    if (step == '<' || step == '>') {
      const bool moved = step == '<' ? walk.Back(&place) : walk.Forward(&place);
      out += moved ? static_cast<char>('0' + place.word) : '-';
    } else {
      // Any character but the two arrows is taken as a digit. Word numbers must stay within 0 to
      // 9, because a move writes its word back as one character.
      walk.Show({1, step - '0'});
      out += step;
    }
  }
  return out;
}

TEST(BackForward, WalksTheShownHeadwordsAsABrowserWalksItsPages) {
  struct Case {
    const char* name;
    const char* steps;
    const char* ends;
  };
  // In "123<<4<" the moves back reach 2 and 1, then 4 replaces 2 and 3 as what follows 1, so the
  // last step returns to 1. In "123<2>" the 2 is already current, so 3 is still ahead.
  const Case cases[] = {
      {"nothing shown", "<>", "--"},
      {"one headword", "1<>", "1--"},
      {"back and forward again", "123<<>>", "1232123"},
      {"back past the start", "12<<", "121-"},
      {"a new headword after Back drops the forward part", "123<<4>", "123214-"},
      {"after the drop Back returns through the new one", "123<<4<", "1232141"},
      {"showing the current headword again adds nothing", "1223<<", "122321"},
      {"the headword Back went to, shown again, keeps the forward part", "123<2>", "123223"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Walk(c.steps), c.ends);
  }
}

TEST(BackForward, TheSameWordNumberInTheOtherLanguageIsAnotherPlace) {
  BackForward walk;
  walk.Show({0, 5});
  // If places were compared by word number alone, this call would add nothing and Back would be
  // refused.
  walk.Show({1, 5});
  ShownHeadword place{};
  ASSERT_TRUE(walk.Back(&place));
  // The parentheses keep the macro from splitting the braced value at its comma.
  EXPECT_EQ(place, (ShownHeadword{0, 5}));
  EXPECT_TRUE(walk.CanGoForward());
  EXPECT_FALSE(walk.CanGoBack());
}

}  // namespace
}  // namespace glossa
