// The shipped dictionaries: every form the recognition accepts for any
// headword finds that headword again, and the words a user tries first land
// on the right headwords.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "dict/codepage.h"
#include "dict/collation.h"
#include "dict/dictionary.h"
#include "dict/headword.h"
#include "dict/language.h"
#include "morph/recognize.h"
#include "search/dictionary_check.h"
#include "search/formsearch.h"
#include "search/headword_forms.h"

namespace glossa {
namespace {

struct Shipped {
  int language;
  const char* file;
};
void PrintTo(const Shipped& s, std::ostream* os) { *os << s.file; }

class ShippedDictionary : public ::testing::TestWithParam<Shipped> {
 protected:
  void SetUp() override {
    CloseDictionary();
    SetDictionaryLanguage(GetParam().language);
    const std::string path = std::string(GLOSSA_RUN_DIR) + "/" + GetParam().file;
    // The build compiles both dictionaries before this test: a missing one
    // is a fault of the build, not a reason to pass.
    ASSERT_TRUE(OpenDictionary(path.c_str())) << path << " is missing or malformed";
  }
  void TearDown() override { CloseDictionary(); }

  static std::vector<int32_t> Lookup(std::string oem) {
    CollateForLanguage(oem.data());
    std::vector<int32_t> words;
    ForEachMatchingWord(ProgramDictionary(), oem.c_str(),
                        [&words](int32_t word, const char*) { words.push_back(word); });
    return words;
  }

  static std::string Headword(int32_t n) {
    char text[kHeadwordBlockSize];
    ReadHeadwordText(n, text);
    return std::string(HeadwordProper(text));
  }
};

// The full check a user can run agrees with the compiler on the shipped
// files: every record is one the morphology makes, and none is missing.
TEST_P(ShippedDictionary, PassesTheFullCheck) {
  CheckReport report;
  EXPECT_TRUE(CheckFormIndexAgainstMorphology(ProgramDictionary(), &report))
      << report.faultCount << " faults, the first: " << (report.faults.empty() ? "" : report.faults.front());
  EXPECT_EQ(report.formRecords, GetFormRecordCount());
}

TEST_P(ShippedDictionary, EveryAcceptedFormFindsItsHeadword) {
  const int32_t count = std::min(GetWordCount(), kMaxFormIndexedWord + 1);
  int checked = 0;
  for (int32_t n = 0; n < count; ++n) {
    char text[kHeadwordBlockSize];
    ReadHeadwordText(n, text);
    std::vector<std::string> forms;
    AcceptedForms(text, GetParam().language, forms);
    for (const std::string& form : forms) {
      std::string key = form;
      CollateForLanguage(key.data());
      if (key.c_str()[0] == '\0') continue;
      const std::vector<int32_t> found = Lookup(form);
      ASSERT_NE(std::find(found.begin(), found.end(), n), found.end())
          << CodePageToUtf8(text, CodePage::kOem) << " / " << CodePageToUtf8(form, CodePage::kOem);
      ++checked;
    }
  }
  EXPECT_GT(checked, count);
}

TEST_P(ShippedDictionary, CommonWordsLandOnTheirHeadwords) {
  const struct {
    int language;
    const char* word;  // UTF-8
    const char* headword;
  } cases[] = {
      {kLanguageEnglish, "went", "go"},
      {kLanguageEnglish, "cities", "city"},
      {kLanguageEnglish, "children", "child"},
      {kLanguageEnglish, "bigger", "big"},
      {kLanguageEnglish, "took", "take"},
      {kLanguageEnglish, "mice", "mouse"},
      {kLanguageSpanish, "tuvieron", "tener"},
      {kLanguageSpanish, "buenas", "bueno"},
      {kLanguageSpanish, "luces", "luz"},
      {kLanguageSpanish, "países", "país"},
      {kLanguageSpanish, "exámenes", "examen"},
      {kLanguageSpanish, "pruebo", "probar"},
      {kLanguageSpanish, "hicimos", "hacer"},
      {kLanguageSpanish, "dijeron", "decir"},
      {kLanguageEnglish, "he", "he"},
      {kLanguageEnglish, "them", "them"},
      {kLanguageEnglish, "would", "would"},
      {kLanguageEnglish, "those", "those"},
      {kLanguageSpanish, "los", "los"},
      {kLanguageSpanish, "un", "un"},
      {kLanguageSpanish, "del", "del"},
      {kLanguageSpanish, "sus", "su"},
      {kLanguageSpanish, "todas", "todo"},
      {kLanguageSpanish, "otra", "otro"},
      {kLanguageSpanish, "esa", "ese"},
      {kLanguageSpanish, "esos", "esos"},
      {kLanguageSpanish, "ustedes", "usted"},
      {kLanguageSpanish, "algunas", "alguno"},
      {kLanguageSpanish, "ella", "ella"},
      {kLanguageSpanish, "e", "e"},
      {kLanguageEnglish, "took off", "take off"},
      {kLanguageEnglish, "went along", "go along"},
  };
  for (const auto& c : cases) {
    if (c.language != GetParam().language) continue;
    std::vector<std::string> headwords;
    for (int32_t n : Lookup(TypedUtf8ToOem(c.word)))
      headwords.push_back(CodePageToUtf8(Headword(n), CodePage::kOem));
    const bool found = std::find(headwords.begin(), headwords.end(), c.headword) != headwords.end();
    EXPECT_TRUE(found) << c.word << " should find " << c.headword;
  }
}

// The first match is the headword a reader means: the lemma before a rarer
// headword spelled like its form, the verb a typed accent leaves, the
// phrase typed with its spaces, the verb after a pronoun, and the words of
// the Americas; near misses never come first.
TEST_P(ShippedDictionary, TheFirstMatchIsTheOneAReaderMeans) {
  const struct {
    int language;
    const char* word;   // UTF-8, as typed
    const char* first;  // the headword listed first, or one of the first two
    const char* never;  // a headword that must not be listed, or ""
  } cases[] = {
      {kLanguageEnglish, "turning", "turn", ""},
      {kLanguageEnglish, "killed", "kill", ""},
      {kLanguageEnglish, "celebrated", "celebrate", ""},
      {kLanguageEnglish, "colour", "colour", ""},
      {kLanguageSpanish, "casó", "casar", "caso"},
      {kLanguageSpanish, "bañó", "bañar", "baño"},
      {kLanguageSpanish, "me lavo", "lavar", ""},
      {kLanguageSpanish, "te vas", "ir", ""},
      {kLanguageSpanish, "me gusta", "gustar", ""},
      {kLanguageSpanish, "o sea", "o sea", "óseo"},
      {kLanguageSpanish, "buenas noches", "buenas noches", ""},
      {kLanguageSpanish, "de nada", "de nada", ""},
      {kLanguageSpanish, "elote", "elote", ""},
      {kLanguageSpanish, "guagua", "guagua", ""},
      {kLanguageSpanish, "ahorita", "ahorita", ""},
      {kLanguageSpanish, "platicar", "platicar", ""},
  };
  for (const auto& c : cases) {
    if (c.language != GetParam().language) continue;
    SCOPED_TRACE(c.word);
    const std::string typed = TypedUtf8ToOem(c.word);
    std::string collated = typed;
    CollateForLanguage(collated.data());
    std::vector<std::string> headwords;
    for (int32_t n : MatchingWords(ProgramDictionary(), typed.c_str(), collated.c_str()))
      headwords.push_back(CodePageToUtf8(Headword(n), CodePage::kOem));
    ASSERT_FALSE(headwords.empty());
    // A reflexive twin (casarse beside casar) may stand first.
    const bool first = headwords[0] == c.first || (headwords.size() > 1 && headwords[1] == c.first &&
                                                   headwords[0].rfind(c.first, 0) == 0);
    EXPECT_TRUE(first) << "first: " << headwords[0];
    if (c.never[0] != '\0')
      EXPECT_EQ(std::find(headwords.begin(), headwords.end(), c.never), headwords.end());
  }
}

// The English check skips building a headword's forms when the typed word
// cannot begin as they all do; it must answer as building them does. Typed
// here: every form of each headword and of its neighbours in word order
// (words of one spelling run, the candidates a lookup meets), a letter more
// or less, and the plural and past endings added.
TEST_P(ShippedDictionary, EnglishShortcutAnswersAsBuildingEveryForm) {
  if (GetParam().language != kLanguageEnglish) GTEST_SKIP() << "the shortcut is English";
  const int32_t count = GetWordCount();
  auto formsOf = [](int32_t n) {
    char text[kHeadwordBlockSize];
    ReadHeadwordText(n, text);
    std::vector<std::string> forms;
    AcceptedForms(text, kLanguageEnglish, forms);
    return forms;
  };
  std::vector<std::string> wrong;
  int checked = 0;
  for (int32_t n = 0; n < count; ++n) {
    char text[kHeadwordBlockSize];
    ReadHeadwordText(n, text);
    for (int32_t m = std::max(0, n - 1); m <= std::min(count - 1, n + 1); ++m) {
      for (const std::string& form : formsOf(m)) {
        for (std::string typed : {form, form + "s", form + "ed", form.substr(0, form.size() - 1)}) {
          CollateForLanguage(typed.data());
          typed = typed.c_str();
          if (typed.empty()) continue;
          ++checked;
          if (EnglishFormMatches(typed.c_str(), text) !=
              EnglishFormMatchesMakingEveryForm(typed.c_str(), text))
            wrong.push_back(CodePageToUtf8(text, CodePage::kOem) + " / " +
                            CodePageToUtf8(form, CodePage::kOem));
        }
      }
    }
  }
  EXPECT_GT(checked, count);
  EXPECT_TRUE(wrong.empty()) << wrong.size() << " answers differ, the first: " << wrong.front();
}

// The words of a phrasal verb's forms are one form together: a single word of
// them must not find the phrase.
TEST_P(ShippedDictionary, OneWordOfAPhraseFormDoesNotFindThePhrase) {
  if (GetParam().language != kLanguageEnglish) GTEST_SKIP() << "the phrases are English";
  const struct {
    const char* word;
    const char* phrase;
  } cases[] = {{"went", "go along"}, {"along", "go along"}, {"off", "take off"}};
  for (const auto& c : cases) {
    for (int32_t n : Lookup(TypedUtf8ToOem(c.word)))
      EXPECT_NE(CodePageToUtf8(Headword(n), CodePage::kOem), c.phrase)
          << c.word << " should not find " << c.phrase;
  }
}

INSTANTIATE_TEST_SUITE_P(Dictionaries, ShippedDictionary,
                         ::testing::Values(Shipped{kLanguageEnglish, "ENGLSPAN.DIC"},
                                           Shipped{kLanguageSpanish, "SPANENGL.DIC"}),
                         [](const auto& info) {
                           return info.param.language == kLanguageEnglish ? "English" : "Spanish";
                         });

}  // namespace
}  // namespace glossa
