// Fits a Spanish infinitive to the conjugation class whose 61 recognised
// forms agree best with reference tables.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

namespace glossa {

inline constexpr int kSpanishRecognisedForms = 61;
inline constexpr int kFirstVerbClass = 1;
inline constexpr int kLastVerbClass = 80;

// What one form number of a verb may be: one of the reference forms, or,
// when `judged` is set, any form of the verb's judge word list. A cell with
// `open` set has no reference at all and takes any non-empty form.
struct ReferenceCell {
  std::vector<std::string> accepted;
  bool judged = false;
  bool open = false;
};

// Parses a cell written as forms separated by '|': "*" among them sets
// `judged`, "?" sets `open`, and an empty text means judged alone.
ReferenceCell ParseReferenceCell(const std::string& text);

struct FitResult {
  int bestScore = -1;            // cells that agree, for the best classes
  std::vector<int> bestClasses;  // every class reaching bestScore, ascending
};

// Number of class rule rows of a class (class 80, whose irregular past
// participles live in the engine, counts one).
int ClassRuleRows(int verbClass);

// The 61 forms of infinitive under class (OEM text, "se" kept).
std::vector<std::string> SpanishRecognisedForms(const std::string& infinitive, int verbClass);

// Scores every class 1-80 against the cells (kSpanishRecognisedForms of them).
FitResult FitSpanishClass(const std::string& infinitive, const std::vector<ReferenceCell>& cells,
                          const std::unordered_set<std::string>& judge);

}  // namespace glossa
