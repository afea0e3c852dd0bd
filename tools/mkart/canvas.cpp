#include "tools/mkart/canvas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>

#include "dict/codepage.h"

namespace glossa::art {

const Rgb kVgaPalette[16] = {
    {0, 0, 0},     {0, 0, 128},     {0, 128, 0},     {0, 128, 128},   {128, 0, 0}, {128, 0, 128},
    {128, 128, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255},     {0, 255, 0}, {0, 255, 255},
    {255, 0, 0},   {255, 0, 255},   {255, 255, 0},   {255, 255, 255},
};

void FillRect(Canvas& canvas, int x0, int y0, int x1, int y1, uint8_t colour) {
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) canvas.Set(x, y, colour);
}

void Bevel(Canvas& canvas, int x0, int y0, int x1, int y1, int depth, bool raised) {
  uint8_t light = raised ? kWhite : kDarkGrey;
  uint8_t dark = raised ? kDarkGrey : kWhite;
  for (int i = 0; i < depth; ++i) {
    for (int x = x0 + i; x < x1 - i; ++x) {
      canvas.Set(x, y0 + i, light);
      canvas.Set(x, y1 - 1 - i, dark);
    }
    for (int y = y0 + i; y < y1 - i; ++y) {
      canvas.Set(x0 + i, y, light);
      canvas.Set(x1 - 1 - i, y, dark);
    }
    // Bottom-left and top-right corners split between the two tones.
    canvas.Set(x0 + i, y1 - 1 - i, light);
    canvas.Set(x1 - 1 - i, y0 + i, light);
  }
}

void RoundedOutline(Canvas& canvas, int x0, int y0, int x1, int y1, uint8_t colour) {
  for (int x = x0 + 1; x < x1 - 1; ++x) {
    canvas.Set(x, y0, colour);
    canvas.Set(x, y1 - 1, colour);
  }
  for (int y = y0 + 1; y < y1 - 1; ++y) {
    canvas.Set(x0, y, colour);
    canvas.Set(x1 - 1, y, colour);
  }
}

void FillCircle(Canvas& canvas, double cx, double cy, double radius, uint8_t colour) {
  for (int y = int(cy - radius) - 1; y <= int(cy + radius) + 1; ++y)
    for (int x = int(cx - radius) - 1; x <= int(cx + radius) + 1; ++x) {
      double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      if (dx * dx + dy * dy <= radius * radius) canvas.Set(x, y, colour);
    }
}

void DitherGradient(Canvas& canvas, int top, int bottom, uint8_t a, uint8_t b) {
  static const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  for (int y = top; y < bottom; ++y) {
    double t = double(y - top) / std::max(1, bottom - top - 1);
    for (int x = 0; x < canvas.width; ++x) canvas.Set(x, y, t * 16 > kBayer[y & 3][x & 3] + 0.5 ? b : a);
  }
}

namespace {

// The faces OpenFonts opened, by file name, for the life of the process.
struct Fonts {
  FT_Library library = nullptr;
  std::map<std::string, FT_Face> faces;
};

Fonts& OpenedFonts() {
  static Fonts fonts;
  return fonts;
}

// The style's face at its size; null when OpenFonts did not open it.
FT_Face FaceOf(const TextStyle& style) {
  const auto found = OpenedFonts().faces.find(style.fontFile);
  if (found == OpenedFonts().faces.end()) return nullptr;
  FT_Set_Pixel_Sizes(found->second, 0, style.pixelSize);
  return found->second;
}

// Lays the text out glyph by glyph; `draw` receives each rendered glyph bitmap.
template <typename Draw>
int Layout(const TextStyle& style, const std::string& utf8, Draw draw) {
  FT_Face face = FaceOf(style);
  if (face == nullptr) return 0;
  int penX = 0;
  FT_UInt previous = 0;
  for (size_t pos = 0; pos < utf8.size();) {
    const char32_t code = DecodeUtf8(utf8, pos);
    FT_UInt glyph = FT_Get_Char_Index(face, code);
    if (previous && glyph && FT_HAS_KERNING(face)) {
      FT_Vector kern;
      FT_Get_Kerning(face, previous, glyph, FT_KERNING_DEFAULT, &kern);
      penX += int(kern.x >> 6);
    }
    FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT);
    draw(penX, face->glyph);
    penX += int(face->glyph->advance.x >> 6);
    previous = glyph;
  }
  return penX;
}

}  // namespace

bool OpenFonts(const std::string& folder, const std::vector<std::string>& files, std::string* error) {
  Fonts& fonts = OpenedFonts();
  if (fonts.library == nullptr && FT_Init_FreeType(&fonts.library) != 0) {
    *error = "cannot start FreeType";
    return false;
  }
  for (const std::string& file : files) {
    if (fonts.faces.count(file) != 0) continue;
    const std::string path = folder + "/" + file;
    FT_Face face;
    if (FT_New_Face(fonts.library, path.c_str(), 0, &face) != 0) {
      *error = "cannot open font " + path;
      return false;
    }
    fonts.faces[file] = face;
  }
  return true;
}

int TextWidth(const TextStyle& style, const std::string& utf8) {
  return Layout(style, utf8, [](int, FT_GlyphSlot) {});
}

void DrawText(Canvas& canvas, const TextStyle& style, int x, int baseline, const std::string& utf8) {
  Layout(style, utf8, [&](int penX, FT_GlyphSlot slot) {
    const FT_Bitmap& bitmap = slot->bitmap;
    for (unsigned row = 0; row < bitmap.rows; ++row)
      for (unsigned col = 0; col < bitmap.width; ++col) {
        int coverage = bitmap.buffer[row * bitmap.pitch + col];
        int px = x + penX + slot->bitmap_left + int(col);
        int py = baseline - slot->bitmap_top + int(row);
        if (style.edge == kNoEdge) {
          if (coverage >= 128) canvas.Set(px, py, style.ink);
        } else if (coverage >= 160) {
          canvas.Set(px, py, style.ink);
        } else if (coverage >= 72) {
          canvas.Set(px, py, uint8_t(style.edge));
        }
      }
  });
}

int DrawTextCentred(Canvas& canvas, const TextStyle& style, int cx, int baseline, const std::string& utf8) {
  int left = cx - TextWidth(style, utf8) / 2;
  DrawText(canvas, style, left, baseline, utf8);
  return left;
}

}  // namespace glossa::art
