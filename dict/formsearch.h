// Finds every headword of which a typed word is a form: bisects the form
// index for the records whose 4-character prefix matches the typed word's
// collation string, and has the morphology confirm each candidate.
#pragma once

#include <cstdint>
#include <vector>

namespace glossa {

// First form record whose prefix matches the first four characters of s, or -1.
int32_t FindFirstFormRecord(const char* s);

// 0: record k's headword has s as a form; 1: it has not; 2: record k no
// longer carries the prefix of s (the run of candidates has ended).
int CheckFormRecord(int32_t k, const char* s);

// The next record after k whose headword is confirmed for s, or -1.
int32_t NextMatchingFormRecord(int32_t k, const char* s);
// The first record whose headword is confirmed for s, or -1.
int32_t FirstMatchingFormRecord(const char* s);

}  // namespace glossa

namespace glossa {

// The word numbers of every headword of which a typed word is a form, for
// the Matches list: the confirmed records in form-index order, except that
// the headwords spelled exactly as typed (accents included, case aside)
// come first. The reordering is stable, and a headword that two records
// confirm stays listed twice. typedOem is the word as typed (OEM text),
// collated its collation string.
std::vector<int32_t> MatchingWords(const char* typedOem, const char* collated);

// Whether a headword text's headword proper is spelled as typed: the same
// letters and accents, upper and lower case alike.
bool SpelledAsTyped(const char* headwordText, const char* typedOem);

}  // namespace glossa
