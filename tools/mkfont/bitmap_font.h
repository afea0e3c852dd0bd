// A one-face bitmap font in memory, and its writer as a Windows font resource
// file: an NE module holding a FONTDIR and one FONT resource in the raster
// font format of Windows 3.x (version 2.0).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace glossa {

struct Glyph {
  int width = 0;                // advance and bitmap width in pixels
  std::vector<uint8_t> pixels;  // width × cell height, row by row, 0 or 1
};

struct BitmapFont {
  std::string faceName;   // at most 31 characters
  std::string copyright;  // at most 59 characters
  int cellHeight = 0;
  int ascent = 0;  // baseline, in rows from the top
  int internalLeading = 0;
  int points = 0;  // at 96 dots per inch
  int weight = 400;
  int charSet = 0;  // ANSI
  int firstChar = 0x20;
  int defaultChar = 0x7F;     // shown for bytes outside the font
  std::vector<Glyph> glyphs;  // firstChar .. 0xFF
};

// The raster font data (the FONT resource) alone into *fnt. False with
// *error set for a font that does not fit the format (too large, names too
// long, malformed glyphs).
bool BuildFnt(const BitmapFont& font, std::vector<uint8_t>* fnt, std::string* error);
// The whole font resource file into *fon; fails as BuildFnt does.
bool BuildFon(const BitmapFont& font, std::vector<uint8_t>* fon, std::string* error);

}  // namespace glossa
