// The five style fonts of the entry view and the special font resource, and
// the device through which the styled-text engine measures and draws with them.
#pragma once

#include <windows.h>

#include <string>

#include "view/text_device.h"

namespace glossa {

// The height in pixels the special face DICTFONT.FON was drawn for.
inline constexpr int kSpecialFaceHeight = 20;

// One view's five fonts. Each entry view has its own set, at its own DPI
// and zoom; the functions below work on the set chosen by UseStyleFonts.
struct StyleFonts {
  HFONT special = nullptr;
  HFONT normal = nullptr;
  HFONT bold = nullptr;
  HFONT italic = nullptr;
  HFONT underline = nullptr;
  bool specialScalable = false;  // special is the scalable face, drawn as Unicode
  std::string scalableFile;      // the path the scalable face was added from
};

// The set the functions below and GdiTextDevice use from now on; null
// takes back a set of no view.
void UseStyleFonts(StyleFonts* fonts);

// Adds DICTFONT.FON to the system and creates the five fonts `height` pixels
// high; each failure is shown in a system-modal stop box owned by `owner`,
// and creation goes on.
void CreateStyleFonts(HWND owner, int height = kSpecialFaceHeight);
// Makes the five fonts again at `height` pixels (none may be selected in a
// device context), for a new DPI or zoom; a font that cannot be made is left
// out without a message, as at creation. At the special face's own height
// its bytes are drawn in DICTFONT; at any other height that bitmap face
// would be blurred or stay small, so they are drawn as the Unicode
// characters they stand for in a scalable face: DejaVu Sans, shipped beside
// the program and added for this process alone.
void RemakeStyleFonts(int height);
// Deletes the fonts (none may be selected in a device context) and removes
// the font resources.
void DestroyStyleFonts();
// True while the special style draws through the scalable face.
bool SpecialFaceIsScalable();
// The font of a style code, or null when it could not be created.
HFONT StyleFont(char code);

// Measures and draws in a device context with the style fonts. Fonts and
// colours selected into it stay selected.
class GdiTextDevice : public TextDevice {
 public:
  explicit GdiTextDevice(HDC dc) : dc_(dc) {}
  void SelectStyle(char code) override;
  int TextWidth(const char* text, int length) override;
  void SetSelectedColours(bool selected) override;
  void DrawText(int x, int y, const char* text, int length) override;

 private:
  // The special style's scalable face is selected: its bytes are drawn as
  // the Unicode characters they stand for.
  bool DrawsUnicode() const;

  HDC dc_;
};

}  // namespace glossa
