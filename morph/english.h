// English verb conjugation from a headword text and its brace codes.
#pragma once

#include "dict/language.h"  // NamedNumber

namespace glossa {

// Size of the buffer every conjugated form is written into. Large enough for
// any form made from a headword text of up to 127 characters.
inline constexpr int kVerbFormSize = 256;
// Longest headword text the engines accept; a longer text is not a headword
// and gives empty forms.
inline constexpr int kMaxHeadwordText = 127;
// Persons 0-5, in both languages.
inline constexpr int kPersons = 6;

// Tense numbers of the English engine.
enum EnglishTense : int {
  kEnglishPresent = 0,
  kEnglishPast = 1,
  kEnglishFuture = 2,
  kEnglishPresentPerfect = 3,
  kEnglishPastPerfect = 4,
  kEnglishFuturePerfect = 5,
  kEnglishPastParticiple = 6,
  kEnglishPresentParticiple = 7,
};

// Persons: I, you (singular), he/she/it, we, you (plural), they.
enum EnglishPerson : int {
  kEnglishI = 0,
  kEnglishYouSingular = 1,
  kEnglishHeSheIt = 2,
  kEnglishWe = 3,
  kEnglishYouPlural = 4,
  kEnglishThey = 5,
};

// Tenses and persons in display order (the Present Participle before the
// Past Participle).
extern const NamedNumber kEnglishTenses[8];
extern const NamedNumber kEnglishPersons[kPersons];

// Writes the form for (tense, person) of verbText into out (kVerbFormSize
// bytes); empty for an empty text, a tense outside 0-7 or, but for the
// participles, a person outside 0-5. be, alone or first in a phrase, goes by
// person (am, is, are; was, were); a phrase inflects its first word and keeps
// the rest (gives up); a modal (can, could, may, might, must, shall, should,
// will, would, ought, ought to) has its word in the Present, its past where
// it has one in the Past (can: could), and nothing in the other tenses.
void ConjugateEnglish(int tense, int person, const char* verbText, char* out);
// The same, ignoring modality: the forms the headword's codes give, which
// recognition accepts (can{1}: cans, canned, canning, the verb to can).
void ConjugateEnglishByCodes(int tense, int person, const char* verbText, char* out);

// True when the headword text carries a verb code: {V}, {1}, or a form list
// of five forms; or when its headword proper is a modal.
bool IsEnglishVerb(const char* headwordText);

}  // namespace glossa
