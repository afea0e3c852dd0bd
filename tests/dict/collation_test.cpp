#include "dict/collation.h"

#include <gtest/gtest.h>

#include <string>

#include "dict/language.h"

namespace glossa {
namespace {

std::string English(std::string s) {
  CollateEnglish(s.data());
  return s.c_str();
}
std::string Spanish(std::string s) {
  CollateSpanish(s.data());
  return s.c_str();
}

struct Case {
  const char* input;  // OEM bytes
  const char* english;
  const char* spanish;
};

TEST(Collation, TransformsWordsOfBothLanguages) {
  const Case cases[] = {
      {"Ice-Cream", "icecream", "jcfcufao"},
      {"na\x8bve", "naive", "pajyf"},
      {"a la carte", "alacarte", "amacauwf"},
      {"se\xA4or", "se\xA4or", "vfqru"},
      {"Chico", "chico", "djcr"},
      {"llama", "llama", "naoa"},
      {"calle", "calle", "canf"},
      {"cal", "cal", "cam"},
      {"cami\xA2n", "camion", "caojrp"},
      {"a\xA4o", "a\xA4o", "aqr"},
      {"zapato", "zapato", "}asawr"},
      {"c-h", "ch", "ci"},
      {"CH Ll lL", "chllll", "dnn"},
      {"\x87\x91\x92\x80", "\x87\x91\x91\x87", ""},
      {"", "", ""},
      {"12 - ,.'", "", ""},
      {"\xB5\xD6\xE0\xE9", "", ""},  // CP850 positions of accented capitals
  };
  for (const Case& c : cases) {
    EXPECT_EQ(English(c.input), c.english) << c.input;
    EXPECT_EQ(Spanish(c.input), c.spanish) << c.input;
  }
}

TEST(Collation, SpanishAlphabetIsConsecutive) {
  const char* letters[] = {"a", "b",    "c", "ch", "d", "e", "f", "g", "h", "i", "j", "k", "l", "ll", "m",
                           "n", "\xA4", "o", "p",  "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};
  unsigned char expected = 0x61;
  for (const char* l : letters) {
    std::string s = Spanish(l);
    ASSERT_EQ(s.size(), 1u) << l;
    EXPECT_EQ(static_cast<unsigned char>(s[0]), expected) << l;
    ++expected;
  }
  EXPECT_LT(Spanish("cal"), Spanish("calle"));
  EXPECT_LT(Spanish("calle"), Spanish("cami\xA2n"));
}

TEST(Collation, ForLanguageFollowsTheArgument) {
  std::string s = "Chico";
  CollateForLanguage(s.data(), 7);
  EXPECT_EQ(s, "Chico");
  CollateForLanguage(s.data(), kLanguageSpanish);
  EXPECT_STREQ(s.c_str(), "djcr");
}

}  // namespace
}  // namespace glossa
