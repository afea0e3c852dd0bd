#include "tools/glossa/text_output.h"

#include "dict/codepage.h"
#include "dict/headword.h"
#include "view/markup.h"
#include "view/special_encoding.h"

namespace glossa::cli {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// C0 controls, DEL and the C1 controls: characters a terminal acts on.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Appends c, or U+FFFD for a control character other than those kept.
void AppendShown(std::string& out, char32_t c, bool keepTabAndBreak) {
  if (keepTabAndBreak && (c == '\t' || c == '\n')) {
    out += static_cast<char>(c);
  } else {
    AppendUtf8(out, IsControl(c) ? kReplacement : c);
  }
}

// Terminal escapes of the styles, by style code.
const char* EscapeOf(char code) {
  switch (code) {
    case kBoldCode:
      return "\x1b[1m";
    case kUnderlineCode:
      return "\x1b[4m";
    case kItalicCode:
      return "\x1b[3m";
    default:  // the special face is decoded, not styled
      return "";
  }
}
constexpr char kResetEscape[] = "\x1b[0m";

}  // namespace

std::string OemToUtf8(const char* oem) {
  std::string out;
  for (const char* p = oem; *p; ++p)
    AppendShown(out, ByteToUnicode(static_cast<unsigned char>(*p), CodePage::kOem), false);
  return out;
}

std::string HeadwordToUtf8(const char* headwordText) {
  return OemToUtf8(std::string(HeadwordProper(headwordText)).c_str());
}

std::string EntryToUtf8(const char* entry, bool styled) {
  std::string out;
  char style = kNormalCode;
  auto endStyle = [&] {
    if (styled && style != kNormalCode && style != kSpecialCode) out += kResetEscape;
  };
  for (const char* p = entry; *p; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    if (IsStyleCode(*p)) {
      endStyle();
      style = *p;
      if (styled) out += EscapeOf(style);
    } else if (*p == kLineBreak) {
      endStyle();
      style = kNormalCode;
      out += '\n';
    } else if (style == kSpecialCode) {
      const char32_t u = SpecialFaceCodePoint(c);
      AppendShown(out, u != 0 ? u : ByteToUnicode(c, CodePage::kAnsi), true);
    } else {
      AppendShown(out, ByteToUnicode(c, CodePage::kAnsi), true);
    }
  }
  endStyle();
  return out;
}

std::string ShownUtf8(std::string_view utf8) {
  std::string out;
  for (size_t pos = 0; pos < utf8.size();) AppendShown(out, DecodeUtf8(utf8, pos), false);
  return out;
}

}  // namespace glossa::cli
