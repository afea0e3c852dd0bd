/*
 * Finds neighbours in the ascending zoom table and scales pixel lengths; both stepping functions
 * first snap their argument to a table entry, so any percentage may be passed.
 */
#include "view/zoom.h"

#include <cstdint>
#include <cstdlib>

namespace glossa {

int NearestZoomStep(int percent) {
  int best = kZoomSteps[0];
  for (int step : kZoomSteps) {
    if (std::abs(int64_t{step} - percent) < std::abs(int64_t{best} - percent)) best = step;
  }
  return best;
}

int ZoomIn(int percent) {
  const int current = NearestZoomStep(percent);
  for (int step : kZoomSteps) {
    if (step > current) return step;
  }
  return current;
}

int ZoomOut(int percent) {
  const int current = NearestZoomStep(percent);
  int below = current;
  for (int step : kZoomSteps) {
    if (step >= current) break;
    below = step;
  }
  return below;
}

int ScaledPixels(int pixels, int dpi, int percent) {
  if (dpi <= 0) dpi = kBaseDpi;
  const int64_t denominator = int64_t{kBaseDpi} * 100;
  // Half the denominator rounds to nearest: 13 pixels at 120 dpi and 110 % give (171600 + 4800) /
  // 9600 = 18.
  const int64_t scaled = (int64_t{pixels} * dpi * percent + denominator / 2) / denominator;
  if (scaled < 1) return 1;
  if (scaled > 0x7FFF) return 0x7FFF;
  return static_cast<int>(scaled);
}

}  // namespace glossa
