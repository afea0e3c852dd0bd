#include "morph/spanish_rules.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "morph/oem.h"

namespace glossa {
namespace {

// The rows LookupClassRule yields in turn for one (class, tense, person).
std::vector<int> Rows(int conjugationClass, int tense, int person) {
  std::vector<int> rows;
  for (int row = LookupClassRule(kNoClassRule, conjugationClass, tense, person); row != kNoClassRule;
       row = LookupClassRule(row, conjugationClass, tense, person)) {
    rows.push_back(row);
    if (rows.size() > 10) break;
  }
  return rows;
}

struct RuleText {
  int operation;
  const char* text;
};

std::vector<RuleText> Rules(int conjugationClass, int tense, int person) {
  std::vector<RuleText> rules;
  for (int row : Rows(conjugationClass, tense, person)) {
    EXPECT_EQ(kClassRules[row].conjugationClass, conjugationClass);
    EXPECT_EQ(kClassRules[row].tense, tense);
    EXPECT_EQ(kClassRules[row].person, person);
    rules.push_back({kClassRules[row].operation, kClassRules[row].text});
  }
  return rules;
}

struct LookupCase {
  int conjugationClass;
  int tense;
  int person;
  std::vector<RuleText> rules;
};

class ClassRuleLookup : public testing::TestWithParam<LookupCase> {};

TEST_P(ClassRuleLookup, YieldsTheRowsInTableOrder) {
  const LookupCase& c = GetParam();
  std::vector<RuleText> got = Rules(c.conjugationClass, c.tense, c.person);
  ASSERT_EQ(got.size(), c.rules.size()) << "class " << c.conjugationClass << " tense " << c.tense;
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].operation, c.rules[i].operation);
    EXPECT_STREQ(got[i].text, c.rules[i].text);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, ClassRuleLookup,
    testing::Values(
        // poner: puesto from three rows.
        LookupCase{54,
                   kPastParticiple,
                   0,
                   {{kStemChange, "o/u"}, {kStemDeletion, "n"}, {kEndingReplacement, "esto"}}},
        LookupCase{40, kFuture, 0, {{kStemDeletion, "c"}, {kEndingReplacement, "ré"_oem}}},
        LookupCase{40, kFuture, 5, {{kStemDeletion, "c"}, {kEndingReplacement, "rán"_oem}}},
        LookupCase{40, kPreterit, 2, {{kStemChange, "a/i"}, {kStemChange, "c/z"}, {kEndingReplacement, "o"}}},
        LookupCase{39, kPresent, 0, {{kWholeForm, "he"}}},
        // haber has no row for the vosotros Present.
        LookupCase{39, kPresent, 4, {}}, LookupCase{3, kPresent, 1, {{kStemChange, "o/üe"_oem}}},
        LookupCase{79, kPresentSubjunctive, 5, {{kStemChange, "c/zc"}}},
        // Classes without rows, a tense a class does not list, and classes out of range.
        LookupCase{1, kPresent, 0, {}}, LookupCase{38, kPresent, 0, {}},
        LookupCase{80, kPastParticiple, 0, {}}, LookupCase{2, kPreterit, 0, {}},
        LookupCase{2, kPresent, 3, {}}, LookupCase{0, kPresent, 0, {}}, LookupCase{100, kPresent, 0, {}},
        LookupCase{-1, kPresent, 0, {}}));

TEST(ClassRuleLookup, FollowsOnlyRowsOfTheSameTriple) {
  std::vector<int> rows = Rows(54, kPastParticiple, 0);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1], rows[0] + 1);
  // A previous row of another triple has no follower for this one.
  EXPECT_EQ(LookupClassRule(rows[0], 54, kPresent, 0), kNoClassRule);
  EXPECT_EQ(LookupClassRule(kClassRuleCount - 1, 79, kPresentSubjunctive, 5), kNoClassRule);
}

TEST(ClassRuleTable, IsSortedAndEnded) {
  EXPECT_EQ(kClassRules[kClassRuleCount].conjugationClass, kEndRowClass);
  for (int i = 1; i < kClassRuleCount; ++i) {
    const ClassRule& a = kClassRules[i - 1];
    const ClassRule& b = kClassRules[i];
    auto key = [](const ClassRule& r) { return (r.conjugationClass * 16 + r.tense) * 8 + r.person; };
    EXPECT_LE(key(a), key(b)) << "row " << i;
  }
}

TEST(ClassRuleTable, RowsAreWellFormed) {
  for (int i = 0; i < kClassRuleCount; ++i) {
    const ClassRule& r = kClassRules[i];
    EXPECT_TRUE(r.conjugationClass >= 2 && r.conjugationClass <= 79 && r.conjugationClass != 38) << i;
    EXPECT_TRUE(r.tense <= kPresentSubjunctive || r.tense == kPresentParticiple || r.tense == kPastParticiple)
        << i;
    EXPECT_LE(r.person, 5) << i;
    if (r.tense >= kPresentParticiple) {
      EXPECT_EQ(r.person, 0) << i;
    }
    EXPECT_LE(r.operation, kWholeForm) << i;
    if (r.operation == kStemChange) {
      EXPECT_NE(std::strchr(r.text, '/'), nullptr) << i;
    }
    // OEM text: ASCII letters or the Spanish letters at their OEM positions, never UTF-8.
    for (const char* p = r.text; *p; ++p) {
      auto c = static_cast<unsigned char>(*p);
      EXPECT_TRUE((c >= 'a' && c <= 'z') || c == '/' || c == 0xA0 || c == 0x82 || c == 0xA1 || c == 0xA2 ||
                  c == 0xA3 || c == 0xA4 || c == 0x81)
          << "row " << i << " byte " << static_cast<int>(c);
    }
  }
}

TEST(ClassStartIndex, PointsAtTheFirstRowOfEachClass) {
  EXPECT_EQ(ClassStartRow(2), 0);
  EXPECT_EQ(kClassRules[ClassStartRow(3)].conjugationClass, 3);
  EXPECT_EQ(kClassRules[ClassStartRow(3) - 1].conjugationClass, 2);
  for (int c = 2; c < 80; ++c) {
    int start = ClassStartRow(c);
    if (c == 38) {
      EXPECT_EQ(start, 0);
      continue;
    }
    EXPECT_EQ(kClassRules[start].conjugationClass, c);
    if (start > 0) {
      EXPECT_LT(kClassRules[start - 1].conjugationClass, c);
    }
  }
  EXPECT_EQ(ClassStartRow(0), 0);
  EXPECT_EQ(ClassStartRow(1), 0);
  EXPECT_EQ(ClassStartRow(80), kNoClassRule);
}

}  // namespace
}  // namespace glossa
