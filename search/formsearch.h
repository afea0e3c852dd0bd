// Finds every headword of which a typed word is a form: bisects the form
// index for the records whose 4-character prefix matches the typed word's
// collation string, and has the morphology of the dictionary's language
// confirm each candidate.
#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "dict/dictionary.h"

namespace glossa {

// First form record whose prefix matches the first four characters of s, or -1.
int32_t FindFirstFormRecord(const Dictionary& dictionary, const char* s);

// 0: record k's headword has s as a form; 1: it has not; 2: record k no
// longer carries the prefix of s (the run of candidates has ended).
int CheckFormRecord(const Dictionary& dictionary, int32_t k, const char* s);

// The next record after k whose headword is confirmed for s, or -1.
int32_t NextMatchingFormRecord(const Dictionary& dictionary, int32_t k, const char* s);
// The first record whose headword is confirmed for s, or -1.
int32_t FirstMatchingFormRecord(const Dictionary& dictionary, const char* s);

// The walk over the confirmed records of the collation string s, in
// form-index order: calls visit(word, headwordText, context) with each
// record's word number and headword text (the dictionary's own, valid while
// it stays open). Nothing is allocated; the walk never goes past one run of
// records, which Open has bounded by the word count.
using MatchVisitor = void (*)(int32_t word, const char* headwordText, void* context);
void ForEachMatchingWord(const Dictionary& dictionary, const char* s, MatchVisitor visit, void* context);
// The same with any callable visit(word, headwordText).
template <typename Visit>
void ForEachMatchingWord(const Dictionary& dictionary, const char* s, Visit&& visit) {
  using Callable = std::remove_reference_t<Visit>;
  ForEachMatchingWord(
      dictionary, s,
      [](int32_t word, const char* headwordText, void* context) {
        (*static_cast<Callable*>(context))(word, headwordText);
      },
      const_cast<void*>(static_cast<const void*>(&visit)));
}

// The word numbers of every headword of which a typed word is a form, for
// the Matches list: the confirmed records in form-index order, except that
// the headwords spelled exactly as typed (accents included, case aside)
// come first, and a headword on whose form a written accent of the typed
// word cannot stand is left out (the language's typedAccentFits: casó finds
// casar, not caso) unless that would leave no match at all. The reordering
// is stable, and a headword that two records confirm stays listed twice.
// typedOem is the word as typed (OEM text), collated its collation string.
// A text of several words is looked up as a phrase (search/phrases.h): its
// blanks must stand in the form, and when no headword has such a form, the
// phrase rules find the verb of an inflected verb phrase or of a verb form
// after pronouns.
std::vector<int32_t> MatchingWords(const Dictionary& dictionary, const char* typedOem, const char* collated);

// Whether a headword text's headword proper is spelled as typed: the same
// letters and accents, upper and lower case alike.
bool SpelledAsTyped(const char* headwordText, const char* typedOem);

// The searches in the program's dictionary (ProgramDictionary()).
inline int32_t FindFirstFormRecord(const char* s) { return FindFirstFormRecord(ProgramDictionary(), s); }
inline int CheckFormRecord(int32_t k, const char* s) { return CheckFormRecord(ProgramDictionary(), k, s); }
inline int32_t NextMatchingFormRecord(int32_t k, const char* s) {
  return NextMatchingFormRecord(ProgramDictionary(), k, s);
}
inline int32_t FirstMatchingFormRecord(const char* s) {
  return FirstMatchingFormRecord(ProgramDictionary(), s);
}
inline std::vector<int32_t> MatchingWords(const char* typedOem, const char* collated) {
  return MatchingWords(ProgramDictionary(), typedOem, collated);
}

}  // namespace glossa
