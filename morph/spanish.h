// Spanish verb conjugation from a headword text with its conjugation class.
#pragma once

#include "morph/english.h"  // NamedNumber, kVerbFormSize

namespace glossa {

// Tense numbers 0-11 in display order (Present ... Past Participle); 12 is
// the infinitive as written, "se" included. Persons 0-5: yo, tú, usted,
// nosotros, vosotros, ustedes. Names are OEM text.
extern const NamedNumber kSpanishTenses[12];
extern const NamedNumber kSpanishPersons[6];

// Writes the form for (tense, person) of verbText ("hablar{01}") into out
// (kVerbFormSize bytes, OEM); empty when the text has no class 1-80 or the
// tense and person give no form.
void ConjugateSpanish(int tense, int person, const char* verbText, char* out);

// True when the two characters after the first "{" read as a class 1-80.
bool IsSpanishVerb(const char* headwordText);

}  // namespace glossa
