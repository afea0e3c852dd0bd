// A 16-colour picture (indices into the standard VGA palette) with the few
// drawing operations the program's artwork needs.
#ifndef GLOSSA_TOOLS_MKART_CANVAS_H
#define GLOSSA_TOOLS_MKART_CANVAS_H

#include <cstdint>
#include <string>
#include <vector>

namespace glossa::art {

enum Colour : uint8_t {
  kBlack,
  kDarkBlue,
  kDarkGreen,
  kDarkCyan,
  kDarkRed,
  kDarkMagenta,
  kOlive,
  kLightGrey,
  kDarkGrey,
  kBlue,
  kGreen,
  kCyan,
  kRed,
  kMagenta,
  kYellow,
  kWhite,
};

struct Rgb {
  uint8_t r, g, b;
};
extern const Rgb kVgaPalette[16];

struct Canvas {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // row-major, top row first

  Canvas(int w, int h, uint8_t fill) : width(w), height(h), pixels(size_t(w) * h, fill) {}
  uint8_t At(int x, int y) const { return pixels[size_t(y) * width + x]; }
  void Set(int x, int y, uint8_t c) {
    if (x >= 0 && y >= 0 && x < width && y < height) pixels[size_t(y) * width + x] = c;
  }
};

// Filled rectangle [x0, x1) x [y0, y1).
void FillRect(Canvas& canvas, int x0, int y0, int x1, int y1, uint8_t colour);
// Raised (or sunken) 3-D frame of `depth` pixels just inside [x0, x1) x [y0, y1).
void Bevel(Canvas& canvas, int x0, int y0, int x1, int y1, int depth, bool raised);
// One-pixel black outline with the four corner pixels left out.
void RoundedOutline(Canvas& canvas, int x0, int y0, int x1, int y1, uint8_t colour);
void FillCircle(Canvas& canvas, double cx, double cy, double radius, uint8_t colour);
// Rows from `top` (colour a) to `bottom` (colour b), mixed by ordered dithering.
void DitherGradient(Canvas& canvas, int top, int bottom, uint8_t a, uint8_t b);

// Text through FreeType, in the faces OpenFonts opened. Pixels the glyphs
// cover well take `ink`; pixels they cover partly take `edge` (no edge
// colour: kNoEdge).
inline constexpr int kNoEdge = -1;
struct TextStyle {
  std::string fontFile;  // a file name OpenFonts was given
  int pixelSize;
  uint8_t ink;
  int edge = kNoEdge;
};
// Opens the font files (names in folder) for the text functions below.
// False with *error naming the first that cannot be opened.
bool OpenFonts(const std::string& folder, const std::vector<std::string>& files, std::string* error);

// Width in pixels of `utf8` set in `style`.
int TextWidth(const TextStyle& style, const std::string& utf8);
// Draws with the left of the text at x and its baseline at `baseline`.
void DrawText(Canvas& canvas, const TextStyle& style, int x, int baseline, const std::string& utf8);
// Draws centred horizontally on cx; returns the left edge used.
int DrawTextCentred(Canvas& canvas, const TextStyle& style, int cx, int baseline, const std::string& utf8);

}  // namespace glossa::art

#endif
