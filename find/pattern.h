// Headwords that match a pattern: ? stands for one letter, * for any run of
// letters (none included). Pattern and headwords are compared in their plain
// spelling, so accents and case are forgiven as a lookup forgives them, and
// a letter is what the user sees: ch and ll count as the two letters they
// are written with.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dict/dictionary.h"

namespace glossa {

// How many matches a pattern search lists; past them it only says that
// there are more.
inline constexpr int kMaxPatternMatches = 200;

// Whether a typed text is a pattern (holds ? or *).
bool IsPattern(const char* textOem);

// The plain spelling of a pattern: its letters plain, ? and * kept (a run of
// * as one), anything else left out.
std::string PlainPattern(const char* patternOem);
// Whether a plain spelling matches a plain pattern.
bool MatchesPlainPattern(std::string_view pattern, std::string_view plain);

struct HeadwordList {
  std::vector<int32_t> words;  // word numbers, in word-list order
  bool more = false;           // further headwords match past the last one
};

// The first max (at least 1) headwords matching the pattern, in word-list
// order; nothing for a pattern with neither a letter nor a wildcard.
HeadwordList FindPatternMatches(const Dictionary& dictionary, const char* patternOem,
                                int max = kMaxPatternMatches);

}  // namespace glossa
