// mkfont: builds DICTFONT.FON, the special dictionary face, from an outline
// font.
//
//   mkfont [--dump] OUTLINE.ttf OUTPUT.FON
//
// --dump also prints every glyph as text, for a look at the rendering.
#include <cstdio>
#include <cstring>
#include <string>

#include "dict/atomic_file.h"
#include "tools/mkfont/bitmap_font.h"
#include "tools/mkfont/render_glyphs.h"

namespace {

void Dump(const glossa::BitmapFont& font) {
  for (size_t i = 0; i < font.glyphs.size(); ++i) {
    const glossa::Glyph& g = font.glyphs[i];
    std::printf("0x%02zX width %d\n", i + static_cast<size_t>(font.firstChar), g.width);
    for (int y = 0; y < font.cellHeight; ++y) {
      std::string row;
      for (int x = 0; x < g.width; ++x) row += g.pixels[static_cast<size_t>(y * g.width + x)] ? '#' : '.';
      std::printf("  %s%s\n", row.c_str(), y == font.ascent - 1 ? "  <- baseline" : "");
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  bool dump = argc > 1 && std::strcmp(argv[1], "--dump") == 0;
  if (argc != 3 + (dump ? 1 : 0)) {
    std::fprintf(stderr, "usage: mkfont [--dump] OUTLINE.ttf OUTPUT.FON\n");
    return 2;
  }
  const char* outline = argv[dump ? 2 : 1];
  const char* output = argv[dump ? 3 : 2];
  glossa::BitmapFont font;
  std::vector<uint8_t> file;
  std::string error;
  if (!glossa::RenderSpecialFace({outline, 20, 16}, &font, &error) ||
      !glossa::BuildFon(font, &file, &error)) {
    std::fprintf(stderr, "mkfont: %s\n", error.c_str());
    return 1;
  }
  if (!glossa::WriteFileAtomically(output, file, &error)) {
    std::fprintf(stderr, "mkfont: %s: %s\n", output, error.c_str());
    return 1;
  }
  if (dump) Dump(font);
  return 0;
}
