// The program's export of the study list: each item's card comes from its
// headword's entry in its own dictionary, read back from the tab-separated
// and the CSV text.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "app/study_window.h"
#include "dict/dictionary.h"
#include "dict/language.h"
#include "tests/win_support/window_test_support.h"

namespace {

using glossa::wintest::DosPath;

using glossa::StudyItem;

std::vector<std::vector<std::string>> Fields(const std::string& text, const std::string& lineEnd) {
  std::vector<std::vector<std::string>> rows;
  size_t start = 0;
  for (size_t end; (end = text.find(lineEnd, start)) != std::string::npos; start = end + lineEnd.size()) {
    const std::string line = text.substr(start, end - start);
    std::vector<std::string> row(1);
    for (char c : line) {
      if (c == (lineEnd == "\n" ? '\t' : ',')) {
        row.emplace_back();
      } else {
        row.back() += c;
      }
    }
    rows.push_back(row);
  }
  EXPECT_EQ(start, text.size()) << "a last line without its line end";
  return rows;
}

TEST(StudyExport, CardsComeFromEachHeadwordsOwnDictionary) {
  // The Spanish dictionary is the program's; the English one is found
  // beside it.
  ASSERT_TRUE(glossa::OpenDictionary((DosPath(GLOSSA_FIXTURE_DIR) + "\\SPANENGL.DIC").c_str()));
  const std::vector<StudyItem> items = {
      {"tener", glossa::kLanguageSpanish, "2027-01-05"},
      {"go", glossa::kLanguageEnglish, "2027-01-04"},
      {"ni\xC3\xB1o", glossa::kLanguageSpanish, "2027-01-03"},
      // No longer in the dictionary: a card of the headword alone.
      {"gone away", glossa::kLanguageEnglish, "2027-01-02"},
  };
  const auto tsv = Fields(glossa::ExportStudyList(items, false), "\n");
  const auto csv = Fields(glossa::ExportStudyList(items, true), "\r\n");
  ASSERT_EQ(tsv.size(), items.size());
  ASSERT_EQ(csv.size(), items.size());
  const char* expected[][3] = {
      {"tener", "to have", "es-en 2027-01-05"},
      {"go", "ir", "en-es 2027-01-04"},
      {"ni\xC3\xB1o", "child", "es-en 2027-01-03"},
      {"gone away", "", "en-es 2027-01-02"},
  };
  for (size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(items[i].headword);
    ASSERT_EQ(tsv[i].size(), 3u);
    ASSERT_EQ(csv[i].size(), 3u);
    EXPECT_EQ(tsv[i][0], expected[i][0]);
    EXPECT_EQ(tsv[i][1], expected[i][1]);
    EXPECT_EQ(tsv[i][2], expected[i][2]);
    EXPECT_EQ(csv[i], tsv[i]);  // nothing here needs quoting
  }
  glossa::CloseDictionary();
}

}  // namespace
