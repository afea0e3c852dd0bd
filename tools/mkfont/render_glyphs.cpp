#include "tools/mkfont/render_glyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>

#include "view/special_encoding.h"

namespace glossa {
namespace {

struct FreeTypeLibrary {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  ~FreeTypeLibrary() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

// An empty box: what a byte without a character shows.
Glyph BoxGlyph(int height, int ascent) {
  Glyph g;
  g.width = 8;
  g.pixels.assign(static_cast<size_t>(g.width * height), 0);
  int top = ascent - 11;
  for (int y = top; y < ascent; ++y) {
    for (int x = 1; x < 7; ++x) {
      bool edge = y == top || y == ascent - 1 || x == 1 || x == 6;
      if (edge) g.pixels[static_cast<size_t>(y * g.width + x)] = 1;
    }
  }
  return g;
}

std::string CodePointName(char32_t codePoint) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoint));
  return name;
}

bool RenderOne(FT_Face face, char32_t codePoint, int height, int ascent, Glyph* glyph, std::string* error) {
  FT_UInt index = FT_Get_Char_Index(face, codePoint);
  if (index == 0) {
    *error = "outline font has no glyph for " + CodePointName(codePoint);
    return false;
  }
  if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME)) {
    *error = "cannot render " + CodePointName(codePoint);
    return false;
  }
  FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  int advance = static_cast<int>((slot->advance.x + 32) >> 6);
  // Bitmap faces have no overhang: a glyph reaching left of its origin is
  // moved right, and the cell is widened to hold all of it.
  int left = std::max(0, slot->bitmap_left);
  Glyph g;
  g.width = std::max({1, advance, left + static_cast<int>(bitmap.width)});
  g.pixels.assign(static_cast<size_t>(g.width * height), 0);
  for (int row = 0; row < static_cast<int>(bitmap.rows); ++row) {
    int y = ascent - slot->bitmap_top + row;
    if (y < 0 || y >= height) continue;  // outside the cell: clipped
    const unsigned char* line = bitmap.buffer + row * bitmap.pitch;
    for (int col = 0; col < static_cast<int>(bitmap.width); ++col) {
      if (line[col / 8] & (0x80 >> (col % 8))) g.pixels[static_cast<size_t>(y * g.width + left + col)] = 1;
    }
  }
  *glyph = std::move(g);
  return true;
}

}  // namespace

bool RenderSpecialFace(const RenderSettings& settings, BitmapFont* result, std::string* error) {
  FreeTypeLibrary ft;
  if (FT_Init_FreeType(&ft.library)) {
    *error = "cannot start FreeType";
    return false;
  }
  if (FT_New_Face(ft.library, settings.outlinePath.c_str(), 0, &ft.face)) {
    *error = "cannot open outline font " + settings.outlinePath;
    return false;
  }
  if (FT_Set_Pixel_Sizes(ft.face, 0, static_cast<FT_UInt>(settings.pixelsPerEm))) {
    *error = "cannot size the outline font";
    return false;
  }

  BitmapFont font;
  font.faceName = "DICTFONT";
  font.copyright = "Glyphs from DejaVu Sans (Bitstream Vera licence)";
  font.cellHeight = settings.cellHeight;
  // Baseline low enough for descenders; accents above the em may be clipped.
  int descent = static_cast<int>((-ft.face->size->metrics.descender + 63) >> 6);
  font.ascent = settings.cellHeight - descent;
  font.internalLeading = settings.cellHeight - settings.pixelsPerEm;
  font.points = settings.pixelsPerEm * 72 / 96;
  font.firstChar = 0x20;
  font.defaultChar = 0x7F;
  for (int byte = font.firstChar; byte <= 0xFF; ++byte) {
    char32_t codePoint = SpecialFaceCodePoint(static_cast<unsigned char>(byte));
    Glyph glyph = BoxGlyph(font.cellHeight, font.ascent);
    if (codePoint != 0 && !RenderOne(ft.face, codePoint, font.cellHeight, font.ascent, &glyph, error)) {
      return false;
    }
    font.glyphs.push_back(std::move(glyph));
  }
  *result = std::move(font);
  return true;
}

}  // namespace glossa
