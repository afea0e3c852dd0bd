// Search in the translations: the headwords whose entries translate them by
// a word or a short phrase. Whole words are compared, in the collation of
// the translation language (poder, PODER and póder alike in the English
// dictionary's Spanish translations); a phrase matches its words in a row.
#pragma once

#include <cstdint>
#include <vector>

#include "dict/dictionary.h"
#include "find/finder_index.h"

namespace glossa {

inline constexpr int kMaxTranslationMatches = 100;

struct TranslationMatch {
  int32_t word;  // the headword
  int sense;     // translation line of its entry where the words first stand, 0 the first
  bool example;  // found only in the translation of an example
};

struct TranslationMatches {
  // By where the words stand: a translation before an example's, an
  // earlier sense before a later one, the first translation of a sense
  // before a later one; then the more frequent headword first.
  std::vector<TranslationMatch> matches;
  bool more = false;  // further headwords match past the last one
};

// At most max (at least 1) headwords whose translations hold textOem (OEM
// text; its words are the runs of letters); nothing for a text without
// letters or when the dictionary's file cannot be read again. The first
// search in a dictionary reads the translation words from the index file
// beside it (a millisecond or two), or without a matching one from all its
// entries (a few hundredths of a second); later ones search what it kept.
// Safe to call from more than one thread.
TranslationMatches SearchTranslations(const Dictionary& dictionary, const char* textOem,
                                      int max = kMaxTranslationMatches);
TranslationMatches SearchTranslations(FinderIndex& index, const char* textOem,
                                      int max = kMaxTranslationMatches);

}  // namespace glossa
