#include "dict/codepage.h"

namespace glossa {

char32_t DecodeUtf8(std::string_view text, size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  int extra = 0;
  char32_t c = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    c = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    c = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    c = lead & 0x07;
  } else {
    ++pos;
    return kNoCodePoint;
  }
  if (pos + extra >= text.size()) {  // sequence cut off by the end
    ++pos;
    return kNoCodePoint;
  }
  for (int i = 1; i <= extra; ++i) {
    const auto b = static_cast<unsigned char>(text[pos + i]);
    if ((b & 0xC0) != 0x80) {
      ++pos;
      return kNoCodePoint;
    }
    c = c << 6 | (b & 0x3F);
  }
  static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
  pos += extra + 1;
  if (c < kMinimum[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kNoCodePoint;
  return c;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | c >> 18);
    out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string Utf8ToCodePage(std::string_view utf8, CodePage page, int* unmapped, char32_t* firstUnmapped) {
  std::string out;
  out.reserve(utf8.size());
  int missing = 0;
  size_t pos = 0;
  while (pos < utf8.size()) {
    const char32_t c = DecodeUtf8(utf8, pos);
    const int byte = c == kNoCodePoint ? -1 : UnicodeToByte(c, page);
    if (byte < 0) {
      if (missing == 0 && firstUnmapped != nullptr) *firstUnmapped = c;
      ++missing;
      continue;
    }
    out += static_cast<char>(byte);
  }
  if (unmapped != nullptr) *unmapped = missing;
  return out;
}

std::string CodePageToUtf8(std::string_view bytes, CodePage page) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (char b : bytes) AppendUtf8(out, ByteToUnicode(static_cast<unsigned char>(b), page));
  return out;
}

namespace {

// Plain letters of U+00C0-U+00FF, '\0' where there is none.
constexpr char kLatin1Letters[] =
    "AAAAAAACEEEEIIII"
    "DNOOOOO\0OUUUUY\0s"
    "aaaaaaaceeeeiiii"
    "dnooooo\0ouuuuy\0y";

}  // namespace

std::string TypedUtf8ToOem(std::string_view utf8) {
  std::string out;
  size_t pos = 0;
  while (pos < utf8.size()) {
    const char32_t c = DecodeUtf8(utf8, pos);
    int byte = c == kNoCodePoint ? -1 : UnicodeToByte(c, CodePage::kOem);
    if (byte < 0 && c >= 0xC0 && c <= 0xFF) byte = kLatin1Letters[c - 0xC0];
    if (byte > 0) out += static_cast<char>(byte);
  }
  return out;
}

}  // namespace glossa
