// The run walker: measures or draws one line of styled text run by run, a run
// being a stretch of bytes drawn in one font and one colour pair.
#pragma once

#include "view/text_device.h"

namespace glossa {

// Width of the first `length` bytes of `text` as drawn, starting in the font
// currently selected in the device. Style codes take no width.
int MeasureStyledText(TextDevice& device, const char* text, int length);

// Draws the first `length` bytes with the left edge at x and the cells' top
// at y. The bytes from selStart up to but not including selEnd are drawn
// selected; either column may be -1 for none (selEnd -1: to the end).
void DrawStyledText(TextDevice& device, int x, int y, const char* text, int length, int selStart, int selEnd);

}  // namespace glossa
