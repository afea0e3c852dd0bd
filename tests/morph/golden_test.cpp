// Complete conjugations of model verbs as a grammar gives them, written by
// hand. Where the engine's rules knowingly give another form, the departure
// is listed on its own, so every difference from the grammar is visible here.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "morph/english.h"
#include "morph/spanish_rules.h"
#include "tests/morph/spanish_text.h"

namespace glossa {
namespace {

// One form in which the engine is expected to differ from the table. Verb, tense and person are
// the key. The verb has to be the table's text with its code, ir{41} and not ir, or the entry is
// not found. Tense and person count from 0, like the places in the table.
struct Departure {
  const char* verb;
  int tense;
  int person;
  const char* grammar;  // what the grammar has
  const char* engine;   // what the engine's rules give
};

// Returns the engine's form for a listed departure, or nullptr when the table's own form is to be
// expected. The caller gets the pointer stored in the list and must not free it.
const char* EngineForm(const std::vector<Departure>& departures, const std::string& verb, int tense,
                       int person, const std::string& grammar) {
  for (const Departure& d : departures) {
    if (verb == d.verb && tense == d.tense && person == d.person) {
      // The entry repeats the grammar's form and is held against the table: for ir both have to
      // say vamos. If the table is edited alone, this fails and points to the stale entry. An
      // ASSERT could not stand here, as it needs a function returning void.
      EXPECT_EQ(grammar, d.grammar) << "departure of " << verb << " does not match the golden table";
      return d.engine;
    }
  }
  return nullptr;
}

// Empty parts between two separators are kept, so a separator doubled by mistake shows up as a
// wrong count of forms. An empty text gives no parts, and a separator at the very end adds none.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
  return parts;
}

// Spanish: tenses 0-11 in order; six forms per tense separated by blanks, one
// for the participles. The "no" of a negative imperative stays with its form.
struct SpanishGolden {
  // Goes to the engine as it stands, class code included; the part before the brace also names the
  // test.
  const char* verb;
  // The position is the tense number, so the order of the strings matters. All twelve are needed:
  // one left out would be a null pointer, from which no std::string can be made.
  const char* tenses[12];
};

// A row runs through present, imperfect, preterite, future, conditional, present subjunctive, the
// imperfect subjunctives in -ra and -se, affirmative and negative imperative, present and past
// participle. The imperatives have no first person singular: their dash holds place 0, which keeps
// tú at 1, and the engine is expected to give the dash too. hablar, comer and vivir share {01}, so
// there the infinitive's ending has to tell the forms apart.
const SpanishGolden kSpanishGolden[] = {
    {"hablar{01}",
     {"hablo hablas habla hablamos habláis hablan", "hablaba hablabas hablaba hablábamos hablabais hablaban",
      "hablé hablaste habló hablamos hablasteis hablaron",
      "hablaré hablarás hablará hablaremos hablaréis hablarán",
      "hablaría hablarías hablaría hablaríamos hablaríais hablarían",
      "hable hables hable hablemos habléis hablen", "hablara hablaras hablara habláramos hablarais hablaran",
      "hablase hablases hablase hablásemos hablaseis hablasen", "- habla hable hablemos hablad hablen",
      "- no hables no hable no hablemos no habléis no hablen", "hablando", "hablado"}},
    {"comer{01}",
     {"como comes come comemos coméis comen", "comía comías comía comíamos comíais comían",
      "comí comiste comió comimos comisteis comieron", "comeré comerás comerá comeremos comeréis comerán",
      "comería comerías comería comeríamos comeríais comerían", "coma comas coma comamos comáis coman",
      "comiera comieras comiera comiéramos comierais comieran",
      "comiese comieses comiese comiésemos comieseis comiesen", "- come coma comamos comed coman",
      "- no comas no coma no comamos no comáis no coman", "comiendo", "comido"}},
    {"vivir{01}",
     {"vivo vives vive vivimos vivís viven", "vivía vivías vivía vivíamos vivíais vivían",
      "viví viviste vivió vivimos vivisteis vivieron", "viviré vivirás vivirá viviremos viviréis vivirán",
      "viviría vivirías viviría viviríamos viviríais vivirían", "viva vivas viva vivamos viváis vivan",
      "viviera vivieras viviera viviéramos vivierais vivieran",
      "viviese vivieses viviese viviésemos vivieseis viviesen", "- vive viva vivamos vivid vivan",
      "- no vivas no viva no vivamos no viváis no vivan", "viviendo", "vivido"}},
    {"pensar{25}",
     {"pienso piensas piensa pensamos pensáis piensan",
      "pensaba pensabas pensaba pensábamos pensabais pensaban",
      "pensé pensaste pensó pensamos pensasteis pensaron",
      "pensaré pensarás pensará pensaremos pensaréis pensarán",
      "pensaría pensarías pensaría pensaríamos pensaríais pensarían",
      "piense pienses piense pensemos penséis piensen",
      "pensara pensaras pensara pensáramos pensarais pensaran",
      "pensase pensases pensase pensásemos pensaseis pensasen", "- piensa piense pensemos pensad piensen",
      "- no pienses no piense no pensemos no penséis no piensen", "pensando", "pensado"}},
    {"volver{19}",
     {"vuelvo vuelves vuelve volvemos volvéis vuelven", "volvía volvías volvía volvíamos volvíais volvían",
      "volví volviste volvió volvimos volvisteis volvieron",
      "volveré volverás volverá volveremos volveréis volverán",
      "volvería volverías volvería volveríamos volveríais volverían",
      "vuelva vuelvas vuelva volvamos volváis vuelvan",
      "volviera volvieras volviera volviéramos volvierais volvieran",
      "volviese volvieses volviese volviésemos volvieseis volviesen",
      "- vuelve vuelva volvamos volved vuelvan", "- no vuelvas no vuelva no volvamos no volváis no vuelvan",
      "volviendo", "vuelto"}},
    {"dormir{27}",
     {"duermo duermes duerme dormimos dormís duermen", "dormía dormías dormía dormíamos dormíais dormían",
      "dormí dormiste durmió dormimos dormisteis durmieron",
      "dormiré dormirás dormirá dormiremos dormiréis dormirán",
      "dormiría dormirías dormiría dormiríamos dormiríais dormirían",
      "duerma duermas duerma durmamos durmáis duerman",
      "durmiera durmieras durmiera durmiéramos durmierais durmieran",
      "durmiese durmieses durmiese durmiésemos durmieseis durmiesen",
      "- duerme duerma durmamos dormid duerman", "- no duermas no duerma no durmamos no durmáis no duerman",
      "durmiendo", "dormido"}},
    {"pedir{48}",
     {"pido pides pide pedimos pedís piden", "pedía pedías pedía pedíamos pedíais pedían",
      "pedí pediste pidió pedimos pedisteis pidieron", "pediré pedirás pedirá pediremos pediréis pedirán",
      "pediría pedirías pediría pediríamos pediríais pedirían", "pida pidas pida pidamos pidáis pidan",
      "pidiera pidieras pidiera pidiéramos pidierais pidieran",
      "pidiese pidieses pidiese pidiésemos pidieseis pidiesen", "- pide pida pidamos pedid pidan",
      "- no pidas no pida no pidamos no pidáis no pidan", "pidiendo", "pedido"}},
    {"sentir{65}",
     {"siento sientes siente sentimos sentís sienten", "sentía sentías sentía sentíamos sentíais sentían",
      "sentí sentiste sintió sentimos sentisteis sintieron",
      "sentiré sentirás sentirá sentiremos sentiréis sentirán",
      "sentiría sentirías sentiría sentiríamos sentiríais sentirían",
      "sienta sientas sienta sintamos sintáis sientan",
      "sintiera sintieras sintiera sintiéramos sintierais sintieran",
      "sintiese sintieses sintiese sintiésemos sintieseis sintiesen",
      "- siente sienta sintamos sentid sientan", "- no sientas no sienta no sintamos no sintáis no sientan",
      "sintiendo", "sentido"}},
    {"tener{69}",
     {"tengo tienes tiene tenemos tenéis tienen", "tenía tenías tenía teníamos teníais tenían",
      "tuve tuviste tuvo tuvimos tuvisteis tuvieron", "tendré tendrás tendrá tendremos tendréis tendrán",
      "tendría tendrías tendría tendríamos tendríais tendrían", "tenga tengas tenga tengamos tengáis tengan",
      "tuviera tuvieras tuviera tuviéramos tuvierais tuvieran",
      "tuviese tuvieses tuviese tuviésemos tuvieseis tuviesen", "- ten tenga tengamos tened tengan",
      "- no tengas no tenga no tengamos no tengáis no tengan", "teniendo", "tenido"}},
    {"hacer{40}",
     {"hago haces hace hacemos hacéis hacen", "hacía hacías hacía hacíamos hacíais hacían",
      "hice hiciste hizo hicimos hicisteis hicieron", "haré harás hará haremos haréis harán",
      "haría harías haría haríamos haríais harían", "haga hagas haga hagamos hagáis hagan",
      "hiciera hicieras hiciera hiciéramos hicierais hicieran",
      "hiciese hicieses hiciese hiciésemos hicieseis hiciesen", "- haz haga hagamos haced hagan",
      "- no hagas no haga no hagamos no hagáis no hagan", "haciendo", "hecho"}},
    {"decir{21}",
     {"digo dices dice decimos decís dicen", "decía decías decía decíamos decíais decían",
      "dije dijiste dijo dijimos dijisteis dijeron", "diré dirás dirá diremos diréis dirán",
      "diría dirías diría diríamos diríais dirían", "diga digas diga digamos digáis digan",
      "dijera dijeras dijera dijéramos dijerais dijeran", "dijese dijeses dijese dijésemos dijeseis dijesen",
      "- di diga digamos decid digan", "- no digas no diga no digamos no digáis no digan", "diciendo",
      "dicho"}},
    {"ser{66}",
     {"soy eres es somos sois son", "era eras era éramos erais eran", "fui fuiste fue fuimos fuisteis fueron",
      "seré serás será seremos seréis serán", "sería serías sería seríamos seríais serían",
      "sea seas sea seamos seáis sean", "fuera fueras fuera fuéramos fuerais fueran",
      "fuese fueses fuese fuésemos fueseis fuesen", "- sé sea seamos sed sean",
      "- no seas no sea no seamos no seáis no sean", "siendo", "sido"}},
    {"ir{41}",
     {"voy vas va vamos vais van", "iba ibas iba íbamos ibais iban", "fui fuiste fue fuimos fuisteis fueron",
      "iré irás irá iremos iréis irán", "iría irías iría iríamos iríais irían",
      "vaya vayas vaya vayamos vayáis vayan", "fuera fueras fuera fuéramos fuerais fueran",
      "fuese fueses fuese fuésemos fueseis fuesen", "- ve vaya vamos id vayan",
      "- no vayas no vaya no vayamos no vayáis no vayan", "yendo", "ido"}},
    {"dar{20}",
     {"doy das da damos dais dan", "daba dabas daba dábamos dabais daban",
      "di diste dio dimos disteis dieron", "daré darás dará daremos daréis darán",
      "daría darías daría daríamos daríais darían", "dé des dé demos deis den",
      "diera dieras diera diéramos dierais dieran", "diese dieses diese diésemos dieseis diesen",
      "- da dé demos dad den", "- no des no dé no demos no deis no den", "dando", "dado"}},
};

// The affirmative imperative of nosotros is built from the present
// subjunctive for every verb, so ir gives "vayamos" where usage has "vamos".
const std::vector<Departure> kSpanishDepartures = {
    {"ir{41}", kImperativeAffirmative, 3, "vamos", "vayamos"},
};

// Turns the text of one tense into its forms, joining each no to the word after it. When hables
// arrives, the last form is no and becomes no hables; the next no then starts a new form. The
// eleven words of a negative imperative thus give six forms.
std::vector<std::string> SpanishForms(const std::string& text) {
  std::vector<std::string> forms;
  for (const std::string& word : Split(text, ' ')) {
    // The test for empty comes first because back() on an empty vector is undefined. Only a bare
    // no takes another word, so no hables is complete.
    if (!forms.empty() && forms.back() == "no") {
      forms.back() += " " + word;
    } else {
      // The dash of the imperatives comes through here like a word and becomes form 0.
      forms.push_back(word);
    }
  }
  return forms;
}

class SpanishGoldenTable : public testing::TestWithParam<SpanishGolden> {};

// One test for each verb: a tense is split into forms, their number is checked, and then the
// engine is asked for each form by its place in the row.
TEST_P(SpanishGoldenTable, MatchesTheGrammar) {
  const SpanishGolden& g = GetParam();
  for (int tense = 0; tense < 12; ++tense) {
    std::vector<std::string> forms = SpanishForms(g.tenses[tense]);
    // The participles have one form without a person, hablando and hablado for hablar, and are
    // asked for with person 0.
    bool participle = tense == kPresentParticiple || tense == kPastParticiple;
    // With a wrong count the places would no longer match the persons. ASSERT therefore ends the
    // test of this verb, while the EXPECT below goes on and reports each form that differs.
    ASSERT_EQ(forms.size(), participle ? 1u : 6u) << g.verb << " tense " << tense;
    for (int person = 0; person < static_cast<int>(forms.size()); ++person) {
      // For ir the affirmative imperative reads - ve vaya vamos id vayan. At person 3 the table's
      // vamos meets the one departure, and vayamos is expected instead.
      const char* departure = EngineForm(kSpanishDepartures, g.verb, tense, person, forms[person]);
      // The conditional mixes const char* and std::string and so yields a std::string: text is
      // compared, not pointers.
      EXPECT_EQ(Spanish(tense, person, g.verb), departure ? departure : forms[person])
          << g.verb << " " << kSpanishTenses[tense].name << " person " << person;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(ModelVerbs, SpanishGoldenTable, testing::ValuesIn(kSpanishGolden),
                         [](const testing::TestParamInfo<SpanishGolden>& info) {
                           // A test name may hold only letters, digits and underscores, so
                           // hablar{01} is cut to hablar. Names must also differ within the suite:
                           // two rows with the same infinitive would clash even if their codes
                           // differ.
                           return Split(info.param.verb, '{')[0];
                         });

// English: tenses 0-7 by number; six forms per tense separated by "|".
struct EnglishGolden {
  const char* verb;
  // The position is again the tense number, and none may be left out. The participles come last
  // here too, but the past one is first: walked is 6 and walking 7.
  const char* tenses[8];
};

// The forms have blanks of their own, as in will have walked, hence the bar between them. Where a
// string is broken over two lines the pieces are joined as they are, so the blank after have at
// the break is needed. carry turns its y to i in carries and carried and keeps it in carrying.
const EnglishGolden kEnglishGolden[] = {
    {"walk{V}",
     {"walk|walk|walks|walk|walk|walk", "walked|walked|walked|walked|walked|walked",
      "will walk|will walk|will walk|will walk|will walk|will walk",
      "have walked|have walked|has walked|have walked|have walked|have walked",
      "had walked|had walked|had walked|had walked|had walked|had walked",
      "will have walked|will have walked|will have walked|will have walked|will have walked|will have walked",
      "walked", "walking"}},
    {"stop{1}",
     {"stop|stop|stops|stop|stop|stop", "stopped|stopped|stopped|stopped|stopped|stopped",
      "will stop|will stop|will stop|will stop|will stop|will stop",
      "have stopped|have stopped|has stopped|have stopped|have stopped|have stopped",
      "had stopped|had stopped|had stopped|had stopped|had stopped|had stopped",
      "will have stopped|will have stopped|will have stopped|will have stopped|will have stopped|will have "
      "stopped",
      "stopped", "stopping"}},
    {"carry{V}",
     {"carry|carry|carries|carry|carry|carry", "carried|carried|carried|carried|carried|carried",
      "will carry|will carry|will carry|will carry|will carry|will carry",
      "have carried|have carried|has carried|have carried|have carried|have carried",
      "had carried|had carried|had carried|had carried|had carried|had carried",
      "will have carried|will have carried|will have carried|will have carried|will have carried|will have "
      "carried",
      "carried", "carrying"}},
    {"go{go, goes, went, going, gone}",
     {"go|go|goes|go|go|go", "went|went|went|went|went|went",
      "will go|will go|will go|will go|will go|will go",
      "have gone|have gone|has gone|have gone|have gone|have gone",
      "had gone|had gone|had gone|had gone|had gone|had gone",
      "will have gone|will have gone|will have gone|will have gone|will have gone|will have gone", "gone",
      "going"}},
    {"be{be, is, was, being, been}",
     {"am|are|is|are|are|are", "was|were|was|were|were|were",
      "will be|will be|will be|will be|will be|will be",
      "have been|have been|has been|have been|have been|have been",
      "had been|had been|had been|had been|had been|had been",
      "will have been|will have been|will have been|will have been|will have been|will have been", "been",
      "being"}},
};

// be goes by person in the Present and the Past (am, is, are; was, were):
// the English engine departs from the grammar nowhere.
const std::vector<Departure> kEnglishDepartures = {};

class EnglishGoldenTable : public testing::TestWithParam<EnglishGolden> {};

// Goes over the table as the Spanish test does, but calls the engine directly. The list of
// departures is empty, so EngineForm returns nullptr each time and the table's form has to come
// out; an entry added to the list takes effect without a change here.
TEST_P(EnglishGoldenTable, MatchesTheGrammar) {
  const EnglishGolden& g = GetParam();
  // The tense also serves as the index into tenses, so the constants have to run from 0 to 7
  // without a gap.
  for (int tense = kEnglishPresent; tense <= kEnglishPresentParticiple; ++tense) {
    std::vector<std::string> forms = Split(g.tenses[tense], '|');
    // The participles have the two highest numbers, so one comparison separates them from the
    // tenses with six persons.
    ASSERT_EQ(forms.size(), tense >= kEnglishPastParticiple ? 1u : 6u) << g.verb << " tense " << tense;
    for (int person = 0; person < static_cast<int>(forms.size()); ++person) {
      const char* departure = EngineForm(kEnglishDepartures, g.verb, tense, person, forms[person]);
      // The size has to cover the auxiliary as well as the verb, as in will have stopped.
      char out[kVerbFormSize];
      ConjugateEnglish(tense, person, g.verb, out);
      EXPECT_EQ(std::string(out), departure ? departure : forms[person])
          << g.verb << " tense " << tense << " person " << person;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(ModelVerbs, EnglishGoldenTable, testing::ValuesIn(kEnglishGolden),
                         [](const testing::TestParamInfo<EnglishGolden>& info) {
                           // be{be, is, was, being, been} is cut to be, since commas and blanks
                           // are no more allowed in a test name than braces. Part 0 exists as long
                           // as the verb text is not empty.
                           return Split(info.param.verb, '{')[0];
                         });

}  // namespace
}  // namespace glossa
