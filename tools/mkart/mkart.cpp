// mkart: draws the program's artwork and writes it as the files the resource
// script takes in: the picture buttons LOOKUP, ENGLISH and SPANISH, the title
// picture ABOUT, the cursor FINGER and the icon GLOSSA.
//
//   mkart OUTPUT_DIR [FONT_DIR]
//
// FONT_DIR holds the DejaVu fonts (default /usr/share/fonts/truetype/dejavu).
// The output depends only on the fonts, so the same fonts give the same files.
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

// A raised grey push button labelled Lookup, L underlined for Alt+L.
Canvas LookupButton() {
  Canvas c(64, 32, kLightGrey);
  RoundedOutline(c, 0, 0, 64, 32, kBlack);
  Bevel(c, 1, 1, 63, 31, 2, true);
  TextStyle label{kSansBold, 13, kBlack, kDarkGrey};
  int left = DrawTextCentred(c, label, 32, 20, "Lookup");
  int underline = TextWidth(label, "L");
  FillRect(c, left, 22, left + underline - 1, 23, kBlack);
  return c;
}

// One half of the language switch: lit (white face, green lamp, black label)
// or greyed (grey face, dark lamp, etched grey label).
void SwitchHalf(Canvas& c, int x0, int x1, const char* label, bool lit) {
  FillRect(c, x0, 1, x1, 31, lit ? kWhite : kLightGrey);
  Bevel(c, x0, 1, x1, 31, lit ? 2 : 1, lit);
  if (!lit) Bevel(c, x0 + 1, 2, x1 - 1, 30, 1, false);
  double lampX = x0 + 10.5, lampY = 16;
  FillCircle(c, lampX, lampY, 4.2, kBlack);
  FillCircle(c, lampX, lampY, 3.2, lit ? kGreen : kDarkGrey);
  if (lit) c.Set(int(lampX) - 1, int(lampY) - 2, kWhite);
  TextStyle text{kSansCondensedBold, 12, lit ? kBlack : kDarkGrey, lit ? kLightGrey : kNoEdge};
  int cx = (x0 + 17 + x1 - 2) / 2;
  if (!lit) {
    TextStyle etch = text;
    etch.ink = kWhite;
    DrawTextCentred(c, etch, cx + 1, 21, label);
  }
  DrawTextCentred(c, text, cx, 20, label);
}

Canvas LanguageSwitch(bool englishActive) {
  Canvas c(136, 32, kLightGrey);
  RoundedOutline(c, 0, 0, 136, 32, kBlack);
  SwitchHalf(c, 1, 68, "English", englishActive);
  SwitchHalf(c, 68, 135, "Español", !englishActive);
  FillRect(c, 67, 1, 69, 31, kBlack);  // the split between the halves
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
  const std::string lookup = out + "/lookup.bmp", english = out + "/english.bmp",
                    spanish = out + "/spanish.bmp", about = out + "/about.bmp", finger = out + "/finger.cur",
                    icon = out + "/glossa.ico";
  ok &= Report(WriteBmp(lookup, LookupButton(), &error), lookup, error);
  ok &= Report(WriteBmp(english, LanguageSwitch(true), &error), english, error);
  ok &= Report(WriteBmp(spanish, LanguageSwitch(false), &error), spanish, error);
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
