// Renders the glyphs of the special face from an outline font with FreeType.
#pragma once

#include <string>

#include "tools/mkfont/bitmap_font.h"

namespace glossa {

struct RenderSettings {
  std::string outlinePath;
  int cellHeight = 20;
  int pixelsPerEm = 16;
};

// One glyph per byte from 0x20 to 0xFF into *font, each showing the
// character the special-face encoding gives that byte; a byte without one
// gets a box. False with *error set when the outline font cannot be used or
// lacks a character.
bool RenderSpecialFace(const RenderSettings& settings, BitmapFont* font, std::string* error);

}  // namespace glossa
