// Suggestions, patterns and the search in the translations over small
// dictionaries compiled here from source lines, as dictc compiles them.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "dict/codepage.h"
#include "dict/dictionary.h"
#include "dict/headword.h"
#include "dict/language.h"
#include "dict/source.h"
#include "dict/writer.h"
#include "find/finder_index.h"
#include "find/fulltext.h"
#include "find/pattern.h"
#include "find/suggest.h"
#include "search/formsearch.h"
#include "search/headword_forms.h"

namespace glossa {
namespace {

// English headwords with Spanish translations. The Spanish poder stands in
// a first sense (can), as a second translation of a first sense (may), in a
// second sense (power), a third (able) and in an example only (try);
// poderoso is another word. The two lead headwords differ only in rank.
const char* const kEnglishSource[] = {
    "the\t\\bthe\\r\\n\\iarticle\\r el, la\t1",
    "then\t\\bthen\\r\\n\\iadverb\\r entonces\t60",
    "ten{N}\t\\bten\\r\\n\\inumeral\\r diez\t500",
    "tea{N}\t\\btea\\r\\n\\inoun\\r té \\im\\r\t900",
    "until\t\\buntil\\r\\n\\ipreposition\\r hasta\t300",
    "till{V}{N}\t\\btill\\r\\n\\ipreposition\\r hasta\\n\\inoun\\r caja \\if\\r\t2000",
    "swim{swim,swims,swam,swimming,swum}{N}\t\\bswim\\r\\n\\iverb\\r nadar\t1500",
    "swipe{V}\t\\bswipe\\r\\n\\iverb\\r pasar\t5000",
    "give{give,gives,gave,giving,given}\t\\bgive\\r\\n\\iverb\\r dar\t90",
    "live{V}\t\\blive\\r\\n\\iverb\\r vivir\t120",
    "dive{V}\t\\bdive\\r\\n\\iverb\\r bucear\t3000",
    "child{children}\t\\bchild\\r\\n\\inoun\\r niño \\im\\r\t150",
    "receive{V}\t\\breceive\\r\\n\\iverb\\r recibir\t700",
    "relieve{V}\t\\brelieve\\r\\n\\iverb\\r aliviar\t4000",
    "knife{N}\t\\bknife\\r\\n\\inoun\\r cuchillo \\im\\r\t2500",
    "can{1}{could}{N}\t\\bcan\\r\\n\\imodal verb\\r\\n1. poder\\n\\iCan you swim?\\r — ¿Sabes nadar?"
    "\\n\\inoun\\r lata \\if\\r\t40",
    "may\t\\bmay\\r\\n\\imodal verb\\r\\n1. \\i(possibility)\\r puede que, poder\t200",
    "power{V}{N}\t\\bpower\\r\\n\\inoun\\r\\n1. \\i(strength)\\r fuerza \\if\\r\\n2. \\i(control)\\r poder "
    "\\im\\r\t400",
    "able{A}\t\\bable\\r\\n\\iadjective\\r\\n1. capaz\\n2. \\i(skilled)\\r hábil\\n3. \\i(be able to)\\r "
    "poder\t600",
    "try{V}\t\\btry\\r\\n\\iverb\\r intentar\\n\\iWhere there's a will...\\r — Querer es poder.\t100",
    "powerful\t\\bpowerful\\r\\n\\iadjective\\r poderoso, potente\t800",
    "lead{V}{N}\t\\blead\\r\\n\\iverb\\r llevar\t100",
    "lead{N}\t\\blead\\r\\n\\inoun\\r plomo \\im\\r\t50",
};

const char* const kSpanishSource[] = {
    "estar{36}\t\\bestar\\r\\n\\iverb\\r be\t20",
    "haber{39}\t\\bhaber\\r\\n\\iverb\\r have\t10",
    "hacer{40}\t\\bhacer\\r\\n\\iverb\\r do, make\t30",
    "tener{69}\t\\btener\\r\\n\\iverb\\r have\t25",
    "así\t\\basí\\r\\n\\iadverb\\r like this, so\t50",
    "hacia\t\\bhacia\\r\\n\\ipreposition\\r towards\t200",
    "quizás\t\\bquizás\\r\\n\\iadverb\\r perhaps, maybe\t300",
    "casa{90}\t\\bcasa\\r\\n\\inoun, f\\r house\t100",
    "cosa{90}\t\\bcosa\\r\\n\\inoun, f\\r thing\t90",
    "niño{92}\t\\bniño\\r\\n\\inoun, m\\r child, boy\t150",
    "poder{53}\t\\bpoder\\r\\n\\iverb\\r\\n1. can, be able to\\n2. \\i(permiso)\\r may\\n\\inoun, m\\r "
    "power\t40",
    "capaz{91}\t\\bcapaz\\r\\n\\iadjective\\r able, capable\t700",
    "llamar{01}\t\\bllamar\\r\\n\\iverb\\r call\t120",
    "gente{90}\t\\bgente\\r\\n\\inoun, f\\r people\t130",
    "querer{55}\t\\bquerer\\r\\n\\iverb\\r want, love\t60",
    "resolver{19}\t\\bresolver\\r\\n\\iverb\\r solve\t900",
    "chico{92}\t\\bchico\\r\\n\\inoun, m\\r boy\t400",
    "árbol{91}\t\\bárbol\\r\\n\\inoun, m\\r tree\t800",
};

template <size_t N>
std::string Compile(const std::string& path, const Language& language, const char* const (&lines)[N]) {
  std::vector<WriterEntry> entries;
  for (const char* line : lines) {
    WriterEntry e;
    bool skip = false;
    std::string error;
    EXPECT_TRUE(ParseSourceLine(line, &e, &skip, &error)) << error << ": " << line;
    entries.push_back(e);
  }
  std::string error;
  EXPECT_TRUE(WriteDictionary(
      path, language, entries,
      [&](const std::string& t, std::vector<std::string>& f) { AcceptedForms(t, language, f); }, nullptr,
      &error))
      << error;
  return path;
}

std::string Oem(const char* utf8) { return TypedUtf8ToOem(utf8); }

std::string HeadwordOf(const Dictionary& dictionary, int32_t word) {
  char text[kHeadwordBlockSize];
  dictionary.ReadHeadwordText(word, text);
  return CodePageToUtf8(HeadwordProper(text), CodePage::kOem);
}

std::string HeadwordTextOf(const Dictionary& dictionary, int32_t word) {
  char text[kHeadwordBlockSize];
  dictionary.ReadHeadwordText(word, text);
  return CodePageToUtf8(text, CodePage::kOem);
}

class FinderFixtures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    Compile("finder-ENGLSPAN.DIC", kEnglishLanguage, kEnglishSource);
    Compile("finder-SPANENGL.DIC", kSpanishLanguage, kSpanishSource);
  }
  void SetUp() override {
    ASSERT_TRUE(english_.Open("finder-ENGLSPAN.DIC"));
    ASSERT_TRUE(spanish_.Open("finder-SPANENGL.DIC"));
  }

  // "headword/form" of each suggestion, UTF-8.
  static std::vector<std::string> Suggested(const Dictionary& dictionary, const char* typedUtf8,
                                            int max = 10) {
    std::vector<std::string> out;
    for (const Suggestion& s : Suggest(dictionary, Oem(typedUtf8).c_str(), max))
      out.push_back(CodePageToUtf8(s.headword, CodePage::kOem) + "/" +
                    CodePageToUtf8(s.form, CodePage::kOem));
    return out;
  }

  Dictionary english_{kEnglishLanguage};
  Dictionary spanish_{kSpanishLanguage};
};

TEST_F(FinderFixtures, SuggestionsLandOnTheHeadword) {
  const struct {
    bool spanish;
    const char* typed;  // UTF-8
    const char* first;  // headword/form
  } cases[] = {
      {false, "untill", "until/until"},  // a letter doubled
      {false, "teh", "the/the"},         // swapped
      {false, "recieve", "receive/receive"},
      {false, "nife", "knife/knife"},  // by ear
      {false, "swimed", "swim/swam"},  // a regular ending on an irregular verb
      {false, "gived", "give/gave"},
      {false, "SWIMMINg", "swim/swimming"},  // found as typed, case aside
      {true, "estube", "estar/estuve"},      // a misspelled inflected form
      {true, "ubiera", "haber/hubiera"},
      {true, "quisas", "quizás/quizás"},
      {true, "tenió", "tener/tuvo"},
      {true, "yamar", "llamar/llamar"},
      {true, "jente", "gente/gente"},
      {true, "kiero", "querer/quiero"},
      {true, "resolvido", "resolver/resuelto"},
      {true, "nino", "niño/niño"},
      {true, "ARBOL", "árbol/árbol"},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> got = Suggested(c.spanish ? spanish_ : english_, c.typed);
    ASSERT_FALSE(got.empty()) << c.typed;
    EXPECT_EQ(got[0], c.first) << c.typed;
  }
  // haci is a regular preterite of hacer as much as así spelled by ear.
  const std::vector<std::string> haci = Suggested(spanish_, "haci", 3);
  EXPECT_NE(std::find(haci.begin(), haci.end(), "así/así"), haci.end());
}

TEST_F(FinderFixtures, EverySuggestionIsConfirmedByTheFormSearch) {
  for (const char* typed : {"untill", "swimed", "gived", "tge", "lqed", "powr", "abel"}) {
    for (const Suggestion& s : Suggest(english_, Oem(typed).c_str())) {
      std::string key = s.form;
      english_.Collate(key.data());
      const std::vector<int32_t> words = MatchingWords(english_, s.form.c_str(), key.c_str());
      EXPECT_NE(std::find(words.begin(), words.end(), s.word), words.end()) << typed << ": " << s.form;
    }
  }
}

// The walk skips every spelling under a prefix no ending can bring within
// the bound: it must find exactly what comparing every spelling finds.
TEST_F(FinderFixtures, TheWalkFindsEverySpellingWithinTheBound) {
  for (Dictionary* d : {&english_, &spanish_}) {
    FinderIndex index(*d);
    const Lexicon& lx = index.lexicon();
    ASSERT_GT(lx.size(), 50);
    for (const char* typed :
         {"swimed", "untill", "a", "teh", "poderes", "estube", "xyzzyq", "ubiera", "abcdefghij"}) {
      const std::string plain = PlainSpelling(Oem(typed));
      for (int bound : {0, 100, 200, 250}) {
        std::vector<std::pair<int32_t, int>> expected;
        for (int32_t i = 0; i < lx.size(); ++i) {
          const int cost = WeightedEditCost(index.rules(), plain, lx.at(i));
          if (cost <= bound) expected.emplace_back(i, cost);
        }
        EXPECT_EQ(SpellingsWithin(lx, index.rules(), plain, bound), expected) << typed << " within " << bound;
      }
    }
  }
}

TEST_F(FinderFixtures, SuggestionsAreRankedByCostThenFrequency) {
  const std::vector<Suggestion> list = Suggest(english_, Oem("untill").c_str());
  for (size_t i = 1; i < list.size(); ++i) EXPECT_LE(list[i - 1].cost, list[i].cost);
  // The two lead headwords cost the same; the more frequent one (the metal,
  // rank 50) comes first, and with the ranks the other way round the verb.
  const auto leads = [](const Dictionary& d) {
    std::vector<std::string> texts;
    for (const Suggestion& s : Suggest(d, Oem("laed").c_str(), 2)) texts.push_back(HeadwordTextOf(d, s.word));
    return texts;
  };
  EXPECT_EQ(leads(english_), (std::vector<std::string>{"lead{N}", "lead{V}{N}"}));
  const char* const swapped[] = {"lead{V}{N}\t\\blead\\r verb\t50", "lead{N}\t\\blead\\r noun\t100"};
  Dictionary other(kEnglishLanguage);
  ASSERT_TRUE(other.Open(Compile("leads-ENGLSPAN.DIC", kEnglishLanguage, swapped).c_str()));
  EXPECT_EQ(leads(other), (std::vector<std::string>{"lead{V}{N}", "lead{N}"}));
}

TEST_F(FinderFixtures, SuggestionsAreBounded) {
  EXPECT_LE(Suggest(english_, Oem("tea").c_str(), 3).size(), 3u);
  EXPECT_LE(Suggest(english_, Oem("tea").c_str(), 50).size(), static_cast<size_t>(kMaxSuggestions));
  EXPECT_TRUE(Suggest(english_, Oem("tea").c_str(), 0).empty());
  EXPECT_TRUE(Suggest(english_, Oem("").c_str()).empty());
  EXPECT_TRUE(Suggest(english_, Oem("1234 -").c_str()).empty());
  EXPECT_TRUE(Suggest(english_, nullptr).empty());
  EXPECT_TRUE(Suggest(english_, std::string(kMaxSuggestedLength + 1, 'e').c_str()).empty());
  EXPECT_TRUE(Suggest(english_, Oem("zzzzzzzzzzzz").c_str()).empty());
  // Each headword once, however many of its forms come close.
  const std::vector<Suggestion> swim = Suggest(english_, Oem("swimed").c_str());
  for (size_t i = 0; i < swim.size(); ++i) {
    for (size_t j = i + 1; j < swim.size(); ++j) EXPECT_NE(swim[i].word, swim[j].word);
  }
}

TEST_F(FinderFixtures, AnUnreadableDictionaryGivesNothing) {
  Dictionary closed(kEnglishLanguage);
  EXPECT_TRUE(Suggest(closed, Oem("untill").c_str()).empty());
  EXPECT_TRUE(SearchTranslations(closed, Oem("poder").c_str()).matches.empty());
  // Opened, then gone from its folder: the index cannot read it again.
  const std::string path = Compile("gone-ENGLSPAN.DIC", kEnglishLanguage, kEnglishSource);
  Dictionary gone(kEnglishLanguage);
  ASSERT_TRUE(gone.Open(path.c_str()));
  if (std::remove(path.c_str()) != 0) GTEST_SKIP() << "this system keeps an open file in its folder";
  FinderIndex index(gone);
  EXPECT_FALSE(index.ok());
  EXPECT_TRUE(Suggest(index, Oem("untill").c_str()).empty());
  EXPECT_TRUE(SearchTranslations(index, Oem("poder").c_str()).matches.empty());
}

TEST_F(FinderFixtures, TheIndexFollowsTheFileOpen) {
  Dictionary d(kEnglishLanguage);
  ASSERT_TRUE(d.Open("finder-ENGLSPAN.DIC"));
  EXPECT_EQ(Suggested(d, "untill", 1), (std::vector<std::string>{"until/until"}));
  const char* const other[] = {"untie{V}\t\\buntie\\r desatar", "zebra{N}\t\\bzebra\\r cebra"};
  ASSERT_TRUE(d.Open(Compile("other-ENGLSPAN.DIC", kEnglishLanguage, other).c_str()));
  EXPECT_EQ(Suggested(d, "untill", 1), (std::vector<std::string>{"untie/untie"}));
}

TEST(PatternMatching, MatchesWildcardsLetterByLetter) {
  const struct {
    const char* pattern;  // OEM, plain
    const char* plain;
    bool matches;
  } cases[] = {
      {"a*b", "ab", true},        {"a*b", "axyb", true},
      {"a*b", "abx", false},      {"*", "", true},
      {"?", "", false},           {"a?c", "abc", true},
      {"a?c", "ac", false},       {"a*", "ba", false},
      {"*a*a*", "banana", true},  {"**b", "b", true},
      {"b*n*n", "banana", false}, {"ni?o", "ni\xA4o", true},
      {"nino", "ni\xA4o", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MatchesPlainPattern(c.pattern, c.plain), c.matches) << c.pattern << " " << c.plain;
  EXPECT_EQ(PlainPattern(Oem("ÁR*-*b?L").c_str()), "ar*b?l");
  EXPECT_TRUE(IsPattern("ca?a"));
  EXPECT_TRUE(IsPattern("*"));
  EXPECT_FALSE(IsPattern("casa"));
}

TEST_F(FinderFixtures, PatternsListHeadwordsInWordListOrder) {
  const auto matches = [](const Dictionary& d, const char* pattern, int max) {
    std::vector<std::string> out;
    const HeadwordList list = FindPatternMatches(d, Oem(pattern).c_str(), max);
    for (int32_t w : list.words) out.push_back(HeadwordOf(d, w));
    if (list.more) out.push_back("...");
    return out;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(matches(english_, "s?im", 10), (V{"swim"}));
  EXPECT_EQ(matches(english_, "SW*", 10), (V{"swim", "swipe"}));
  EXPECT_EQ(matches(english_, "*ive", 10), (V{"dive", "give", "live", "receive"}));  // relieve ends in eve
  EXPECT_EQ(matches(english_, "*ive", 4), (V{"dive", "give", "live", "receive"}));
  EXPECT_EQ(matches(english_, "*ive", 3), (V{"dive", "give", "live", "..."}));
  EXPECT_EQ(matches(english_, "*", 2), (V{"able", "can", "..."}));
  EXPECT_EQ(matches(english_, "q*", 10), V{});
  EXPECT_EQ(matches(english_, "-", 10), V{});  // neither a letter nor a wildcard
  EXPECT_EQ(matches(spanish_, "ni?o", 10), (V{"niño"}));
  EXPECT_EQ(matches(spanish_, "ARB?L", 10), (V{"árbol"}));  // accents and case forgiven
  // Word-list order is the collation's: ch after every other c.
  EXPECT_EQ(matches(spanish_, "c*", 10), (V{"capaz", "casa", "cosa", "chico"}));
  EXPECT_EQ(matches(spanish_, "*er", 10), (V{"haber", "hacer", "poder", "querer", "resolver", "tener"}));
}

TEST_F(FinderFixtures, TranslationsAreSearchedByWholeWordsWhereTheyStand) {
  const auto search = [](const Dictionary& d, const char* text, int max) {
    std::vector<std::string> out;
    const TranslationMatches found = SearchTranslations(d, Oem(text).c_str(), max);
    for (const TranslationMatch& m : found.matches)
      out.push_back(HeadwordOf(d, m.word) + ":" + std::to_string(m.sense) + (m.example ? "e" : ""));
    if (found.more) out.push_back("...");
    return out;
  };
  using V = std::vector<std::string>;
  // A first sense before a later one, a first translation of a sense before
  // a second, a translation before an example's; poderoso is another word.
  const V poder{"can:0", "may:0", "power:1", "able:2", "try:1e"};
  EXPECT_EQ(search(english_, "poder", 10), poder);
  EXPECT_EQ(search(english_, "PÓDER", 10), poder);  // collated like the entries' Spanish
  EXPECT_EQ(search(english_, "poder", 2), (V{"can:0", "may:0", "..."}));
  EXPECT_EQ(search(english_, "puede que", 10), (V{"may:0"}));
  EXPECT_EQ(search(english_, "que puede", 10), V{});
  EXPECT_EQ(search(english_, "pode", 10), V{});
  EXPECT_EQ(search(english_, "niño", 10), (V{"child:0"}));
  EXPECT_EQ(search(english_, "swim", 10), V{});  // the English example is not a translation
  EXPECT_EQ(search(english_, "", 10), V{});
  EXPECT_EQ(search(english_, "¿?", 10), V{});
  EXPECT_EQ(search(spanish_, "be able to", 10), (V{"poder:0"}));
  EXPECT_EQ(search(spanish_, "able", 10), (V{"capaz:0", "poder:0"}));
  EXPECT_EQ(search(spanish_, "may", 10), (V{"poder:1"}));  // maybe is another word
  EXPECT_EQ(search(spanish_, "Power", 10), (V{"poder:2"}));
}

}  // namespace
}  // namespace glossa
