// A typed text of several words looked up as a phrase. Collation drops the
// blanks, so the form search alone would take "o sea" for the adjective
// form ósea; here the blanks the user typed count: a headword is confirmed
// only by a form that has a blank wherever the typed text has one. When no
// form has those words, two rules try what the words could still be: a
// phrase whose first word is an inflected verb (dio a luz: dar a luz) and,
// in Spanish, a verb form with object or reflexive pronouns before it (me
// lavo, te vas, le dije, no me gusta), which finds the verb itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dict/dictionary.h"

namespace glossa {

// The words of an OEM text: its runs of characters between blanks (space,
// tab, or the no-break space 0xFF that joins the words of a listed form),
// each as typed.
std::vector<std::string> TypedWords(const char* typedOem);

// Whether one of the headword's forms has the typed words: the same
// collation string, with a blank (in the form) at every place where one
// word of `words` ends and the next begins. A form may have more blanks
// than the typed text (osea finds o sea), never fewer.
bool FormHasTypedWords(const Language& language, const char* headwordText,
                       const std::vector<std::string>& words);

// The headwords of a phrase of several typed words for which the direct
// search found nothing, by the two rules above, in the order the rule
// finds them; each headword once. Empty for a single word.
std::vector<int32_t> PhraseRuleMatches(const Dictionary& dictionary, const std::vector<std::string>& words);

}  // namespace glossa
