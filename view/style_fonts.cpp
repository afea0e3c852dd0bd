#include "view/style_fonts.h"

#include <string>

#include "view/markup.h"
#include "view/special_encoding.h"
#include "winshared/module_path.h"

namespace glossa {
namespace {

constexpr char kFontFile[] = "DICTFONT.FON";
// The scalable face of the phonetic symbols away from DICTFONT's own size.
constexpr char kScalableFontFile[] = "DejaVuSans.ttf";
constexpr wchar_t kScalableFace[] = L"DejaVu Sans";

// The fonts of no view, in use outside the views' messages.
StyleFonts idleFonts;
StyleFonts* current = &idleFonts;

HFONT MakeFont(int height, int weight, BYTE italic, BYTE underline, BYTE pitchAndFamily, const char* face) {
  return CreateFontA(height, 0, 0, 0, weight, italic, underline, 0, ANSI_CHARSET, 0, 0, 0, pitchAndFamily,
                     face);
}

// Adds the scalable face for this process, from beside the program or else
// from the working folder, once.
void AddScalableFace() {
  if (!current->scalableFile.empty()) return;
  for (const std::string& path : {FileBesideModule(kScalableFontFile), std::string(kScalableFontFile)}) {
    if (AddFontResourceExA(path.c_str(), FR_PRIVATE, nullptr) > 0) {
      current->scalableFile = path;
      return;
    }
  }
}

HFONT MakeSpecialFont(int height) {
  current->specialScalable = height != kSpecialFaceHeight;
  if (!current->specialScalable) return MakeFont(height, 0, 0, 0, DEFAULT_PITCH | FF_DONTCARE, "DICTFONT");
  AddScalableFace();
  return CreateFontW(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_TT_PRECIS, 0, 0,
                     VARIABLE_PITCH | FF_SWISS, kScalableFace);
}

void Report(HWND owner, const char* text) { MessageBoxA(owner, text, nullptr, MB_ICONSTOP | MB_SYSTEMMODAL); }

void DeleteFont(HFONT& font) {
  if (font) DeleteObject(font);
  font = nullptr;
}

void DeleteFonts() {
  DeleteFont(current->special);
  DeleteFont(current->bold);
  DeleteFont(current->italic);
  DeleteFont(current->underline);
  DeleteFont(current->normal);
}

// Makes the five fonts; `owner` null: no messages.
void MakeFonts(HWND owner, int height) {
  auto report = [owner](const char* text) {
    if (owner) Report(owner, text);
  };
  if (!(current->special = MakeSpecialFont(height))) report("can't create special font.");
  if (!(current->normal = MakeFont(height, FW_NORMAL, 0, 0, VARIABLE_PITCH, "")))
    report("can't create normal font.");
  if (!(current->bold = MakeFont(height, FW_BOLD, 0, 0, VARIABLE_PITCH, "")))
    report("can't create bold font.");
  if (!(current->italic = MakeFont(height, FW_NORMAL, 1, 0, DEFAULT_PITCH, "")))
    report("can't create italic font.");
  if (!(current->underline = MakeFont(height, FW_NORMAL, 0, 1, VARIABLE_PITCH, "")))
    report("can't create underline font.");
}

// The special-face bytes as the characters they show; a byte without a
// glyph (the break characters below the space) as a space, so that every
// byte keeps one character and the columns stay where they are.
std::wstring SpecialAsUnicode(const char* text, int length) {
  std::wstring wide(static_cast<size_t>(length), L' ');
  for (int i = 0; i < length; ++i) {
    const char32_t c = SpecialFaceCodePoint(static_cast<unsigned char>(text[i]));
    if (c != 0 && c < 0x10000) wide[static_cast<size_t>(i)] = static_cast<wchar_t>(c);
  }
  return wide;
}

}  // namespace

void UseStyleFonts(StyleFonts* fonts) { current = fonts ? fonts : &idleFonts; }

void CreateStyleFonts(HWND owner, int height) {
  if (AddFontResourceA(ShippedFile(kFontFile).c_str()) > 0) {
    // Told without waiting: a top-level window of another program that is
    // not answering would otherwise hold this one.
    SendNotifyMessageA(HWND_BROADCAST, WM_FONTCHANGE, 0, 0);
  } else {
    // The message names the file the program looked for.
    const std::string text =
        "can't add special dictionary font resource " + FileBesideModule(kFontFile) + ".";
    Report(owner, text.c_str());
  }
  MakeFonts(owner, height);
}

void RemakeStyleFonts(int height) {
  DeleteFonts();
  MakeFonts(nullptr, height);
}

void DestroyStyleFonts() {
  DeleteFonts();
  current->specialScalable = false;
  // Each view added the file once: each takes its addition back, from
  // where it was found.
  if (RemoveFontResourceA(ShippedFile(kFontFile).c_str()))
    SendNotifyMessageA(HWND_BROADCAST, WM_FONTCHANGE, 0, 0);
  if (!current->scalableFile.empty())
    RemoveFontResourceExA(current->scalableFile.c_str(), FR_PRIVATE, nullptr);
  current->scalableFile.clear();
}

bool SpecialFaceIsScalable() { return current->special && current->specialScalable; }

HFONT StyleFont(char code) {
  switch (code) {
    case kBoldCode:
      return current->bold;
    case kUnderlineCode:
      return current->underline;
    case kItalicCode:
      return current->italic;
    case kSpecialCode:
      return current->special;
    case kNormalCode:
      return current->normal;
    default:
      return nullptr;
  }
}

bool GdiTextDevice::DrawsUnicode() const {
  return SpecialFaceIsScalable() && GetCurrentObject(dc_, OBJ_FONT) == current->special;
}

void GdiTextDevice::SelectStyle(char code) {
  if (HFONT font = StyleFont(code)) SelectObject(dc_, font);
}

int GdiTextDevice::TextWidth(const char* text, int length) {
  SIZE size{};
  if (DrawsUnicode()) {
    const std::wstring wide = SpecialAsUnicode(text, length);
    GetTextExtentPoint32W(dc_, wide.c_str(), length, &size);
  } else {
    GetTextExtentPoint32A(dc_, text, length, &size);
  }
  return size.cx;
}

void GdiTextDevice::SetSelectedColours(bool selected) {
  SetTextColor(dc_, selected ? RGB(255, 255, 255) : RGB(0, 0, 0));
  SetBkColor(dc_, selected ? RGB(0, 0, 0) : RGB(255, 255, 255));
  SetBkMode(dc_, OPAQUE);
}

void GdiTextDevice::DrawText(int x, int y, const char* text, int length) {
  if (DrawsUnicode()) {
    const std::wstring wide = SpecialAsUnicode(text, length);
    TextOutW(dc_, x, y, wide.c_str(), length);
  } else {
    TextOutA(dc_, x, y, text, length);
  }
}

}  // namespace glossa
