#include "view/readable_text.h"

#include "view/markup.h"
#include "view/special_encoding.h"

namespace glossa {
namespace {

void Append(std::u16string& text, char32_t c) {
  if (c == 0) return;
  if (c < 0x10000) {
    text.push_back(static_cast<char16_t>(c));
    return;
  }
  c -= 0x10000;
  text.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
  text.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
}

}  // namespace

std::u16string ReadableText(std::string_view entry, const char16_t (&normal)[256]) {
  std::u16string text;
  text.reserve(entry.size());
  bool special = false;
  for (char c : entry) {
    const auto byte = static_cast<unsigned char>(c);
    if (IsStyleCode(c)) {
      special = c == kSpecialCode;
    } else if (c == kLineBreak) {
      text += u"\r\n";
    } else {
      Append(text, special ? SpecialFaceCodePoint(byte) : normal[byte]);
    }
  }
  return text;
}

}  // namespace glossa
