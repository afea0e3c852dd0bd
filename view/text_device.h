// The small interface through which the styled-text engine measures and draws.
// The Windows side implements it with the view's device context and its five
// style fonts; tests implement it with fixed widths.
#pragma once

namespace glossa {

class TextDevice {
 public:
  virtual ~TextDevice() = default;
  // Makes the font of a style code current; it stays current until the next
  // call. A style without a font leaves the current font in place.
  virtual void SelectStyle(char code) = 0;
  // Width in pixels of the bytes in the current font.
  virtual int TextWidth(const char* text, int length) = 0;
  // Black on white, or white on black for selected text; always opaque.
  virtual void SetSelectedColours(bool selected) = 0;
  // Draws the bytes in the current font and colours, cells' top-left at (x, y).
  virtual void DrawText(int x, int y, const char* text, int length) = 0;
};

}  // namespace glossa
