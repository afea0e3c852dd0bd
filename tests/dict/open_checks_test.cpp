// What Open refuses: files that are no regular files, files whose sections
// do not fill them, word indexes whose texts do not follow one another in
// their areas, form indexes a search could not trust. Each damaged file is
// a small valid dictionary with one fault put in.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "dict/dictionary.h"
#include "dict/headword.h"
#include "dict/language.h"
#include "dict/writer.h"
#include "search/formsearch.h"

namespace glossa {
namespace {

using Bytes = std::vector<unsigned char>;

std::string TempPath(const std::string& name) {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  return ::testing::TempDir() + "glossa-" + test->test_suite_name() + "." + test->name() + "-" + name;
}

int32_t Get(const Bytes& b, size_t at) { return ReadInt32(b.data() + at); }
void Put(Bytes& b, size_t at, int32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(static_cast<uint32_t>(v) >> (8 * i));
}

// Where the sections of an image start.
struct Layout {
  size_t forms, words, headwords, entries;
  explicit Layout(const Bytes& b)
      : forms(kHeaderSize),
        words(forms + Get(b, 0)),
        headwords(words + Get(b, 4)),
        entries(headwords + Get(b, 8)) {}
};

class OpenChecks : public ::testing::Test {
 protected:
  // Three words, each filed under its own four-letter prefix and all three
  // under "zzzz": cat, dog, emu.
  void SetUp() override {
    const std::string path = TempPath("valid.dic");
    std::string error;
    ASSERT_TRUE(WriteDictionary(
        path, kEnglishLanguage, {{"cat", "gato"}, {"dog", "perro"}, {"emu", "emu"}},
        [](const std::string& text, std::vector<std::string>& forms) {
          forms.emplace_back(HeadwordProper(text));
          forms.emplace_back("zzzz");
        },
        nullptr, &error))
        << error;
    std::ifstream in(path, std::ios::binary);
    valid_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    ASSERT_TRUE(Opens(valid_)) << dictionary_.openError();
    ASSERT_EQ(dictionary_.FormRecordCount(), 6);
  }

  bool Opens(const Bytes& bytes) {
    const std::string path = TempPath("damaged.dic");
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return dictionary_.Open(path.c_str());
  }

  Bytes valid_;
  Dictionary dictionary_{kEnglishLanguage};
};

TEST_F(OpenChecks, EachDamageIsRefusedWithItsReason) {
  const Layout at(valid_);
  const auto scrambled = [](char c) { return static_cast<unsigned char>(c ^ kScrambleByte); };
  const struct {
    const char* damage;
    std::function<void(Bytes&)> put;
    const char* reason;
  } cases[] = {
      {"bytes after the last section", [](Bytes& b) { b.push_back(0); }, "sections end at byte"},
      {"the entry area cut short",
       [](Bytes& b) {
         b.pop_back();
         Put(b, 12, Get(b, 12) - 1);
       },
       "entry text of word 2 does not end in its only NUL"},
      {"no entry area at all",
       [&](Bytes& b) {
         Put(b, 12, 0);
         b.resize(at.entries);
       },
       "entry text of word 0 runs from 0 to 5 in an area of 0 bytes"},
      {"headword and entry areas shifted by a byte",
       [](Bytes& b) {
         Put(b, 8, Get(b, 8) + 1);
         Put(b, 12, Get(b, 12) - 1);
       },
       "headword text of word 2 does not end in its only NUL"},
      {"a headword offset past its area", [&](Bytes& b) { Put(b, at.words + 8, Get(b, 8) + 5); },
       "in an area of"},
      {"a negative entry offset", [&](Bytes& b) { Put(b, at.words + 12, -3); }, "runs from 0 to -3"},
      {"the first text not at the start", [&](Bytes& b) { Put(b, at.words, 1); }, "not at the start"},
      {"offsets out of order", [&](Bytes& b) { Put(b, at.words + 16, Get(b, at.words + 8)); }, "runs from"},
      {"a NUL inside a headword", [&](Bytes& b) { b[at.headwords + 1] = scrambled('\0'); }, "its only NUL"},
      {"a headword without its NUL", [&](Bytes& b) { b[at.headwords + 3] = scrambled('x'); }, "its only NUL"},
      {"an empty prefix", [&](Bytes& b) { std::memset(&b[at.forms + 2], 0, kFormPrefixSize); },
       "empty prefix"},
      {"a byte after a prefix's NUL",
       [&](Bytes& b) {
         b[at.forms + 4] = 0;
         b[at.forms + 5] = 'x';
       },
       "after the NUL"},
      {"a word past the word count", [&](Bytes& b) { b[at.forms] = 3; }, "names word 3, the file has 3"},
      {"records out of order", [&](Bytes& b) { b[at.forms + 2] = 'z'; }, "out of order"},
      {"a word twice under one prefix", [&](Bytes& b) { b[at.forms + 5 * kFormRecordSize] = 0; },
       "twice under one prefix"},
      // Damage the searches would answer around without a word of it.
      {"a control byte in a headword", [&](Bytes& b) { b[at.headwords + 1] = scrambled('\r'); },
       "control byte 13 in the headword of word 0"},
      {"headwords out of collation order", [&](Bytes& b) { b[at.headwords] = scrambled('e'); },
       "headword of word 1 out of collation order"},
      {"a control byte in an entry", [&](Bytes& b) { b[at.entries + 1] = scrambled('\x1b'); },
       "control byte 27 in the entry of word 0"},
      {"a prefix byte no collation string holds", [&](Bytes& b) { b[at.forms + 3] = '1'; },
       "form record 0 has a byte no collation string holds in its prefix"},
      {"a headword's own record naming another word",
       [&](Bytes& b) {
         b[at.forms] = 2;                        // cat's record names emu
         b[at.forms + 2 * kFormRecordSize] = 0;  // emu's names cat
       },
       "headword of word 0 has no form record under its own letters"},
  };
  for (const auto& c : cases) {
    Bytes damaged = valid_;
    c.put(damaged);
    EXPECT_FALSE(Opens(damaged)) << c.damage;
    EXPECT_NE(dictionary_.openError().find(c.reason), std::string::npos)
        << c.damage << ": " << dictionary_.openError();
    // Refused means closed: nothing to find, nothing to read.
    EXPECT_EQ(dictionary_.WordCount(), 0) << c.damage;
    EXPECT_STREQ(dictionary_.HeadwordText(0), "") << c.damage;
  }
}

// The scan for control bytes goes eight or sixteen bytes at a time: a
// stray byte is found wherever it stands in the run, and every byte an
// entry may hold (style codes, tab, line break, all of 0x20 to 0xFF but
// DEL) passes.
TEST_F(OpenChecks, AStrayControlByteIsFoundAtEveryPlaceOfAnEntry) {
  std::string allowed;
  for (int b = 0x20; b < 0x100; ++b)
    if (b != 0x7F) allowed += static_cast<char>(b);
  allowed += "\x01\x02\x03\x04\x05\t\n";
  const auto write = [](const std::string& entry) {
    const std::string path = TempPath("entry.dic");
    std::string error;
    EXPECT_TRUE(WriteDictionary(
        path, kEnglishLanguage, {{"cat", "gato"}, {"dog", entry}},
        [](const std::string& text, std::vector<std::string>& forms) {
          forms.emplace_back(HeadwordProper(text));
        },
        nullptr, &error))
        << error;
    return path;
  };
  Dictionary dictionary(kEnglishLanguage);
  ASSERT_TRUE(dictionary.Open(write(allowed).c_str())) << dictionary.openError();
  for (size_t at = 0; at < 40; ++at) {
    for (const char stray : {'\x06', '\x1F', '\x7F'}) {
      std::string entry(40, 'x');
      entry[at] = stray;
      EXPECT_FALSE(dictionary.Open(write(entry).c_str())) << at;
      EXPECT_EQ(dictionary.openError(), "not a dictionary: control byte " +
                                            std::to_string(static_cast<unsigned char>(stray)) +
                                            " in the entry of word 1")
          << at;
    }
  }
}

// Texts as long as the reader's buffers hold are valid; one byte more is
// refused, as the reader would cut it.
TEST_F(OpenChecks, TextsUpToTheBufferSizesOpen) {
  // One word, "aaa...", filed under "aaaa" (every headword is filed under
  // its own letters).
  const auto image = [](size_t headword, size_t entry) {
    Bytes b(kHeaderSize);
    Put(b, 0, kFormRecordSize);
    Put(b, 4, kWordRecordSize);
    Put(b, 8, static_cast<int32_t>(headword));
    Put(b, 12, static_cast<int32_t>(entry));
    b.insert(b.end(), {0, 0, 'a', 'a', 'a', 'a'});
    b.resize(b.size() + kWordRecordSize, 0);
    for (size_t n : {headword, entry}) {
      b.insert(b.end(), n - 1, static_cast<unsigned char>('a' ^ kScrambleByte));
      b.push_back(kScrambleByte);
    }
    return b;
  };
  EXPECT_TRUE(Opens(image(kHeadwordBlockSize, kEntryBufferSize))) << dictionary_.openError();
  EXPECT_EQ(std::strlen(dictionary_.HeadwordText(0)), static_cast<size_t>(kHeadwordBlockSize - 1));
  EXPECT_EQ(std::strlen(dictionary_.ReadEntryText(0)), static_cast<size_t>(kEntryBufferSize - 1));
  EXPECT_FALSE(Opens(image(kHeadwordBlockSize + 1, 2)));
  EXPECT_NE(dictionary_.openError().find("headword text of word 0 is 129 bytes"), std::string::npos);
  EXPECT_FALSE(Opens(image(2, kEntryBufferSize + 1)));
  EXPECT_NE(dictionary_.openError().find("more than 6144"), std::string::npos);
}

// A zero-filled file is no empty dictionary (only a 16-byte one is), and a
// file's words need texts.
TEST_F(OpenChecks, ZerosAreNoDictionary) {
  EXPECT_FALSE(Opens(Bytes(4096, 0)));
  EXPECT_NE(dictionary_.openError().find("sections end at byte 16, file has 4096"), std::string::npos);
  Bytes words(kHeaderSize + 64, 0);
  Put(words, 4, 64);
  EXPECT_FALSE(Opens(words));
  EXPECT_TRUE(Opens(Bytes(kHeaderSize, 0))) << "the empty dictionary";
  Bytes orphanTexts(kHeaderSize + 2, 0);
  Put(orphanTexts, 8, 1);
  Put(orphanTexts, 12, 1);
  EXPECT_FALSE(Opens(orphanTexts));
  EXPECT_NE(dictionary_.openError().find("no words"), std::string::npos);
}

TEST_F(OpenChecks, OnlyRegularFilesOfASaneSizeAreRead) {
  const std::string folder = TempPath("folder");
  std::filesystem::create_directories(folder);
  EXPECT_FALSE(dictionary_.Open(folder.c_str()));
  EXPECT_EQ(dictionary_.openError(), "is a directory");

  EXPECT_FALSE(dictionary_.Open(TempPath("missing.dic").c_str()));
  EXPECT_EQ(dictionary_.openError(), std::strerror(ENOENT));

  // A file larger than any dictionary is refused before it is read (it is
  // sparse here: nothing is written).
  const std::string huge = TempPath("huge.dic");
  std::ofstream(huge, std::ios::binary).put('\0');
  std::filesystem::resize_file(huge, static_cast<uintmax_t>(Dictionary::kMaxFileSize) + 1);
  EXPECT_FALSE(dictionary_.Open(huge.c_str()));
  EXPECT_NE(dictionary_.openError().find("file too large"), std::string::npos) << dictionary_.openError();
  std::filesystem::remove(huge);

  EXPECT_TRUE(Opens(valid_));
  EXPECT_EQ(dictionary_.openError(), "");
}

// The checks leave a valid file's searches as they were: every prefix run
// found by its first record, the shared run holding each word once.
TEST_F(OpenChecks, SearchesOfAValidFileFindEveryRun) {
  ASSERT_TRUE(Opens(valid_));
  for (const char* prefix : {"cat", "dog", "emu"}) {
    const int32_t first = FindFirstFormRecord(dictionary_, prefix);
    ASSERT_GE(first, 0) << prefix;
    EXPECT_EQ(FormRecordWord(dictionary_.FormRecord(first)), first) << prefix;
  }
  EXPECT_EQ(FindFirstFormRecord(dictionary_, "zzzz"), 3);
  EXPECT_EQ(FindFirstFormRecord(dictionary_, "bat"), -1);
  EXPECT_EQ(FindFirstFormRecord(dictionary_, "zzzzz"), 3);  // compared on four letters
  EXPECT_EQ(dictionary_.FindHeadword("d"), 1);
  EXPECT_EQ(dictionary_.FindHeadword("f"), -1);
}

}  // namespace
}  // namespace glossa
