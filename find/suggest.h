// Suggestions for a word the lookup does not find: headwords one of whose
// forms is spelled close to it (a weighted edit cost in which a
// neighbouring key, a doubled or dropped letter or two swapped letters cost
// less than an arbitrary change), sounds like it (the language's sound
// key), or is the form a learner's regular ending on an irregular word
// stands for (swimed → swam, tenió → tuvo). Every candidate is confirmed by
// the form search of a lookup, so a misspelled inflected form lands on its
// headword. Best first: by cost, then by the headword's frequency.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dict/dictionary.h"
#include "find/finder_index.h"

namespace glossa {

struct Suggestion {
  int32_t word;          // word number of the headword
  std::string headword;  // its headword proper (OEM)
  // The spelling offered for the typed word (OEM): the headword itself, or
  // the form of it that the typed word was taken for (estube → estuve).
  std::string form;
  int cost;  // in hundredths of an arbitrary one-letter change
};

inline constexpr int kMaxSuggestions = 10;

// At most max (up to kMaxSuggestions) suggestions for typedOem (OEM text, as
// typed), each headword once (a word the lookup finds comes first, at cost
// 0); none for a word with no letters or longer
// than kMaxSuggestedLength letters, or when the dictionary's file cannot be
// read again. The first call for a dictionary builds its index (a few
// tenths of a second for a whole shipped dictionary), later ones take
// milliseconds. Safe to call from more than one thread.
std::vector<Suggestion> Suggest(const Dictionary& dictionary, const char* typedOem,
                                int max = kMaxSuggestions);
// The same with an index of one's own (the caller keeps it to itself while
// the call runs).
std::vector<Suggestion> Suggest(FinderIndex& index, const char* typedOem, int max = kMaxSuggestions);

// The walk under the suggestions: every spelling of the lexicon within
// `bound` of a plain typed word (at most kMaxSuggestedLength letters), with
// its weighted edit cost, in lexicon order.
std::vector<std::pair<int32_t, int>> SpellingsWithin(const Lexicon& lexicon, const SpellingRules& rules,
                                                     std::string_view typed, int bound);

}  // namespace glossa
