// What the Find window shows for a typed text, apart from any window: the
// engine's answers (suggestions or pattern matches, then the headwords whose
// translations hold the text) laid out as list rows, with their headings,
// notes and "more" rows. Portable; the window only draws the rows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dict/dictionary.h"

namespace glossa {

// One headword the engine found. form is the spelling the typed word was
// taken for when it differs from the headword (estube: estar, form estuve),
// else empty. Texts in OEM.
struct FoundWord {
  int32_t word;
  std::string headword;
  std::string form;
};

struct FindResults {
  enum class Mode {
    kNothing,      // no letter and no wildcard typed: nothing to show
    kPreparing,    // a plain word, but the dictionary's index is still being built
    kSuggestions,  // a plain word: words spelled or sounding like it
    kPattern,      // a word with ? or *: the headwords matching it
  };
  Mode mode = Mode::kNothing;
  std::vector<FoundWord> words;  // the suggestions or the pattern matches
  bool wordsMore = false;        // further pattern matches past the last one
  // Headwords whose translations hold the text (plain words only).
  std::vector<FoundWord> translations;
  bool translationsMore = false;
  // The typed text is a real word (a headword or a form of one in either
  // dictionary) whose translations were found: they are what the user
  // wants, and come before the spellings like it.
  bool translationsFirst = false;
};

// What the engine finds for textOem in the dictionary. A pattern is matched
// at once (it needs no index); for a plain word the suggestions and the
// search in the translations run only when indexReady says the dictionary's
// finder index is built, so a caller on the user's thread never waits for
// it; otherwise the mode is kPreparing. other is the dictionary of the other
// direction (or null): a word of either language is a real word.
FindResults FindFor(const Dictionary& dictionary, const char* textOem, bool indexReady,
                    const Dictionary* other = nullptr);

struct FindRow {
  enum class Kind { kHeadword, kHeading, kNote };
  Kind kind;
  int32_t word;      // the headword's word number; -1 for headings and notes
  std::string text;  // OEM
  bool Selectable() const { return kind == Kind::kHeadword; }
};

// Row texts the window shows besides headwords.
inline constexpr char kSpelledLikeHeading[] = "Spelled like it";
inline constexpr char kPatternHeading[] = "Matching the pattern";
inline constexpr char kTranslationsHeading[] = "In the translations";
inline constexpr char kPreparingNote[] = "Preparing the search...";
inline constexpr char kNoSuggestionNote[] = "No similar word";
inline constexpr char kNoPatternMatchNote[] = "No headword matches";
inline constexpr char kNoTranslationNote[] = "In no translation";
inline constexpr char kMorePatternNote[] = "More match: type more letters";
inline constexpr char kMoreTranslationsNote[] = "More: type more words";

// The rows for the results, top to bottom: a heading over the suggestions or
// the pattern matches, each headword (a suggestion that stands for another
// form shows it in brackets: "estar (estuve)"), a note when there are none
// or more than shown; for a plain word then the heading over the
// translations with their headwords and notes the same way (those first
// when translationsFirst says so). No rows for
// kNothing, a single note for kPreparing.
std::vector<FindRow> FindRows(const FindResults& results);

// The selectable row nearest to `wanted` going in `step` (+1 down, -1 up),
// wanted itself included; when there is none that way, the nearest going
// the other way; -1 when no row is selectable. wanted is clamped to the
// rows first.
int SelectableRow(const std::vector<FindRow>& rows, int wanted, int step);

}  // namespace glossa
