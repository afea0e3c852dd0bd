#include "view/line_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/view/fake_text_device.h"
#include "view/markup.h"

namespace glossa {
namespace {

using testing::FakeTextDevice;
using Lines = std::vector<std::string>;

struct BreakCase {
  const char* name;
  std::string text;
  int width;
  Lines lines;
};

class BreakIntoLinesTest : public ::testing::TestWithParam<BreakCase> {};

TEST_P(BreakIntoLinesTest, GivesTheLineStrings) {
  const BreakCase& c = GetParam();
  FakeTextDevice device;
  LineTable table;
  table.lines = {"\x05stale"};
  BreakIntoLines(table, device, c.text.c_str(), c.width);
  EXPECT_EQ(table.lines, c.lines);
  EXPECT_FALSE(table.truncated);
}

// Normal text is 10 pixels a byte, bold 12.
INSTANTIATE_TEST_SUITE_P(
    Cases, BreakIntoLinesTest,
    ::testing::Values(BreakCase{"EmptyText", "", 100, {"\x05"}},
                      BreakCase{"TrailingLineBreak",
                                "abc\n",
                                100,
                                {"\x05"
                                 "abc",
                                 "\x05"}},
                      BreakCase{"TwoLineBreaks",
                                "a\n\nb",
                                100,
                                {"\x05"
                                 "a",
                                 "\x05",
                                 "\x05"
                                 "b"}},
                      BreakCase{
                          "LeadingStyleCodeGetsNoStyleByte", "\x01head\x05 rest", 100, {"\x01head\x05 rest"}},
                      BreakCase{"LineBreakEndsBoldSpan", "\x01open\nnext", 100, {"\x01open", "\x05next"}},
                      BreakCase{"StyledSpanAcrossWrap",
                                "\x01"
                                "big house\x05 and more",
                                100,
                                {"\x01"
                                 "big",
                                 "\x01house\x05",
                                 "\x05"
                                 "and more"}},
                      BreakCase{"ExactWidthIsCut",
                                "aaaaa bbbb cc",
                                100,
                                {"\x05"
                                 "aaaaa",
                                 "\x05"
                                 "bbbb cc"}},
                      BreakCase{"OnePixelNarrowerFits",
                                "aaaaa bbbb cc",
                                101,
                                {"\x05"
                                 "aaaaa bbbb",
                                 "\x05"
                                 "cc"}},
                      BreakCase{"OverWideWordStandsAlone",
                                "ab cdefghijklmno pq",
                                100,
                                {"\x05"
                                 "ab",
                                 "\x05"
                                 "cdefghijklmno",
                                 "\x05"
                                 "pq"}},
                      BreakCase{"SecondSpaceStays",
                                "aaaa  bb",
                                50,
                                {"\x05"
                                 "aaaa",
                                 "\x05"
                                 " bb"}},
                      BreakCase{"FirstByteNeverBreaks",
                                " ab cd",
                                10,
                                {"\x05"
                                 " ab",
                                 "\x05"
                                 "cd"}},
                      BreakCase{"ControlByteIsABreakCharacter",
                                "ab\tcd",
                                30,
                                {"\x05"
                                 "ab",
                                 "\x05"
                                 "cd"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GetLineText, OutsideTheTableIsEmpty) {
  FakeTextDevice device;
  LineTable table;
  BreakIntoLines(table, device, "one\ntwo", 100);
  ASSERT_EQ(LineCount(table), 2);
  EXPECT_STREQ(GetLineText(table, 1), "\x05two");
  EXPECT_STREQ(GetLineText(table, -1), "");
  EXPECT_STREQ(GetLineText(table, 2), "");
  EXPECT_EQ(LineLength(table, 2), 0);
}

TEST(BreakIntoLinesLimits, LinesPastTheLimitAreLeftOut) {
  FakeTextDevice device;
  LineTable table;
  std::string text(3000, '\n');
  BreakIntoLines(table, device, text.c_str(), 100);
  EXPECT_EQ(LineCount(table), kMaxLines);
  EXPECT_TRUE(table.truncated);
}

TEST(BreakIntoLinesLimits, ExactlyTheLimitIsNotTruncated) {
  FakeTextDevice device;
  LineTable table;
  std::string text(kMaxLines - 1, '\n');
  BreakIntoLines(table, device, text.c_str(), 100);
  EXPECT_EQ(LineCount(table), kMaxLines);
  EXPECT_FALSE(table.truncated);
}

TEST(BreakIntoLinesLimits, LongWordIsCutAtTheLimitDroppingNothing) {
  FakeTextDevice device;
  LineTable table;
  std::string text = "\x01" + std::string(1500, 'x');
  BreakIntoLines(table, device, text.c_str(), 100);
  ASSERT_EQ(LineCount(table), 2);
  EXPECT_EQ(table.lines[0], "\x01" + std::string(kMaxLineBytes - 1, 'x'));
  EXPECT_EQ(table.lines[1], "\x01" + std::string(1500 - (kMaxLineBytes - 1), 'x'));
}

TEST(BreakIntoLinesLimits, LongLineIsCutAtItsLastBreakCharacter) {
  FakeTextDevice device;
  LineTable table;
  // wide enough that the width alone never cuts
  std::string text = std::string(1000, 'a') + " " + std::string(100, 'b');
  BreakIntoLines(table, device, text.c_str(), 1 << 30);
  ASSERT_EQ(LineCount(table), 2);
  EXPECT_EQ(table.lines[0], "\x05" + std::string(1000, 'a'));
  EXPECT_EQ(table.lines[1], "\x05" + std::string(100, 'b'));
  for (const std::string& line : table.lines) EXPECT_LE(line.size(), size_t{kMaxLineBytes} + 1);
}

// How each line ended: what the copy of a selection puts between lines.
TEST(BreakIntoLinesEnds, TellWrapsFromLineBreaks) {
  struct Case {
    const char* name;
    std::string text;
    int width;
    std::vector<LineEnd> ends;
  };
  const Case cases[] = {
      {"line breaks and the end", "ab\ncd", 100, {{false, 0}, {false, 0}}},
      {"a wrap drops its space", "one two three", 80, {{true, ' '}, {false, 0}}},
      {"a wrap drops a tab", "one two\tthree", 80, {{true, '\t'}, {false, 0}}},
      {"a wrap, then a line break", "one two three\nx", 80, {{true, ' '}, {false, 0}, {false, 0}}},
      {"a cut at the byte limit drops nothing", std::string(1500, 'x'), 100, {{true, 0}, {false, 0}}},
  };
  for (const Case& c : cases) {
    FakeTextDevice device;
    LineTable table;
    BreakIntoLines(table, device, c.text.c_str(), c.width);
    ASSERT_EQ(table.ends.size(), table.lines.size()) << c.name;
    ASSERT_EQ(table.ends.size(), c.ends.size()) << c.name;
    for (size_t i = 0; i < c.ends.size(); ++i) {
      EXPECT_EQ(table.ends[i].wrapped, c.ends[i].wrapped) << c.name << ", line " << i;
      EXPECT_EQ(table.ends[i].dropped, c.ends[i].dropped) << c.name << ", line " << i;
    }
  }
  LineTable table;
  EXPECT_FALSE(LineEnding(table, 0).wrapped);
  EXPECT_FALSE(LineEnding(table, -1).wrapped);
}

// Where the lines begin in the text: how a new size finds the same place.
TEST(BreakIntoLinesStarts, LineAtATextOffset) {
  FakeTextDevice device;
  LineTable table;
  EXPECT_EQ(LineAtTextOffset(table, 5), 0);
  BreakIntoLines(table, device,
                 "ab cd\n\x01"
                 "ef",
                 30);  // "ab" / "cd" / "ef"
  ASSERT_EQ(LineCount(table), 3);
  EXPECT_EQ(table.starts, (std::vector<int>{0, 3, 6}));
  struct {
    int offset, line;
  } cases[] = {{0, 0}, {2, 0}, {3, 1}, {5, 1}, {6, 2}, {8, 2}, {100, 2}, {-1, 0}};
  for (auto c : cases) EXPECT_EQ(LineAtTextOffset(table, c.offset), c.line) << c.offset;
  EXPECT_EQ(LineTextOffset(table, 1), 3);
  EXPECT_EQ(LineTextOffset(table, 3), 0);
}

}  // namespace
}  // namespace glossa
