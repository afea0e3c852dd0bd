// The finder's index written beside its dictionary and read back: what it
// gives must be what building the index gives, and a file made for another
// dictionary, cut short or damaged (its checksums made to match again or
// not) must be refused part by part, never trusted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "dict/codepage.h"
#include "dict/dictionary.h"
#include "dict/language.h"
#include "dict/source.h"
#include "dict/writer.h"
#include "find/finder_index.h"
#include "find/fulltext.h"
#include "find/suggest.h"
#include "search/headword_forms.h"

namespace glossa {
namespace {

// Compiles two small dictionaries from the lines below, writes an index file for each, and checks
// that an index read from that file equals one built in memory. SetUp keeps the file's good bytes
// and the answers of a built index. The tests then write altered copies over the file, open a new
// FinderIndex and expect the same answers, since whatever is refused has to be built from the
// dictionary instead. What was refused shows in indexFileAccepted for the file as a whole and in
// partsFromFile for its parts.
const std::vector<std::string> kEnglish = {
    "the\t\\bthe\\r el, la\t1",
    "until\t\\buntil\\r hasta\t300",
    "till{V}{N}\t\\btill\\r hasta\\n\\inoun\\r caja\t2000",
    "swim{swim,swims,swam,swimming,swum}{N}\t\\bswim\\r nadar\t1500",
    "give{give,gives,gave,giving,given}\t\\bgive\\r dar\t90",
    "child{children}\t\\bchild\\r niño\t150",
    "knife{N}\t\\bknife\\r cuchillo\t2500",
    "can{1}{could}{N}\t\\bcan\\r\\n1. poder\\n\\iCan you?\\r — ¿Puedes?\\n\\inoun\\r lata\t40",
    "power{V}{N}\t\\bpower\\r\\n1. fuerza\\n2. poder\t400",
};
const std::vector<std::string> kSpanish = {
    "estar{36}\t\\bestar\\r be\t20",
    "tener{69}\t\\btener\\r have\t25",
    "así\t\\basí\\r like this, so\t50",
    "niño{92}\t\\bniño\\r child, boy\t150",
    "poder{53}\t\\bpoder\\r\\n1. can, be able to\\n2. may\\n\\inoun, m\\r power\t40",
    "resolver{19}\t\\bresolver\\r solve\t900",
    "árbol{91}\t\\bárbol\\r tree\t800",
};

// Returns void because gtest's ASSERT macros need it. A failed ASSERT here leaves only this
// function, so a caller goes on until its own check, such as the ASSERT on Open that follows in
// SetUp.
void Compile(const std::string& path, const Language& language, const std::vector<std::string>& lines) {
  std::vector<WriterEntry> entries;
  for (const std::string& line : lines) {
    WriterEntry e;
    bool skip = false;
    std::string error;
    ASSERT_TRUE(ParseSourceLine(line.c_str(), &e, &skip, &error)) << error;
    entries.push_back(e);
  }
  std::string error;
  ASSERT_TRUE(WriteDictionary(
      path, language, entries,
      [&](const std::string& t, std::vector<std::string>& f) { AcceptedForms(t, language, f); }, nullptr,
      &error))
      << error;
}

// Reads through streambuf iterators, which skip no whitespace, so each byte of the file arrives
// unchanged. A file that can't be opened gives an empty vector, not an error.
std::vector<unsigned char> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncates first, so a case shorter than the file before it leaves no old tail behind.
void WriteAll(const std::string& path, const std::vector<unsigned char>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The file's layout, as its writer lays it out: the section rows (offset,
// size, checksum) from byte 40, the header's checksum at 232.
constexpr size_t kRows = 40, kHeaderChecksum = 232, kSections = 8;

// Lowest byte first: the bytes 01 02 followed by six zeros give 0x0201. Nothing checks the range,
// so at + 8 must not pass the end of the vector.
uint64_t Get64(const std::vector<unsigned char>& b, size_t at) {
  uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v |= uint64_t{b[at + i]} << (8 * i);
  return v;
}
// The inverse of Get64, in the same byte order and with the same demand on the range.
void Put64(std::vector<unsigned char>& b, size_t at, uint64_t v) {
  for (int i = 0; i < 8; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}
// A row is 24 bytes, three 64-bit numbers. Section 3 has its offset at 40 + 72 = 112, its size at
// 120 and its checksum at 128. The eight rows end at 40 + 192 = 232, just where the header's
// checksum stands.
uint64_t SectionOffset(const std::vector<unsigned char>& b, int s) { return Get64(b, kRows + 24 * s); }
uint64_t SectionSize(const std::vector<unsigned char>& b, int s) { return Get64(b, kRows + 24 * s + 8); }

// Makes every checksum match the bytes again, as a forger would.
void Reseal(std::vector<unsigned char>& b) {
  // The sections go first: their checksums lie in the rows, and the header's checksum covers bytes
  // 0 to 231, rows included. In the other order it would be stale at once. Offsets and sizes are
  // taken from b itself, so they must still lie within the buffer.
  for (size_t s = 0; s < kSections; ++s)
    Put64(b, kRows + 24 * s + 16,
          FinderChecksum(b.data() + SectionOffset(b, static_cast<int>(s)),
                         SectionSize(b, static_cast<int>(s))));
  Put64(b, kHeaderChecksum, FinderChecksum(b.data(), kHeaderChecksum));
}

// What the searches answer, to compare two indexes by.
std::vector<std::string> Answers(FinderIndex& index, const std::vector<const char*>& typed) {
  std::vector<std::string> out;
  for (const char* t : typed) {
    const std::string oem = TypedUtf8ToOem(t);
    // The cost is part of the line, so two indexes that agree on words and order but weigh them
    // differently still compare unequal.
    for (const Suggestion& s : Suggest(index, oem.c_str()))
      out.push_back(std::string(t) + " ~ " + s.headword + "/" + s.form + "/" + std::to_string(s.cost));
    // Binding the loop to a member of the returned temporary keeps the whole result alive until
    // the loop ends.
    for (const TranslationMatch& m : SearchTranslations(index, oem.c_str()).matches)
      out.push_back(std::string(t) + " in " + std::to_string(m.word) + "/" + std::to_string(m.sense));
  }
  return out;
}

// Every part of two indexes, compared whole.
void ExpectSameParts(FinderIndex& got, FinderIndex& built) {
  const Lexicon &a = got.lexicon(), &b = built.lexicon();
  EXPECT_EQ(a.letters, b.letters);
  EXPECT_EQ(a.starts, b.starts);
  EXPECT_EQ(a.kinds, b.kinds);
  // Tuples bring their own equality, so the two tables compare as whole vectors, order included.
  auto rows = [](const Lexicon& lx) {
    std::vector<std::tuple<uint32_t, int32_t, int32_t, uint32_t>> out;
    for (const auto& r : lx.regularised) out.emplace_back(r.spelling, r.word, r.slot, r.real);
    return out;
  };
  EXPECT_EQ(rows(a), rows(b));
  const SpellingRules& rules = built.rules();
  for (int32_t i = 0; i < b.size(); ++i) {
    // Sound rows are compared through lookups: each spelling's key under each rule is hashed and
    // both indexes are asked for up to 100 matches.
    for (int k = 0; k < rules.soundKeyCount; ++k) {
      const uint64_t h = SoundKeyHash(k, rules.soundKeys[k].key(b.at(i)));
      ASSERT_EQ(got.SoundMatches(h, 100), built.SoundMatches(h, 100)) << b.at(i);
    }
  }
  EXPECT_EQ(got.translations().text, built.translations().text);
  // Must stop here on a mismatch, because the loop indexes got's runs by built's count.
  ASSERT_EQ(got.translations().runs.size(), built.translations().runs.size());
  for (size_t i = 0; i < built.translations().runs.size(); ++i) {
    const auto &x = got.translations().runs[i], &y = built.translations().runs[i];
    EXPECT_EQ(std::tie(x.offset, x.word, x.sense, x.example, x.alternative),
              std::tie(y.offset, y.word, y.sense, y.example, y.alternative));
  }
  for (int32_t w = 0; w < built.reader().WordCount(); ++w)
    EXPECT_EQ(got.FrequencyOrder(w), built.FrequencyOrder(w));
}

// One language's test data. It points to the language and the source lines instead of copying
// them, so both must have static storage, as the ones used here do. The typed words mix
// misspellings with words to be looked for in translations.
struct Fixture {
  const char* dictionary;
  const Language* language;
  const std::vector<std::string>* source;
  std::vector<const char*> typed;
  // gtest finds this by argument-dependent lookup and prints the dictionary's name for a parameter
  // instead of its raw bytes.
  friend void PrintTo(const Fixture& f, std::ostream* os) { *os << f.dictionary; }
};

const Fixture kFixtures[] = {
    {"fix-ENGLSPAN.DIC",
     &kEnglishLanguage,
     &kEnglish,
     {"untill", "swimed", "nife", "poder", "lata", "xyzzyq"}},
    {"fix-SPANENGL.DIC", &kSpanishLanguage, &kSpanish, {"estube", "tenió", "nino", "power", "can", "arbol"}},
};

class IndexFile : public ::testing::TestWithParam<Fixture> {
 protected:
  // The order matters: the dictionary must be compiled before it is opened, and open before its
  // index can be written from it.
  void SetUp() override {
    const Fixture& f = GetParam();
    // A file of each test's own: the tests run in parallel processes.
    path_ = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // A parameterised test's name holds a slash, as in ADamagedPartIsBuiltInstead/English, which
    // in a path would mean a directory.
    std::replace(path_.begin(), path_.end(), '/', '-');
    path_ += std::string("-") + f.dictionary;
    Compile(path_, *f.language, *f.source);
    ASSERT_TRUE(dictionary_.Open(path_.c_str(), *f.language));
    indexFile_ = FinderIndexFileName(path_);
    std::string error;
    ASSERT_TRUE(WriteFinderIndexFile(dictionary_, indexFile_, &error)) << error;
    good_ = ReadAll(indexFile_);
    // Built from the dictionary alone, so the expected answers can't inherit an error from the
    // file under test.
    FinderIndex built(dictionary_, FinderIndex::Source::kBuild);
    expected_ = Answers(built, f.typed);
    // With no answers at all, the later comparisons could pass without showing anything.
    ASSERT_FALSE(expected_.empty());
  }
  void TearDown() override { std::remove(indexFile_.c_str()); }

  // Constructed as English for both fixtures; Open is then handed the fixture's own language.
  Dictionary dictionary_{kEnglishLanguage};
  std::string path_, indexFile_;
  std::vector<unsigned char> good_;
  std::vector<std::string> expected_;
};

TEST_P(IndexFile, GivesWhatBuildingTheIndexGives) {
  // The first index takes the default source and uses the file; kBuild leaves the file aside,
  // which the checks on built confirm.
  FinderIndex read(dictionary_), built(dictionary_, FinderIndex::Source::kBuild);
  EXPECT_TRUE(read.indexFileAccepted());
  ExpectSameParts(read, built);
  EXPECT_EQ(read.partsFromFile(),
            FinderIndex::kLexiconPart | FinderIndex::kTranslationsPart | FinderIndex::kFrequencyPart);
  EXPECT_FALSE(built.indexFileAccepted());
  EXPECT_EQ(built.partsFromFile(), 0);
  // Taking over the open dictionary reads the same file.
  Dictionary opened(*GetParam().language);
  ASSERT_TRUE(opened.Open(path_.c_str(), *GetParam().language));
  FinderIndex taken(std::move(opened));
  EXPECT_TRUE(taken.ok());
  EXPECT_TRUE(taken.indexFileAccepted());
  EXPECT_EQ(Answers(taken, GetParam().typed), expected_);
}

// A file not made for the dictionary as it is now: refused whole at open.
TEST_P(IndexFile, AFileMadeForAnotherDictionaryIsRefused) {
  const Fixture& f = GetParam();
  // Cut at 100 bytes, the file ends among the section rows, short of the checksum at 232. Cut by 7
  // at its end, it keeps a whole header whose rows promise more bytes than there are.
  const struct {
    const char* what;
    std::vector<unsigned char> bytes;
  } cases[] = {
      {"empty", {}},
      {"cut in its header", {good_.begin(), good_.begin() + 100}},
      {"cut in its parts", {good_.begin(), good_.end() - 7}},
      {"another version",
       [&] {
         auto b = good_;
         b[8] = 2;
         // With the checksums matching again, only the version number itself is left to refuse the
         // file by.
         Reseal(b);
         return b;
       }()},
      {"a header byte changed",
       [&] {
         auto b = good_;
         b[20] ^= 1;  // the dictionary's size
         return b;
       }()},
      {"the dictionary's checksum forged",
       [&] {
         auto b = good_;
         b[24] ^= 1;
         // The file now agrees with itself, so the refusal has to come from comparing the stored
         // checksum with the dictionary's real one.
         Reseal(b);
         return b;
       }()},
      {"a part past the end",
       [&] {
         auto b = good_;
         // Gives section 0 the size of the whole file, which from its offset runs past the end.
         // Reseal can't be used here: it would read that many bytes and leave the buffer, so only
         // the header's checksum is remade.
         Put64(b, kRows + 8, b.size());
         Put64(b, kHeaderChecksum, FinderChecksum(b.data(), kHeaderChecksum));
         return b;
       }()},
  };
  for (const auto& c : cases) {
    WriteAll(indexFile_, c.bytes);
    FinderIndex index(dictionary_);
    EXPECT_FALSE(index.indexFileAccepted()) << c.what;
    EXPECT_EQ(Answers(index, f.typed), expected_) << c.what;
    EXPECT_EQ(index.partsFromFile(), 0) << c.what;
  }
  // The dictionary compiled again with one entry changed: same counts, same
  // size, another checksum.
  WriteAll(indexFile_, good_);
  std::vector<std::string> changed = *f.source;
  // The last letter of the last entry's text, just before the tab and the number. In English the r
  // of poder becomes x. One byte replaces one byte, which keeps the size, and the x or y choice
  // makes sure that the letter changes.
  char& letter = changed.back()[changed.back().rfind('\t') - 1];
  letter = letter == 'x' ? 'y' : 'x';
  Compile(path_, *f.language, changed);
  Dictionary recompiled(*f.language);
  ASSERT_TRUE(recompiled.Open(path_.c_str(), *f.language));
  FinderIndex stale(recompiled);
  EXPECT_FALSE(stale.indexFileAccepted());
  EXPECT_TRUE(stale.ok());
}

// A part damaged: that part is built in memory, the others still read.
TEST_P(IndexFile, ADamagedPartIsBuiltInstead) {
  const Fixture& f = GetParam();
  const int lexicon = FinderIndex::kLexiconPart, translations = FinderIndex::kTranslationsPart,
            frequency = FinderIndex::kFrequencyPart;
  // Offsets come from good_, which stays valid for the damaged copies because no case touches the
  // rows.
  auto at = [&](int section, uint64_t offset) {
    return static_cast<size_t>(SectionOffset(good_, section) + offset);
  };
  // Where the last entry of a section starts: with 40 bytes and entries of 4, at 36.
  auto last = [&](int section, uint64_t width) { return SectionSize(good_, section) - width; };
  // Sections 0 to 4 make up the lexicon, 5 and 6 the translations, 7 the frequencies, and damage
  // in one section refuses its whole part. Cases not resealed must be caught by the checksum;
  // resealed ones pass it and must be caught by checks on the content, such as order and range.
  const struct {
    const char* what;
    int section;
    uint64_t offset;  // within the section
    uint32_t value;   // written there, four bytes (or one for a byte part)
    bool reseal;      // the checksums made to match again
    int refused;      // the part built instead
  } cases[] = {
      {"a letter changed", 0, 0, 'z', false, lexicon},
      {"letters out of order", 0, 0, 'z', true, lexicon},
      {"a start past the letters", 1, last(1, 4), 0x7FFFFFFF, true, lexicon},
      {"a start going back", 1, 4, 0, true, lexicon},
      {"a kind of no spelling", 2, 0, 0, true, lexicon},
      {"a regular form's real form out of range", 3, 12, 0x00FFFFFF, true, lexicon},
      {"a regular form's word out of range", 3, 4, 0x7FFFFFFF, true, lexicon},
      {"a sound row's spelling out of range", 4, 8, 0x00FFFFFF, true, lexicon},
      {"sound rows out of order", 4, 4, 0xFFFFFFFF, true, lexicon},
      {"a sound row changed", 4, 0, 0xFFFFFFFF, false, lexicon},
      {"a translation letter changed", 5, 0, '#', false, translations},
      {"a run's word out of range", 6, 4, 0x7FFFFFFF, true, translations},
      {"a run past the text", 6, 0, 0x7FFFFFFF, true, translations},
      {"a frequency out of range", 7, 0, 0xFFFFFFFF, true, frequency},
      {"a frequency changed", 7, 0, 1, false, frequency},
  };
  for (const auto& c : cases) {
    std::vector<unsigned char> b = good_;
    const size_t p = at(c.section, c.offset);
    const bool bytePart = c.section == 0 || c.section == 2 || c.section == 5;
    // Sections 0, 2 and 5 hold single bytes, where writing four would spoil the neighbours too.
    // Elsewhere the value goes in lowest byte first: 0x7FFFFFFF as FF FF FF 7F.
    for (int i = 0; i < (bytePart ? 1 : 4); ++i) b[p + i] = static_cast<unsigned char>(c.value >> (8 * i));
    // If the value was there already, nothing would be damaged and the case would test nothing, so
    // one bit is flipped instead.
    if (b == good_) b[p] ^= 1;
    if (c.reseal) Reseal(b);
    WriteAll(indexFile_, b);
    FinderIndex index(dictionary_), built(dictionary_, FinderIndex::Source::kBuild);
    // The header's checksum covers only the first 232 bytes, so damage inside a section doesn't
    // get the file refused as a whole.
    EXPECT_TRUE(index.indexFileAccepted()) << c.what;
    EXPECT_EQ(Answers(index, f.typed), expected_) << c.what;
    ExpectSameParts(index, built);
    // Clears the refused part's bit from the full set: with the lexicon refused, the translations
    // and frequency bits must remain.
    EXPECT_EQ(index.partsFromFile(), (lexicon | translations | frequency) & ~c.refused) << c.what;
  }
}

// Names go by position, so the English fixture has to stay first in kFixtures.
INSTANTIATE_TEST_SUITE_P(BothLanguages, IndexFile, ::testing::ValuesIn(kFixtures), [](const auto& info) {
  return info.index == 0 ? std::string("English") : "Spanish";
});

// Only a dot inside the last path component, and not at its start, begins an extension. The dot of
// my.dir belongs to the directory and that of .hidden to the name, so both get .FIX appended.
TEST(IndexFileName, TakesTheDictionarysNameWithAnotherExtension) {
  const struct {
    const char* dictionary;
    const char* index;
  } cases[] = {
      {"ENGLSPAN.DIC", "ENGLSPAN.FIX"},
      {"build/run/SPANENGL.DIC", "build/run/SPANENGL.FIX"},
      {"C:\\Glossa\\ENGLSPAN.DIC", "C:\\Glossa\\ENGLSPAN.FIX"},
      {"words", "words.FIX"},
      {"my.dir/words", "my.dir/words.FIX"},
      {"dir/.hidden", "dir/.hidden.FIX"},
  };
  for (const auto& c : cases) EXPECT_EQ(FinderIndexFileName(c.dictionary), c.index) << c.dictionary;
}

}  // namespace
}  // namespace glossa
