// Round trips through the writer and the reader, the headword search, and
// files that lie about their layout.
#include "dict/dictionary.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "dict/headword.h"
#include "dict/language.h"
#include "dict/source.h"
#include "dict/writer.h"

namespace glossa {
namespace {

// A file in the test framework's temporary folder, named for the running
// test, so that tests run in parallel never share a file.
std::string TempPath(const char* name) {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  return ::testing::TempDir() + "glossa-" + test->test_suite_name() + "." + test->name() + "-" + name;
}

// Files a headword under its own headword proper only.
void OwnForm(const std::string& text, std::vector<std::string>& forms) {
  forms.emplace_back(HeadwordProper(text));
}

class DictionaryFile : public ::testing::Test {
 protected:
  void TearDown() override { CloseDictionary(); }

  void Write(int language, std::vector<WriterEntry> entries) {
    std::string error;
    path_ = TempPath("fixture.dic");
    ASSERT_TRUE(
        WriteDictionary(path_, *LanguageById(language), std::move(entries), OwnForm, &report_, &error))
        << error;
    SetDictionaryLanguage(language);
    ASSERT_TRUE(OpenDictionary(path_.c_str()));
  }

  std::string Headword(int32_t n) {
    char block[kHeadwordBlockSize];
    ReadHeadwordText(n, block);
    return block;
  }

  int32_t Find(std::string word) {
    CollateForLanguage(word.data());
    return FindHeadword(word.c_str());
  }

  std::string path_;
  WriteReport report_;
};

TEST_F(DictionaryFile, RoundTripsSortedTextsAndFormRecords) {
  const std::string longHeadword(127, 'z');
  const std::string longEntry = std::string(6142, 'x') + "y";
  Write(kLanguageEnglish,
        {{"walk{V}", "\x01walk\x05 andar"}, {"Apple{N}", "manzana"}, {longHeadword, longEntry}, {"be", ""}});
  EXPECT_EQ(GetWordCount(), 4);
  EXPECT_EQ(report_.words, 4);
  EXPECT_EQ(Headword(0), "Apple{N}");
  EXPECT_EQ(Headword(1), "be");
  EXPECT_EQ(Headword(2), "walk{V}");
  EXPECT_EQ(Headword(3), longHeadword);
  ReadEntryText(2);
  EXPECT_STREQ(EntryBuffer(), "\x01walk\x05 andar");
  ReadEntryText(3);
  EXPECT_EQ(std::string(EntryBuffer()), longEntry);
  ReadEntryText(1);
  EXPECT_STREQ(EntryBuffer(), "");

  // Records sorted by prefix; "be" carries NUL padding behind its two letters.
  ASSERT_EQ(GetFormRecordCount(), 4);
  unsigned char record[kFormRecordSize];
  ReadFormRecord(1, record);
  EXPECT_EQ(FormRecordWord(record), 1);
  EXPECT_EQ(0, std::memcmp(record + 2, "be\0\0", 4));
  ReadFormRecord(2, record);
  EXPECT_EQ(FormRecordWord(record), 2);
  EXPECT_EQ(0, std::memcmp(record + 2, "walk", 4));
}

TEST_F(DictionaryFile, FindHeadwordLandsOnTheFirstOfAPrefix) {
  Write(kLanguageEnglish, {{"aa", ""}, {"abc", ""}, {"abd", ""}, {"b{1}", ""}, {"b{2}", ""}, {"b{3}", ""}});
  const struct {
    const char* word;
    int32_t expected;
  } cases[] = {{"ab", 1}, {"abd", 2}, {"aa", 0}, {"a", 0}, {"", 0}, {"B", 3}, {"c", -1}, {"abe", -1}};
  for (const auto& c : cases) EXPECT_EQ(Find(c.word), c.expected) << c.word;
}

TEST_F(DictionaryFile, EqualHeadwordsAnywhereInTheFileFindTheFirst) {
  for (int size = 1; size < 12; ++size) {
    for (int first = 0; first + 3 <= size; ++first) {
      std::vector<WriterEntry> entries;
      for (int i = 0; i < size; ++i) {
        const bool equal = i >= first && i < first + 3;
        entries.push_back(
            {equal ? "m{" + std::to_string(i) + "}" : std::string(1, i < first ? 'a' + i : 'n' + i), ""});
      }
      Write(kLanguageEnglish, entries);
      EXPECT_EQ(Find("m"), first) << size << " " << first;
      CloseDictionary();
    }
  }
}

TEST_F(DictionaryFile, SpanishOrderKeepsChLlAndEnye) {
  Write(kLanguageSpanish, {{"chico", ""},
                           {"cosa", ""},
                           {"llama", ""},
                           {"luz", ""},
                           {"\xA4u", ""},
                           {"nube", ""},
                           {"oso", ""},
                           {"calle", ""},
                           {"cal", ""},
                           {"cami\xA2n", ""}});
  const char* expected[] = {"cal", "calle", "cami\xA2n", "cosa",  "chico",
                            "luz", "llama", "nube",      "\xA4u", "oso"};
  for (int n = 0; n < 10; ++n) EXPECT_EQ(Headword(n), expected[n]) << n;
  EXPECT_EQ(Find("c"), 0);
  EXPECT_EQ(Find("ch"), 4);
  EXPECT_EQ(Find("l"), 5);
  EXPECT_EQ(Find("ll"), 6);
  EXPECT_EQ(Find("\xA5"), 8);
}

// English keeps ñ, ç and æ as bytes above 0x80: they sort after z, which
// holds only when writer and reader compare bytes as unsigned values.
TEST_F(DictionaryFile, EnglishHighLettersSortAfterZ) {
  Write(kLanguageEnglish, {{"se\xA4or", ""}, {"sz", ""}, {"sea", ""}, {"set", ""}, {"\x87ola", ""}});
  const char* expected[] = {"sea", "set", "se\xA4or", "sz", "\x87ola"};
  for (int n = 0; n < 5; ++n) EXPECT_EQ(Headword(n), expected[n]) << n;
  EXPECT_EQ(Find("se\xA5"), 2);
  EXPECT_EQ(Find("\x80o"), 4);
  EXPECT_EQ(Find("sez"), -1);
}

TEST_F(DictionaryFile, EmptyDictionaryFindsNothing) {
  Write(kLanguageEnglish, {});
  EXPECT_EQ(GetWordCount(), 0);
  EXPECT_EQ(Find(""), -1);
  EXPECT_EQ(Find("a"), -1);
}

// Two dictionaries open at once, each read in its own language and with its
// own entry buffer; closing or failing to open one leaves the other alone.
TEST(DictionaryObject, TwoOpenAtOnceReadInTheirOwnLanguages) {
  const std::vector<WriterEntry> entries = {{"cosa", "thing"}, {"chico", "boy"}, {"cuna", "cradle"}};
  const std::string englishPath = TempPath("en.dic"), spanishPath = TempPath("es.dic");
  std::string error;
  ASSERT_TRUE(WriteDictionary(englishPath, kEnglishLanguage, entries, OwnForm, nullptr, &error)) << error;
  ASSERT_TRUE(WriteDictionary(spanishPath, kSpanishLanguage, entries, OwnForm, nullptr, &error)) << error;
  Dictionary english(kEnglishLanguage), spanish(kSpanishLanguage);
  ASSERT_TRUE(english.Open(englishPath.c_str()));
  ASSERT_TRUE(spanish.Open(spanishPath.c_str()));

  const auto find = [](const Dictionary& d, std::string word) {
    d.Collate(word.data());
    return d.FindHeadword(word.c_str());
  };
  EXPECT_EQ(find(english, "ch"), 0);  // chico cosa cuna
  EXPECT_EQ(find(spanish, "ch"), 2);  // cosa cuna chico: ch is a letter after c
  const char* englishEntry = english.ReadEntryText(0);
  const char* spanishEntry = spanish.ReadEntryText(0);
  EXPECT_STREQ(englishEntry, "boy");
  EXPECT_STREQ(spanishEntry, "thing");

  EXPECT_FALSE(english.Open("no-such-file.dic"));
  EXPECT_EQ(english.WordCount(), 0);
  EXPECT_TRUE(english.fileName().empty());
  EXPECT_EQ(spanish.WordCount(), 3);
  EXPECT_EQ(spanish.fileName(), spanishPath);
  EXPECT_EQ(find(spanish, "cu"), 1);
}

// A swap hands over file, language and contents but keeps each object's
// entry buffer, so a pointer into the program's buffer stays valid.
TEST(DictionaryObject, SwapExchangesWhatIsOpenButNotTheEntryBuffers) {
  const std::string path = TempPath("swap.dic");
  std::string error;
  ASSERT_TRUE(WriteDictionary(path, kSpanishLanguage, {{"chico", "boy"}, {"cosa", "thing"}}, OwnForm, nullptr,
                              &error))
      << error;
  Dictionary program(kEnglishLanguage), candidate(kSpanishLanguage);
  char* buffer = program.EntryBuffer();
  ASSERT_TRUE(candidate.Open(path.c_str()));
  program.Swap(candidate);
  EXPECT_EQ(&program.language(), &kSpanishLanguage);
  EXPECT_EQ(program.fileName(), path);
  EXPECT_EQ(program.WordCount(), 2);
  EXPECT_EQ(program.ReadEntryText(1), buffer);
  EXPECT_STREQ(buffer, "boy");  // ch sorts after c in Spanish
  EXPECT_EQ(candidate.WordCount(), 0);
  EXPECT_EQ(&candidate.language(), &kEnglishLanguage);
}

TEST(DictionaryWriter, RefusesOverlongTextsAndLeavesNoFile) {
  const std::string path = TempPath("refused.dic");
  std::remove(path.c_str());
  std::string error;
  EXPECT_FALSE(
      WriteDictionary(path, kEnglishLanguage, {{std::string(128, 'a'), ""}}, OwnForm, nullptr, &error));
  EXPECT_FALSE(
      WriteDictionary(path, kEnglishLanguage, {{"a", std::string(6144, 'b')}}, OwnForm, nullptr, &error));
  EXPECT_FALSE(std::ifstream(path).good());
  EXPECT_FALSE(std::ifstream(path + ".tmp").good());
}

// The Matches list shows a prefix's headwords in record order: the more
// frequent first, unranked ones last in word order.
TEST(DictionaryWriter, OrdersTheRecordsOfAPrefixByRank) {
  std::vector<WriterEntry> entries = {
      {"alfa", "", kUnranked}, {"beta", "", 7}, {"delta", "", kUnranked}, {"gama", "", 3}};
  const auto sharedForm = [](const std::string& text, std::vector<std::string>& forms) {
    forms.push_back(text);
    forms.push_back("zeta");
  };
  std::string error;
  const std::string path = TempPath("ranked.dic");
  ASSERT_TRUE(WriteDictionary(path, kEnglishLanguage, entries, sharedForm, nullptr, &error)) << error;
  SetDictionaryLanguage(kLanguageEnglish);
  ASSERT_TRUE(OpenDictionary(path.c_str()));
  std::vector<int32_t> words;
  unsigned char record[kFormRecordSize];
  for (int32_t k = 0; k < GetFormRecordCount(); ++k) {
    ReadFormRecord(k, record);
    if (std::memcmp(record + 2, "zeta", 4) == 0) words.push_back(FormRecordWord(record));
  }
  CloseDictionary();
  EXPECT_EQ(words, (std::vector<int32_t>{3, 1, 0, 2}));  // gama, beta, alfa, delta
}

TEST(DictionaryWriter, CountsHeadwordsTheFormIndexCannotReach) {
  std::vector<WriterEntry> entries;
  // Distinct letter-only headwords, so every one has a form record.
  for (int i = 0; i < 65536 + 3; ++i) {
    std::string word(4, 'a');
    for (int k = 0, v = i; k < 4; ++k, v /= 26) word[k] = static_cast<char>('a' + v % 26);
    entries.push_back({word, ""});
  }
  WriteReport report;
  std::string error;
  ASSERT_TRUE(WriteDictionary(TempPath("big.dic"), kEnglishLanguage, entries, OwnForm, &report, &error));
  EXPECT_EQ(report.unreachableWords, 3);  // word numbers 65,536 to 65,538
  EXPECT_EQ(report.formRecords, 65536);   // and they get no records
}

// Files whose header or index lie.
class MalformedFile : public ::testing::Test {
 protected:
  void TearDown() override { CloseDictionary(); }

  static std::string Header(int32_t s0, int32_t s1, int32_t s2, int32_t s3) {
    std::string h;
    for (int32_t v : {s0, s1, s2, s3})
      for (int i = 0; i < 4; ++i) h += static_cast<char>(static_cast<uint32_t>(v) >> (8 * i) & 0xFF);
    return h;
  }
  static std::string Int(int32_t v) { return Header(v, 0, 0, 0).substr(0, 4); }

  bool Open(const std::string& bytes) {
    const std::string path = TempPath("malformed.dic");
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    CloseDictionary();
    return OpenDictionary(path.c_str());
  }
};

TEST_F(MalformedFile, BadHeadersAreRefused) {
  const std::string body(64, '\0');
  const struct {
    const char* why;
    std::string bytes;
  } cases[] = {
      {"empty file", ""},
      {"short header", Header(0, 0, 0, 0).substr(0, 15)},
      {"negative length", Header(-6, 8, 0, 0) + body},
      {"form index not a multiple of 6", Header(5, 0, 0, 0) + body},
      {"word index not a multiple of 8", Header(0, 12, 0, 0) + body},
      {"sections past the end", Header(6, 8, 40, 11) + body},
      {"lengths overflowing 32 bits", Header(0x7FFFFFF8, 0x7FFFFFF8, 0, 0) + body},
  };
  for (const auto& c : cases) EXPECT_FALSE(Open(c.bytes)) << c.why;
  EXPECT_TRUE(Open(Header(0, 0, 0, 0))) << "an empty dictionary is valid";
  EXPECT_FALSE(OpenDictionary("no-such-file.dic"));
}

// Open checks the texts (tests/dict/open_checks_test.cpp has a case for
// each check): these files are refused, and the refused dictionary reads as
// an empty one, every text terminated inside its buffer.
TEST_F(MalformedFile, TextsWithoutNulAndWildOffsetsStayInsideTheirBuffers) {
  // One word whose headword and entry have no terminating NUL, one whose
  // offsets point outside the areas.
  const std::string headwords(200, 'h' ^ kScrambleByte);
  const std::string entries(7000, 'e' ^ kScrambleByte);
  const std::string file =
      Header(0, 16, 200, 7000) + Int(0) + Int(0) + Int(500) + Int(-3) + headwords + entries;
  EXPECT_FALSE(Open(file));
  char block[kHeadwordBlockSize];
  for (int32_t n : {0, 1, 2}) {
    ReadHeadwordText(n, block);
    EXPECT_STREQ(block, "") << n;
    ReadEntryText(n);
    EXPECT_STREQ(EntryBuffer(), "") << n;
  }
}

TEST_F(MalformedFile, TextsCutOffByTheEndOfTheFileEndThere) {
  const std::string file = Header(0, 8, 3, 2) + Int(0) + Int(0) + std::string(3, 'a' ^ kScrambleByte) +
                           std::string(2, 'b' ^ kScrambleByte);
  EXPECT_FALSE(Open(file));
  char block[kHeadwordBlockSize];
  ReadHeadwordText(0, block);
  EXPECT_STREQ(block, "");
  ReadEntryText(0);
  EXPECT_STREQ(EntryBuffer(), "");
}

TEST(SourceFormat, ParsesEscapesAndReportsErrors) {
  WriterEntry e;
  bool skip = false;
  std::string error;
  ASSERT_TRUE(ParseSourceLine("ni\xC3\xB1o{90}\t\\bni\xC3\xB1o\\r\\n\\i(m)\\r\\tboy \\\\ \xE2\x82\xAC", &e,
                              &skip, &error))
      << error;
  EXPECT_FALSE(skip);
  EXPECT_EQ(e.headwordText, "ni\xA4o{90}");
  EXPECT_EQ(e.entryText,
            "\x01ni\xF1o\x05\x0A\x03(m)\x05\x09"
            "boy \\ \x80");
  EXPECT_EQ(e.rank, kUnranked);
  EXPECT_TRUE(ParseSourceLine("# comment", &e, &skip, &error) && skip);
  EXPECT_TRUE(ParseSourceLine("", &e, &skip, &error) && skip);
  // An optional third field is the frequency rank.
  ASSERT_TRUE(ParseSourceLine("de\t\\bde\\r of\t12", &e, &skip, &error)) << error;
  EXPECT_EQ(e.entryText,
            "\x01"
            "de\x05 of");
  EXPECT_EQ(e.rank, 12);

  const struct {
    std::string line;
    const char* message;
  } bad[] = {
      {"no tab here", "missing tab"},
      {"a\t\\q", "unknown escape \\q"},
      {"a\t\\\xC3\xA9", "unknown escape \\\xC3\xA9"},  // named as the character typed
      {"a\tends with \\", "lone backslash"},
      {"\xE2\x82\xAC\tx", "U+20AC"},  // the euro sign has no OEM form
      {"a\t\xE2\x80\xBD", "U+203D"},  // nor an ANSI one
      {"a\t\xC3", "malformed"},
      {std::string(128, 'a') + "\tx", "longer than 127"},
      {"a\t" + std::string(6144, 'b'), "longer than 6,143"},
      {"a\tb\t", "rank"},
      {"a\tb\t0", "rank"},
      {"a\tb\t12x", "rank"},
      {"a\tb\t-3", "rank"},
      {"a\tb\t2147483647", "rank"},
      {"a\tb\t99999999999999999999", "rank"},
  };
  for (const auto& b : bad) {
    error.clear();
    EXPECT_FALSE(ParseSourceLine(b.line, &e, &skip, &error)) << b.line.substr(0, 20);
    EXPECT_NE(error.find(b.message), std::string::npos) << error;
  }
}

TEST(SourceFormat, FileErrorsNameFileAndLine) {
  const std::string path = TempPath("source.txt");
  // Comments, blank lines and CRLF line ends count as lines too.
  std::ofstream(path, std::ios::binary) << "# comment\r\n\r\nwalk{V}\tandar\r\nbad line\r\n";
  std::vector<WriterEntry> entries;
  std::string error;
  EXPECT_FALSE(ReadSourceFile(path, &entries, &error));
  EXPECT_EQ(error, path + ":4: missing tab between headword and entry");

  // A byte-order mark before the first line and lines of blanks only are
  // no records.
  std::ofstream(path, std::ios::binary) << "\xEF\xBB\xBF# comment\r\n \t \r\nwalk{V}\tandar\r\n";
  entries.clear();
  ASSERT_TRUE(ReadSourceFile(path, &entries, &error)) << error;
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].headwordText, "walk{V}");
  EXPECT_EQ(entries[0].entryText, "andar");

  EXPECT_FALSE(ReadSourceFile(path + ".missing", &entries, &error));
  EXPECT_NE(error.find(path + ".missing"), std::string::npos) << error;
}

}  // namespace
}  // namespace glossa
