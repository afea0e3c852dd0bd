// The entry text as a screen reader gets it: the characters the view shows,
// without the markup.
#pragma once

#include <string>
#include <string_view>

namespace glossa {

// UTF-16 text of an entry: style codes left out, each line break as CR LF,
// bytes of the special face as the characters its glyphs show (bytes without
// a glyph left out), and every other byte as `normal` maps it (the code page
// of the entry texts; a 0 there leaves the byte out).
std::u16string ReadableText(std::string_view entry, const char16_t (&normal)[256]);

}  // namespace glossa
