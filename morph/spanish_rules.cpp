#include "morph/spanish_rules.h"

namespace glossa {
namespace {

constexpr int kClassesWithIndex = 80;

// Start row of each class 0-79; classes without rows keep 0.
struct ClassStartIndex {
  std::uint16_t start[kClassesWithIndex] = {};

  ClassStartIndex() {
    for (int i = 0; kClassRules[i].conjugationClass < kClassesWithIndex; ++i) {
      if (i == 0 || kClassRules[i].conjugationClass != kClassRules[i - 1].conjugationClass) {
        start[kClassRules[i].conjugationClass] = static_cast<std::uint16_t>(i);
      }
    }
  }
};

// Built on the first lookup and kept for the life of the program.
const ClassStartIndex& Index() {
  static const ClassStartIndex index;
  return index;
}

}  // namespace

int ClassStartRow(int conjugationClass) {
  if (conjugationClass < 0 || conjugationClass >= kClassesWithIndex) return kNoClassRule;
  return Index().start[conjugationClass];
}

int LookupClassRule(int previous, int conjugationClass, int tense, int person) {
  if (conjugationClass < 0 || conjugationClass >= kClassesWithIndex) return kNoClassRule;
  auto same = [&](int row, bool withPerson) {
    const ClassRule& r = kClassRules[row];
    return r.conjugationClass == conjugationClass && r.tense == tense && (!withPerson || r.person == person);
  };
  if (previous != kNoClassRule) {
    if (previous < 0 || previous >= kClassRuleCount) return kNoClassRule;
    return same(previous + 1, true) ? previous + 1 : kNoClassRule;
  }
  int row = ClassStartRow(conjugationClass);
  while (kClassRules[row].conjugationClass == conjugationClass && kClassRules[row].tense != tense) ++row;
  if (kClassRules[row].conjugationClass != conjugationClass) return kNoClassRule;
  while (same(row, false) && kClassRules[row].person != person) ++row;
  return same(row, false) ? row : kNoClassRule;
}

}  // namespace glossa
