// Where a conjugation table starts for the word the user typed: the verb to
// conjugate (a reflexive infinitive typed for a plain headword, irse for
// ir, conjugates the reflexive verb: me voy, vete) and the tense and person
// of the typed form (tuvieron: Preterit, ustedes).
#pragma once

#include <string>

#include "dict/language.h"

namespace glossa {

struct ConjugationStart {
  std::string verbText;  // OEM headword text to conjugate, codes included
  int tense = -1;        // the typed form's tense number, -1 when it is none of them
  int person = -1;       // its person number, -1 for none (a participle, no form)
};

// For headwordText (a verb of the language, OEM) and the word typed to find
// it (OEM, may be empty). The tense and person are the first, in display
// order, whose form is the typed word: written as the table shows it (me
// voy, no te vayas) or, in Spanish, as the one word the recognition takes
// (voy). A Spanish headword that is no reflexive gives way to its reflexive
// infinitive when the typed word is a form of that (irse, me lavo, vete)
// and of no form of the headword itself.
ConjugationStart StartOfConjugation(const Language& language, const char* headwordText, const char* typedOem);

// The reflexive infinitive's headword text of a plain Spanish verb's
// (ir{41}: irse{41}); empty when the headword is no single-word infinitive
// or is reflexive already.
std::string SpanishReflexiveText(const char* headwordText);

}  // namespace glossa
