// The source format's line ends, the characters and braces it refuses, and
// the warnings for repeated headwords and codes the morphology does not know.
#include "dict/source.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "dict/language.h"

namespace glossa {
namespace {

std::string TempPath(const char* name) {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  return ::testing::TempDir() + "glossa-" + test->test_suite_name() + "." + test->name() + "-" + name;
}

// Reads text as a source file in language: the headwords, or the error.
struct ReadResult {
  std::vector<std::string> headwords;
  std::vector<std::string> warnings;  // without the file name
  std::string error;                  // without the file name
};

ReadResult Read(const std::string& text, const Language& language = kEnglishLanguage) {
  const std::string path = TempPath("source.txt");
  std::ofstream(path, std::ios::binary) << text;
  std::vector<WriterEntry> entries;
  ReadResult result;
  if (!ReadSourceFile(path, language, &entries, &result.warnings, &result.error)) {
    result.error.erase(0, path.size() + 1);
  }
  for (std::string& w : result.warnings) w.erase(0, path.size() + 1);
  for (const WriterEntry& e : entries) result.headwords.push_back(e.headwordText);
  std::remove(path.c_str());
  return result;
}

TEST(SourceLineEnds, LfCrLfAndALoneCrEachEndALine) {
  const struct {
    const char* text;
    std::vector<std::string> headwords;
    const char* error;
  } cases[] = {
      {"a\tx\nb\ty\n", {"a", "b"}, ""},
      {"a\tx\r\nb\ty\r\n", {"a", "b"}, ""},
      {"a\tx\rb\ty\rc\tz", {"a", "b", "c"}, ""},
      {"a\tx\rb\ty\n\rc\tz\r\n", {"a", "b", "c"}, ""},
      {"a\tx\r\r\rb\ty\r", {"a", "b"}, ""},  // blank lines between
      // Line numbers count every line end, whichever it is.
      {"a\tx\r# c\rbad\n", {}, "3: missing tab between headword and entry"},
      {"a\tx\r\n\rb\n", {}, "3: missing tab between headword and entry"},
      {"a\tx\rb\ty\t12\rc\tz", {"a", "b", "c"}, ""},  // a CR never runs into the rank
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const ReadResult r = Read(c.text);
    EXPECT_EQ(r.error, c.error);
    if (*c.error == '\0') {
      EXPECT_EQ(r.headwords, c.headwords);
    }
  }
}

TEST(SourceCharacters, RawControlCharactersAreErrorsNamingTheLine) {
  // Every C0 control but the tab, and DEL, in either field.
  for (int c = 0; c < 0x80; ++c) {
    if ((c >= 0x20 && c != 0x7F) || c == '\t' || c == '\n' || c == '\r') continue;
    char code[8];
    std::snprintf(code, sizeof code, "%04X", c);
    SCOPED_TRACE(code);
    const std::string control(1, static_cast<char>(c));
    EXPECT_EQ(Read("ok\tfine\nx" + control + "y\tentry\n").error,
              std::string("2: control character U+") + code + " in the headword" +
                  " (style codes, line breaks and tabs are written as escapes: \\b, \\n, \\t, ...)");
    EXPECT_NE(Read("x\tred " + control + " text\n")
                  .error.find(std::string("1: control character U+") + code + " in the entry"),
              std::string::npos);
  }
  // The style codes come only from their escapes, and the C1 bytes the
  // special face draws (U+0081) are characters, not controls.
  const ReadResult escaped = Read("x\t\\bbold\\r \\s\xC2\x81\\r\n");
  EXPECT_EQ(escaped.error, "");
  EXPECT_EQ(escaped.headwords, std::vector<std::string>{"x"});
}

TEST(SourceBraces, EveryBraceOfAHeadwordPairsUp) {
  const struct {
    const char* headword;
    const char* error;
  } cases[] = {
      {"walk{V}{N}", ""},
      {"go{go, goes, went, going, gone}", ""},
      {"walk{V", "a { with no } after it in the headword"},
      {"walk{", "a { with no } after it in the headword"},
      {"walk{V}{N", "a { with no } after it in the headword"},
      {"walk{{V}}", "a { with no } after it in the headword"},
      {"wa}lk", "a } with no { before it in the headword"},
      {"walk{V}}", "a } with no { before it in the headword"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.headword);
    const ReadResult r = Read(std::string(c.headword) + "\tx\n");
    EXPECT_EQ(r.error, *c.error ? std::string("1: ") + c.error : "");
  }
}

TEST(SourceCodes, CodesTheMorphologyDoesNotKnowAreFound) {
  const struct {
    const Language* language;
    const char* proper;
    const char* group;
    bool unknown;
  } cases[] = {
      {&kEnglishLanguage, "test", "{V}", false},
      {&kEnglishLanguage, "test", "{N}", false},
      {&kEnglishLanguage, "test", "{A}", false},
      {&kEnglishLanguage, "stop", "{1}", false},
      {&kEnglishLanguage, "big", "{2}", false},
      {&kEnglishLanguage, "woman", "{women}", false},
      {&kEnglishLanguage, "go", "{go, goes, went, going, gone}", false},
      {&kEnglishLanguage, "test", "{99}", true},
      {&kEnglishLanguage, "test", "{0}", true},
      {&kEnglishLanguage, "test", "{}", true},
      {&kEnglishLanguage, "test", "{ }", true},
      {&kSpanishLanguage, "hablar", "{01}", false},
      {&kSpanishLanguage, "ver", "{77}", false},
      {&kSpanishLanguage, "casa", "{90}", false},
      {&kSpanishLanguage, "luz", "{91}", false},
      {&kSpanishLanguage, "bueno", "{92}", false},
      {&kSpanishLanguage, "casa", "{99}", true},
      {&kSpanishLanguage, "casa", "{0}", true},
      {&kSpanishLanguage, "casa", "{00}", true},
      {&kSpanishLanguage, "casa", "{9}", true},
      {&kSpanishLanguage, "casa", "{94}", true},
      {&kSpanishLanguage, "casa", "{}", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.language->code) + " " + c.proper + c.group);
    EXPECT_EQ(UnknownCode(*c.language, c.proper, c.group), c.unknown);
  }
}

TEST(SourceWarnings, RepeatsAndUnknownCodesNameTheirLines) {
  const ReadResult r = Read(
      "walk{V}\tandar\n"
      "walk{N}\tpaseo\n"    // the same headword with other codes: no repeat
      "walk{V}\tcaminar\n"  // an exact repeat
      "# comment\n"
      "test{N}{99}\tx\n"
      "walk{V}\tmarchar\n");
  EXPECT_EQ(r.error, "");
  EXPECT_EQ(r.headwords.size(), 5u);  // warnings drop nothing
  EXPECT_EQ(r.warnings, (std::vector<std::string>{
                            "3: headword \"walk{V}\" repeats line 1",
                            "5: unknown code {99} in \"test{N}{99}\"",
                            "6: headword \"walk{V}\" repeats line 1",
                        }));
  const ReadResult spanish = Read("ni\xC3\xB1o{92}\tboy\nni\xC3\xB1o{99}\tboy\n", kSpanishLanguage);
  EXPECT_EQ(spanish.warnings, std::vector<std::string>{"2: unknown code {99} in \"ni\xC3\xB1o{99}\""});
}

}  // namespace
}  // namespace glossa
