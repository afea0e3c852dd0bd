#include "view/readable_text.h"

#include <gtest/gtest.h>

#include <string>

namespace glossa {
namespace {

// Code page 1252 where it matters here: Latin-1 for the letters, the euro
// sign at 0x80, and 0x81, which stands for no character.
struct CodePage {
  char16_t map[256] = {};
  CodePage() {
    for (int b = 1; b < 256; ++b) map[b] = static_cast<char16_t>(b);
    map[0x80] = u'\u20AC';
    map[0x81] = 0;
  }
};

TEST(ReadableText, DropsTheMarkupAndShowsEachFaceAsItsCharacters) {
  const CodePage cp;
  struct Case {
    const char* name;
    std::string entry;
    std::u16string text;
  } cases[] = {
      {"plain", "casa house", u"casa house"},
      {"style codes take no room", "\x01go\x05 ir, \x03went\x05.", u"go ir, went."},
      {"line breaks become CR LF", "uno\ndos\n", u"uno\r\ndos\r\n"},
      {"accented letters in the code page", "ni\xF1o \x80", u"ni\u00F1o \u20AC"},
      {"the special face shows its own characters", "go \x04\xA8g\x87\x90\x05 \x80",
       u"go \u02C8g\u0252\u014B \u20AC"},
      {"bytes that stand for nothing are left out", "a\x81z \x04\x7F\x05.", u"az ."},
      {"a tab stays", "a\tb", u"a\tb"},
      {"empty", "", u""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadableText(c.entry, cp.map), c.text) << c.name;
  }
}

}  // namespace
}  // namespace glossa
