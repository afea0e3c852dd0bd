// Phrases typed as several words, over small compiled dictionaries (in the
// working folder) that hold phrase headwords beside the single words they
// are easily taken for.
#include "search/phrases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dict/codepage.h"
#include "dict/dictionary.h"
#include "dict/headword.h"
#include "dict/language.h"
#include "search/formsearch.h"

namespace glossa {
namespace {

class Phrases : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(english.Open("ENGLSPAN.DIC", kEnglishLanguage)) << english.openError();
    ASSERT_TRUE(spanish.Open("SPANENGL.DIC", kSpanishLanguage)) << spanish.openError();
  }

  // The headwords (proper, UTF-8) a lookup of the UTF-8 word lists.
  static std::vector<std::string> Lookup(const Dictionary& dictionary, const char* utf8) {
    const std::string typed = Utf8ToCodePage(utf8, CodePage::kOem);
    std::string key = typed;
    dictionary.Collate(key.data());
    std::vector<std::string> found;
    for (int32_t word : MatchingWords(dictionary, typed.c_str(), key.c_str())) {
      found.push_back(CodePageToUtf8(HeadwordProper(dictionary.HeadwordText(word)), CodePage::kOem));
    }
    return found;
  }

  static inline Dictionary english{kEnglishLanguage};
  static inline Dictionary spanish{kSpanishLanguage};
};

using Found = std::vector<std::string>;

TEST_F(Phrases, SpanishPhrasesAndTheirNearMisses) {
  struct Case {
    const char* typed;
    Found headwords;
  };
  const Case cases[] = {
      // Set phrases, by their words; the blanks count.
      {"buenas noches", {"buenas noches"}},
      {"Buenas  noches", {"buenas noches"}},  // case and a doubled blank aside
      {"buenas", {"bueno"}},
      {"de nada", {"de nada"}},
      {"nada", {"nada"}},
      {"o sea", {"o sea"}},         // never the adjective form ósea
      {"ósea", {"óseo", "o sea"}},  // a blank left out is forgiven, the word first
      {"osea", {"óseo", "o sea"}},
      {"óse a", {}},  // one put where no form has it is not
      {"dar a luz", {"dar a luz"}},
      {"dio a luz", {"dar a luz"}},  // the phrase's verb inflected
      {"darán a luz", {"dar a luz"}},
      {"dio a la luz", {}},
      // A verb form after pronouns: the reflexive headword's own form, else
      // the verb itself.
      {"te vas", {"irse"}},
      {"nos vamos", {"irse"}},
      {"se fue", {"irse"}},
      {"me acuesto", {"acostarse"}},
      {"me lavo", {"lavar"}},  // no lavarse in this dictionary
      {"te lavo", {"lavar"}},
      {"me gusta", {"gustar"}},
      {"no me gusta", {"gustar"}},
      {"le dije", {"decir"}},
      {"se lo dije", {"decir"}},
      {"no sé", {"saber"}},
      {"la casa", {"casar"}},  // a pronoun and a finite form: not the reflexive casarse
      {"me lavar", {}},        // an infinitive takes its pronouns after it
      {"me casa de", {}},      // one verb form after the pronouns, no more
      {"me nada", {}},         // a word that is no verb form
      {"me te se lavo", {}},   // at most two pronouns
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(Lookup(spanish, c.typed), c.headwords);
  }
}

TEST_F(Phrases, EnglishPhrasesAndTheirNearMisses) {
  struct Case {
    const char* typed;
    Found headwords;
  };
  const Case cases[] = {
      {"be able to", {"be able to"}},
      {"was able to", {"be able to"}},
      {"were able to", {"be able to"}},  // the forms of be the group has no room for
      {"able to", {}},
      {"went to bed", {"go to bed"}},
      {"went", {"go"}},
      {"gave up", {"give up"}},
      {"gaveup", {"give up"}},
      {"turned off", {"turn off"}},  // the phrase's verb inflected by rule
      {"turning off", {"turn off"}},
      {"turned of", {}},
      {"me lavo", {}},  // the pronoun rule is Spanish only
      // A listed form whose words a no-break space joins, as the importer writes them.
      {"ice creams", {"ice cream"}},
      {"icecreams", {"ice cream"}},
      {"ice cream", {"ice cream"}},
      {"creams", {"cream"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(Lookup(english, c.typed), c.headwords);
  }
}

TEST(TypedWords, SplitAtEveryRunOfBlanks) {
  EXPECT_EQ(TypedWords(""), Found{});
  EXPECT_EQ(TypedWords(" \t "), Found{});
  EXPECT_EQ(TypedWords("o sea"), (Found{"o", "sea"}));
  EXPECT_EQ(TypedWords("\tde  nada "), (Found{"de", "nada"}));
  EXPECT_EQ(TypedWords("took\xFF"
                       "off"),
            (Found{"took", "off"}));
}

}  // namespace
}  // namespace glossa
