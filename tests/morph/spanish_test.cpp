#include "morph/spanish.h"

#include <gtest/gtest.h>

#include <string>

#include "morph/spanish_rules.h"
#include "tests/morph/spanish_text.h"

namespace glossa {
namespace {

// One tense of one verb: the six persons, or the participle alone.
struct TenseCase {
  const char* verb;
  int tense;
  const char* forms;
};

void PrintTo(const TenseCase& c, std::ostream* os) { *os << c.verb << " tense " << c.tense; }

std::string Forms(const TenseCase& c) {
  if (c.tense == kPresentParticiple || c.tense == kPastParticiple || c.tense == kInfinitive) {
    return Spanish(c.tense, 0, c.verb);
  }
  return SpanishTense(c.tense, c.verb);
}

class SpanishWorkedExamples : public testing::TestWithParam<TenseCase> {};

TEST_P(SpanishWorkedExamples, Conjugate) { EXPECT_EQ(Forms(GetParam()), GetParam().forms); }

INSTANTIATE_TEST_SUITE_P(
    Regular, SpanishWorkedExamples,
    testing::Values(
        TenseCase{"hablar{01}", kPresent, "hablo hablas habla hablamos habláis hablan"},
        TenseCase{"hablar{01}", kPreterit, "hablé hablaste habló hablamos hablasteis hablaron"},
        TenseCase{"hablar{01}", kFuture, "hablaré hablarás hablará hablaremos hablaréis hablarán"},
        TenseCase{"hablar{01}", kImperfectSubjunctiveRa,
                  "hablara hablaras hablara habláramos hablarais hablaran"},
        TenseCase{"hablar{01}", kImperfectSubjunctiveSe,
                  "hablase hablases hablase hablásemos hablaseis hablasen"},
        TenseCase{"hablar{01}", kImperativeAffirmative, "- habla hable hablemos hablad hablen"},
        TenseCase{"hablar{01}", kImperativeNegative, "- no hables no hable no hablemos no habléis no hablen"},
        TenseCase{"hablar{01}", kPresentParticiple, "hablando"},
        TenseCase{"hablar{01}", kPastParticiple, "hablado"},
        TenseCase{"comer{01}", kPresentParticiple, "comiendo"},
        TenseCase{"comer{01}", kPastParticiple, "comido"},
        TenseCase{"comer{01}", kImperfectSubjunctiveRa,
                  "comiera comieras comiera comiéramos comierais comieran"},
        TenseCase{"vivir{01}", kPresent, "vivo vives vive vivimos vivís viven"},
        // A reflexive verb takes its pronoun before the form, attached to
        // the affirmative imperative; the infinitive stays as written.
        TenseCase{"lavarse{01}", kPresent, "me lavo te lavas se lava nos lavamos os laváis se lavan"},
        TenseCase{"lavarse{01}", kInfinitive, "lavarse"},
        TenseCase{"lavarse{01}", kImperativeAffirmative, "- lávate lávese lavémonos lavaos lávense"},
        TenseCase{"lavarse{01}", kPastParticiple, "lavado"},
        // Not -ar, -er or -ir: the stem alone.
        TenseCase{"xyz{01}", kPresent, "x x x x x x"}, TenseCase{"xyz{01}", kConditional, "x x x x x x"},
        // An accented infinitive vowel still names the conjugation.
        TenseCase{"reír{01}", kImperfect, "reía reías reía reíamos reíais reían"}));

INSTANTIATE_TEST_SUITE_P(
    Irregular, SpanishWorkedExamples,
    testing::Values(
        TenseCase{"pensar{25}", kPresent, "pienso piensas piensa pensamos pensáis piensan"},
        // Only the rightmost e of the stem changes.
        TenseCase{"entender{25}", kPresent, "entiendo entiendes entiende entendemos entendéis entienden"},
        TenseCase{"hacer{40}", kPresent, "hago haces hace hacemos hacéis hacen"},
        TenseCase{"hacer{40}", kPreterit, "hice hiciste hizo hicimos hicisteis hicieron"},
        TenseCase{"hacer{40}", kFuture, "haré harás hará haremos haréis harán"},
        TenseCase{"hacer{40}", kPastParticiple, "hecho"},
        TenseCase{"decir{21}", kPresent, "digo dices dice decimos decís dicen"},
        TenseCase{"decir{21}", kPreterit, "dije dijiste dijo dijimos dijisteis dijeron"},
        TenseCase{"decir{21}", kFuture, "diré dirás dirá diremos diréis dirán"},
        TenseCase{"decir{21}", kImperfectSubjunctiveRa, "dijera dijeras dijera dijéramos dijerais dijeran"},
        TenseCase{"decir{21}", kPastParticiple, "dicho"},
        TenseCase{"decir{21}", kPresentParticiple, "diciendo"},
        TenseCase{"ir{41}", kPresent, "voy vas va vamos vais van"},
        TenseCase{"ir{41}", kImperfect, "iba ibas iba íbamos ibais iban"},
        TenseCase{"ir{41}", kPreterit, "fui fuiste fue fuimos fuisteis fueron"},
        TenseCase{"ir{41}", kFuture, "iré irás irá iremos iréis irán"},
        TenseCase{"ir{41}", kPresentSubjunctive, "vaya vayas vaya vayamos vayáis vayan"},
        TenseCase{"ir{41}", kImperfectSubjunctiveRa, "fuera fueras fuera fuéramos fuerais fueran"},
        TenseCase{"ir{41}", kImperativeAffirmative, "- ve vaya vayamos id vayan"},
        TenseCase{"ir{41}", kPresentParticiple, "yendo"},
        TenseCase{"poner{54}", kPresent, "pongo pones pone ponemos ponéis ponen"},
        TenseCase{"poner{54}", kPreterit, "puse pusiste puso pusimos pusisteis pusieron"},
        TenseCase{"poner{54}", kFuture, "pondré pondrás pondrá pondremos pondréis pondrán"},
        TenseCase{"poner{54}", kPastParticiple, "puesto"}, TenseCase{"abrir{80}", kPastParticiple, "abierto"},
        TenseCase{"abrir{80}", kPresent, "abro abres abre abrimos abrís abren"},
        TenseCase{"describir{80}", kPastParticiple, "descrito"},
        TenseCase{"cubrir{80}", kPastParticiple, "cubierto"},
        TenseCase{"fre\xC3\xADr{80}", kPastParticiple, "frito"},
        TenseCase{"imprimir{80}", kPastParticiple, "impreso"},
        TenseCase{"romper{80}", kPastParticiple, "roto"},
        // Vosotros has no row: the regular ending stands.
        TenseCase{"haber{39}", kPresent, "he has ha hemos habéis han"},
        TenseCase{"haber{39}", kFuture, "habré habrás habrá habremos habréis habrán"},
        TenseCase{"oír{45}", kPresent, "oigo oyes oye oímos oís oyen"},
        TenseCase{"oír{45}", kPresentSubjunctive, "oiga oigas oiga oigamos oigáis oigan"},
        TenseCase{"querer{55}", kFuture, "querré querrás querrá querremos querréis querrán"},
        TenseCase{"valer{74}", kFuture, "valdré valdrás valdrá valdremos valdréis valdrán"},
        TenseCase{"venir{76}", kFuture, "vendré vendrás vendrá vendremos vendréis vendrán"},
        TenseCase{"venir{76}", kPreterit, "vine viniste vino vinimos vinisteis vinieron"}));

struct FormCase {
  const char* verb;
  int tense;
  int person;
  const char* form;
};

void PrintTo(const FormCase& c, std::ostream* os) { *os << c.verb << " " << c.tense << "/" << c.person; }

class SpanishTuImperative : public testing::TestWithParam<FormCase> {};

TEST_P(SpanishTuImperative, UsesTheIrregularList) {
  EXPECT_EQ(Spanish(GetParam().tense, GetParam().person, GetParam().verb), GetParam().form);
}

INSTANTIATE_TEST_SUITE_P(Verbs, SpanishTuImperative,
                         testing::Values(FormCase{"hacer{40}", kImperativeAffirmative, 1, "haz"},
                                         FormCase{"satisfacer{40}", kImperativeAffirmative, 1, "satisfaz"},
                                         FormCase{"deshacer{40}", kImperativeAffirmative, 1, "deshaz"},
                                         FormCase{"decir{21}", kImperativeAffirmative, 1, "di"},
                                         FormCase{"haber{39}", kImperativeAffirmative, 1, "he"},
                                         FormCase{"poner{54}", kImperativeAffirmative, 1, "pon"},
                                         FormCase{"salir{63}", kImperativeAffirmative, 1, "sal"},
                                         FormCase{"ser{66}", kImperativeAffirmative, 1, "sé"},
                                         FormCase{"tener{69}", kImperativeAffirmative, 1, "ten"},
                                         FormCase{"valer{74}", kImperativeAffirmative, 1, "val"},
                                         FormCase{"ir{41}", kImperativeAffirmative, 1, "ve"},
                                         FormCase{"irse{41}", kImperativeAffirmative, 1, "vete"},
                                         FormCase{"venir{76}", kImperativeAffirmative, 1, "ven"},
                                         // The list needs the class as well as the ending.
                                         FormCase{"poner{01}", kImperativeAffirmative, 1, "pone"},
                                         FormCase{"mir{01}", kImperativeAffirmative, 1, "me"}));

// Forms that the plain rules get wrong and the engine mends.
class SpanishMendedForms : public testing::TestWithParam<FormCase> {};

TEST_P(SpanishMendedForms, AreWhatSpeakersWrite) {
  EXPECT_EQ(Spanish(GetParam().tense, GetParam().person, GetParam().verb), GetParam().form);
}

INSTANTIATE_TEST_SUITE_P(
    Verbs, SpanishMendedForms,
    testing::Values(
        // A class-80 verb with none of the listed endings: the regular participle.
        FormCase{"cumplir{80}", kPastParticiple, 0, "cumplido"},
        FormCase{"ganarse{80}", kPastParticiple, 0, "ganado"},
        // Participles no class makes.
        FormCase{"morir{27}", kPastParticiple, 0, "muerto"},
        FormCase{"volver{19}", kPastParticiple, 0, "vuelto"},
        FormCase{"devolver{19}", kPastParticiple, 0, "devuelto"},
        FormCase{"envolver{19}", kPastParticiple, 0, "envuelto"},
        FormCase{"resolver{19}", kPastParticiple, 0, "resuelto"},
        FormCase{"disolver{19}", kPastParticiple, 0, "disuelto"},
        FormCase{"morirse{80}", kPastParticiple, 0, "muerto"},
        // Compounds of tener, poner and venir carry the accent; of decir, the usted Present.
        FormCase{"detener{69}", kImperativeAffirmative, 1, "detén"},
        FormCase{"mantener{69}", kImperativeAffirmative, 1, "mantén"},
        FormCase{"componer{54}", kImperativeAffirmative, 1, "compón"},
        FormCase{"convenir{76}", kImperativeAffirmative, 1, "convén"},
        FormCase{"predecir{21}", kImperativeAffirmative, 1, "predice"},
        FormCase{"contradecir{21}", kImperativeAffirmative, 1, "contradice"},
        // A form of one syllable takes no accent on its ending; a hiatus makes
        // two syllables, and a longer compound keeps its accent.
        FormCase{"dar{20}", kPresent, 4, "dais"}, FormCase{"ver{77}", kPresent, 4, "veis"},
        FormCase{"huir{18}", kPreterit, 0, "hui"}, FormCase{"huir{18}", kPresent, 4, "huis"},
        FormCase{"fiar{30}", kPreterit, 2, "fio"}, FormCase{"liar{30}", kPresent, 4, "liais"},
        FormCase{"reír{58}", kPresent, 4, "reís"}, FormCase{"reír{58}", kPreterit, 0, "reí"},
        FormCase{"sonreír{58}", kPreterit, 2, "sonrió"},
        FormCase{"sonreír{58}", kPresentSubjunctive, 4, "sonriáis"},
        FormCase{"enviar{30}", kPreterit, 0, "envié"},
        // dé keeps its accent before another word and loses it with a pronoun attached.
        FormCase{"darse{20}", kImperativeNegative, 2, "no se dé"},
        FormCase{"darse{20}", kImperativeAffirmative, 2, "dese"},
        // Endings from the class rules stay as they are; stems with a vowel keep the accent.
        FormCase{"dar{20}", kPresentSubjunctive, 0, "dé"},
        FormCase{"dar{20}", kPresentSubjunctive, 4, "deis"},
        FormCase{"ver{77}", kPresentSubjunctive, 4, "veáis"},
        FormCase{"dar{20}", kImperativeNegative, 4, "no deis"},
        FormCase{"ir{41}", kPresentSubjunctive, 4, "vayáis"}, FormCase{"estar{36}", kPresent, 4, "estáis"}));

// Class 31 changes its stem like class 64 in the Present and takes the
// subjunctive of class 64 too, so the subjunctive follows the yo Present.
TEST(ConjugateSpanish, Class31SharesTheSubjunctiveOfClass64) {
  EXPECT_EQ(SpanishTense(kPresent, "seguir{31}"), "sigo sigues sigue seguimos seguís siguen");
  EXPECT_EQ(SpanishTense(kPresentSubjunctive, "seguir{31}"), "siga sigas siga sigamos sigáis sigan");
  EXPECT_EQ(SpanishTense(kImperativeAffirmative, "seguir{31}"), "- sigue siga sigamos seguid sigan");
  EXPECT_EQ(SpanishTense(kPresentSubjunctive, "seguir{31}"), SpanishTense(kPresentSubjunctive, "seguir{64}"));
}

TEST(ConjugateSpanish, GivesNothingWithoutAVerbClass) {
  for (const char* verb : {"hablar", "hablar{00}", "hablar{81}", "hablar{", "hablar{0", "hablar{ab}"}) {
    EXPECT_FALSE(IsSpanishVerb(Oem(verb).c_str())) << verb;
    for (int tense = 0; tense <= kInfinitive; ++tense) {
      for (int person = 0; person < 6; ++person) EXPECT_EQ(Spanish(tense, person, verb), "") << verb;
    }
  }
  EXPECT_TRUE(IsSpanishVerb("hablar{01}"));
  EXPECT_TRUE(IsSpanishVerb("abrir{80}"));
  EXPECT_TRUE(IsSpanishVerb("ir{41}{x}"));
}

TEST(ConjugateSpanish, GivesNothingOutsideTheTensesAndPersons) {
  EXPECT_EQ(Spanish(-1, 0, "hablar{01}"), "");
  EXPECT_EQ(Spanish(13, 0, "hablar{01}"), "");
  EXPECT_EQ(Spanish(kPresent, 6, "hablar{01}"), "");
  EXPECT_EQ(Spanish(kPresent, -1, "hablar{01}"), "");
  EXPECT_EQ(Spanish(kImperfectSubjunctiveRa, 6, "hablar{01}"), "");
  EXPECT_EQ(Spanish(kImperativeAffirmative, 6, "hablar{01}"), "");
  EXPECT_EQ(Spanish(kImperativeNegative, -1, "hablar{01}"), "");
  // The participles ignore the person.
  EXPECT_EQ(Spanish(kPastParticiple, 4, "hablar{01}"), "hablado");
}

TEST(ConjugateSpanish, ImperativesNeedWhatTheyAreBuiltFrom) {
  // The vosotros imperative needs a final r; the imperfect subjunctive a preterit in "ron".
  EXPECT_EQ(Spanish(kImperativeAffirmative, 4, "xyz{01}"), "");
  EXPECT_EQ(Spanish(kImperfectSubjunctiveRa, 0, "xyz{01}"), "");
}

TEST(ConjugateSpanish, HandlesHeadwordsOfAnyLength) {
  // Far beyond the 35 characters of a short working copy, up to a full headword.
  std::string prefix(kMaxHeadwordText - 12, 'x');
  std::string verb = prefix + "decir{21}";
  EXPECT_EQ(Spanish(kImperativeAffirmative, 1, verb), prefix + "dice");
  EXPECT_EQ(Spanish(kFuture, 3, verb), prefix + "diremos");
  EXPECT_EQ(Spanish(kInfinitive, 0, verb), prefix + "decir");
  std::string tener = prefix + "tener{69}";
  EXPECT_EQ(Spanish(kImperativeAffirmative, 1, tener.substr(1)), prefix.substr(1) + "tén");
  // Longer than a headword text can be: no forms, and no overflow.
  std::string tooLong = std::string(kMaxHeadwordText + 1 - 9, 'x') + "tener{69}";
  EXPECT_EQ(Spanish(kPresent, 0, tooLong), "");
  EXPECT_EQ(Spanish(kConditional, 3, tooLong), "");
}

TEST(SpanishNames, AreInDisplayOrder) {
  for (int i = 0; i < 12; ++i) EXPECT_EQ(kSpanishTenses[i].number, i);
  EXPECT_STREQ(kSpanishTenses[6].name, "Imperfect Subjunctive (1)");
  EXPECT_STREQ(kSpanishTenses[11].name, "Past Participle");
  EXPECT_EQ(Utf8(kSpanishPersons[1].name), "tú");
  EXPECT_STREQ(kSpanishPersons[5].name, "ustedes");
}

}  // namespace
}  // namespace glossa
