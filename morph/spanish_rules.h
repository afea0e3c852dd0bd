// The Spanish class rule table: for each conjugation class, the changes to
// the regular stem and ending (or the whole form) for the tenses and persons
// in which the class departs from the regular pattern.
#pragma once

#include <cstdint>

#include "morph/spanish.h"  // SpanishTense

namespace glossa {

enum ClassRuleOperation : std::uint8_t {
  kStemChange = 0,         // text "x/y": the rightmost x of the stem becomes y
  kEndingReplacement = 1,  // text becomes the ending
  kStemDeletion = 2,       // the rightmost occurrence of text leaves the stem
  kWholeForm = 3,          // text is the whole form
};

struct ClassRule {
  std::uint8_t conjugationClass;  // 1-79; 100 in the end row
  std::uint8_t tense;             // 0-5, 10 or 11
  std::uint8_t person;            // 0-5 (0 for the participles)
  std::uint8_t operation;         // ClassRuleOperation
  const char* text;               // OEM text
};

// Rows sorted by class, tense and person; rows of one (class, tense,
// person) apply in table order. An end row of class 100 follows the last.
inline constexpr int kClassRuleCount = 1051;
inline constexpr int kEndRowClass = 100;
extern const ClassRule kClassRules[kClassRuleCount + 1];

inline constexpr int kNoClassRule = -1;

// First row of a class 0-79 (0 for a class without rows). The index is
// built once, on first use.
int ClassStartRow(int conjugationClass);

// The next row that applies to (class, tense, person): with previous ==
// kNoClassRule the first one, else the row after previous if it belongs to
// the same triple. kNoClassRule when there is none.
int LookupClassRule(int previous, int conjugationClass, int tense, int person);

}  // namespace glossa
