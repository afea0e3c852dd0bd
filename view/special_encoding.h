// The encoding of text drawn in the special dictionary face (DICTFONT):
// which Unicode character each byte stands for. The table is documented in
// data/font/encoding.tsv.
#pragma once

namespace glossa {

// The character a special-face byte shows, or 0 for a byte without a glyph
// (the markup bytes below 0x20 and 0x7F).
char32_t SpecialFaceCodePoint(unsigned char byte);

}  // namespace glossa
