#include "wordlist/dblist_thumb.h"

#include <gtest/gtest.h>

namespace glossa {
namespace {

TEST(ThumbPosition, MapsWordOntoZeroToHundred) {
  struct Case {
    int32_t word, rowCount, expected;
  } cases[] = {
      {100, 201, 50},
      {0, 201, 0},
      {200, 201, 100},
      {98, 201, 49},
      {99, 201, 49},
      {0, 0, 0},
      {0, 1, 0},
      {1, 2, 100},
      {3, 7, 50},
      // 64-bit product: a 32-bit one would overflow here.
      {30'000'000, 40'000'001, 75},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ThumbPosition(c.word, c.rowCount), c.expected) << c.word << " of " << c.rowCount;
  }
}

TEST(ThumbTarget, MapsDroppedThumbOntoWord) {
  struct Case {
    int32_t position, rowCount, expected;
  } cases[] = {
      {0, 201, 0},     {49, 201, 98}, {50, 201, 100},
      {100, 201, 200}, {1, 50, 0},    {150, 201, 200},  // beyond the range: treated as the bottom
      {-4, 201, 0},    {100, 0, 0},   {100, 1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ThumbTarget(c.position, c.rowCount), c.expected) << c.position << " of " << c.rowCount;
  }
}

TEST(LandOnWord, MovesHighlightOnPageOrScrollsTargetToPageEdge) {
  // Page of ten rows (last current row 9), 201 rows, so maxTopRow 191.
  struct Case {
    int32_t target, topRow, currentRow;
    PageSpot expected;
  } cases[] = {
      {98, 96, 4, {96, 2, false}},    // on the page, above the highlight
      {105, 96, 4, {96, 9, false}},   // the page's last row
      {0, 96, 4, {0, 0, true}},       // above: lands on the first row
      {200, 96, 4, {191, 9, true}},   // below: lands on the last row
      {98, 100, 0, {98, 0, true}},    // just above the page
      {120, 100, 3, {111, 9, true}},  // below, by more than the rows left
  };
  for (const Case& c : cases) {
    PageSpot spot = LandOnWord(c.target, c.topRow, c.currentRow, 9, 191);
    EXPECT_EQ(spot.topRow, c.expected.topRow) << c.target;
    EXPECT_EQ(spot.currentRow, c.expected.currentRow) << c.target;
    EXPECT_EQ(spot.scrolled, c.expected.scrolled) << c.target;
    EXPECT_EQ(spot.topRow + spot.currentRow, c.target);
  }
}

}  // namespace
}  // namespace glossa
