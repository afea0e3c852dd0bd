// Spanish verb conjugation from a headword text with its conjugation class.
#pragma once

#include "morph/english.h"  // kVerbFormSize, kPersons

namespace glossa {

// Tense numbers of the Spanish engine: 0-11 in display order; 12 is the
// infinitive as written, "se" included.
enum SpanishTense : int {
  kPresent = 0,
  kImperfect = 1,
  kPreterit = 2,
  kFuture = 3,
  kConditional = 4,
  kPresentSubjunctive = 5,
  kImperfectSubjunctiveRa = 6,
  kImperfectSubjunctiveSe = 7,
  kImperativeAffirmative = 8,
  kImperativeNegative = 9,
  kPresentParticiple = 10,
  kPastParticiple = 11,
  kInfinitive = 12,
};

// Tenses 0-11 and persons 0-5 (yo, tú, usted, nosotros, vosotros, ustedes)
// in display order. Names are OEM text.
extern const NamedNumber kSpanishTenses[12];
extern const NamedNumber kSpanishPersons[kPersons];

// Writes the form for (tense, person) of verbText ("hablar{01}") into out
// (kVerbFormSize bytes, OEM) as the conjugation table shows it; empty when
// the text has no class 1-80 or the tense and person give no form. The
// negative imperative carries its "no" (no hables); a reflexive verb
// (acostarse) its pronouns: before the form (me acuesto, no te acuestes),
// attached to the affirmative imperative and the gerund (acuéstate,
// acostémonos, acostaos, acostándose). Accents follow the current spelling:
// one-syllable forms take none (rio, guio, riais), compounds of ver keep
// theirs (prevés, previó).
void ConjugateSpanish(int tense, int person, const char* verbText, char* out);

// The same form as one word, as the recognition compares it with a typed
// word: without the "no" and without a reflexive verb's pronouns
// (acostarse: acuesto, acuesta, acuestes, acostando).
void SpanishVerbWord(int tense, int person, const char* verbText, char* out);

// Whether the headword proper is a reflexive infinitive: -arse, -erse,
// -irse (acostarse, irse, reírse).
bool IsSpanishReflexive(const char* headwordText);

// Whether the verb's tú imperative, or its past participle, is one of the
// listed irregular ones (di, haz, pon; escrito, vuelto), which no class
// rule makes: their shape follows the word, not its class.
bool HasListedTuImperative(const char* verbText);
bool HasListedParticiple(const char* verbText);

// The reflexive pronoun of a person 0-5 (me, te, se, nos, os, se); null for
// any other number.
const char* SpanishReflexivePronoun(int person);

// True when the two characters after the first "{" read as a class 1-80.
bool IsSpanishVerb(const char* headwordText);

// The two characters after the first "{" read as a number: the conjugation
// class (1-80) or the inflection code (90-93) of a headword text; -1 when
// there is no "{" or fewer than two characters follow it.
int ReadSpanishCode(const char* headwordText);

}  // namespace glossa
