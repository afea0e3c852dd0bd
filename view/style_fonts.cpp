#include "view/style_fonts.h"

#include <string>

#include "view/markup.h"
#include "winshared/module_path.h"

namespace glossa {
namespace {

constexpr char kFontFile[] = "DICTFONT.FON";
constexpr int kFontHeight = 20;

struct StyleFonts {
  HFONT special = nullptr;
  HFONT normal = nullptr;
  HFONT bold = nullptr;
  HFONT italic = nullptr;
  HFONT underline = nullptr;
};

StyleFonts fonts;
// The font file added, beside the EXE or in the working folder.
std::string fontFile;

HFONT MakeFont(int weight, BYTE italic, BYTE underline, BYTE pitchAndFamily, const char* face) {
  return CreateFontA(kFontHeight, 0, 0, 0, weight, italic, underline, 0, ANSI_CHARSET, 0, 0, 0,
                     pitchAndFamily, face);
}

void Report(HWND owner, const char* text) { MessageBoxA(owner, text, nullptr, MB_ICONSTOP | MB_SYSTEMMODAL); }

void DeleteFont(HFONT& font) {
  if (font) DeleteObject(font);
  font = nullptr;
}

}  // namespace

void CreateStyleFonts(HWND owner) {
  fontFile = ShippedFile(kFontFile);
  if (AddFontResourceA(fontFile.c_str()) > 0) {
    SendMessageA(HWND_BROADCAST, WM_FONTCHANGE, 0, 0);
  } else {
    // The message names the file the program looked for.
    const std::string text =
        "can't add special dictionary font resource " + FileBesideModule(kFontFile) + ".";
    Report(owner, text.c_str());
    fontFile.clear();
  }
  if (!(fonts.special = MakeFont(0, 0, 0, DEFAULT_PITCH | FF_DONTCARE, "DICTFONT")))
    Report(owner, "can't create special font.");
  if (!(fonts.normal = MakeFont(FW_NORMAL, 0, 0, VARIABLE_PITCH, "")))
    Report(owner, "can't create normal font.");
  if (!(fonts.bold = MakeFont(FW_BOLD, 0, 0, VARIABLE_PITCH, ""))) Report(owner, "can't create bold font.");
  if (!(fonts.italic = MakeFont(FW_NORMAL, 1, 0, DEFAULT_PITCH, "")))
    Report(owner, "can't create italic font.");
  if (!(fonts.underline = MakeFont(FW_NORMAL, 0, 1, VARIABLE_PITCH, "")))
    Report(owner, "can't create underline font.");
}

void DestroyStyleFonts() {
  DeleteFont(fonts.special);
  DeleteFont(fonts.bold);
  DeleteFont(fonts.italic);
  DeleteFont(fonts.underline);
  DeleteFont(fonts.normal);
  if (!fontFile.empty()) {
    RemoveFontResourceA(fontFile.c_str());
    SendMessageA(HWND_BROADCAST, WM_FONTCHANGE, 0, 0);
  }
  fontFile.clear();
}

HFONT StyleFont(char code) {
  switch (code) {
    case kBoldCode:
      return fonts.bold;
    case kUnderlineCode:
      return fonts.underline;
    case kItalicCode:
      return fonts.italic;
    case kSpecialCode:
      return fonts.special;
    case kNormalCode:
      return fonts.normal;
    default:
      return nullptr;
  }
}

void GdiTextDevice::SelectStyle(char code) {
  if (HFONT font = StyleFont(code)) SelectObject(dc_, font);
}

int GdiTextDevice::TextWidth(const char* text, int length) {
  SIZE size{};
  GetTextExtentPoint32A(dc_, text, length, &size);
  return size.cx;
}

void GdiTextDevice::SetSelectedColours(bool selected) {
  SetTextColor(dc_, selected ? RGB(255, 255, 255) : RGB(0, 0, 0));
  SetBkColor(dc_, selected ? RGB(0, 0, 0) : RGB(255, 255, 255));
  SetBkMode(dc_, OPAQUE);
}

void GdiTextDevice::DrawText(int x, int y, const char* text, int length) {
  TextOutA(dc_, x, y, text, length);
}

}  // namespace glossa
