// mkart: draws the program's artwork and writes it as the files the resource
// script takes in: the picture buttons LOOKUP, ENGLISH and SPANISH (each for
// 96, 120, 144 and 192 dpi), the title
// picture ABOUT, the cursor FINGER and the icon GLOSSA.
//
//   mkart OUTPUT_DIR [FONT_DIR]
//
// FONT_DIR holds the DejaVu fonts (default /usr/share/fonts/truetype/dejavu).
// The output depends only on the fonts, so the same fonts give the same files.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "tools/mkart/canvas.h"
#include "tools/mkart/winfiles.h"

namespace glossa::art {
namespace {

// The DejaVu faces the pictures are set in.
constexpr const char* kSans = "DejaVuSans.ttf";
constexpr const char* kSansBold = "DejaVuSans-Bold.ttf";
constexpr const char* kSansCondensedBold = "DejaVuSansCondensed-Bold.ttf";
constexpr const char* kSerifBold = "DejaVuSerif-Bold.ttf";

// The picture buttons are drawn for 96 dpi and again, from the same shapes,
// for the DPIs a screen commonly has, so that a button is sharp at any of
// them (the program picks the nearest): 1, 1.25, 1.5 and 2 times the size.
struct Scale {
  int dpi;
  double factor;
  // A length of the 96-dpi picture at this scale, to the nearest pixel.
  int operator()(double length) const { return int(std::lround(length * factor)); }
  // A line or frame `width` pixels wide at 96 dpi: never thinner than that.
  int Line(int width) const { return std::max(width, (*this)(width)); }
};
constexpr Scale kScales[] = {{96, 1.0}, {120, 1.25}, {144, 1.5}, {192, 2.0}};

// A one-pixel outline at 96 dpi, as thick as the scale makes it.
void ScaledOutline(Canvas& c, const Scale& s, int w, int h) {
  for (int i = 0; i < s.Line(1); ++i) RoundedOutline(c, i, i, w - i, h - i, kBlack);
}

// A raised grey push button labelled Lookup, L underlined for Alt+L.
Canvas LookupButton(const Scale& s) {
  const int w = s(64), h = s(32);
  Canvas c(w, h, kLightGrey);
  ScaledOutline(c, s, w, h);
  const int edge = s.Line(1);
  Bevel(c, edge, edge, w - edge, h - edge, s.Line(2), true);
  TextStyle label{kSansBold, s(13), kBlack, kDarkGrey};
  int left = DrawTextCentred(c, label, w / 2, s(20), "Lookup");
  int underline = TextWidth(label, "L");
  FillRect(c, left, s(22), left + underline - 1, s(22) + s.Line(1), kBlack);
  return c;
}

// One half of the language switch: lit (white face, green lamp, black label)
// or greyed (grey face, dark lamp, etched grey label).
void SwitchHalf(Canvas& c, const Scale& s, int x0, int x1, const char* label, bool lit) {
  const int top = s.Line(1), bottom = c.height - s.Line(1);
  FillRect(c, x0, top, x1, bottom, lit ? kWhite : kLightGrey);
  Bevel(c, x0, top, x1, bottom, s.Line(lit ? 2 : 1), lit);
  if (!lit) Bevel(c, x0 + s.Line(1), top + s.Line(1), x1 - s.Line(1), bottom - s.Line(1), s.Line(1), false);
  double lampX = x0 + 10.5 * s.factor, lampY = 16 * s.factor;
  FillCircle(c, lampX, lampY, 4.2 * s.factor, kBlack);
  FillCircle(c, lampX, lampY, 3.2 * s.factor, lit ? kGreen : kDarkGrey);
  if (lit) {
    const int gx = int(lampX) - s(1), gy = int(lampY) - s(2);
    FillRect(c, gx, gy, gx + s.Line(1), gy + s.Line(1), kWhite);
  }
  TextStyle text{kSansCondensedBold, s(12), lit ? kBlack : kDarkGrey, lit ? kLightGrey : kNoEdge};
  int cx = (x0 + s(17) + x1 - s(2)) / 2;
  if (!lit) {
    TextStyle etch = text;
    etch.ink = kWhite;
    DrawTextCentred(c, etch, cx + s.Line(1), s(21), label);
  }
  DrawTextCentred(c, text, cx, s(20), label);
}

Canvas LanguageSwitch(const Scale& s, bool englishActive) {
  const int w = s(136), h = s(32);
  Canvas c(w, h, kLightGrey);
  ScaledOutline(c, s, w, h);
  const int edge = s.Line(1), middle = s(68);
  SwitchHalf(c, s, edge, middle, "English", englishActive);
  SwitchHalf(c, s, middle, w - edge, "Español", !englishActive);
  FillRect(c, middle - s.Line(1), edge, middle + s.Line(1), h - edge,
           kBlack);  // the split between the halves
  return c;
}

// A closed dictionary: blue cover, page block at the fore edge, an Ñ on it.
Canvas IconImage() {
  Canvas c(32, 32, kMagenta);  // magenta: masked out
  FillRect(c, 6, 3, 28, 30, kBlack);
  FillRect(c, 9, 26, 27, 29, kWhite);  // pages showing below the cover
  FillRect(c, 10, 27, 27, 28, kLightGrey);
  FillRect(c, 7, 4, 26, 26, kBlue);
  FillRect(c, 7, 4, 10, 29, kDarkBlue);  // spine
  FillRect(c, 10, 4, 11, 26, kCyan);     // light on the spine's edge
  FillRect(c, 7, 26, 9, 29, kDarkBlue);
  FillRect(c, 13, 6, 24, 7, kYellow);
  FillRect(c, 13, 23, 24, 24, kYellow);
  TextStyle letter{kSansBold, 14, kYellow, kNoEdge};
  DrawTextCentred(c, letter, 18, 21, "Ñ");
  return c;
}

// Title picture: night-blue gradient, the enlarged book, the program's name.
// The lower middle (the Ok button at 165,156 .. 219,188) stays plain.
Canvas AboutPicture() {
  Canvas c(384, 192, kDarkBlue);
  DitherGradient(c, 0, 192, kBlack, kDarkBlue);
  Canvas book = IconImage();
  const int scale = 3, bx = 20, by = 28;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (book.At(x, y) != kMagenta)
        FillRect(c, bx + x * scale, by + y * scale, bx + (x + 1) * scale, by + (y + 1) * scale,
                 book.At(x, y));

  const int cx = 250;
  TextStyle title{kSerifBold, 58, kYellow, kNoEdge};
  TextStyle shadow = title;
  shadow.ink = kBlack;
  DrawTextCentred(c, shadow, cx + 3, 79, "Orb");
  DrawTextCentred(c, title, cx, 76, "Orb");
  TextStyle name{kSansBold, 19, kWhite, kNoEdge};
  DrawTextCentred(c, name, cx, 106, "Bilingual Dictionary");
  FillRect(c, cx - 100, 116, cx + 100, 117, kCyan);
  TextStyle languages{kSans, 15, kCyan, kNoEdge};
  DrawTextCentred(c, languages, cx, 138, "English · Español");
  return c;
}

// Monochrome hand pointing up; hot spot (6, 3) just below the fingertip.
const MonoArt kFinger = {
    "................................", ".....####.......................",
    "....#oooo#......................", "....#oooo#......................",
    "....#oooo#......................", "....#oooo#......................",
    "....#oooo#......................", "....#oooo####...................",
    "....#oooo#ooo####...............", "....#oooo#ooo#ooo###............",
    "....#oooo#ooo#ooo#oo#...........", ".##.#oooo#ooo#ooo#ooo#..........",
    "#oo##oooo#ooo#ooo#ooo#..........", "#ooo#oooooooooooooooo#..........",
    "#oooo#ooooooooooooooo#..........", ".#ooo#ooooooooooooooo#..........",
    ".#oooooooooooooooooooo#.........", "..#ooooooooooooooooooo#.........",
    "..#oooooooooooooooooo#..........", "...#ooooooooooooooooo#..........",
    "...#oooooooooooooooo#...........", "....#ooooooooooooooo#...........",
    "....#oooooooooooooo#............", ".....#ooooooooooooo#............",
    ".....#ooooooooooooo#............", ".....###############............",
};

// One picture file; a failure is reported here and counted by the caller.
bool Report(bool ok, const std::string& path, const std::string& error) {
  if (!ok) std::fprintf(stderr, "mkart: %s: %s\n", path.c_str(), error.c_str());
  return ok;
}

// Draws every picture into folder out; false, with each failure on stderr,
// when any could not be written.
bool DrawAll(const std::string& out, const std::string& fontDir) {
  std::string error;
  if (!OpenFonts(fontDir, {kSans, kSansBold, kSansCondensedBold, kSerifBold}, &error)) {
    std::fprintf(stderr, "mkart: %s\n", error.c_str());
    return false;
  }
  bool ok = true;
  for (const Scale& scale : kScales) {
    // lookup.bmp at 96 dpi, lookup_144.bmp at 144.
    char suffix[16] = ".bmp";
    if (scale.dpi != 96) std::snprintf(suffix, sizeof suffix, "_%d.bmp", scale.dpi);
    const std::string lookup = out + "/lookup" + suffix, english = out + "/english" + suffix,
                      spanish = out + "/spanish" + suffix;
    ok &= Report(WriteBmp(lookup, LookupButton(scale), &error), lookup, error);
    ok &= Report(WriteBmp(english, LanguageSwitch(scale, true), &error), english, error);
    ok &= Report(WriteBmp(spanish, LanguageSwitch(scale, false), &error), spanish, error);
  }
  const std::string about = out + "/about.bmp", finger = out + "/finger.cur", icon = out + "/glossa.ico";
  ok &= Report(WriteBmp(about, AboutPicture(), &error), about, error);
  ok &= Report(WriteMonoCursor(finger, kFinger, 6, 3, &error), finger, error);
  ok &= Report(WriteIcon(icon, {IconImage()}, kMagenta, &error), icon, error);
  return ok;
}

}  // namespace
}  // namespace glossa::art

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: mkart OUTPUT_DIR [FONT_DIR]\n");
    return 2;
  }
  return glossa::art::DrawAll(argv[1], argc == 3 ? argv[2] : "/usr/share/fonts/truetype/dejavu") ? 0 : 1;
}
