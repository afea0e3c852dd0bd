#include "view/styled_text.h"

#include <gtest/gtest.h>

#include "tests/view/fake_text_device.h"

namespace glossa {
namespace {

using testing::DrawnRun;
using testing::FakeTextDevice;

TEST(MeasureStyledText, SumsRunsEachInItsOwnFontAndCodesTakeNoWidth) {
  FakeTextDevice device;
  // normal "ab" (20) + bold "cd" (24) + special "e" (8)
  EXPECT_EQ(MeasureStyledText(device,
                              "ab\x01"
                              "cd\x04"
                              "e",
                              7),
            52);
  EXPECT_EQ(device.extentQueries, 3);
  // the font selected last stays selected
  EXPECT_EQ(device.style, kSpecialCode);
  // only the first `length` bytes count; codes alone measure 0 with no query
  EXPECT_EQ(MeasureStyledText(device,
                              "\x05"
                              "abc",
                              3),
            20);
  device.extentQueries = 0;
  EXPECT_EQ(MeasureStyledText(device, "\x01\x03", 2), 0);
  EXPECT_EQ(device.extentQueries, 0);
}

TEST(MeasureStyledText, StartsInTheFontAlreadySelected) {
  FakeTextDevice device;
  device.style = kBoldCode;
  EXPECT_EQ(MeasureStyledText(device, "ab", 2), 24);
}

struct DrawCase {
  const char* name;
  const char* text;
  int selStart;
  int selEnd;
  std::vector<DrawnRun> runs;
};

class DrawStyledTextTest : public ::testing::TestWithParam<DrawCase> {};

TEST_P(DrawStyledTextTest, DrawsRunsWithSelectionColours) {
  const DrawCase& c = GetParam();
  FakeTextDevice device;
  DrawStyledText(device, 5, 40, c.text, static_cast<int>(std::char_traits<char>::length(c.text)), c.selStart,
                 c.selEnd);
  EXPECT_EQ(device.runs, c.runs);
  EXPECT_FALSE(device.selected && c.selEnd != -1) << "colours not switched back";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawStyledTextTest,
    ::testing::Values(
        DrawCase{"NoSelection",
                 "\x05"
                 "ab\x01"
                 "cd",
                 -1,
                 -1,
                 {{5, "ab", kNormalCode, false}, {25, "cd", kBoldCode, false}}},
        DrawCase{
            "MiddleOfOneRun",
            "\x05"
            "abcd",
            2,
            4,
            {{5, "a", kNormalCode, false}, {15, "bc", kNormalCode, true}, {35, "d", kNormalCode, false}}},
        DrawCase{"ToEndOfLine",
                 "\x05"
                 "abc",
                 2,
                 -1,
                 {{5, "a", kNormalCode, false}, {15, "bc", kNormalCode, true}}},
        // a boundary on a style code takes effect at the next drawn byte
        DrawCase{"BoundariesOnStyleCodes",
                 "\x05"
                 "ab\x01"
                 "cd\x05"
                 "e",
                 3,
                 6,
                 {{5, "ab", kNormalCode, false}, {25, "cd", kBoldCode, true}, {49, "e", kNormalCode, false}}},
        DrawCase{"EmptySelectionDrawsNothingSelected",
                 "\x05"
                 "abc",
                 2,
                 2,
                 {{5, "a", kNormalCode, false}, {15, "bc", kNormalCode, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace glossa
