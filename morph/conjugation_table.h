// Which tenses of a verb's conjugation table have forms. A modal verb has
// none in most tenses (can: Present and Past only); the conjugation dialog
// lists, and the tools print, only the tenses that have some, so nothing
// shown is an invented form.
#pragma once

#include "dict/language.h"

namespace glossa {

// Whether the tense has a form for some person (the participles: the form
// itself) of verbText in the language.
bool TenseHasForms(const Language& language, int tense, const char* verbText);

// Whether verbText is a verb of the language (its isVerb) with a form in
// some tense: a table to show. The Conjugate menu item is enabled exactly
// for such headwords, modals included.
bool HasConjugation(const Language& language, const char* verbText);

}  // namespace glossa
