// The built DICTFONT.FON read back with FreeType's Windows font driver, an
// independent reader of the NE and raster font formats.
#include <ft2build.h>
#include <gtest/gtest.h>
#include FT_FREETYPE_H
#include FT_WINFONTS_H

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace glossa {
namespace {

class DictFontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    ASSERT_EQ(FT_New_Face(library, GLOSSA_DICTFONT_PATH, 0, &face), 0) << GLOSSA_DICTFONT_PATH;
    ASSERT_EQ(face->num_charmaps, 1);
    ASSERT_EQ(FT_Set_Charmap(face, face->charmaps[0]), 0);
  }
  void TearDown() override {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
  // Number of set pixels of the glyph drawn for a byte.
  int InkOf(unsigned char byte) {
    FT_UInt index = FT_Get_Char_Index(face, byte);
    EXPECT_NE(index, 0u) << "byte " << int{byte};
    EXPECT_EQ(FT_Load_Glyph(face, index, FT_LOAD_RENDER), 0);
    const FT_Bitmap& b = face->glyph->bitmap;
    int ink = 0;
    for (unsigned row = 0; row < b.rows; ++row)
      for (unsigned col = 0; col < b.width; ++col)
        ink += (b.buffer[row * b.pitch + col / 8] >> (7 - col % 8)) & 1;
    return ink;
  }

  FT_Library library = nullptr;
  FT_Face face = nullptr;
};

TEST_F(DictFontTest, IsAnAnsiBitmapFaceNamedDictfontOfHeight20) {
  EXPECT_STREQ(face->family_name, "DICTFONT");
  EXPECT_FALSE(FT_IS_SCALABLE(face));
  ASSERT_EQ(face->num_fixed_sizes, 1);
  EXPECT_EQ(face->available_sizes[0].height, 20);
  FT_WinFNT_HeaderRec header;
  ASSERT_EQ(FT_Get_WinFNT_Header(face, &header), 0);
  EXPECT_EQ(header.version, 0x200);
  EXPECT_EQ(header.charset, FT_WinFNT_ID_CP1252);
  EXPECT_EQ(header.pixel_height, 20);
  EXPECT_EQ(header.first_char, 0x20);
  EXPECT_EQ(header.last_char, 0xFF);
  EXPECT_EQ(header.weight, 400);
}

TEST_F(DictFontTest, PronunciationSymbolsHaveInk) {
  ASSERT_EQ(FT_Select_Size(face, 0), 0);
  const unsigned char bytes[] = {'a', 'x', 0x80, 0x81, 0x90, 0x91, 0x92, 0x94, 0xA8, 0xAA, 0xE6, 0xF0};
  for (unsigned char b : bytes) EXPECT_GT(InkOf(b), 2) << "byte " << int{b};
  EXPECT_EQ(InkOf(' '), 0);
  // the IPA stress mark is a short stroke, not a whole letter
  EXPECT_LT(InkOf(0xA8), InkOf('l'));
}

TEST_F(DictFontTest, FileCarriesAFontDirectoryWithTheFaceName) {
  std::ifstream file(GLOSSA_DICTFONT_PATH, std::ios::binary);
  std::vector<char> data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  ASSERT_GT(data.size(), 0x40u);
  EXPECT_EQ(std::string(data.data(), 2), "MZ");
  const std::string needles[] = {"FONTDIR", "FONTRES 100,96,96 : DICTFONT"};
  for (const std::string& needle : needles)
    EXPECT_NE(std::search(data.begin(), data.end(), needle.begin(), needle.end()), data.end()) << needle;
}

}  // namespace
}  // namespace glossa
