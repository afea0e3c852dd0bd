#include "view/special_encoding.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace glossa {
namespace {

// The published table and the decoder must agree on every byte.
TEST(SpecialEncoding, AgreesWithTheTable) {
  std::ifstream file(GLOSSA_SOURCE_DIR "/data/font/encoding.tsv");
  ASSERT_TRUE(file) << "encoding.tsv not found";
  std::string line;
  std::getline(file, line);
  EXPECT_EQ(line, "byte\tunicode\tname");
  std::map<int, char32_t> table;
  while (std::getline(file, line)) {
    std::istringstream fields(line);
    std::string byte, code;
    ASSERT_TRUE(std::getline(fields, byte, '\t') && std::getline(fields, code, '\t')) << line;
    ASSERT_EQ(byte.substr(0, 2), "0x") << line;
    ASSERT_EQ(code.substr(0, 2), "U+") << line;
    int b = std::stoi(byte.substr(2), nullptr, 16);
    EXPECT_TRUE(table.emplace(b, static_cast<char32_t>(std::stoul(code.substr(2), nullptr, 16))).second)
        << "byte listed twice: " << byte;
  }
  for (int b = 0; b < 256; ++b) {
    auto it = table.find(b);
    EXPECT_EQ(SpecialFaceCodePoint(static_cast<unsigned char>(b)), it == table.end() ? 0 : it->second)
        << "byte " << b;
  }
}

TEST(SpecialEncoding, PronunciationSymbolsHaveBytes) {
  std::u32string needed = U"əɪʊɛæʌɔɑŋθðʃʒʧʤɾɲʎβɣˈˌːɜɝɚɹʔɡrx";
  for (char32_t c : needed) {
    bool found = false;
    for (int b = 0x20; b < 256 && !found; ++b)
      found = SpecialFaceCodePoint(static_cast<unsigned char>(b)) == c;
    EXPECT_TRUE(found) << "U+" << std::hex << static_cast<unsigned>(c);
  }
  EXPECT_EQ(SpecialFaceCodePoint(0x04), 0u);
  EXPECT_EQ(SpecialFaceCodePoint('a'), U'a');
}

}  // namespace
}  // namespace glossa
