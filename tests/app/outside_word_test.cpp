// The word from outside in this process: what a command line asks for, and
// which WM_COPYDATA payloads the running copy takes.
#include "app/outside_word.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>

#include "dict/language.h"

namespace glossa {
namespace {

TEST(OutsideWord, CommandLinesPickTheDictionaryAndTheWord) {
  const std::string longWord(200, 'x');
  struct Case {
    const char* line;
    int language;
    std::string word;
  } cases[] = {
      {"", -1, ""},
      {"went", -1, "went"},
      {"  tuvieron \t", -1, "tuvieron"},
      {"ni\xF1"
       "as",
       -1,
       "ni\xF1"
       "as"},
      {"ice cream", -1, "ice cream"},
      {"\"ice cream\"", -1, "ice cream"},
      {"/en went", kLanguageEnglish, "went"},
      {"/ES  \"casas\" ", kLanguageSpanish, "casas"},
      {"/es", kLanguageSpanish, ""},
      {"/en /es", kLanguageEnglish, "/es"},  // one switch only: the rest is the word
      {"/english", -1, "/english"},
      {"/fr word", -1, "/fr word"},
      {"\"", -1, ""},
      {"\"\"", -1, ""},
      {longWord.c_str(), -1, std::string(kWordBufferSize - 1, 'x')},  // what the edit box takes
  };
  for (const Case& c : cases) {
    const OutsideWord request = ParseCommandLine(c.line);
    EXPECT_EQ(request.language, c.language) << "[" << c.line << "]";
    EXPECT_EQ(request.word, c.word) << "[" << c.line << "]";
  }
  EXPECT_TRUE(ParseCommandLine(nullptr).Empty());
  EXPECT_TRUE(ParseCommandLine("   ").Empty());
  EXPECT_FALSE(ParseCommandLine("/en").Empty());
}

TEST(OutsideWord, PayloadsGoOverWholeAndOnlyWellFormedOnesAreTaken) {
  // What a second start sends comes back as it was.
  for (const char* line : {"/en went", "/es ni\xF1o", "casa", "/es", ""}) {
    const OutsideWord sent = ParseCommandLine(line);
    char payload[kOutsideWordPayloadSize];
    const COPYDATASTRUCT data{kOutsideWordTag, PackOutsideWord(sent, payload), payload};
    OutsideWord received;
    received.language = 7;
    ASSERT_TRUE(UnpackOutsideWord(&data, received)) << line;
    EXPECT_EQ(received.language, sent.language) << line;
    EXPECT_STREQ(received.word, sent.word) << line;
  }
  const std::string longest = "e" + std::string(kWordBufferSize - 1, 'x');
  const COPYDATASTRUCT fits{kOutsideWordTag, static_cast<DWORD>(longest.size() + 1),
                            const_cast<char*>(longest.c_str())};
  OutsideWord request;
  EXPECT_TRUE(UnpackOutsideWord(&fits, request));

  // Anything else leaves the request untouched.
  const std::string tooLong = "e" + std::string(kWordBufferSize, 'x');
  char unterminated[] = {'e', 'g', 'o'};
  char inner[] = "e\0go";
  char letter[] = "xgo";
  char word[] = "ego";
  struct Case {
    const char* name;
    COPYDATASTRUCT data;
  } refused[] = {
      {"another tag", {kOutsideWordTag + 1, sizeof word, word}},
      {"no data", {kOutsideWordTag, 0, nullptr}},
      {"a size without data", {kOutsideWordTag, 10, nullptr}},
      {"only a zero", {kOutsideWordTag, 1, word + 3}},
      {"no zero at the end", {kOutsideWordTag, sizeof unterminated, unterminated}},
      {"a zero inside", {kOutsideWordTag, sizeof inner, inner}},
      {"a size short of the zero", {kOutsideWordTag, 3, word}},
      {"an unknown language", {kOutsideWordTag, sizeof letter, letter}},
      {"a word longer than the edit box takes",
       {kOutsideWordTag, static_cast<DWORD>(tooLong.size() + 1), const_cast<char*>(tooLong.c_str())}},
  };
  for (const Case& c : refused) {
    OutsideWord untouched;
    untouched.language = kLanguageEnglish;
    std::strcpy(untouched.word, "kept");
    EXPECT_FALSE(UnpackOutsideWord(&c.data, untouched)) << c.name;
    EXPECT_EQ(untouched.language, kLanguageEnglish) << c.name;
    EXPECT_STREQ(untouched.word, "kept") << c.name;
  }
  EXPECT_FALSE(UnpackOutsideWord(nullptr, request));
}

}  // namespace
}  // namespace glossa
