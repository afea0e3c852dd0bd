#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dict/collation.h"
#include "morph/recognize.h"
#include "tests/morph/spanish_text.h"

namespace glossa {
namespace {

std::vector<std::string> AllForms(const std::string& headword) {
  std::string oem = Oem(headword);
  std::vector<std::string> forms;
  char out[kFormSize];
  for (int k = 0; k < SpanishFormCount(oem.c_str()); ++k) {
    SpanishFormAt(k, oem.c_str(), out);
    forms.push_back(Utf8(out));
  }
  return forms;
}

TEST(SpanishForms, OfNounsAndAdjectives) {
  using V = std::vector<std::string>;
  EXPECT_EQ(AllForms("casa{90}"), (V{"casa", "casas"}));
  EXPECT_EQ(AllForms("luz{91}"), (V{"luz", "luces"}));
  EXPECT_EQ(AllForms("país{91}"), (V{"país", "países"}));
  EXPECT_EQ(AllForms("canción{91}"), (V{"canción", "canciones"}));
  EXPECT_EQ(AllForms("inglés{93}"), (V{"inglés", "ingleses", "inglésa", "inglésas"}));
  EXPECT_EQ(AllForms("bueno{92}"), (V{"bueno", "buenos", "buena", "buenas"}));
  EXPECT_EQ(AllForms("español{93}"), (V{"español", "españoles", "española", "españolas"}));
  EXPECT_EQ(AllForms("mesa"), (V{"mesa"}));
  EXPECT_EQ(AllForms("mesa{94}"), V{});
  EXPECT_EQ(AllForms("mesa{"), V{});
}

TEST(SpanishForms, OfAVerbRunFromPresentToInfinitive) {
  std::vector<std::string> forms = AllForms("lavarse{01}");
  ASSERT_EQ(forms.size(), 61u);
  EXPECT_EQ(forms[0], "lavo");
  EXPECT_EQ(forms[5], "lavan");
  EXPECT_EQ(forms[6 * 2 + 2], "lavó");
  EXPECT_EQ(forms[47], "lavasen");
  EXPECT_EQ(forms[48], "lava");  // tú imperative
  EXPECT_EQ(forms[52], "laven");
  EXPECT_EQ(forms[53], "laves");  // no laves
  EXPECT_EQ(forms[57], "laven");
  EXPECT_EQ(forms[58], "lavado");
  EXPECT_EQ(forms[59], "lavando");
  EXPECT_EQ(forms[60], "lavarse");
  char out[kFormSize];
  SpanishFormAt(61, "lavarse{01}", out);
  EXPECT_STREQ(out, "");
  SpanishFormAt(-1, "lavarse{01}", out);
  EXPECT_STREQ(out, "");
}

struct Recognition {
  const char* headword;
  const char* typed;
  bool matches;
};

void PrintTo(const Recognition& r, std::ostream* os) { *os << r.typed << " / " << r.headword; }

class SpanishRecognition : public testing::TestWithParam<Recognition> {};

TEST_P(SpanishRecognition, ComparesCollationStrings) {
  const Recognition& r = GetParam();
  std::string typed = Oem(r.typed);
  CollateSpanish(typed.data());
  EXPECT_EQ(SpanishFormMatches(typed.c_str(), Oem(r.headword).c_str()), r.matches ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Words, SpanishRecognition,
    testing::Values(Recognition{"tener{69}", "tuvieron", true}, Recognition{"tener{69}", "tengo", true},
                    Recognition{"tener{69}", "tendremos", true}, Recognition{"tener{69}", "teniendo", true},
                    Recognition{"tener{69}", "tenido", true}, Recognition{"tener{69}", "ten", true},
                    Recognition{"tener{69}", "tener", true}, Recognition{"tener{69}", "tenemos", true},
                    Recognition{"tener{69}", "teno", false}, Recognition{"lavarse{01}", "lavo", true},
                    Recognition{"lavarse{01}", "lavarse", true}, Recognition{"lavarse{01}", "lavar", false},
                    Recognition{"bueno{92}", "buenos", true}, Recognition{"bueno{92}", "buena", true},
                    Recognition{"bueno{92}", "buenas", true}, Recognition{"bueno{92}", "buenes", false},
                    Recognition{"español{93}", "españoles", true},
                    Recognition{"español{93}", "española", true},
                    Recognition{"español{93}", "españolas", true}, Recognition{"luz{91}", "luces", true},
                    Recognition{"luz{91}", "luzes", false}, Recognition{"país{91}", "países", true},
                    Recognition{"casa{90}", "casas", true}, Recognition{"mesa", "mesa", true},
                    Recognition{"mesa", "mesas", false}, Recognition{"mesa{95}", "mesa", false},
                    // Case and accents drop out on both sides; ch and ll stay letters of their own.
                    Recognition{"hablar{01}", "HABLO", true}, Recognition{"hablar{01}", "hablo", true},
                    Recognition{"hablar{01}", "hablásemos", true},
                    Recognition{"hablar{01}", "hablasemos", true}, Recognition{"llamar{01}", "Llamé", true},
                    Recognition{"lucha{90}", "luchas", true}));

// A reflexive verb is found by its forms with the pronoun before them, typed
// as two or three words, by its one-word forms, and with the pronoun attached.
INSTANTIATE_TEST_SUITE_P(Reflexive, SpanishRecognition,
                         testing::Values(Recognition{"acostarse{19}", "me acuesto", true},
                                         Recognition{"acostarse{19}", "nos acostamos", true},
                                         Recognition{"acostarse{19}", "se acostaron", true},
                                         Recognition{"acostarse{19}", "no te acuestes", true},
                                         Recognition{"acostarse{19}", "te acuesto", false},
                                         Recognition{"acostarse{19}", "acuesto", true},
                                         Recognition{"acostarse{19}", "acuéstate", true},
                                         Recognition{"acostarse{19}", "acostándose", true},
                                         Recognition{"irse{41}", "me fui", true},
                                         Recognition{"irse{41}", "vámonos", true},
                                         Recognition{"irse{41}", "idos", true},
                                         // The plain verb takes the attached pronoun, not one before it.
                                         Recognition{"acostar{19}", "acuéstate", true},
                                         Recognition{"acostar{19}", "me acuesto", false}));

// The tables write the current spelling; the older accented one, which a
// user may type, finds the verb as well.
INSTANTIATE_TEST_SUITE_P(
    Accents, SpanishRecognition,
    testing::Values(Recognition{"reír{58}", "rio", true}, Recognition{"reír{58}", "rió", true},
                    Recognition{"reír{58}", "riais", true}, Recognition{"reír{58}", "riáis", true},
                    Recognition{"guiar{30}", "guio", true}, Recognition{"guiar{30}", "guió", true},
                    Recognition{"guiar{30}", "guie", true}, Recognition{"guiar{30}", "guié", true},
                    Recognition{"liar{30}", "lie", true}, Recognition{"liar{30}", "lié", true},
                    Recognition{"liar{30}", "liais", true}, Recognition{"fiar{30}", "fió", true},
                    Recognition{"prever{77}", "prevés", true}, Recognition{"prever{77}", "preves", true},
                    Recognition{"prever{77}", "previó", true}));

TEST(SpanishFormCount, RefusesTextLongerThanAHeadword) {
  std::string verb(kMaxHeadwordText - 4, 'a');
  verb += "{01}";
  EXPECT_EQ(SpanishFormCount(verb.c_str()), 61);
  verb = "a" + verb;
  EXPECT_EQ(SpanishFormCount(verb.c_str()), 0);
  char out[kFormSize];
  SpanishFormAt(60, verb.c_str(), out);
  EXPECT_STREQ(out, "");
}

}  // namespace
}  // namespace glossa
