// What the suggestions and the search in the translations need to know of a
// whole dictionary, gathered once: every spelling of every headword's forms,
// the regular forms a learner makes of its irregular verbs and nouns, their
// sound keys, the headwords in order of frequency, and the words of the
// translations. Each part is read from the dictionary's index file (see
// FinderIndexFileName) or built, on first use; the index reads through a
// reader of its own on the same file, so the caller's entry buffer is never
// touched.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "dict/dictionary.h"
#include "find/spelling.h"

namespace glossa {

// The plain spellings of every form of every headword, sorted, and the
// regular forms of irregular words ("swimed", "tenió") that lead to the
// forms they stand for ("swam", "tuvo").
struct Lexicon {
  enum Kind : uint8_t { kForm = 1, kRegularised = 2 };
  struct Regularised {
    uint32_t spelling;  // the regular form
    int32_t word;       // the headword it is a form of
    int32_t slot;       // see RegularFormSink
    uint32_t real;      // the form it stands for
  };

  std::string letters;                   // the spellings back to back
  std::vector<uint32_t> starts;          // spelling i is letters[starts[i], starts[i + 1])
  std::vector<uint8_t> kinds;            // Kind bits of each spelling
  std::vector<Regularised> regularised;  // by spelling
  // Sound key hashes, form spelling; sorted. Empty when the index reads them
  // from its companion file (FinderIndex::SoundMatches).
  std::vector<std::pair<uint64_t, uint32_t>> sounds;

  int32_t size() const { return static_cast<int32_t>(kinds.size()); }
  std::string_view at(int32_t i) const {
    return std::string_view(letters).substr(starts[i], starts[i + 1] - starts[i]);
  }
  // The index of a spelling, or -1.
  int32_t Find(std::string_view spelling) const;
};

// The hash under which Lexicon::sounds files sound key number `kind` of the
// language's rules.
uint64_t SoundKeyHash(int kind, std::string_view key);

// The words of the translations, in the collation of the translation
// language: each run of words between punctuation, with where it stands.
struct TranslationText {
  struct Run {
    uint32_t offset;      // in text
    int32_t word;         // the headword whose entry holds it
    uint16_t sense;       // translation line of the entry, 0 the first
    uint8_t example;      // 1 in the translation of an example, else 0
    uint8_t alternative;  // place among the translations of the line, 0 the first
  };
  // Collated words, one blank between the words of a run, a line feed
  // after each run.
  std::string text;
  std::vector<Run> runs;  // by offset
};

// The words of an OEM text (its runs of letters; an apostrophe or a hyphen
// inside a word joins its parts) collated in a language, one blank between
// them, as TranslationText holds them.
std::string CollatedWords(const char* oem, const Language& language);

// The companion file of a dictionary: every part of its finder index,
// written by the dictionary compiler beside the dictionary (ENGLSPAN.DIC:
// ENGLSPAN.FIX), so that a process reads the parts instead of building them.
// It holds the dictionary file's size and checksum: a file made for another
// dictionary, or damaged, is refused and the index built in memory.
std::string FinderIndexFileName(const std::string& dictionaryFileName);
// Builds the index of the open dictionary in memory and writes it to path
// (through an AtomicFile). False with *error set.
bool WriteFinderIndexFile(const Dictionary& dictionary, const std::string& path, std::string* error);
// The checksum of the companion file (the dictionary's, its own header's,
// each part's): of bytes, after what came before under `seed`.
uint64_t FinderChecksum(const unsigned char* bytes, size_t size, uint64_t seed = 0);

class FinderIndex {
 public:
  // Whether the dictionary's companion file may be read (kBuild: every
  // part is built in memory, as the compiler does to write the file).
  enum class Source { kFileOrBuild, kBuild };
  // The parts of the index, for partsFromFile().
  enum Part { kLexiconPart = 1, kTranslationsPart = 2, kFrequencyPart = 4 };

  explicit FinderIndex(const Dictionary& dictionary, Source source = Source::kFileOrBuild);
  // Takes over an open dictionary as its reader (the file is not read
  // again); `opened` is left closed.
  explicit FinderIndex(Dictionary&& opened, Source source = Source::kFileOrBuild);
  FinderIndex(const FinderIndex&) = delete;
  FinderIndex& operator=(const FinderIndex&) = delete;

  // False when the dictionary's file could not be opened again; every part
  // is then empty.
  bool ok() const { return ok_; }
  // Whether the index was made from this dictionary as it is open now.
  bool Serves(const Dictionary& dictionary) const;

  const Dictionary& reader() const { return reader_; }
  const Language& language() const { return reader_.language(); }
  const SpellingRules& rules() const { return SpellingRulesFor(reader_.language()); }

  const Lexicon& lexicon();
  const TranslationText& translations();
  // 0 for the most frequent headword, WordCount() - 1 for the rarest.
  int32_t FrequencyOrder(int32_t word);
  // The form spellings (Lexicon indexes) filed under a sound key hash, in
  // the order of the sorted sound rows, at most max of them. From the
  // companion file these are read from it, a bisection of its part, so that
  // the rows of every spelling are never all in memory.
  std::vector<uint32_t> SoundMatches(uint64_t hash, size_t max);

  // Whether the companion file's header was accepted (made for this very
  // file), and which Parts read so far came from it: a part that fails its
  // checks as it is read is built in memory instead.
  bool indexFileAccepted() const { return indexFileAccepted_; }
  int partsFromFile() const { return partsFromFile_; }

 private:
  struct Section {
    uint64_t offset, size, checksum;
  };
  static constexpr int kSectionCount = 8;

  void BuildLexicon();
  void BuildFromEntries(TranslationText& translations, std::vector<int32_t>& frequencyOrder);
  void ReadEntries();
  void OpenIndexFile();
  void Init(Source source);
  bool ReadSection(int i, void* bytes, size_t size) const;
  bool CheckSoundSection() const;
  bool LoadLexicon();
  bool LoadTranslations();
  bool LoadFrequencyOrder();
  friend bool WriteFinderIndexFile(const Dictionary&, const std::string&, std::string*);

  Dictionary reader_;
  bool ok_ = false;
  std::string fileName_;
  int32_t wordCount_ = 0, formRecordCount_ = 0;
  bool lexiconBuilt_ = false, translationsReady_ = false, frequencyReady_ = false, entriesRead_ = false;
  Lexicon lexicon_;
  TranslationText translations_;
  std::vector<int32_t> frequencyOrder_;

  std::string indexFileName_;
  bool indexFileAccepted_ = false;
  int partsFromFile_ = 0;
  bool soundsInFile_ = false;
  uint64_t indexFileSize_ = 0;
  Section sections_[kSectionCount] = {};
};

// The process's indexes, one for each dictionary file and language in use
// (at most a few; an older one is dropped). Hold the lock while using the
// index the second returns.
std::mutex& FinderIndexMutex();
FinderIndex& FinderIndexFor(const Dictionary& dictionary);
// The same for a reader opened for the index alone: a new index takes it
// over (the file is then held once), an index that serves it already is
// returned and the reader left as it was.
FinderIndex& FinderIndexFor(Dictionary&& opened);

}  // namespace glossa
