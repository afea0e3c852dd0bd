// The page of a word the lookup does not find, over the program's fixture
// dictionaries (in the working folder): its rows, the words it names, and
// where the word would stand in the word list.
#include "app/miss_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dict/codepage.h"
#include "dict/dictionary.h"
#include "dict/headword.h"
#include "dict/language.h"

namespace glossa {
namespace {

class MissPageTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(english.Open("ENGLSPAN.DIC", kEnglishLanguage)) << english.openError();
    ASSERT_TRUE(spanish.Open("SPANENGL.DIC", kSpanishLanguage)) << spanish.openError();
  }
  static const Dictionary& Of(int language) { return language == kLanguageEnglish ? english : spanish; }
  static const Dictionary& Other(int language) { return language == kLanguageEnglish ? spanish : english; }

  static std::string Oem(const char* utf8) { return Utf8ToCodePage(utf8, CodePage::kOem); }
  static std::string Ansi(const char* utf8) { return Utf8ToCodePage(utf8, CodePage::kAnsi); }

  static int32_t Word(const Dictionary& dictionary, const char* utf8) {
    std::string key = Oem(utf8);
    dictionary.Collate(key.data());
    return dictionary.FindHeadword(key.c_str());
  }

  // A row as "other:text" or "here:text" (the text in UTF-8).
  static std::vector<std::string> Rows(const MissPage& page) {
    std::vector<std::string> rows;
    for (const MissRow& row : page.rows) {
      rows.push_back((row.otherDictionary ? "other:" : "here:") + CodePageToUtf8(row.text, CodePage::kAnsi));
    }
    return rows;
  }

  static inline Dictionary english{kEnglishLanguage};
  static inline Dictionary spanish{kSpanishLanguage};
};

TEST_F(MissPageTest, OffersTheOtherDictionarysHeadwordsFirstThenTheSuggestions) {
  struct Case {
    int language;
    const char* typed;
    std::vector<std::string> firstRows;  // the page's rows begin with these
    const char* absent;                  // a row that must not be there, or null
  };
  const Case cases[] = {
      // n typed for ñ
      {kLanguageSpanish, "nino", {"here:niño"}, nullptr},
      // an English word typed in Spanish–English: its headword there first
      {kLanguageSpanish, "house", {"other:house (English)"}, nullptr},
      {kLanguageSpanish, "went", {"other:go (English)"}, nullptr},  // a form of it too
      {kLanguageEnglish, "casas", {"other:casa (Spanish)"}, nullptr},
      {kLanguageEnglish, "tommorow", {"here:tomorrow"}, "other:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const MissPage page = MakeMissPage(Of(c.language), &Other(c.language), Oem(c.typed).c_str());
    const std::vector<std::string> rows = Rows(page);
    ASSERT_GE(rows.size(), c.firstRows.size());
    EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + c.firstRows.size()), c.firstRows);
    if (c.absent) {
      for (const std::string& row : rows) EXPECT_NE(row.rfind(c.absent, 0), 0u) << row;
    }
    // Each row names its headword by number in its own dictionary.
    for (const MissRow& row : page.rows) {
      const Dictionary& d = row.otherDictionary ? Other(c.language) : Of(c.language);
      EXPECT_EQ(d.HeadwordText(row.word), row.headwordText);
    }
  }
}

TEST_F(MissPageTest, TheTextSaysWhatWasNotFoundAndWhereElseItIs) {
  const std::string bold(1, '\x01'), normal(1, '\x05');
  {
    const MissPage page = MakeMissPage(spanish, &english, "house");
    EXPECT_EQ(page.entry.rfind(
                  "No entry for " + bold + "house" + normal + " in Spanish" + Ansi("–") + "English.", 0),
              0u)
        << page.entry;
    EXPECT_NE(
        page.entry.find("In the English" + Ansi("–") + "Spanish dictionary: " + bold + "house" + normal),
        std::string::npos)
        << page.entry;
  }
  {
    const MissPage page = MakeMissPage(spanish, &english, Oem("nino").c_str());
    EXPECT_NE(page.entry.find("Did you mean:\n    " + bold + Ansi("niño") + normal), std::string::npos)
        << page.entry;
    EXPECT_EQ(page.entry.find("In the "), std::string::npos) << page.entry;
  }
  {
    // Nothing anywhere: no rows, and the page says there is nothing like it.
    const MissPage page = MakeMissPage(english, &spanish, "xyzzyq");
    EXPECT_TRUE(page.rows.empty());
    EXPECT_NE(page.entry.find("No similar word."), std::string::npos) << page.entry;
    EXPECT_EQ(page.entry.find("Enter"), std::string::npos) << page.entry;
  }
  {
    // Without the other dictionary the page still offers the suggestions.
    const MissPage page = MakeMissPage(spanish, nullptr, "house");
    for (const MissRow& row : page.rows) EXPECT_FALSE(row.otherDictionary);
    EXPECT_EQ(page.entry.find("In the "), std::string::npos) << page.entry;
  }
}

TEST_F(MissPageTest, TheWordListStandsWhereTheWordWouldBeFiled) {
  // The Spanish fixture in order: casa, hablar, huso, niño, ñandú, tener.
  struct Case {
    const char* typed;
    const char* at;
  };
  const Case cases[] = {
      {"", "casa"},     {"a", "casa"},   {"casas", "hablar"}, {"d", "hablar"},
      {"nino", "niño"}, {"ñu", "tener"}, {"Huso", "huso"},    {"zzz", "tener"},  // past the last: the last
      {"1999", "casa"},                                                          // no letter: the start
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(AlphabeticalPlace(spanish, Oem(c.typed).c_str()), Word(spanish, c.at));
    EXPECT_EQ(MakeMissPage(spanish, nullptr, Oem(c.typed).c_str(), 0).position, Word(spanish, c.at));
  }
}

TEST_F(MissPageTest, IsWordOfKnowsHeadwordsAndTheirForms) {
  struct Case {
    int language;
    const char* typed;
    bool word;
  };
  const Case cases[] = {
      {kLanguageEnglish, "house", true},  {kLanguageEnglish, "went", true},
      {kLanguageEnglish, "houses", true}, {kLanguageEnglish, "tommorow", false},
      {kLanguageEnglish, "", false},      {kLanguageSpanish, "tuvieron", true},
      {kLanguageSpanish, "house", false}, {kLanguageSpanish, "niñas", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(IsWordOf(Of(c.language), Oem(c.typed).c_str()), c.word);
  }
}

}  // namespace
}  // namespace glossa
