// The shipped dictionaries: the misspellings a new user tries first find
// their headwords, and a translation finds the headwords it translates.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dict/codepage.h"
#include "dict/dictionary.h"
#include "dict/headword.h"
#include "dict/language.h"
#include "find/fulltext.h"
#include "find/suggest.h"

namespace glossa {
namespace {

class ShippedSuggestions : public ::testing::Test {
 protected:
  static void Open(Dictionary& dictionary) {
    const std::string path = std::string(GLOSSA_RUN_DIR) + "/" + dictionary.language().fileName;
    // The build compiles both dictionaries before this test: a missing one
    // is a fault of the build, not a reason to pass.
    ASSERT_TRUE(dictionary.Open(path.c_str())) << path << " is missing or malformed";
  }
  void SetUp() override {
    Open(english_);
    Open(spanish_);
  }

  // "headword/form" of the first three suggestions, UTF-8.
  static std::vector<std::string> FirstThree(const Dictionary& dictionary, const char* typedUtf8) {
    std::vector<std::string> out;
    for (const Suggestion& s : Suggest(dictionary, TypedUtf8ToOem(typedUtf8).c_str(), 3))
      out.push_back(CodePageToUtf8(s.headword, CodePage::kOem) + "/" +
                    CodePageToUtf8(s.form, CodePage::kOem));
    return out;
  }

  Dictionary english_{kEnglishLanguage};
  Dictionary spanish_{kSpanishLanguage};
};

TEST_F(ShippedSuggestions, MisspellingsFindTheirHeadwords) {
  const struct {
    bool spanish;
    const char* typed;     // UTF-8
    const char* expected;  // headword/form
    bool first;            // first, else within the first three
  } cases[] = {
      {false, "untill", "until/until", true},
      {false, "neccessary", "necessary/necessary", true},
      {false, "swimed", "swim/swam", true},
      {false, "gived", "give/gave", true},
      {false, "recieve", "receive/receive", true},
      {true, "estube", "estar/estuve", true},
      {true, "ubiera", "haber/hubiera", true},
      {true, "quisas", "quizás/quizás", true},
      {true, "haci", "así/así", false},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> got = FirstThree(c.spanish ? spanish_ : english_, c.typed);
    if (c.first) {
      ASSERT_FALSE(got.empty()) << c.typed;
      EXPECT_EQ(got[0], c.expected) << c.typed;
    } else {
      EXPECT_NE(std::find(got.begin(), got.end(), c.expected), got.end()) << c.typed;
    }
  }
}

TEST_F(ShippedSuggestions, PoderFindsWhatItTranslates) {
  std::vector<std::string> found;
  for (const TranslationMatch& m : SearchTranslations(english_, "poder", 10).matches) {
    char text[kHeadwordBlockSize];
    english_.ReadHeadwordText(m.word, text);
    found.emplace_back(HeadwordProper(text));
  }
  for (const char* headword : {"can", "may", "power"})
    EXPECT_NE(std::find(found.begin(), found.end(), headword), found.end()) << headword;
}

}  // namespace
}  // namespace glossa
