// The five style fonts of the entry view and the special font resource, and
// the device through which the styled-text engine measures and draws with them.
#pragma once

#include <windows.h>

#include "view/text_device.h"

namespace glossa {

// Adds DICTFONT.FON to the system and creates the five fonts; each failure is
// shown in a system-modal stop box owned by `owner`, and creation goes on.
void CreateStyleFonts(HWND owner);
// Deletes the fonts (none may be selected in a device context) and removes
// the font resource.
void DestroyStyleFonts();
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
  HDC dc_;
};

}  // namespace glossa
