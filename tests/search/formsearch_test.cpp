// The inflected-form search over small compiled dictionaries.
#include "search/formsearch.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dict/codepage.h"
#include "dict/collation.h"
#include "dict/dictionary.h"
#include "dict/headword.h"
#include "dict/language.h"
#include "dict/writer.h"
#include "search/headword_forms.h"

namespace glossa {
namespace {

std::string Headword(int32_t n) {
  char text[kHeadwordBlockSize];
  ReadHeadwordText(n, text);
  return text;
}

std::string Collated(std::string oem) {
  CollateForLanguage(oem.data());
  return oem.c_str();
}

// Word numbers of every confirmed record, in form-index order.
std::vector<int32_t> Lookup(const std::string& oem) {
  const std::string s = Collated(oem);
  std::vector<int32_t> words;
  ForEachMatchingWord(ProgramDictionary(), s.c_str(),
                      [&words](int32_t word, const char*) { words.push_back(word); });
  return words;
}

// Headwords proper of a lookup.
std::vector<std::string> LookupHeadwords(const std::string& oem) {
  std::vector<std::string> out;
  for (int32_t n : Lookup(oem)) out.emplace_back(HeadwordProper(Headword(n)));
  return out;
}

class FormSearch : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    CloseDictionary();
    SetDictionaryLanguage(GetParam());
    ASSERT_TRUE(OpenDictionary(GetParam() == kLanguageEnglish ? "ENGLSPAN.DIC" : "SPANENGL.DIC"));
  }
  void TearDown() override { CloseDictionary(); }
};

using English = FormSearch;
using Spanish = FormSearch;

TEST_P(English, FindsEveryHeadwordOfAForm) {
  using V = std::vector<std::string>;
  const struct {
    const char* word;
    V expected;
  } cases[] = {
      {"went", {"go"}},
      {"gone", {"go"}},
      {"cities", {"city"}},
      {"children", {"child"}},
      {"childs", {"child"}},
      {"bigger", {"big"}},
      {"happiest", {"happy"}},
      {"leaves", {"leaf"}},
      {"knives", {"knife"}},
      {"be", {"be"}},               // shorter than a prefix: matched with its NUL padding
      {"walked", {"walk"}},         // six characters, compared on four, confirmed on all
      {"walks", {"walk", "walk"}},  // both headwords
      {"Stopping", {"stop"}},
      {"took off", {"take off"}},
      {"zzzes", {"zzz"}},  // the last run of the form index
      {"walker", {}},      // every candidate rejected
      {"zzzx", {}},
      {"", {}},
      {"12", {}},
      {"b", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(LookupHeadwords(c.word), c.expected) << c.word;
}

TEST_P(Spanish, FindsEveryHeadwordOfAForm) {
  using V = std::vector<std::string>;
  const struct {
    const char* word;  // OEM
    V expected;
  } cases[] = {
      {"tuvieron", {"tener"}},
      {"tengo", {"tener"}},
      {"ten", {"tener"}},
      {"lavo", {"lavarse"}},
      {"lavarse", {"lavarse"}},
      {"buenas", {"bueno"}},
      {"espa\xA4olas", {"espa\xA4ol"}},
      {"luces", {"luz"}},
      {"pa\xA1ses", {"pa\xA1s"}},
      {"PAISES", {"pa\xA1s"}},
      {"ir", {"ir"}},
      {"va", {"ir"}},
      {"chicas", {"chico"}},
      {"llaves", {"llave"}},
      {"ni\xA4"
       "as",
       {"ni\xA4o"}},
      {"ninas", {}},
      {"casitas", {}},
      {"hablaramos", {"hablar"}},
      // Pronouns attached to the infinitive, gerund and affirmative
      // imperatives, with or without the written accent they need.
      {"d\xA0melo", {"dar"}},
      {"damelo", {"dar"}},
      {"dame", {"dar"}},
      {"darlos", {"dar"}},
      {"hazlo", {"hacer"}},
      {"dici\x82ndole", {"decir"}},
      {"sentaos", {"sentar"}},
      {"sent\x82monos", {"sentar"}},
      {"irse", {"ir"}},
      {"idos", {"ir"}},
      {"lavarme", {"lavarse"}},
      {"lavate", {"lavarse"}},
      {"vete", {"ir", "ver", "vetar"}},  // by frequency rank
      {"creo", {"creer", "crear"}},
      {"dalelolo", {}},  // three pronouns
      {"darx", {}},
      {"v\xA0monos", {"ir"}},  // ir's nosotros imperative before nos is vamos
      {"vamonos", {"ir"}},
      // The participle agrees like an adjective: hecha, tenidos.
      {"hechas", {"hacer"}},
      {"tenidas", {"tener"}},
      {"sido", {"ser"}},
      {"sida", {}},      // ser's participle never agrees
      {"tenidolo", {}},  // no pronoun after a participle
      {"tenidoa", {}},
      {"tengome", {}},  // nor after a finite form
  };
  for (const auto& c : cases) EXPECT_EQ(LookupHeadwords(c.word), c.expected) << c.word;
}

// The Matches list: a headword spelled as typed first, the rest in record
// order.
TEST_P(Spanish, MatchesPutTheHeadwordSpelledAsTypedFirst) {
  const struct {
    const char* typed;  // OEM
    std::vector<std::string> expected;
  } cases[] = {
      {"libro", {"libro", "librar"}},  // librar is the more frequent
      {"LIBRO", {"libro", "librar"}},   {"libre", {"librar"}}, {"creo", {"creer", "crear"}},
      {"vete", {"ir", "ver", "vetar"}}, {"xyz", {}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> got;
    for (int32_t n : MatchingWords(c.typed, Collated(c.typed).c_str()))
      got.emplace_back(HeadwordProper(Headword(n)));
    EXPECT_EQ(got, c.expected) << c.typed;
  }
  EXPECT_TRUE(SpelledAsTyped("pap\xA0{90}", "PAP\xA0"));
  EXPECT_FALSE(SpelledAsTyped("pap\xA0{90}", "papa"));
  EXPECT_FALSE(SpelledAsTyped("papa{90}", "pap"));
  EXPECT_FALSE(SpelledAsTyped("pap{90}", "papa"));
}

// A written accent the typed word carries rules out a headword whose form of
// those letters has none and cannot have one; the older spellings, and the
// forms with pronouns attached, keep finding their words.
TEST_P(Spanish, MatchesLeaveOutAHeadwordTheTypedAccentCannotStandOn) {
  const struct {
    const char* typed;  // OEM
    std::vector<std::string> expected;
  } cases[] = {
      {"pas\xA2", {"pasar"}},       // pasó: paso's forms are paso, pasos
      {"paso", {"paso", "pasar"}},  // no accent: both, as before
      {"ba\xA4\xA2",
       {"ba\xA4"
        "ar"}},  // bañó, not baño
      {"ba\xA4o",
       {"ba\xA4o",
        "ba\xA4"
        "ar"}},
      {"and\x82n", {"and\x82n"}},         // andén is no form of andar (anden)
      {"anden", {"andar", "and\x82n"}},   // typed without it, both, by rank
      {"AND\x90N", {"and\x82n"}},         // capitals alike
      {"r\xA1o", {"r\xA1o", "re\xA1r"}},  // río: the noun and reír's own form
      {"ri\xA2", {"re\xA1r"}},            // rió, older spelling of rio; not the noun río
      {"s\x82", {"ser"}},                 // sé tells ser from the pronoun se
      {"se", {"se", "ser"}},
      {"qui\x82n", {"qui\x82n"}},  // quién is no older spelling of quien
      {"\x82sta", {"este"}},       // ésta, older spelling of esta, a form of este
      {"t\xA1", {"ti"}},           // ti cannot carry it, but nothing else matches
      {"qu\x82", {"qu\x82"}},      // the u of qu is silent: qué is no older spelling of que
      {"gui\xA2", {"guiar"}},      // guió for guio
      {"s\xA2lo", {"solo"}},       // sólo, older spelling of solo
      {"d\xA0melo", {"dar"}},      // pronouns attached need the accent
      {"d\xA0ndole", {"dar"}},
      {"hablar\xA0", {"hablar"}},  // a form that has the accent
  };
  for (const auto& c : cases) {
    std::vector<std::string> got;
    for (int32_t n : MatchingWords(c.typed, Collated(c.typed).c_str()))
      got.emplace_back(HeadwordProper(Headword(n)));
    EXPECT_EQ(got, c.expected) << c.typed;
  }
  // English forgives every accent: caf\x82 finds cafe.
  EXPECT_EQ(kEnglishLanguage.typedAccentFits, nullptr);
}

// Every form the recognition accepts for a headword leads back to it.
TEST_P(FormSearch, EveryAcceptedFormFindsItsHeadword) {
  for (int32_t n = 0; n < GetWordCount(); ++n) {
    std::vector<std::string> forms;
    AcceptedForms(Headword(n), GetParam(), forms);
    ASSERT_FALSE(forms.empty()) << Headword(n);
    for (const std::string& form : forms) {
      if (Collated(form).empty()) continue;
      const std::vector<int32_t> found = Lookup(form);
      EXPECT_NE(std::find(found.begin(), found.end(), n), found.end()) << Headword(n) << " / " << form;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Fixture, English, ::testing::Values(kLanguageEnglish));
INSTANTIATE_TEST_SUITE_P(Fixture, Spanish, ::testing::Values(kLanguageSpanish));
INSTANTIATE_TEST_SUITE_P(Fixtures, FormSearch, ::testing::Values(kLanguageEnglish, kLanguageSpanish));

// English form prefixes holding bytes above 0x80 (ñ, ç) sort after every
// ASCII letter; the bisection finds them only when it compares bytes as
// unsigned values, as the writer sorted them.
TEST(FormSearchBounds, PrefixesWithHighBytesAreFound) {
  const std::vector<WriterEntry> entries = {{"sea{N}", ""},  {"set{N}", ""}, {"se\xA4or{N}", ""},
                                            {"sez{N}", ""},  {"sz{N}", ""},  {"\x87ola{N}", ""},
                                            {"seta{N}", ""}, {"sew{V}", ""}};
  const std::string path = testing::TempDir() + "high-bytes-ENGLSPAN.DIC";
  std::string error;
  ASSERT_TRUE(WriteDictionary(
      path, kEnglishLanguage, entries,
      [](const std::string& t, std::vector<std::string>& f) { AcceptedForms(t, kEnglishLanguage, f); },
      nullptr, &error))
      << error;
  CloseDictionary();
  SetDictionaryLanguage(kLanguageEnglish);
  ASSERT_TRUE(OpenDictionary(path.c_str()));
  using V = std::vector<std::string>;
  EXPECT_EQ(LookupHeadwords("se\xA4ors"), V{"se\xA4or"});
  EXPECT_EQ(LookupHeadwords("SE\xA5OR"), V{"se\xA4or"});
  EXPECT_EQ(LookupHeadwords("\x80olas"), V{"\x87ola"});
  EXPECT_EQ(LookupHeadwords("sets"), V{"set"});
  EXPECT_EQ(LookupHeadwords("sewed"), V{"sew"});
  CloseDictionary();
}

TEST(FormSearchBounds, FindsTheFirstRecordAndStopsAtTheEnd) {
  CloseDictionary();
  SetDictionaryLanguage(kLanguageEnglish);
  ASSERT_TRUE(OpenDictionary("ENGLSPAN.DIC"));
  unsigned char record[kFormRecordSize];
  ReadFormRecord(0, record);
  const std::string first(reinterpret_cast<char*>(record + 2),
                          strnlen(reinterpret_cast<char*>(record + 2), 4));
  EXPECT_EQ(FindFirstFormRecord(first.c_str()), 0);
  const int32_t last = GetFormRecordCount() - 1;
  ReadFormRecord(last, record);
  const std::string end(reinterpret_cast<char*>(record + 2), strnlen(reinterpret_cast<char*>(record + 2), 4));
  const int32_t run = FindFirstFormRecord(end.c_str());
  ASSERT_GE(run, 0);
  EXPECT_EQ(NextMatchingFormRecord(last, end.c_str()), -1);
  // A longer string with the last prefix: a candidate there, rejected by the
  // morphology; the first record has another prefix and ends a run.
  const std::string longer = end + "qq";
  EXPECT_EQ(CheckFormRecord(last, longer.c_str()), 1);
  EXPECT_EQ(CheckFormRecord(0, longer.c_str()), 2);
  EXPECT_EQ(FirstMatchingFormRecord(longer.c_str()), -1);
  CloseDictionary();
}

}  // namespace
}  // namespace glossa
