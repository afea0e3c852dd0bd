// What the main window shows for a word the lookup does not find, apart from
// any window: a short page for the entry view saying so, the headwords of
// the other dictionary the word is a form of, the suggestions the Find
// window would give, the same as rows for the Matches list, and the place in
// the word list where the word would stand. Portable; the window side
// (app/miss_page.cpp) only shows it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dict/dictionary.h"
#include "find/suggest.h"

namespace glossa {

struct MissRow {
  bool otherDictionary;      // a headword of the other dictionary
  int32_t word;              // its word number in that dictionary
  std::string headwordText;  // OEM, codes included
  std::string text;          // ANSI (code page 1252), as the Matches list shows the row
};

struct MissPage {
  std::string entry;          // ANSI text with the entry view's style codes
  std::vector<MissRow> rows;  // the other dictionary's headwords first, then the suggestions
  int32_t position = 0;       // the headword the typed word would stand at, alphabetically
};

// The dictionary's title as the page names it: "Spanish–English" (ANSI, an
// en dash between the languages).
std::string DictionaryTitle(const Language& language);

// The first headword whose collation string is not below the typed word's:
// where the word would be filed (the last headword when it would come after
// them all; 0 for an empty dictionary).
int32_t AlphabeticalPlace(const Dictionary& dictionary, const char* typedOem);

// Whether the typed word (OEM) is a headword or a form of one in the
// dictionary, read in its own language.
bool IsWordOf(const Dictionary& dictionary, const char* typedOem);

// The page for typedOem, which the lookup in `dictionary` did not find.
// other is the dictionary of the other direction, or null when it could not
// be opened; at most maxSuggestions suggestions are listed, as many as the
// Find window lists.
MissPage MakeMissPage(const Dictionary& dictionary, const Dictionary* other, const char* typedOem,
                      int maxSuggestions = kMaxSuggestions);

// Texts of the page.
inline constexpr char kNoEntryText[] = "No entry for ";
inline constexpr char kDidYouMeanText[] = "Did you mean:";
inline constexpr char kNoSimilarWordText[] = "No similar word.";

}  // namespace glossa
