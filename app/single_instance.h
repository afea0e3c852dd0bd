// One copy of the program at a time. The first copy owns a named mutex for
// as long as its main dialog lives; a second start hands its word to that
// copy, or, when the copy is closing and refuses it, waits for the mutex and
// then runs as the first copy itself, so a start right after closing is
// never lost.
#pragma once

#include "app/outside_word.h"

namespace glossa {

// True when this start is to run the program: it now owns the mutex. False
// when a running copy took the request (or, for a start with no word, was
// brought forward): the caller ends with exit code 0.
bool ClaimInstance(const OutsideWord& request);

// The main dialog is closing: a word handed over from now on is refused.
void MarkClosing();
bool IsClosing();

// Gives the mutex up (the main dialog is gone), so a new start runs as the
// first copy at once, however long the rest of the process takes to end.
void ReleaseInstance();

}  // namespace glossa
