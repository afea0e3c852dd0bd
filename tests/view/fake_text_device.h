// A text device with fixed advance widths per style, recording what is drawn.
#pragma once

#include <string>
#include <vector>

#include "view/markup.h"
#include "view/text_device.h"

namespace glossa::testing {

struct DrawnRun {
  int x;
  std::string text;
  char style;
  bool selected;
  bool operator==(const DrawnRun&) const = default;
};

class FakeTextDevice : public TextDevice {
 public:
  // Pixels per byte: normal and underline 10, bold 12, italic 9, special 8.
  static int Advance(char style) {
    switch (style) {
      case kBoldCode:
        return 12;
      case kItalicCode:
        return 9;
      case kSpecialCode:
        return 8;
      default:
        return 10;
    }
  }

  void SelectStyle(char code) override { style = code; }
  int TextWidth(const char*, int length) override {
    ++extentQueries;
    return length * Advance(style);
  }
  void SetSelectedColours(bool on) override { selected = on; }
  void DrawText(int x, int, const char* text, int length) override {
    runs.push_back({x, std::string(text, static_cast<size_t>(length)), style, selected});
  }

  char style = kNormalCode;
  bool selected = false;
  int extentQueries = 0;
  std::vector<DrawnRun> runs;
};

}  // namespace glossa::testing
