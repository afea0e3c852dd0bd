// The source format's line ends, the characters and braces it refuses, and
// the warnings for repeated headwords and codes the morphology does not know;
// every source read both ways, whole and compiled from blocks.
#include "dict/source.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>

#include <thread>
#endif

#include "dict/language.h"
#include "search/headword_forms.h"

namespace glossa {
namespace {

std::string TempPath(const char* name) {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  return ::testing::TempDir() + "glossa-" + test->test_suite_name() + "." + test->name() + "-" + name;
}

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads text as a source file in language: the headwords, or the error.
struct ReadResult {
  std::vector<std::string> headwords;
  std::vector<std::string> warnings;  // without the file name
  std::string error;                  // without the file name
};

// Reads text as a source file whole, and compiles it as dictc does, from
// blocks, with its records kept aside and read back in the file's order: the
// two must give the same errors and warnings, and the compile the file that
// WriteDictionary makes of the entries read whole with the language's
// accepted forms.
ReadResult Read(const std::string& text, const Language& language = kEnglishLanguage) {
  const std::string path = TempPath("source.txt");
  std::ofstream(path, std::ios::binary) << text;
  std::vector<WriterEntry> entries;
  ReadResult result;
  const bool read = ReadSourceFile(path, language, &entries, &result.warnings, &result.error);
  const std::string compiled = TempPath("compiled.dic"), written = TempPath("written.dic");
  std::vector<std::string> warnings;
  std::string error;
  const CompileResult compile = CompileSourceFile(path, language, compiled, &warnings, nullptr, &error);
  EXPECT_EQ(compile, read ? CompileResult::kDone : CompileResult::kBadSource) << error;
  EXPECT_EQ(error, result.error);
  EXPECT_EQ(warnings, result.warnings);
  if (read && compile == CompileResult::kDone) {
    const auto forms = [&language](const std::string& t, std::vector<std::string>& out) {
      AcceptedForms(t, language, out);
    };
    EXPECT_TRUE(WriteDictionary(written, language, entries, forms, nullptr, &error)) << error;
    EXPECT_TRUE(Contents(compiled) == Contents(written)) << "the compiled file differs";
  }
  for (const std::string& file : {path, compiled, written}) std::remove(file.c_str());
  if (!read) result.error.erase(0, path.size() + 1);
  for (std::string& w : result.warnings) w.erase(0, path.size() + 1);
  for (const WriterEntry& e : entries) result.headwords.push_back(e.headwordText);
  return result;
}

// A comment line of `length` bytes with its LF, so that what follows starts
// at that offset.
std::string Padding(size_t length) {
  std::string line(length, '-');
  line.front() = '#';
  line.back() = '\n';
  return line;
}

std::string Repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

TEST(SourceLineEnds, LfCrLfAndALoneCrEachEndALine) {
  struct Case {
    std::string text;
    std::vector<std::string> headwords;
    const char* error;
  };
  std::vector<Case> cases = {
      {"a\tx\nb\ty\n", {"a", "b"}, ""},
      {"a\tx\r\nb\ty\r\n", {"a", "b"}, ""},
      {"a\tx\rb\ty\rc\tz", {"a", "b", "c"}, ""},
      {"a\tx\rb\ty\n\rc\tz\r\n", {"a", "b", "c"}, ""},
      {"a\tx\r\r\rb\ty\r", {"a", "b"}, ""},  // blank lines between
      // Line numbers count every line end, whichever it is.
      {"a\tx\r# c\rbad\n", {}, "3: missing tab between headword and entry"},
      {"a\tx\r\n\rb\n", {}, "3: missing tab between headword and entry"},
      {"a\tx\rb\ty\t12\rc\tz", {"a", "b", "c"}, ""},  // a CR never runs into the rank
      {"", {}, ""},
      {"\xEF\xBB\xBF", {}, ""},
      {"\xEF\xBB\xBF"
       "a\tx",
       {"a"},
       ""},
      // Records longer than the blocks the source is read in: 6,143 bytes
      // of entry from three bytes of UTF-8 each, or from escapes.
      {"a\tx\nb\t" + Repeated("\xE2\x82\xAC", 6143) + "\nc\tz", {"a", "b", "c"}, ""},
      {"a\t" + Repeated("\\n", 6143) + "\t7\r\nb\tx", {"a", "b"}, ""},
      {"a\tx\nb\t" + std::string(6144, 'y') + "\n", {}, "2: entry longer than 6,143 bytes"},
  };
  // A CR LF, an escape, a two-byte character and the end of the file at
  // every place around the edge of the first block the source is read in.
  for (size_t at : {16382, 16383, 16384, 16385}) {
    cases.push_back({Padding(at - 1) + "\r\nbad\n", {}, "3: missing tab between headword and entry"});
    cases.push_back({Padding(at - 3) + "a\tx\\ny\r\nb\ty\n", {"a", "b"}, ""});
    cases.push_back({Padding(at - 3) + "a\t\xC3\xA9y\r\nb\ty", {"a", "b"}, ""});
    cases.push_back({Padding(at - 3) + "a\t\\qy\n", {}, "2: unknown escape \\q"});
    cases.push_back({Padding(at - 2) + "a\tx", {"a"}, ""});
  }
  // Records that end around the edge of the 8 KB blocks the compile reads
  // its kept records back in (each kept with 15 bytes of line, rank and
  // sizes).
  for (size_t end : {8190, 8191, 8192, 8193}) {
    const size_t first = 4000, second = end - 2 * (15 + 1) - first;
    cases.push_back({"a\t" + std::string(first, 'x') + "\nb\t" + std::string(second, 'y') + "\nc\tz\n",
                     {"a", "b", "c"},
                     ""});
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 60));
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
  // Repeats among headwords whose keys share a long start, or are empty
  // (digits only), in any order of the source.
  const ReadResult keys = Read(
      "abcdefghij{N}\tx\n"
      "12\tx\n"
      "abcdefghia\tx\n"
      "abcdefghij{N}\ty\n"
      "34\tx\n"
      "12\ty\n"
      "Abcdefghij{N}\tx\n"
      "12\tz\n");
  EXPECT_EQ(keys.error, "");
  EXPECT_EQ(keys.warnings, (std::vector<std::string>{
                               "4: headword \"abcdefghij{N}\" repeats line 1",
                               "6: headword \"12\" repeats line 2",
                               "8: headword \"12\" repeats line 2",
                           }));
  // The warnings of the lines before an error are given too.
  const ReadResult failed = Read("walk{V}\tandar\nwalk{V}\tcaminar\ntest{99}\tx\nbad\n");
  EXPECT_EQ(failed.error, "4: missing tab between headword and entry");
  EXPECT_EQ(failed.warnings, (std::vector<std::string>{
                                 "2: headword \"walk{V}\" repeats line 1",
                                 "3: unknown code {99} in \"test{99}\"",
                             }));
}

// An output that cannot be written: the source is checked all the same, its
// errors come first, and its warnings are given.
TEST(SourceCompile, TheSourceIsCheckedWhenTheOutputCannotBeWritten) {
  const std::string source = TempPath("source.txt"), output = TempPath("missing") + "/OUT.DIC";
  std::vector<std::string> warnings;
  std::string error;
  std::ofstream(source, std::ios::binary) << "walk{V}\tandar\nwalk{V}\tcaminar\n";
  EXPECT_EQ(CompileSourceFile(source, kEnglishLanguage, output, &warnings, nullptr, &error),
            CompileResult::kCannotWrite);
  EXPECT_NE(error.find("cannot create a temporary file in"), std::string::npos) << error;
  EXPECT_EQ(warnings, std::vector<std::string>{source + ":2: headword \"walk{V}\" repeats line 1"});
  std::ofstream(source, std::ios::binary) << "walk{V}\tandar\nbad\n";
  warnings.clear();
  EXPECT_EQ(CompileSourceFile(source, kEnglishLanguage, output, &warnings, nullptr, &error),
            CompileResult::kBadSource);
  EXPECT_EQ(error, source + ":2: missing tab between headword and entry");
  std::remove(source.c_str());
}

#ifndef _WIN32
// A source that is a pipe is compiled as a file is.
TEST(SourceCompile, APipeIsCompiledAsAFileIs) {
  const std::string pipe = TempPath("source.fifo");
  std::remove(pipe.c_str());
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const std::string text = "walk{V}\tandar\nbe{V}\tser\nwalk{V}\tcaminar\n";
  std::thread writer([&] { std::ofstream(pipe, std::ios::binary) << text; });
  const std::string compiled = TempPath("compiled.dic");
  std::vector<std::string> warnings;
  std::string error;
  const CompileResult result =
      CompileSourceFile(pipe, kEnglishLanguage, compiled, &warnings, nullptr, &error);
  writer.join();
  EXPECT_EQ(result, CompileResult::kDone) << error;
  EXPECT_EQ(warnings, std::vector<std::string>{pipe + ":3: headword \"walk{V}\" repeats line 1"});
  const std::string source = TempPath("source.txt");
  std::ofstream(source, std::ios::binary) << text;
  const std::string regular = TempPath("regular.dic");
  EXPECT_EQ(CompileSourceFile(source, kEnglishLanguage, regular, &warnings, nullptr, &error),
            CompileResult::kDone);
  EXPECT_TRUE(Contents(compiled) == Contents(regular));
  for (const std::string& path : {pipe, compiled, source, regular}) std::remove(path.c_str());
}
#endif

}  // namespace
}  // namespace glossa
