#include "tools/mkfont/bitmap_font.h"

#include <algorithm>

#include "dict/byte_writer.h"

namespace glossa {
namespace {

constexpr size_t kFntHeaderSize = 118;     // version 2.0 header
constexpr size_t kFontDirEntrySize = 113;  // the header up to the bits pointer
constexpr int kLastChar = 0xFF;

// Column-major bitmap of one glyph: each 8-pixel-wide strip top to bottom,
// leftmost pixel in the high bit.
void AppendGlyphBits(ByteWriter& out, const Glyph& glyph, int height) {
  int strips = (glyph.width + 7) / 8;
  for (int strip = 0; strip < strips; ++strip) {
    for (int row = 0; row < height; ++row) {
      unsigned byte = 0;
      for (int bit = 0; bit < 8; ++bit) {
        int x = strip * 8 + bit;
        if (x < glyph.width && glyph.pixels[static_cast<size_t>(row * glyph.width + x)]) byte |= 0x80u >> bit;
      }
      out.U8(byte);
    }
  }
}

}  // namespace

bool BuildFnt(const BitmapFont& font, std::vector<uint8_t>* fnt, std::string* error) {
  int count = kLastChar - font.firstChar + 1;
  if (static_cast<int>(font.glyphs.size()) != count) {
    *error = "wrong number of glyphs";
    return false;
  }
  if (font.faceName.size() > 31 || font.copyright.size() > 59) {
    *error = "name too long";
    return false;
  }
  for (const Glyph& g : font.glyphs) {
    if (g.width <= 0 || g.pixels.size() != static_cast<size_t>(g.width * font.cellHeight)) {
      *error = "malformed glyph";
      return false;
    }
  }

  const Glyph& space = font.glyphs[static_cast<size_t>(' ' - font.firstChar)];
  int maxWidth = 0;
  int bitColumns = 0;
  for (const Glyph& g : font.glyphs) {
    maxWidth = std::max(maxWidth, g.width);
    bitColumns += (g.width + 7) / 8 * 8;
  }
  int avgWidth = font.glyphs[static_cast<size_t>('x' - font.firstChar)].width;

  // Glyphs first, then the extra absolute-space entry, then the face name.
  size_t tableSize = static_cast<size_t>(count + 1) * 4;
  size_t bitsOffset = kFntHeaderSize + tableSize;
  ByteWriter bits;
  std::vector<uint32_t> offsets;
  for (const Glyph& g : font.glyphs) {
    offsets.push_back(static_cast<uint32_t>(bitsOffset + bits.Size()));
    AppendGlyphBits(bits, g, font.cellHeight);
  }
  offsets.push_back(static_cast<uint32_t>(bitsOffset + bits.Size()));
  AppendGlyphBits(bits, space, font.cellHeight);
  size_t faceOffset = bitsOffset + bits.Size();
  size_t total = faceOffset + font.faceName.size() + 1;
  if (total > 0xFFFF) {
    *error = "font too large for 16-bit glyph offsets";
    return false;
  }

  ByteWriter out;
  out.U16(0x0200);                        // dfVersion
  out.U32(static_cast<uint32_t>(total));  // dfSize
  out.Field(font.copyright, 60);          // dfCopyright
  out.U16(0);                             // dfType: raster
  out.U16(static_cast<unsigned>(font.points));
  out.U16(96);  // dfVertRes
  out.U16(96);  // dfHorizRes
  out.U16(static_cast<unsigned>(font.ascent));
  out.U16(static_cast<unsigned>(font.internalLeading));
  out.U16(0);  // dfExternalLeading
  out.U8(0);   // dfItalic
  out.U8(0);   // dfUnderline
  out.U8(0);   // dfStrikeOut
  out.U16(static_cast<unsigned>(font.weight));
  out.U8(static_cast<unsigned>(font.charSet));
  out.U16(0);  // dfPixWidth: variable pitch
  out.U16(static_cast<unsigned>(font.cellHeight));
  out.U8(0x21);  // variable pitch (bit 0), FF_SWISS
  out.U16(static_cast<unsigned>(avgWidth));
  out.U16(static_cast<unsigned>(maxWidth));
  out.U8(static_cast<unsigned>(font.firstChar));
  out.U8(kLastChar);
  out.U8(static_cast<unsigned>(font.defaultChar - font.firstChar));
  out.U8(static_cast<unsigned>(' ' - font.firstChar));         // dfBreakChar
  out.U16(static_cast<unsigned>((bitColumns + 15) / 16 * 2));  // dfWidthBytes
  out.U32(0);                                                  // dfDevice: none
  out.U32(static_cast<uint32_t>(faceOffset));
  out.U32(0);  // dfBitsPointer: set when loaded
  out.U32(static_cast<uint32_t>(bitsOffset));
  out.U8(0);  // dfReserved
  for (size_t i = 0; i < offsets.size(); ++i) {
    const Glyph& g = i < font.glyphs.size() ? font.glyphs[i] : space;
    out.U16(static_cast<unsigned>(g.width));
    out.U16(offsets[i]);
  }
  out.Append(bits.bytes);
  out.TextZ(font.faceName);
  *fnt = std::move(out.bytes);
  return true;
}

bool BuildFon(const BitmapFont& font, std::vector<uint8_t>* fon, std::string* error) {
  std::vector<uint8_t> fnt;
  if (!BuildFnt(font, &fnt, error)) return false;
  constexpr unsigned kAlignShift = 4;  // resources on 16-byte boundaries
  constexpr size_t kNeOffset = 0x80;

  // FONTDIR: one entry, the FONT resource's ordinal, its header, device and face names.
  ByteWriter fontDir;
  fontDir.U16(1);
  fontDir.U16(1);
  fontDir.bytes.insert(fontDir.bytes.end(), fnt.begin(), fnt.begin() + kFontDirEntrySize);
  fontDir.U8(0);
  fontDir.TextZ(font.faceName);

  ByteWriter file;
  // DOS header: only the signature and the offset of the NE header matter.
  file.Field("MZ", 2);
  file.PadTo(0x3C);
  file.U32(static_cast<uint32_t>(kNeOffset));
  file.PadTo(kNeOffset);

  size_t ne = file.Size();
  file.Field("NE", 2);
  file.U8(5);  // linker version
  file.U8(10);
  size_t entryTableAt = file.Size();
  file.U16(0);                              // entry table offset, patched
  file.U16(0);                              // entry table length, patched
  file.U32(0);                              // CRC
  file.U16(0x8000);                         // library module
  for (int i = 0; i < 3; ++i) file.U16(0);  // auto data segment, heap, stack
  file.U32(0);                              // CS:IP
  file.U32(0);                              // SS:SP
  file.U16(0);                              // segments
  file.U16(0);                              // module references
  size_t nonResidentSizeAt = file.Size();
  file.U16(0);
  size_t tableOffsetsAt = file.Size();
  for (int i = 0; i < 5; ++i) file.U16(0);  // segment, resource, resident, module ref, import tables
  size_t nonResidentAt = file.Size();
  file.U32(0);
  file.U16(0);  // movable entries
  file.U16(kAlignShift);
  file.U16(0);  // resource segments
  file.U8(2);   // target: Windows
  file.U8(0);
  file.U16(0);
  file.U16(0);
  file.U16(0);
  file.U16(0x030A);  // expected Windows version 3.10

  auto relative = [&] { return static_cast<unsigned>(file.Size() - ne); };
  file.PatchU16(tableOffsetsAt, relative());  // segment table (empty)
  file.PatchU16(tableOffsetsAt + 2, relative());
  size_t resourceTable = file.Size();
  file.U16(kAlignShift);
  file.U16(0x8007);  // RT_FONTDIR
  file.U16(1);
  file.U32(0);
  size_t fontDirInfo = file.Size();
  file.U16(0);       // offset, patched
  file.U16(0);       // length, patched
  file.U16(0x0050);  // moveable, preload
  size_t fontDirName = file.Size();
  file.U16(0);  // name offset, patched
  file.U16(0);
  file.U16(0);
  file.U16(0x8008);  // RT_FONT
  file.U16(1);
  file.U32(0);
  size_t fontInfo = file.Size();
  file.U16(0);
  file.U16(0);
  file.U16(0x1C30);  // moveable, pure, discardable
  file.U16(0x8001);  // ordinal 1
  file.U16(0);
  file.U16(0);
  file.U16(0);  // end of types
  file.PatchU16(fontDirName, static_cast<unsigned>(file.Size() - resourceTable));
  file.Pascal("FONTDIR");
  file.U8(0);

  file.PatchU16(tableOffsetsAt + 4, relative());  // resident names
  file.Pascal(font.faceName);
  file.U16(0);
  file.U8(0);
  file.PatchU16(tableOffsetsAt + 6, relative());  // module references (none)
  file.PatchU16(tableOffsetsAt + 8, relative());  // imported names
  file.U8(0);
  file.PatchU16(entryTableAt, relative());
  file.U8(0);
  file.U8(0);
  file.PatchU16(entryTableAt + 2, 2);

  size_t nonResident = file.Size();
  file.PatchU32(nonResidentAt, static_cast<uint32_t>(nonResident));
  file.Pascal("FONTRES 100,96,96 : " + font.faceName + " " + std::to_string(font.points));
  file.U16(0);
  file.U8(0);
  file.PatchU16(nonResidentSizeAt, static_cast<unsigned>(file.Size() - nonResident));

  auto placeResource = [&](size_t info, const std::vector<uint8_t>& data) {
    file.PadTo(1u << kAlignShift);
    file.PatchU16(info, static_cast<unsigned>(file.Size() >> kAlignShift));
    file.PatchU16(info + 2, static_cast<unsigned>((data.size() + (1u << kAlignShift) - 1) >> kAlignShift));
    file.Append(data);
  };
  placeResource(fontDirInfo, fontDir.bytes);
  placeResource(fontInfo, fnt);
  file.PadTo(1u << kAlignShift);
  *fon = std::move(file.bytes);
  return true;
}

}  // namespace glossa
