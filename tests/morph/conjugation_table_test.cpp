// Whole conjugation tables as the dialog and the tools show them, against
// tables written by hand: be by person, modals with only the forms they
// have, phrases that inflect their verb word, reflexive verbs with their
// pronouns, and the accents of the current spelling.
#include "morph/conjugation_table.h"

#include <gtest/gtest.h>

#include <string>

#include "dict/language.h"
#include "tests/morph/spanish_text.h"

namespace glossa {
namespace {

struct Table {
  const Language* language;
  const char* verb;      // UTF-8 headword text with its codes, as shipped (a no-break space
                         // joins a phrase's words inside a group)
  const char* expected;  // one line a tense that has forms: "Tense: form, form, ..."
};

void PrintTo(const Table& t, std::ostream* os) { *os << t.verb; }

// The table of a verb: the tenses that have forms in display order, the six
// persons' forms (a participle's form alone) after the tense name.
std::string TableOf(const Language& language, const std::string& verb) {
  const std::string text = Oem(verb);
  std::string table;
  char form[kVerbFormSize];
  for (const NamedNumber& tense : language.tenses) {
    if (!TenseHasForms(language, tense.number, text.c_str())) continue;
    table += Utf8(tense.name) + ":";
    const bool participle = tense.number >= language.firstParticiple;
    const size_t persons = participle ? 1 : language.persons.size();
    for (size_t p = 0; p < persons; ++p) {
      language.conjugate(tense.number, language.persons[p].number, text.c_str(), form);
      table += (p == 0 ? " " : ", ") + Utf8(form);
    }
    table += "\n";
  }
  return table;
}

class ConjugationTable : public testing::TestWithParam<Table> {};

TEST_P(ConjugationTable, IsWhatTheGrammarWrites) {
  EXPECT_EQ(TableOf(*GetParam().language, GetParam().verb), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    English, ConjugationTable,
    testing::Values(
        Table{&kEnglishLanguage, "be{are,is,was,being,been}{am were}",
              "Present: am, are, is, are, are, are\n"
              "Past: was, were, was, were, were, were\n"
              "Future: will be, will be, will be, will be, will be, will be\n"
              "Present Perfect: have been, have been, has been, have been, have been, have been\n"
              "Past Perfect: had been, had been, had been, had been, had been, had been\n"
              "Future Perfect: will have been, will have been, will have been, will have been, "
              "will have been, will have been\n"
              "Present Participle: being\n"
              "Past Participle: been\n"},
        // A modal shows the forms it has and no others.
        Table{&kEnglishLanguage, "can{1}{could}{N}",
              "Present: can, can, can, can, can, can\n"
              "Past: could, could, could, could, could, could\n"},
        Table{&kEnglishLanguage, "must{N}", "Present: must, must, must, must, must, must\n"},
        Table{&kEnglishLanguage,
              "be born{be\u00a0born,is\u00a0born,were\u00a0born,being\u00a0born,been\u00a0born}",
              "Present: am born, are born, is born, are born, are born, are born\n"
              "Past: was born, were born, was born, were born, were born, were born\n"
              "Future: will be born, will be born, will be born, will be born, will be born, will be born\n"
              "Present Perfect: have been born, have been born, has been born, have been born, "
              "have been born, have been born\n"
              "Past Perfect: had been born, had been born, had been born, had been born, had been born, "
              "had been born\n"
              "Future Perfect: will have been born, will have been born, will have been born, "
              "will have been born, will have been born, will have been born\n"
              "Present Participle: being born\n"
              "Past Participle: been born\n"},
        Table{&kEnglishLanguage,
              "give up{give\u00a0up,gives\u00a0up,gave\u00a0up,giving\u00a0up,given\u00a0up}",
              "Present: give up, give up, gives up, give up, give up, give up\n"
              "Past: gave up, gave up, gave up, gave up, gave up, gave up\n"
              "Future: will give up, will give up, will give up, will give up, will give up, will give up\n"
              "Present Perfect: have given up, have given up, has given up, have given up, have given up, "
              "have given up\n"
              "Past Perfect: had given up, had given up, had given up, had given up, had given up, "
              "had given up\n"
              "Future Perfect: will have given up, will have given up, will have given up, "
              "will have given up, will have given up, will have given up\n"
              "Present Participle: giving up\n"
              "Past Participle: given up\n"}));

INSTANTIATE_TEST_SUITE_P(
    Spanish, ConjugationTable,
    testing::Values(
        Table{&kSpanishLanguage, "acostarse{19}",
              "Present: me acuesto, te acuestas, se acuesta, nos acostamos, os acostáis, se acuestan\n"
              "Imperfect: me acostaba, te acostabas, se acostaba, nos acostábamos, os acostabais, "
              "se acostaban\n"
              "Preterit: me acosté, te acostaste, se acostó, nos acostamos, os acostasteis, se acostaron\n"
              "Future: me acostaré, te acostarás, se acostará, nos acostaremos, os acostaréis, "
              "se acostarán\n"
              "Conditional: me acostaría, te acostarías, se acostaría, nos acostaríamos, os acostaríais, "
              "se acostarían\n"
              "Present Subjunctive: me acueste, te acuestes, se acueste, nos acostemos, os acostéis, "
              "se acuesten\n"
              "Imperfect Subjunctive (1): me acostara, te acostaras, se acostara, nos acostáramos, "
              "os acostarais, se acostaran\n"
              "Imperfect Subjunctive (2): me acostase, te acostases, se acostase, nos acostásemos, "
              "os acostaseis, se acostasen\n"
              "Imperative Affirmative: -, acuéstate, acuéstese, acostémonos, acostaos, acuéstense\n"
              "Imperative Negative: -, no te acuestes, no se acueste, no nos acostemos, no os acostéis, "
              "no se acuesten\n"
              "Present Participle: acostándose\n"
              "Past Participle: acostado\n"},
        Table{&kSpanishLanguage, "irse{41}",
              "Present: me voy, te vas, se va, nos vamos, os vais, se van\n"
              "Imperfect: me iba, te ibas, se iba, nos íbamos, os ibais, se iban\n"
              "Preterit: me fui, te fuiste, se fue, nos fuimos, os fuisteis, se fueron\n"
              "Future: me iré, te irás, se irá, nos iremos, os iréis, se irán\n"
              "Conditional: me iría, te irías, se iría, nos iríamos, os iríais, se irían\n"
              "Present Subjunctive: me vaya, te vayas, se vaya, nos vayamos, os vayáis, se vayan\n"
              "Imperfect Subjunctive (1): me fuera, te fueras, se fuera, nos fuéramos, os fuerais, "
              "se fueran\n"
              "Imperfect Subjunctive (2): me fuese, te fueses, se fuese, nos fuésemos, os fueseis, "
              "se fuesen\n"
              "Imperative Affirmative: -, vete, váyase, vámonos, idos, váyanse\n"
              "Imperative Negative: -, no te vayas, no se vaya, no nos vayamos, no os vayáis, no se vayan\n"
              "Present Participle: yéndose\n"
              "Past Participle: ido\n"},
        Table{&kSpanishLanguage, "prever{77}",
              "Present: preveo, prevés, prevé, prevemos, prevéis, prevén\n"
              "Imperfect: preveía, preveías, preveía, preveíamos, preveíais, preveían\n"
              "Preterit: preví, previste, previó, previmos, previsteis, previeron\n"
              "Future: preveré, preverás, preverá, preveremos, preveréis, preverán\n"
              "Conditional: prevería, preverías, prevería, preveríamos, preveríais, preverían\n"
              "Present Subjunctive: prevea, preveas, prevea, preveamos, preveáis, prevean\n"
              "Imperfect Subjunctive (1): previera, previeras, previera, previéramos, previerais, "
              "previeran\n"
              "Imperfect Subjunctive (2): previese, previeses, previese, previésemos, previeseis, "
              "previesen\n"
              "Imperative Affirmative: -, prevé, prevea, preveamos, preved, prevean\n"
              "Imperative Negative: -, no preveas, no prevea, no preveamos, no preveáis, no prevean\n"
              "Present Participle: previendo\n"
              "Past Participle: previsto\n"},
        Table{&kSpanishLanguage, "reír{58}",
              "Present: río, ríes, ríe, reímos, reís, ríen\n"
              "Imperfect: reía, reías, reía, reíamos, reíais, reían\n"
              "Preterit: reí, reíste, rio, reímos, reísteis, rieron\n"
              "Future: reiré, reirás, reirá, reiremos, reiréis, reirán\n"
              "Conditional: reiría, reirías, reiría, reiríamos, reiríais, reirían\n"
              "Present Subjunctive: ría, rías, ría, riamos, riais, rían\n"
              "Imperfect Subjunctive (1): riera, rieras, riera, riéramos, rierais, rieran\n"
              "Imperfect Subjunctive (2): riese, rieses, riese, riésemos, rieseis, riesen\n"
              "Imperative Affirmative: -, ríe, ría, riamos, reíd, rían\n"
              "Imperative Negative: -, no rías, no ría, no riamos, no riais, no rían\n"
              "Present Participle: riendo\n"
              "Past Participle: reído\n"},
        Table{&kSpanishLanguage, "guiar{30}",
              "Present: guío, guías, guía, guiamos, guiais, guían\n"
              "Imperfect: guiaba, guiabas, guiaba, guiábamos, guiabais, guiaban\n"
              "Preterit: guie, guiaste, guio, guiamos, guiasteis, guiaron\n"
              "Future: guiaré, guiarás, guiará, guiaremos, guiaréis, guiarán\n"
              "Conditional: guiaría, guiarías, guiaría, guiaríamos, guiaríais, guiarían\n"
              "Present Subjunctive: guíe, guíes, guíe, guiemos, guieis, guíen\n"
              "Imperfect Subjunctive (1): guiara, guiaras, guiara, guiáramos, guiarais, guiaran\n"
              "Imperfect Subjunctive (2): guiase, guiases, guiase, guiásemos, guiaseis, guiasen\n"
              "Imperative Affirmative: -, guía, guíe, guiemos, guiad, guíen\n"
              "Imperative Negative: -, no guíes, no guíe, no guiemos, no guieis, no guíen\n"
              "Present Participle: guiando\n"
              "Past Participle: guiado\n"}));

// The Conjugate item is enabled exactly for a verb with a table: a modal
// has one, a noun or a headword without a verb code has none.
TEST(HasConjugation, FollowsTheTable) {
  struct Case {
    const Language* language;
    const char* text;
    bool table;
  } cases[] = {
      {&kEnglishLanguage, "must{N}", true},   {&kEnglishLanguage, "ought", true},
      {&kEnglishLanguage, "walk{V}", true},   {&kEnglishLanguage, "house{N}", false},
      {&kEnglishLanguage, "", false},         {&kSpanishLanguage, "hablar{01}", true},
      {&kSpanishLanguage, "casa{91}", false}, {&kSpanishLanguage, "hablar{81}", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HasConjugation(*c.language, c.text), c.table) << c.text;
  }
}

}  // namespace
}  // namespace glossa
