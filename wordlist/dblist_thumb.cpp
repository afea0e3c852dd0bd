#include "wordlist/dblist_thumb.h"

#include <algorithm>

namespace glossa {

// Products are formed in 64 bits so that huge row counts cannot overflow;
// within 32-bit range the results equal the plain truncating 32-bit forms.
int32_t ThumbPosition(int32_t word, int32_t rowCount) {
  if (rowCount < 2) return 0;
  return static_cast<int32_t>(int64_t{word} * kThumbRange / (rowCount - 1));
}

int32_t ThumbTarget(int32_t position, int32_t rowCount) {
  if (rowCount < 1) return 0;
  position = std::clamp(position, int32_t{0}, kThumbRange);
  return static_cast<int32_t>(int64_t{rowCount - 1} * position / kThumbRange);
}

PageSpot LandOnWord(int32_t target, int32_t topRow, int32_t currentRow, int32_t lastCurrentRow,
                    int32_t maxTopRow) {
  int32_t delta = target - (topRow + currentRow);
  if (delta < 0) {
    if (currentRow + delta >= 0) {
      currentRow += delta;
      delta = 0;
    } else {
      delta += currentRow;
      currentRow = 0;
    }
  } else if (delta > 0) {
    if (currentRow + delta < lastCurrentRow) {
      currentRow += delta;
      delta = 0;
    } else {
      delta -= lastCurrentRow - currentRow;
      currentRow = lastCurrentRow;
    }
  }
  if (delta == 0) return {topRow, currentRow, false};
  return {std::clamp(topRow + delta, int32_t{0}, maxTopRow), currentRow, true};
}

}  // namespace glossa
