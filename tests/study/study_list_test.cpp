// The study list's file and the flash cards it is exported as: each output
// is parsed back, as a flash-card program or a spreadsheet reads it.
#include "study/study_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dict/language.h"

namespace {

using glossa::kLanguageEnglish;
using glossa::kLanguageSpanish;
using glossa::StudyCard;
using glossa::StudyItem;

using Rows = std::vector<std::vector<std::string>>;

// A tab-separated file: lines of fields; a field holds neither a tab nor a
// line break.
Rows ParseTsv(const std::string& text) {
  Rows rows;
  std::vector<std::string> row(1);
  for (char c : text) {
    if (c == '\t') {
      row.emplace_back();
    } else if (c == '\n') {
      rows.push_back(row);
      row.assign(1, "");
    } else {
      row.back() += c;
    }
  }
  EXPECT_EQ(row, std::vector<std::string>(1)) << "a last line without its line break";
  return rows;
}

// RFC 4180 as a spreadsheet reads it: quoted fields may hold commas, line
// breaks and doubled quotes; records end with CRLF.
Rows ParseCsv(const std::string& text) {
  Rows rows;
  std::vector<std::string> row(1);
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        row.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        row.back() += c;
      }
    } else if (c == '"') {
      EXPECT_TRUE(row.back().empty()) << "a quote inside an unquoted field";
      quoted = true;
    } else if (c == ',') {
      row.emplace_back();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      rows.push_back(row);
      row.assign(1, "");
      ++i;
    } else {
      EXPECT_NE(c, '\n') << "a bare line break outside quotes";
      row.back() += c;
    }
  }
  EXPECT_FALSE(quoted);
  return rows;
}

const char kCasa[] =
    "casa \xCB\x88kasa\n"
    "noun, f\n"
    "1. house\n"
    "Viven en una casa grande. \xE2\x80\x94 They live in a big house.\n"
    "2. (hogar) home\n"
    "Me voy a casa. \xE2\x80\x94 I'm going home.\n"
    "3. (en casa de) place\n"
    "4. (empresa) firm\n"
    "See also: casa de campo\n";

TEST(StudyCard, FrontIsTheHeadwordLineBackTheFirstSensesAndExample) {
  const StudyCard card = glossa::MakeStudyCard(kCasa, "casa", kLanguageSpanish, "2027-01-05");
  EXPECT_EQ(card.front, "casa \xCB\x88kasa");
  EXPECT_EQ(card.back,
            "noun, f\n1. house\nViven en una casa grande. \xE2\x80\x94 They live in a big house.\n"
            "2. (hogar) home\n3. (en casa de) place");
  EXPECT_EQ(card.tags, "es-en 2027-01-05");
  // An entry without numbered senses: its lines are the senses.
  const StudyCard plain = glossa::MakeStudyCard("tener\nto have\n", "tener", kLanguageSpanish, "2027-01-05");
  EXPECT_EQ(plain.front, "tener");
  EXPECT_EQ(plain.back, "to have");
  // An entry of one line: the headword, then what it means.
  const StudyCard line = glossa::MakeStudyCard("go ir", "go", kLanguageEnglish, "2027-01-05");
  EXPECT_EQ(line.front, "go");
  EXPECT_EQ(line.back, "ir");
  EXPECT_EQ(line.tags, "en-es 2027-01-05");
  EXPECT_EQ(glossa::MakeStudyCard("gone", "go", kLanguageEnglish, "d").front, "gone");
  EXPECT_EQ(glossa::MakeStudyCard("", "go", kLanguageEnglish, "d").front, "");
}

TEST(StudyExport, TsvAndCsvParseBackIntoTheSameCards) {
  const std::vector<StudyCard> cards = {
      glossa::MakeStudyCard(kCasa, "casa", kLanguageSpanish, "2027-01-05"),
      {"say \"hi\", then", "a\tb\r\nc", "en-es 2027-01-04"},  // quotes, a comma, a tab, CRLF
      {"plain", "", "en-es 2027-01-03"},
  };
  const Rows tsv = ParseTsv(glossa::CardsToTsv(cards));
  ASSERT_EQ(tsv.size(), cards.size());
  const Rows csv = ParseCsv(glossa::CardsToCsv(cards));
  ASSERT_EQ(csv.size(), cards.size());
  for (size_t i = 0; i < cards.size(); ++i) {
    SCOPED_TRACE(cards[i].front);
    ASSERT_EQ(tsv[i].size(), 3u);
    ASSERT_EQ(csv[i].size(), 3u);
    EXPECT_EQ(tsv[i][0], cards[i].front);
    EXPECT_EQ(tsv[i][2], cards[i].tags);
    // CSV keeps every character; the TSV turns line breaks into <br>.
    EXPECT_EQ(csv[i][0], cards[i].front);
    EXPECT_EQ(csv[i][1], cards[i].back);
    EXPECT_EQ(csv[i][2], cards[i].tags);
  }
  EXPECT_EQ(tsv[0][1],
            "noun, f<br>1. house<br>Viven en una casa grande. \xE2\x80\x94 They live in a big house.<br>"
            "2. (hogar) home<br>3. (en casa de) place");
  EXPECT_EQ(tsv[1][1], "a b<br>c");
  EXPECT_EQ(tsv[2][1], "");
}

TEST(StudyList, FileKeepsTheItemsAndSkipsDamagedLines) {
  std::vector<StudyItem> items;
  EXPECT_TRUE(glossa::AddStudyItem(items, {"ni\xC3\xB1o", kLanguageSpanish, "2027-01-02"}));
  EXPECT_TRUE(glossa::AddStudyItem(items, {"Go", kLanguageEnglish, "2027-01-05"}));
  EXPECT_TRUE(glossa::AddStudyItem(items, {"apple", kLanguageEnglish, "2027-01-03"}));
  // The same headword of the same dictionary once; of the other, again.
  EXPECT_FALSE(glossa::AddStudyItem(items, {"apple", kLanguageEnglish, "2027-01-04"}));
  EXPECT_TRUE(glossa::AddStudyItem(items, {"apple", kLanguageSpanish, "2027-01-04"}));
  EXPECT_FALSE(glossa::AddStudyItem(items, {"", kLanguageSpanish, "2027-01-04"}));

  const std::string file = glossa::WriteStudyList(items);
  const std::vector<StudyItem> back = glossa::ReadStudyList(file);
  ASSERT_EQ(back.size(), items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(back[i].headword, items[i].headword);
    EXPECT_EQ(back[i].language, items[i].language);
    EXPECT_EQ(back[i].date, items[i].date);
  }
  // Damaged lines (a field short, an unknown dictionary, an empty headword)
  // and CRLF line ends.
  const std::vector<StudyItem> read =
      glossa::ReadStudyList("go\ten\t2027-01-01\r\nbroken line\nx\tfr\t2027\n\tes\t2027\nir\tes\t2027-01-02");
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].date, "2027-01-01");
  EXPECT_EQ(read[1].headword, "ir");

  glossa::SortStudyList(items, glossa::StudyOrder::kHeadword);
  EXPECT_EQ(items[0].headword, "apple");
  EXPECT_EQ(items[1].headword, "apple");
  EXPECT_EQ(items[1].language, kLanguageSpanish);  // ties keep their order
  EXPECT_EQ(items[2].headword, "Go");
  glossa::SortStudyList(items, glossa::StudyOrder::kDate);
  EXPECT_EQ(items[0].date, "2027-01-05");
  EXPECT_EQ(items.back().date, "2027-01-02");
}

}  // namespace
