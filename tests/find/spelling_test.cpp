// The measures of a misspelling: plain spelling, weighted edit cost, sound
// keys, keyboard neighbours, and the regular forms a learner makes of
// irregular words.
#include "find/spelling.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "dict/codepage.h"
#include "dict/language.h"
#include "find/oem_letters.h"

namespace glossa {
namespace {

std::string Oem(const char* utf8) { return TypedUtf8ToOem(utf8); }
std::string Plain(const char* utf8) { return PlainSpelling(Oem(utf8)); }

// The letter table known at compile time must name exactly the bytes a
// plain spelling keeps, or the translations' words would be cut elsewhere
// than a typed word.
TEST(PlainSpelling, KeepsExactlyTheOemLetters) {
  for (int b = 1; b < 256; ++b) {
    const bool kept = !PlainSpelling(std::string(1, static_cast<char>(b))).empty();
    EXPECT_EQ(IsOemLetter(static_cast<unsigned char>(b)), kept) << "byte " << b;
  }
  EXPECT_FALSE(IsOemLetter(0));
}

TEST(PlainSpelling, ForgivesWhatALookupForgives) {
  const struct {
    const char* typed;  // UTF-8
    const char* plain;  // OEM
  } cases[] = {
      {"Árbol", "arbol"}, {"canción", "cancion"},      {"NIÑO", "ni\xA4o"}, {"a lot", "alot"},
      {"don't", "dont"},  {"well-known", "wellknown"}, {"12", ""},          {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(PlainSpelling(Oem(c.typed)), c.plain) << c.typed;
}

TEST(WeightedEditCost, CheapensTheErrorsPeopleMake) {
  const SpellingRules& en = SpellingRulesFor(kEnglishLanguage);
  const SpellingRules& es = SpellingRulesFor(kSpanishLanguage);
  const struct {
    const SpellingRules& rules;
    const char* typed;  // UTF-8
    const char* word;
    int cost;
  } cases[] = {
      {en, "the", "the", 0},
      {en, "teh", "the", 60},             // two letters swapped
      {en, "tge", "the", 70},             // a neighbouring key
      {en, "txe", "the", 100},            // any other letter
      {en, "untill", "until", 40},        // a letter doubled
      {en, "necesary", "necessary", 40},  // one of a double dropped
      {en, "housde", "house", 70},        // a neighbouring key struck as well
      {en, "seperate", "separate", 70},   // a vowel for a vowel
      {en, "houze", "house", 60},         // letters that sound alike
      {en, "thier", "their", 60},
      {en, "", "ab", 200},
      {en, "xq", "", 200},
      {en, "recieve", "receive", 60},
      {en, "neccesary", "necessary", 80},  // two cheap errors add up
      {es, "hera", "era", 30},             // the silent h, added
      {es, "ubiera", "hubiera", 30},       // and left out
      {es, "estube", "estuve", 50},        // b and v
      {es, "nino", "niño", 20},            // ñ typed as n
      {es, "caza", "casa", 50},
      {es, "kasa", "casa", 100},     // c and k sound alike only before a, o, u: left to the sound key
      {es, "seguio", "siguio", 90},  // Spanish vowels are not confused by ear
  };
  for (const auto& c : cases)
    EXPECT_EQ(WeightedEditCost(c.rules, Plain(c.typed), Plain(c.word)), c.cost) << c.typed << " / " << c.word;
  // A typed word past the limit is never close to anything.
  EXPECT_GT(WeightedEditCost(en, std::string(kMaxSuggestedLength + 1, 'a'), "a"), 10000);
}

TEST(SoundKeys, MeetWhereSpellingsSoundAlike) {
  using Key = std::string (*)(std::string_view);
  const struct {
    Key key;
    const char* a;  // UTF-8
    const char* b;
    bool same;
  } cases[] = {
      {SpanishSoundKey, "quisas", "quizás", true},
      {SpanishSoundKey, "haci", "así", true},
      {SpanishSoundKey, "ubiera", "hubiera", true},
      {SpanishSoundKey, "estube", "estuve", true},
      {SpanishSoundKey, "yamar", "llamar", true},
      {SpanishSoundKey, "jente", "gente", true},
      {SpanishSoundKey, "kiero", "quiero", true},
      {SpanishSoundKey, "nino", "niño", true},
      {SpanishSoundKey, "imbierno", "invierno", true},
      {SpanishSoundKey, "exelente", "excelente", true},
      {SpanishSoundKey, "kama", "cama", true},
      {SpanishSoundKey, "sena", "cena", true},
      {SpanishSoundKey, "casa", "cosa", false},
      {SpanishSoundKey, "kena", "cena", false},
      {SpanishSoundKey, "jerra", "guerra", false},  // gu before e is a hard g
      {EnglishSoundKey, "recieve", "receive", true},
      {EnglishSoundKey, "definately", "definitely", true},
      {EnglishSoundKey, "skool", "school", true},
      {EnglishSoundKey, "nife", "knife", true},
      {EnglishSoundKey, "enuff", "enough", true},
      {EnglishSoundKey, "fone", "phone", true},
      {EnglishSoundKey, "rong", "wrong", true},
      {EnglishSoundKey, "colum", "column", true},
      {EnglishSoundKey, "studing", "studying", true},
      {EnglishSoundKey, "nite", "night", true},
      {EnglishSoundKey, "thin", "tin", false},
      {EnglishSoundKey, "bat", "pat", false},
      {EnglishSoundKey, "ship", "sip", false},
      {EnglishSoundKey, "sing", "sign", false},
      {EnglishSoundKey, "intresting", "interesting", false},
      {EnglishConsonantKey, "intresting", "interesting", true},
      {EnglishConsonantKey, "nucular", "nuclear", true},
      {EnglishConsonantKey, "bat", "pat", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.key(Plain(c.a)) == c.key(Plain(c.b)), c.same) << c.a << " / " << c.b;
}

TEST(KeyboardNeighbours, FollowTheStaggeredRows) {
  const struct {
    unsigned char a, b;
    bool neighbours;
  } cases[] = {
      {'g', 'h', true},  {'g', 't', true},  {'g', 'b', true},  {'g', 'y', true},
      {'a', 'z', true},  {'l', 0xA4, true},  // ñ right of l
      {'q', 'p', false}, {'g', 'n', false}, {'a', 'a', false}, {'a', '1', false},
  };
  for (const auto& c : cases) EXPECT_EQ(KeyboardNeighbours(c.a, c.b), c.neighbours) << c.a << c.b;
}

using Regular = std::tuple<std::string, std::string, int>;  // regular, real (UTF-8), slot

std::vector<Regular> RegularFormsOf(const Language& language, const char* headwordUtf8) {
  std::vector<Regular> out;
  SpellingRulesFor(language).regularForms(
      Oem(headwordUtf8).c_str(),
      [](const char* regular, const char* real, int slot, void* context) {
        static_cast<std::vector<Regular>*>(context)->emplace_back(CodePageToUtf8(regular, CodePage::kOem),
                                                                  CodePageToUtf8(real, CodePage::kOem), slot);
      },
      &out);
  return out;
}

// The lowest slot at which a regular spelling stands for a real form, -1
// for none.
int SlotOf(const std::vector<Regular>& forms, const std::string& regular, const std::string& real) {
  int best = -1;
  for (const auto& [g, r, slot] : forms) {
    if (g == regular && r == real && (best < 0 || slot < best)) best = slot;
  }
  return best;
}

TEST(RegularForms, StandForTheIrregularForms) {
  const struct {
    const Language& language;
    const char* headword;  // UTF-8
    const char* regular;
    const char* real;
  } cases[] = {
      {kEnglishLanguage, "swim{swim,swims,swam,swimming,swum}{N}", "swimed", "swam"},
      {kEnglishLanguage, "give{give,gives,gave,giving,given}", "gived", "gave"},
      {kEnglishLanguage, "teach{teach,teaches,taught,teaching,taught}", "teached", "taught"},
      {kEnglishLanguage, "stop{1}", "stoped", "stopped"},
      {kEnglishLanguage, "make{V}", "makeing", "making"},
      {kEnglishLanguage, "study{V}{N}", "studys", "studies"},
      {kEnglishLanguage, "city{N}", "citys", "cities"},
      {kEnglishLanguage, "big{2}", "biger", "bigger"},
      {kEnglishLanguage, "child{children}", "childs", "children"},
      {kEnglishLanguage, "tooth{teeth}", "tooths", "teeth"},
      {kEnglishLanguage, "good{N}{better best}", "gooder", "better"},
      {kEnglishLanguage, "good{N}{better best}", "goodest", "best"},
      {kSpanishLanguage, "tener{69}", "tenió", "tuvo"},
      {kSpanishLanguage, "tener{69}", "tení", "tuve"},
      {kSpanishLanguage, "tener{69}", "teneré", "tendré"},
      {kSpanishLanguage, "dormir{27}", "dormo", "duermo"},
      {kSpanishLanguage, "pedir{31}", "pedió", "pidió"},
      {kSpanishLanguage, "resolver{19}", "resolvido", "resuelto"},
      {kSpanishLanguage, "decir{21}", "dijistes", "dijiste"},
      {kSpanishLanguage, "decir{21}", "decido", "dicho"},
  };
  for (const auto& c : cases) {
    EXPECT_GE(SlotOf(RegularFormsOf(c.language, c.headword), c.regular, c.real), 0)
        << c.headword << ": " << c.regular << " for " << c.real;
  }
  // Of the past and the participle one regular spelling stands for, the
  // past comes first.
  const auto swim = RegularFormsOf(kEnglishLanguage, "swim{swim,swims,swam,swimming,swum}{N}");
  EXPECT_LT(SlotOf(swim, "swimed", "swam"), SlotOf(swim, "swimed", "swum"));
}

TEST(RegularForms, ARegularWordHasNoneThatDiffer) {
  const struct {
    const Language& language;
    const char* headword;
  } cases[] = {
      {kEnglishLanguage, "walk{V}{N}"},
      {kEnglishLanguage, "book{N}"},
      {kEnglishLanguage, "the"},
      {kSpanishLanguage, "casa{90}"},  // (every Spanish verb has its preterite tú with an s)
  };
  for (const auto& c : cases) {
    for (const auto& [regular, real, slot] : RegularFormsOf(c.language, c.headword))
      EXPECT_EQ(regular, real) << c.headword;
  }
}

}  // namespace
}  // namespace glossa
