#include "tools/mkart/winfiles.h"

#include <cstdint>

#include "dict/atomic_file.h"
#include "dict/byte_writer.h"

namespace glossa::art {
namespace {

using Bytes = ByteWriter;

bool Save(const std::string& path, const Bytes& bytes, std::string* error) {
  return WriteFileAtomically(path, bytes.bytes, error);
}

int RowBytes(int width, int bitsPerPixel) { return ((width * bitsPerPixel + 31) / 32) * 4; }

void InfoHeader(Bytes& b, int width, int height, int bitsPerPixel, uint32_t imageSize, int colours) {
  b.U32(40);
  b.U32(uint32_t(width));
  b.U32(uint32_t(height));
  b.U16(1);
  b.U16(unsigned(bitsPerPixel));
  b.U32(0);  // BI_RGB
  b.U32(imageSize);
  b.U32(0);
  b.U32(0);
  b.U32(uint32_t(colours));
  b.U32(0);
}

void VgaPalette(Bytes& b) {
  for (const Rgb& c : kVgaPalette) {
    b.U8(c.b);
    b.U8(c.g);
    b.U8(c.r);
    b.U8(0);
  }
}

// 4-bit pixel rows, bottom row first, each padded to four bytes.
Bytes FourBitRows(const Canvas& canvas) {
  Bytes b;
  int stride = RowBytes(canvas.width, 4);
  for (int y = canvas.height - 1; y >= 0; --y) {
    std::vector<uint8_t> row(size_t(stride), 0);
    for (int x = 0; x < canvas.width; ++x) row[size_t(x / 2)] |= canvas.At(x, y) << (x % 2 ? 0 : 4);
    b.bytes.insert(b.bytes.end(), row.begin(), row.end());
  }
  return b;
}

// 1-bit rows, bottom row first: bit set where `on` says so.
template <typename On>
Bytes OneBitRows(int width, int height, On on) {
  Bytes b;
  int stride = RowBytes(width, 1);
  for (int y = height - 1; y >= 0; --y) {
    std::vector<uint8_t> row(size_t(stride), 0);
    for (int x = 0; x < width; ++x)
      if (on(x, y)) row[size_t(x / 8)] |= 0x80 >> (x % 8);
    b.bytes.insert(b.bytes.end(), row.begin(), row.end());
  }
  return b;
}

}  // namespace

bool WriteBmp(const std::string& path, const Canvas& canvas, std::string* error) {
  Bytes pixels = FourBitRows(canvas);
  Bytes info;
  InfoHeader(info, canvas.width, canvas.height, 4, uint32_t(pixels.bytes.size()), 16);
  VgaPalette(info);
  Bytes file;
  uint32_t offset = 14 + uint32_t(info.bytes.size());
  file.U16(0x4D42);  // "BM"
  file.U32(offset + uint32_t(pixels.bytes.size()));
  file.U32(0);
  file.U32(offset);
  file.Append(info);
  file.Append(pixels);
  return Save(path, file, error);
}

bool WriteMonoCursor(const std::string& path, const MonoArt& art, int hotX, int hotY, std::string* error) {
  const int size = 32;
  auto at = [&](int x, int y) { return y < int(art.size()) && x < int(art[y].size()) ? art[y][x] : '.'; };
  Bytes image;
  Bytes xorMask = OneBitRows(size, size, [&](int x, int y) { return at(x, y) == 'o'; });
  Bytes andMask = OneBitRows(size, size, [&](int x, int y) { return at(x, y) == '.'; });
  InfoHeader(image, size, size * 2, 1, uint32_t(xorMask.bytes.size() + andMask.bytes.size()), 2);
  image.U32(0x000000);  // colour 0: black
  image.U32(0xFFFFFF);  // colour 1: white
  image.Append(xorMask);
  image.Append(andMask);

  Bytes file;
  file.U16(0);
  file.U16(2);  // cursor
  file.U16(1);
  file.U8(size);
  file.U8(size);
  file.U8(0);
  file.U8(0);
  file.U16(unsigned(hotX));
  file.U16(unsigned(hotY));
  file.U32(uint32_t(image.bytes.size()));
  file.U32(6 + 16);
  file.Append(image);
  return Save(path, file, error);
}

bool WriteIcon(const std::string& path, const std::vector<Canvas>& images, uint8_t transparent,
               std::string* error) {
  std::vector<Bytes> bodies;
  for (const Canvas& canvas : images) {
    Bytes body;
    Bytes colour = FourBitRows(canvas);
    Bytes mask =
        OneBitRows(canvas.width, canvas.height, [&](int x, int y) { return canvas.At(x, y) == transparent; });
    InfoHeader(body, canvas.width, canvas.height * 2, 4, uint32_t(colour.bytes.size() + mask.bytes.size()),
               16);
    VgaPalette(body);
    // Masked pixels must be black in the colour image to show the desktop.
    for (int y = 0; y < canvas.height; ++y)
      for (int x = 0; x < canvas.width; ++x)
        if (canvas.At(x, y) == transparent) {
          size_t index = size_t(canvas.height - 1 - y) * RowBytes(canvas.width, 4) + x / 2;
          colour.bytes[index] &= x % 2 ? 0xF0 : 0x0F;
        }
    body.Append(colour);
    body.Append(mask);
    bodies.push_back(body);
  }
  Bytes file;
  file.U16(0);
  file.U16(1);  // icon
  file.U16(unsigned(images.size()));
  uint32_t offset = 6 + 16 * uint32_t(images.size());
  for (size_t i = 0; i < images.size(); ++i) {
    file.U8(unsigned(images[i].width));
    file.U8(unsigned(images[i].height));
    file.U8(16);
    file.U8(0);
    file.U16(1);
    file.U16(4);
    file.U32(uint32_t(bodies[i].bytes.size()));
    file.U32(offset);
    offset += uint32_t(bodies[i].bytes.size());
  }
  for (const Bytes& body : bodies) file.Append(body);
  return Save(path, file, error);
}

}  // namespace glossa::art
