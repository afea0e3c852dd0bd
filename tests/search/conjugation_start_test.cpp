// Where the conjugation table of a typed word starts: the verb, the tense
// and the person.
#include "morph/conjugation_start.h"

#include <gtest/gtest.h>

#include <string>

#include "dict/codepage.h"
#include "dict/language.h"
#include "morph/english.h"
#include "morph/spanish.h"

namespace glossa {
namespace {

TEST(ConjugationStart, TheVerbTenseAndPersonOfTheTypedForm) {
  struct Case {
    int language;
    const char* headword;
    const char* typed;  // UTF-8
    const char* verb;   // the text conjugated
    int tense, person;
  };
  const Case cases[] = {
      {kLanguageSpanish, "tener{69}", "tuvieron", "tener{69}", kPreterit, 5},
      {kLanguageSpanish, "tener{69}", "TUVIERON", "tener{69}", kPreterit, 5},
      {kLanguageSpanish, "ir{41}", "fui", "ir{41}", kPreterit, 0},
      {kLanguageSpanish, "ir{41}", "ido", "ir{41}", kPastParticiple, -1},  // irse's too: the plain verb stays
      {kLanguageSpanish, "tener{69}", "teniendo", "tener{69}", kPresentParticiple, -1},
      {kLanguageSpanish, "tener{69}", "tener", "tener{69}", -1, -1},  // the infinitive is in no tense
      {kLanguageSpanish, "tener{69}", "", "tener{69}", -1, -1},
      {kLanguageSpanish, "tener{69}", "casa", "tener{69}", -1, -1},
      // A reflexive typed for the plain verb conjugates the reflexive one.
      {kLanguageSpanish, "ir{41}", "irse", "irse{41}", -1, -1},
      {kLanguageSpanish, "ir{41}", "me voy", "irse{41}", kPresent, 0},
      {kLanguageSpanish, "ir{41}", "te vas", "irse{41}", kPresent, 1},
      {kLanguageSpanish, "ir{41}", "vete", "irse{41}", kImperativeAffirmative, 1},
      {kLanguageSpanish, "ir{41}", "no te vayas", "irse{41}", kImperativeNegative, 1},
      {kLanguageSpanish, "lavar{01}", "lavarse", "lavarse{01}", -1, -1},
      {kLanguageSpanish, "lavar{01}", "lávate", "lavarse{01}", kImperativeAffirmative, 1},
      {kLanguageSpanish, "lavar{01}", "lavo", "lavar{01}", kPresent, 0},
      {kLanguageSpanish, "lavar{01}", "te lavo", "lavar{01}", kPresent, 0},  // te: the object, not reflexive
      {kLanguageSpanish, "gustar{01}", "me gusta", "gustar{01}", kPresent, 2},
      // A reflexive headword keeps its text; its one-word forms count too.
      {kLanguageSpanish, "acostarse{19}", "me acuesto", "acostarse{19}", kPresent, 0},
      {kLanguageSpanish, "acostarse{19}", "acuesto", "acostarse{19}", kPresent, 0},
      {kLanguageEnglish, "go{go, goes, went, going, gone}", "went", "go{go, goes, went, going, gone}",
       kEnglishPast, kEnglishI},
      {kLanguageEnglish, "walk{V}", "walks", "walk{V}", kEnglishPresent, kEnglishHeSheIt},
      {kLanguageEnglish, "walk{V}", "walkse", "walk{V}", -1, -1},  // no English reflexive
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.headword) + " " + c.typed);
    const ConjugationStart start = StartOfConjugation(*LanguageById(c.language), c.headword,
                                                      Utf8ToCodePage(c.typed, CodePage::kOem).c_str());
    EXPECT_EQ(start.verbText, c.verb);
    EXPECT_EQ(start.tense, c.tense);
    EXPECT_EQ(start.person, c.person);
  }
}

TEST(ConjugationStart, OnlyAPlainSingleWordInfinitiveHasAReflexive) {
  EXPECT_EQ(SpanishReflexiveText("ir{41}"), "irse{41}");
  EXPECT_EQ(SpanishReflexiveText("re\xA1r{58}"), "re\xA1rse{58}");  // reír
  EXPECT_EQ(SpanishReflexiveText("lavarse{01}"), "");
  EXPECT_EQ(SpanishReflexiveText("casa{90}"), "");
  EXPECT_EQ(SpanishReflexiveText("dar a luz{20}"), "");
}

}  // namespace
}  // namespace glossa
