// The full check finds the form-index damage an open cannot see: a record
// whose word number names another headword, and a record taken away.
#include "search/dictionary_check.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dict/dictionary.h"
#include "dict/language.h"

namespace glossa {
namespace {

class FullCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ifstream in("ENGLSPAN.DIC", std::ios::binary);  // the fixture, in the test's folder
    image_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    ASSERT_GT(image_.size(), 16u);
  }
  bool Opens(std::vector<unsigned char> image) { return dictionary_.OpenImage(std::move(image), "fixture"); }

  std::vector<unsigned char> image_;
  Dictionary dictionary_{kEnglishLanguage};
};

TEST_F(FullCheck, FindsWhatAnOpenCannot) {
  ASSERT_TRUE(Opens(image_)) << dictionary_.openError();
  CheckReport report;
  ASSERT_TRUE(CheckFormIndexAgainstMorphology(dictionary_, &report)) << report.faults.front();
  const int32_t records = report.formRecords;
  ASSERT_GT(records, 2);

  // The last record names another word: order and counts still hold, so the
  // open takes it, but the check names the record and the form left without
  // one.
  std::vector<unsigned char> renamed = image_;
  const size_t last = 16 + size_t{6} * static_cast<size_t>(records - 1);
  const int32_t word = renamed[last] | renamed[last + 1] << 8;
  const int32_t other = word == 0 ? 1 : 0;
  renamed[last] = static_cast<unsigned char>(other);
  renamed[last + 1] = 0;
  ASSERT_TRUE(Opens(renamed)) << dictionary_.openError();
  EXPECT_FALSE(CheckFormIndexAgainstMorphology(dictionary_, &report));
  EXPECT_EQ(report.faultCount, 2);
  ASSERT_EQ(report.faults.size(), 2u);
  const std::string all = report.faults[0] + "\n" + report.faults[1];
  EXPECT_NE(all.find("names word " + std::to_string(other)), std::string::npos) << all;
  EXPECT_NE(all.find("word " + std::to_string(word) + " "), std::string::npos) << all;
  EXPECT_NE(all.find("but no form record there"), std::string::npos) << all;
}

}  // namespace
}  // namespace glossa
