#include "tools/glossa/text_output.h"

#include <cstring>
#include <string_view>

#include "dict/codepage.h"
#include "view/special_encoding.h"

namespace glossa::cli {

std::string OemToUtf8(const char* oem) { return CodePageToUtf8(oem, CodePage::kOem); }

std::string HeadwordToUtf8(const char* headwordText) {
  std::string_view text = headwordText;
  return CodePageToUtf8(text.substr(0, text.find('{')), CodePage::kOem);
}

std::string EntryToUtf8(const char* entry, bool styled) {
  static const char* const kEscape[] = {"", "\x1b[1m", "\x1b[4m", "\x1b[3m", "", "\x1b[0m"};
  std::string out;
  int style = 5;
  for (const char* p = entry; *p; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    if (c >= 0x01 && c <= 0x05) {
      if (styled && style != 5) out += kEscape[5];
      style = c;
      if (styled) out += kEscape[c];
    } else if (c == 0x0A) {
      if (styled && style != 5) out += kEscape[5];
      style = 5;
      out += '\n';
    } else if (style == 4) {
      const char32_t u = SpecialFaceCodePoint(c);
      AppendUtf8(out, u != 0 ? u : ByteToUnicode(c, CodePage::kAnsi));
    } else {
      AppendUtf8(out, ByteToUnicode(c, CodePage::kAnsi));
    }
  }
  if (styled && style != 5) out += kEscape[5];
  return out;
}

}  // namespace glossa::cli
