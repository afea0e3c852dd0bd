/*
 * Holds the English verb engine and the recognition of typed words to tables of expected forms.
 * Conjugate asks for one form by tense and person, Forms unpacks the whole list a headword yields,
 * and the recognition tables ask whether a typed word is a form of a headword. Headwords go in as
 * stored text, a word or phrase followed by codes in braces. The cases share no state and can run
 * in any order.
 */
#include "morph/english.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dict/collation.h"
#include "morph/recognize.h"

namespace glossa {
namespace {

// The buffer is read up to its terminator, so ConjugateEnglish has to terminate it even when it
// has no form to give. An empty string is how the cases below see a refusal.
std::string Conjugate(int tense, int person, const char* verb) {
  char out[kVerbFormSize];
  ConjugateEnglish(tense, person, verb, out);
  return out;
}

// Present (I), Present (he/she/it), Past, Past participle, Present participle.
struct PrincipalParts {
  // The headword text with its codes. The forms after it are not in the order of a stored group: a
  // group ends with the present and then the past participle (going, gone), a row here with gone,
  // going.
  const char* verb;
  const char* present;
  const char* third;
  const char* past;
  const char* pastParticiple;
  const char* presentParticiple;
};

class EnglishPrincipalParts : public testing::TestWithParam<PrincipalParts> {};

// Persons count from 0, so 2 is he, she or it, where a regular verb takes its -s in the Present.
TEST_P(EnglishPrincipalParts, FollowTheRules) {
  const PrincipalParts& p = GetParam();
  EXPECT_EQ(Conjugate(kEnglishPresent, 0, p.verb), p.present);
  EXPECT_EQ(Conjugate(kEnglishPresent, 2, p.verb), p.third);
  EXPECT_EQ(Conjugate(kEnglishPast, 0, p.verb), p.past);
  EXPECT_EQ(Conjugate(kEnglishPastParticiple, 0, p.verb), p.pastParticiple);
  EXPECT_EQ(Conjugate(kEnglishPresentParticiple, 0, p.verb), p.presentParticiple);
}

// Without a group the spelling rules decide alone, hence maked and goed. A final y after a
// consonant turns to i (tries, tried) but stays before -ing, ie becomes y there (dying), and c
// gains a k (panicked). Code {1} doubles the last consonant, as in stopped. A group with four
// commas supplies the forms itself: for go, went is field three, going four and gone five.
INSTANTIATE_TEST_SUITE_P(
    Verbs, EnglishPrincipalParts,
    testing::Values(
        PrincipalParts{"walk{V}", "walk", "walks", "walked", "walked", "walking"},
        PrincipalParts{"stop{1}", "stop", "stops", "stopped", "stopped", "stopping"},
        PrincipalParts{"try{V}", "try", "tries", "tried", "tried", "trying"},
        PrincipalParts{"play{V}", "play", "plays", "played", "played", "playing"},
        PrincipalParts{"panic{V}", "panic", "panics", "panicked", "panicked", "panicking"},
        PrincipalParts{"see{V}", "see", "sees", "seed", "seed", "seeing"},
        PrincipalParts{"dye{V}", "dye", "dyes", "dyed", "dyed", "dyeing"},
        PrincipalParts{"die{V}", "die", "dies", "died", "died", "dying"},
        PrincipalParts{"tie{V}", "tie", "ties", "tied", "tied", "tying"},
        PrincipalParts{"make{V}", "make", "makes", "maked", "maked", "making"},
        PrincipalParts{"agree{V}", "agree", "agrees", "agreed", "agreed", "agreeing"},
        PrincipalParts{"zoo{V}", "zoo", "zoos", "zooed", "zooed", "zooing"},
        PrincipalParts{"go{V}", "go", "goes", "goed", "goed", "going"},
        PrincipalParts{"quiz{V}", "quiz", "quizzes", "quized", "quized", "quizing"},
        PrincipalParts{"buzz{V}", "buzz", "buzzes", "buzzed", "buzzed", "buzzing"},
        PrincipalParts{"church{V}", "church", "churches", "churched", "churched", "churching"},
        PrincipalParts{"box{V}", "box", "boxes", "boxed", "boxed", "boxing"},
        // A phrase inflects its first word and keeps the rest.
        PrincipalParts{"look up{V}", "look up", "looks up", "looked up", "looked up", "looking up"},
        PrincipalParts{"stop by{1}", "stop by", "stops by", "stopped by", "stopped by", "stopping by"},
        // be goes by person; its stored group is not read.
        PrincipalParts{"be{are,is,was,being,been}{am were}", "am", "is", "was", "been", "being"},
        PrincipalParts{"be able to", "am able to", "is able to", "was able to", "been able to",
                       "being able to"},
        // A modal has its word in the Present, its past where it has one, and
        // no participles.
        PrincipalParts{"can{1}{could}{N}", "can", "can", "could", "", ""},
        PrincipalParts{"will{N}", "will", "will", "would", "", ""},
        PrincipalParts{"ought", "ought", "ought", "", "", ""},
        // Case counts: May, the month, is no modal.
        PrincipalParts{"May{N}", "May", "Mays", "Mayed", "Mayed", "Maying"},
        PrincipalParts{"go{go, goes, went, going, gone}", "go", "goes", "went", "gone", "going"},
        // Five commas: not an irregular group, the rules apply.
        PrincipalParts{"go{go, goes, went, going, gone, x}", "go", "goes", "goed", "goed", "going"},
        // Blanks before a terminator belong to the field.
        PrincipalParts{"run{ run ,runs,ran,running,run}", "run ", "runs", "ran", "run", "running"}));

struct PersonForm {
  int tense;
  int person;
  const char* verb;
  const char* form;
};

class EnglishCompoundTenses : public testing::TestWithParam<PersonForm> {};

// The auxiliary carries the person: walk{V} gives has walked for person 2 and have walked for 0
// and 5.
TEST_P(EnglishCompoundTenses, UseTheAuxiliaries) {
  const PersonForm& c = GetParam();
  EXPECT_EQ(Conjugate(c.tense, c.person, c.verb), c.form) << c.verb << " " << c.tense << "/" << c.person;
}

// A perfect tense puts its auxiliary before field five of a group, so go gives will have gone. The
// Future uses the infinitive: be{am, is, was, being, been} gives will be, though its first field
// is am. In x{a,b,c,d,} the four commas still make a group, and the blank after had remains.
INSTANTIATE_TEST_SUITE_P(
    Verbs, EnglishCompoundTenses,
    testing::Values(PersonForm{kEnglishPresentPerfect, 2, "walk{V}", "has walked"},
                    PersonForm{kEnglishPresentPerfect, 0, "walk{V}", "have walked"},
                    PersonForm{kEnglishPresentPerfect, 5, "walk{V}", "have walked"},
                    PersonForm{kEnglishFuture, 2, "walk{V}", "will walk"},
                    PersonForm{kEnglishPresentPerfect, 2, "stop{1}", "has stopped"},
                    PersonForm{kEnglishFuture, 3, "go{go, goes, went, going, gone}", "will go"},
                    PersonForm{kEnglishFuturePerfect, 1, "go{go, goes, went, going, gone}", "will have gone"},
                    PersonForm{kEnglishPastPerfect, 4, "go{go, goes, went, going, gone}", "had gone"},
                    PersonForm{kEnglishFuture, 0, "be{be, is, was, being, been}", "will be"},
                    PersonForm{kEnglishFuture, 2, "be{am, is, was, being, been}", "will be"},
                    // An empty field leaves the auxiliary alone.
                    PersonForm{kEnglishPastPerfect, 0, "x{a,b,c,d,}", "had "}));

TEST(ConjugateEnglish, GivesNothingForEmptyTextOrUnknownTense) {
  for (int tense = kEnglishPresent; tense <= kEnglishPresentParticiple; ++tense)
    EXPECT_EQ(Conjugate(tense, 0, ""), "");
  // One number below the first tense and, next, one above the last: both have to give an empty
  // string, not a neighbouring tense.
  EXPECT_EQ(Conjugate(-1, 0, "walk{V}"), "");
  EXPECT_EQ(Conjugate(kEnglishPresentParticiple + 1, 0, "walk{V}"), "");
}

TEST(ConjugateEnglish, RefusesTextLongerThanAHeadword) {
  // The codes count towards the limit: three characters are kept back for {1}, so the whole text
  // has exactly kMaxHeadwordText characters.
  std::string longest(kMaxHeadwordText - 3, 'a');
  longest += "{1}";
  // The auxiliary with its blanks takes 10 characters, the word 124, the a doubled by {1} one and
  // ed two: 137 in all, or 138 bytes with the terminator. The 124 goes with a limit of 127 and has
  // to change with kMaxHeadwordText.
  EXPECT_EQ(Conjugate(kEnglishFuturePerfect, 0, longest.c_str()),
            "will have " + longest.substr(0, 124) + "aed");
  // One character over the limit, and the text is refused whole for every tense, not cut and
  // conjugated.
  std::string tooLong = "a" + longest;
  for (int tense = kEnglishPresent; tense <= kEnglishPresentParticiple; ++tense)
    EXPECT_EQ(Conjugate(tense, 0, tooLong.c_str()), "");
}

// {V}, {1} or a group of four commas makes a verb, and it need not be the first code, as
// walk{N}{V} shows. The group {children} has no comma and x{a,b,c,d,e,f} has five, so neither
// counts.
TEST(IsEnglishVerb, SeesVerbCodes) {
  EXPECT_TRUE(IsEnglishVerb("run{V}"));
  EXPECT_TRUE(IsEnglishVerb("stop{1}"));
  EXPECT_TRUE(IsEnglishVerb("go{go, goes, went, going, gone}"));
  EXPECT_TRUE(IsEnglishVerb("walk{N}{V}"));
  EXPECT_FALSE(IsEnglishVerb("house{N}"));
  EXPECT_FALSE(IsEnglishVerb("house"));
  EXPECT_FALSE(IsEnglishVerb("child{N}{children}"));
  EXPECT_FALSE(IsEnglishVerb("x{a,b,c,d,e,f}"));
  // A modal is a verb by its word, codes or none.
  EXPECT_TRUE(IsEnglishVerb("must{N}"));
  EXPECT_TRUE(IsEnglishVerb("could"));
  EXPECT_TRUE(IsEnglishVerb("ought to"));
  EXPECT_FALSE(IsEnglishVerb("May{N}"));
  EXPECT_FALSE(IsEnglishVerb("can opener{N}"));
}

TEST(ConjugateEnglish, GivesNothingForAPersonOutsideTheSix) {
  // A regular verb, be and a modal form their Present in different ways, so the limits of person
  // are tried on each kind.
  for (const char* verb : {"walk{V}", "be{are,is,was,being,been}{am were}", "must{N}"}) {
    for (int person : {-1, kPersons}) {
      EXPECT_EQ(Conjugate(kEnglishPresent, person, verb), "") << verb;
      EXPECT_EQ(Conjugate(kEnglishPresentPerfect, person, verb), "") << verb;
    }
  }
  // The participles have no person.
  EXPECT_EQ(Conjugate(kEnglishPastParticiple, -1, "walk{V}"), "walked");
}

// Unpacks the list BuildEnglishForms writes: strings laid end to end, each with its terminator,
// and an empty string to close the list.
std::vector<std::string> Forms(const char* headword) {
  char list[kEnglishFormListSize];
  BuildEnglishForms(headword, list);
  std::vector<std::string> forms;
  // Adding 1 steps over the terminator: from walk the pointer moves 5 bytes to walks.
  for (const char* p = list; *p; p += std::strlen(p) + 1) forms.push_back(p);
  return forms;
}

// The word without its codes comes first, then the forms of each code from left to right. Repeats
// are kept: walk{V}{N} lists walks twice, once from each code.
TEST(BuildEnglishForms, ListsFormsInCodeOrder) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Forms("walk{V}{N}"), (V{"walk", "walks", "walked", "walking", "walks"}));
  EXPECT_EQ(Forms("child{N}{children}"), (V{"child", "childs", "children"}));
  EXPECT_EQ(Forms("go{go, goes, went, going, gone}"), (V{"go", "go", "goes", "went", "going", "gone"}));
  // {2} doubles the last consonant before -er and -est; {A} goes by spelling, so happy turns its y
  // to i and large adds only r and st.
  EXPECT_EQ(Forms("big{2}"), (V{"big", "bigger", "biggest"}));
  EXPECT_EQ(Forms("happy{A}"), (V{"happy", "happier", "happiest"}));
  EXPECT_EQ(Forms("large{A}"), (V{"large", "larger", "largest"}));
  EXPECT_EQ(Forms("tall{A}"), (V{"tall", "taller", "tallest"}));
  // A slash or a backslash also separates the forms of a group, and the blank after the slash is
  // dropped.
  EXPECT_EQ(Forms("ox{oxen/ oxes\\x}"), (V{"ox", "oxen", "oxes", "x"}));
  EXPECT_EQ(Forms("{N}"), V{});
  EXPECT_EQ(Forms("word"), V{"word"});
}

// {V} takes its third person, Past and present participle from the group. Here these are b, the
// empty field and d, so b and d follow the group's own a, b, d, e.
TEST(BuildEnglishForms, LeavesEmptyFieldsOut) {
  // The empty Past would end the packed list early.
  EXPECT_EQ(Forms("x{a,b,,d,e}{V}"), (std::vector<std::string>{"x", "a", "b", "d", "e", "b", "d"}));
}

TEST(BuildEnglishForms, ManyCodesStayInsideTheList) {
  // Forty letters and as many codes as fit: 40 + 3 * 29 = 127, and a thirtieth would pass the
  // limit.
  std::string text(40, 'w');
  while (text.size() + 3 <= static_cast<size_t>(kMaxHeadwordText)) text += "{V}";
  // The word itself and three forms for each of 29 codes make 88 strings, since equal forms are
  // not merged.
  EXPECT_EQ(Forms(text.c_str()).size(), 1 + 3 * 29u);
}

// A phrase whose first word is be takes every form of be; the compiled
// group joins its words with 0xFF, a byte collation drops.
constexpr const char* kBeBorn = "be born{be\377born,is\377born,were\377born,being\377born,been\377born}";

// Without codes, be able to still yields seven forms of be. In kBeBorn the octal escape ends after
// three digits; a hex escape would take the b of born as one more digit.
TEST(BuildEnglishForms, InflectsTheBeOfABePhrase) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Forms("be able to"), (V{"be able to", "am able to", "is able to", "are able to", "was able to",
                                    "were able to", "being able to", "been able to"}));
  // The stored group's forms come first, the rule's after them.
  EXPECT_EQ(Forms(kBeBorn),
            (V{"be born", "be\377born", "is\377born", "were\377born", "being\377born", "been\377born",
               "am born", "is born", "are born", "was born", "were born", "being born", "been born"}));
}

struct Recognition {
  const char* headword;
  const char* typed;
  bool matches;
};

class EnglishRecognition : public testing::TestWithParam<Recognition> {};

TEST_P(EnglishRecognition, ComparesCollationStrings) {
  const Recognition& r = GetParam();
  // Collation works in place, so the literal is copied to a writable buffer first. A typed word in
  // the tables has to fit kFormSize with its terminator. The headword is passed as stored text.
  char typed[kFormSize];
  std::strcpy(typed, r.typed);
  CollateEnglish(typed);
  EXPECT_EQ(EnglishFormMatches(typed, r.headword), r.matches ? 1 : 0) << r.typed << " / " << r.headword;
}

// The refused words mark the edges: stoped lacks the consonant {1} doubles, and {N} without a word
// may match neither a bare s nor an empty string.
INSTANTIATE_TEST_SUITE_P(
    Words, EnglishRecognition,
    testing::Values(Recognition{"walk{V}", "walk", true}, Recognition{"walk{V}", "walks", true},
                    Recognition{"walk{V}", "walked", true}, Recognition{"walk{V}", "walking", true},
                    Recognition{"walk{V}", "walker", false}, Recognition{"stop{1}", "stopped", true},
                    Recognition{"stop{1}", "stopping", true}, Recognition{"stop{1}", "stoped", false},
                    Recognition{"walk{V}{N}", "walks", true},
                    Recognition{"go{go, goes, went, going, gone}", "went", true},
                    Recognition{"go{go, goes, went, going, gone}", "gone", true},
                    Recognition{"child{N}{children}", "childs", true},
                    Recognition{"child{N}{children}", "children", true},
                    Recognition{"big{2}", "bigger", true}, Recognition{"big{2}", "biggest", true},
                    Recognition{"happy{A}", "happier", true}, Recognition{"happy{A}", "happiest", true},
                    Recognition{"large{A}", "larger", true}, Recognition{"large{A}", "largest", true},
                    Recognition{"city{N}", "cities", true}, Recognition{"leaf{N}", "leaves", true},
                    Recognition{"knife{N}", "knives", true}, Recognition{"church{N}", "churches", true},
                    Recognition{"potato{N}", "potatoes", true}, Recognition{"boy{N}", "boys", true},
                    Recognition{"{N}", "s", false}, Recognition{"{N}", "", false},
                    // Case, hyphens and accents drop out on both sides.
                    Recognition{"ice-cream{N}", "Ice Creams", true}, Recognition{"na\x8Bve", "naive", true}));

// The rest of the phrase has to match too, so was and was borne are refused. The stored group has
// no am, are or was; those come from the rule for be.
INSTANTIATE_TEST_SUITE_P(
    BePhrases, EnglishRecognition,
    testing::Values(Recognition{kBeBorn, "was born", true}, Recognition{kBeBorn, "am born", true},
                    Recognition{kBeBorn, "are born", true}, Recognition{kBeBorn, "is born", true},
                    Recognition{kBeBorn, "were born", true}, Recognition{kBeBorn, "been born", true},
                    Recognition{kBeBorn, "being born", true}, Recognition{kBeBorn, "be born", true},
                    Recognition{kBeBorn, "was", false}, Recognition{kBeBorn, "was borne", false},
                    // Cut for length, a be phrase keeps no codes and still inflects.
                    Recognition{"be too clever by half", "was too clever by half", true},
                    Recognition{"be too clever by half", "wasn't too clever by half", false},
                    // Only a verb phrase: be born as a noun, and bean, take no forms of be.
                    Recognition{"be born{N}", "was born", false}, Recognition{"bean{N}", "wasan", false},
                    Recognition{"be{are,is,was,being,been}{am were}", "was", true}));

// The group's 0xFF and the typed blank both drop out in collation, so gave up is found. For can,
// canned comes from {1}, could from the group and cans from {N}.
INSTANTIATE_TEST_SUITE_P(
    PhrasesAndModals, EnglishRecognition,
    testing::Values(Recognition{"give up{give\377up,gives\377up,gave\377up,giving\377up,given\377up}",
                                "gave up", true},
                    Recognition{"take off{take\377off,takes\377off,took\377off,taking\377off,taken\377off}",
                                "took off", true},
                    Recognition{"look up{V}", "looked up", true}, Recognition{"look up{V}", "looks", false},
                    Recognition{"can{1}{could}{N}", "could", true},
                    Recognition{"can{1}{could}{N}", "cans", true},
                    // The table shows the modal only, but the codes' verb (to can
                    // food) keeps its forms.
                    Recognition{"can{1}{could}{N}", "canned", true}, Recognition{"must{N}", "musts", true}));

}  // namespace
}  // namespace glossa
