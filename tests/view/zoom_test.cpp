/*
 * Checks zoom stepping, snapping to the nearest step and pixel scaling against tables of inputs
 * and expected results, printing the input when a row fails.
 */
#include "view/zoom.h"

#include <gtest/gtest.h>

namespace glossa {
namespace {

// Values outside the steps start from the nearest end: 1000 counts as 250, so in stays at 250 and
// out gives 200.
TEST(Zoom, StepsGoUpAndDownAndStopAtTheEnds) {
  struct {
    int from, in, out;
  } cases[] = {
      {100, 110, 90},  {80, 90, 80},     {250, 250, 200},
      {125, 150, 110}, {130, 150, 110},  // between steps: from the nearest, 125
      {0, 90, 80},     {1000, 250, 200}, {-40, 90, 80},
  };
  for (auto c : cases) {
    EXPECT_EQ(ZoomIn(c.from), c.in) << c.from;
    EXPECT_EQ(ZoomOut(c.from), c.out) << c.from;
  }
  // Up from the smallest step reaches the largest through every step.
  int zoom = kZoomSteps[0], steps = 0;
  while (ZoomIn(zoom) != zoom) zoom = ZoomIn(zoom), ++steps;
  EXPECT_EQ(zoom, 250);
  // One less than the number of steps, since the walk starts on the first; a skipped step would
  // lower the count.
  EXPECT_EQ(steps, static_cast<int>(std::size(kZoomSteps)) - 1);
}

// A tie goes to the lower step, 105 to 100; 137 and 138 straddle the midpoint 137.5.
TEST(Zoom, NearestStepOfAStoredValue) {
  struct {
    int percent, step;
  } cases[] = {{100, 100}, {105, 100}, {106, 110}, {137, 125}, {138, 150}, {0, 80}, {99999, 250}};
  for (auto c : cases) EXPECT_EQ(NearestZoomStep(c.percent), c.step) << c.percent;
}

// Both factors multiply: 20 pixels at 144 DPI make 30, and 250 percent of that is 75.
TEST(Zoom, PixelsAtADpiAndAZoom) {
  struct {
    int pixels, dpi, percent, scaled;
  } cases[] = {
      {20, 96, 100, 20},  {20, 144, 100, 30}, {20, 120, 100, 25}, {20, 192, 100, 40}, {20, 96, 200, 40},
      {20, 144, 250, 75}, {20, 96, 80, 16},   {20, 96, 90, 18},   {20, 0, 100, 20},  // no DPI known: 96
      {20, 96, 0, 1},                                                                // never below one pixel
      {16, 120, 110, 22},                                                            // 21.99 rounds up
  };
  for (auto c : cases)
    EXPECT_EQ(ScaledPixels(c.pixels, c.dpi, c.percent), c.scaled)
        << c.pixels << " " << c.dpi << " " << c.percent;
}

}  // namespace
}  // namespace glossa
