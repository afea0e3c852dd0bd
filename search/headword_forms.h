// The forms under which the compiler files a headword in the form index:
// every form the recognition accepts for it, so that each is reachable.
#pragma once

#include <string>
#include <vector>

#include "dict/language.h"

namespace glossa {

// Calls add(form, context) for each accepted form (OEM) of a headword text:
// the English form list; the Spanish forms by number, then the participle
// agreements and the verb forms with pronouns attached. These are the
// descriptors' acceptedForms.
void EnglishAcceptedForms(const char* headwordText, FormSink add, void* context);
void SpanishAcceptedForms(const char* headwordText, FormSink add, void* context);

// Whether a written accent in a typed Spanish word (OEM, any case) can
// stand on the headword's form of those letters. The lookup forgives
// accents, so a word typed with one finds the headwords of its plain
// spelling too; but an accent on a syllable where the headword's own form
// has none and cannot have one rules the headword out: casó is a form of
// casar, never of caso (whose only forms are caso, casos); célebre is no
// form of celebrar (celebre); sé is no form of the pronoun se. The older
// spellings an earlier norm accented keep finding today's plain forms: a
// word of one syllable whose vowels run together (rió, guió, fié find rio,
// guio, fie) and sólo and the demonstratives (éste, aquél find solo, este,
// aquel). A form with pronouns attached may carry an accent (dándole), so
// only the forms by number judge.
bool SpanishTypedAccentFits(const char* typedOem, const char* headwordText);

// Appends the accepted forms of a headword text in a language.
void AcceptedForms(const std::string& headwordText, const Language& language,
                   std::vector<std::string>& forms);
// The same by language number; nothing for a number that names no language.
void AcceptedForms(const std::string& headwordText, int language, std::vector<std::string>& forms);

}  // namespace glossa
