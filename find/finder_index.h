// What the suggestions and the search in the translations need to know of a
// whole dictionary, gathered once: every spelling of every headword's forms,
// the regular forms a learner makes of its irregular verbs and nouns, their
// sound keys, the headwords in order of frequency, and the words of the
// translations. Each part is built on first use; the index reads through a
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

  std::string letters;                                // the spellings back to back
  std::vector<uint32_t> starts;                       // spelling i is letters[starts[i], starts[i + 1])
  std::vector<uint8_t> kinds;                         // Kind bits of each spelling
  std::vector<Regularised> regularised;               // by spelling
  std::vector<std::pair<uint64_t, uint32_t>> sounds;  // sound key hashes, form spelling; sorted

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

class FinderIndex {
 public:
  explicit FinderIndex(const Dictionary& dictionary);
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

 private:
  void BuildLexicon();
  void BuildFromEntries();

  Dictionary reader_;
  bool ok_ = false;
  std::string fileName_;
  int32_t wordCount_ = 0, formRecordCount_ = 0;
  bool lexiconBuilt_ = false, entriesRead_ = false;
  Lexicon lexicon_;
  TranslationText translations_;
  std::vector<int32_t> frequencyOrder_;
};

// The process's indexes, one for each dictionary file and language in use
// (at most a few; an older one is dropped). Hold the lock while using the
// index the second returns.
std::mutex& FinderIndexMutex();
FinderIndex& FinderIndexFor(const Dictionary& dictionary);

}  // namespace glossa
