// Mouse-wheel arithmetic shared by the scrolling controls: how many lines a
// wheel turn is worth. Portable (no Windows header), so the models that use it
// are tested natively.
//
// A wheel reports its turn in units of which one notch is 120 (WHEEL_DELTA);
// finer wheels send smaller steps. What a step is not yet worth in whole
// lines is kept and added to the next step in the same direction.
#pragma once

#include <algorithm>
#include <cstdint>

namespace glossa {

inline constexpr int32_t kWheelNotch = 120;  // WHEEL_DELTA
// Lines a notch that mean "a page a notch" (WHEEL_PAGESCROLL).
inline constexpr uint32_t kWheelPageScroll = UINT32_MAX;

struct WheelSteps {
  // Turn times lines a notch not yet given out as lines; always less than one
  // notch either way.
  int64_t pending = 0;
};

// Lines to scroll for a wheel step of `delta` with the system's setting of
// `linesPerNotch`: positive toward the end of the text (the wheel turned
// toward the user, a negative delta). A setting of more lines than a page
// (kWheelPageScroll included) scrolls one page of `linesPerPage` a notch; a
// setting of 0 never scrolls. A step against the direction of the one before
// forgets what that one left over.
inline int32_t WheelLines(WheelSteps& steps, int32_t delta, uint32_t linesPerNotch, int32_t linesPerPage) {
  const int64_t page = std::max<int64_t>(linesPerPage, 1);
  const int64_t perNotch = std::min<int64_t>(linesPerNotch, page);
  if (perNotch == 0 || (delta > 0 && steps.pending < 0) || (delta < 0 && steps.pending > 0)) {
    steps.pending = 0;
  }
  if (perNotch == 0) return 0;
  const int64_t total = steps.pending + int64_t{delta} * perNotch;
  const int64_t lines = total / kWheelNotch;  // rounds toward zero: the rest keeps its sign
  steps.pending = total - lines * kWheelNotch;
  // A long page and a long step may give more lines than 32 bits hold.
  return static_cast<int32_t>(std::clamp<int64_t>(-lines, INT32_MIN, INT32_MAX));
}

}  // namespace glossa
