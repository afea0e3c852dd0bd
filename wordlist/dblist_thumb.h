// Arithmetic of the word list's 0..100 scroll bar, free of any window code.
#ifndef GLOSSA_WORDLIST_DBLIST_THUMB_H
#define GLOSSA_WORDLIST_DBLIST_THUMB_H

#include <cstdint>

namespace glossa {

inline constexpr int32_t kThumbRange = 100;

// Thumb position (0..100) for word `word` of a list of `rowCount` rows;
// 0 for lists of fewer than two rows.
int32_t ThumbPosition(int32_t word, int32_t rowCount);

// Word number a thumb dropped at `position` (clamped to 0..100) stands for.
int32_t ThumbTarget(int32_t position, int32_t rowCount);

// Where the page lands after a thumb drop. The highlight moves within the
// page when the target is on it; otherwise the page scrolls so the target
// sits on its first or last row.
struct PageSpot {
  int32_t topRow;
  int32_t currentRow;
  bool scrolled;  // topRow changed: the whole page must be drawn again
};
PageSpot LandOnWord(int32_t target, int32_t topRow, int32_t currentRow, int32_t lastCurrentRow,
                    int32_t maxTopRow);

}  // namespace glossa

#endif
