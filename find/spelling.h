// How far a typed word is from a word of the dictionary: the plain spelling
// both are compared in, a weighted edit cost in which the errors people
// really make (a neighbouring key, a doubled or dropped letter, two letters
// swapped, a letter that sounds the same) cost less than an arbitrary
// change, and a sound key under which words spelled by ear meet. One rule
// set per dictionary language.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "dict/language.h"

namespace glossa {

// Costs are in hundredths of an arbitrary one-letter change.
inline constexpr int kEditCost = 100;
// Words longer than this (plain letters) get no suggestions.
inline constexpr int kMaxSuggestedLength = 40;

// The plain spelling of an OEM text: lower case, accents dropped, only
// letters kept (ñ, ç and æ stay letters of their own). Accents and case are
// what a lookup forgives, so two words with one plain spelling find the same
// headwords.
std::string PlainSpelling(std::string_view oem);

// Receives a form made by the regular rules that the dictionary's word does
// not have (OEM), the real form it stands for (OEM), and a slot: of two real
// forms one regular spelling stands for, the one with the lower slot is
// offered (the past drew before the participle drawn).
using RegularFormSink = void (*)(const char* regular, const char* real, int slot, void* context);

struct SpellingRules {
  const Language* language;
  // sub[form letter][typed letter]: the cost of typing one letter for
  // another, 0 for the same letter.
  std::array<std::array<uint8_t, 256>, 256> sub;
  // A letter typed in excess: doubled (the letter beside it is the same), a
  // silent letter, a key next to a letter beside it, or any other.
  int doubledInsert, silentInsert, neighbourInsert;
  // A letter of the word left out: one of a double, a silent letter.
  int doubledDelete, silentDelete;
  int swap;  // two neighbouring letters in the wrong order
  // Silent letters of the language (Spanish h), as a plain letter set.
  const char* silent;
  // Sound keys of a plain spelling: two spellings a speaker of the
  // language would pronounce alike get one key. A word whose key is the
  // typed word's costs base plus share percent of its edit cost, when that
  // is less; a coarser key has a higher base.
  struct SoundKey {
    std::string (*key)(std::string_view plain);
    int base, share;
  };
  SoundKey soundKeys[2];
  int soundKeyCount;
  // Calls add for every regular form a learner could make of a headword
  // text (see EnglishRegularForms and SpanishRegularForms).
  void (*regularForms)(const char* headwordText, RegularFormSink add, void* context);
};

// The rules of a dictionary language.
const SpellingRules& SpellingRulesFor(const Language& language);

// The regular forms of both languages: the headword conjugated in every
// tense and person as a regular verb (English swimed, gived, teached;
// Spanish tenió, poní, cabió, poderé, dormo, pedió), and in English its
// regular endings put on with no spelling rule (makeing, studys, carryed,
// citys, biger) and the regular plural and comparison of words with listed
// forms (tooths, gooder); in Spanish the regular participle of a verb whose
// participle is irregular (resolvido, abrido) and the preterite tú with the
// s of the other persons (dijistes).
void EnglishRegularForms(const char* headwordText, RegularFormSink add, void* context);
void SpanishRegularForms(const char* headwordText, RegularFormSink add, void* context);

// The weighted edit cost of turning the plain word `form` into the plain
// word `typed` (letters inserted, left out, changed or swapped).
int WeightedEditCost(const SpellingRules& rules, std::string_view typed, std::string_view form);

// The sound keys of the two languages (plain spelling in, key out); the
// English consonant key is the sound key without its vowels but the first,
// for words spelled with a vowel dropped or added (intresting, nucular).
std::string EnglishSoundKey(std::string_view plain);
std::string EnglishConsonantKey(std::string_view plain);
std::string SpanishSoundKey(std::string_view plain);

// Whether two letters are next to each other on the keyboard (QWERTY, with
// ñ right of l).
bool KeyboardNeighbours(unsigned char a, unsigned char b);

}  // namespace glossa
