#include "find/finder_index.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <queue>
#include <tuple>

#include "dict/codepage.h"
#include "dict/headword.h"
#include "find/edit_rows.h"

namespace glossa {
namespace {

void CollectForms(const Language& language, const char* text, std::vector<std::string>& out) {
  out.clear();
  language.acceptedForms(
      text,
      [](const char* form, void* context) {
        std::string plain = PlainSpelling(form);
        if (!plain.empty() && plain.size() <= static_cast<size_t>(EditRows::kMaxDepth))
          static_cast<std::vector<std::string>*>(context)->push_back(std::move(plain));
      },
      &out);
}

// ANSI entry byte → OEM byte (0 for none), the plain letter for an accented
// capital the OEM code page lacks (Í → I).
const std::array<unsigned char, 256>& AnsiToOem() {
  static const std::array<unsigned char, 256> table = [] {
    std::array<unsigned char, 256> t{};
    for (int b = 1; b < 256; ++b) {
      std::string utf8;
      AppendUtf8(utf8, ByteToUnicode(static_cast<unsigned char>(b), CodePage::kAnsi));
      const std::string oem = TypedUtf8ToOem(utf8);
      t[b] = oem.size() == 1 ? static_cast<unsigned char>(oem[0]) : 0;
    }
    return t;
  }();
  return table;
}

// OEM bytes that are letters (the plain spelling keeps them).
const std::array<bool, 256>& OemLetters() {
  static const std::array<bool, 256> table = [] {
    std::array<bool, 256> t{};
    for (int b = 1; b < 256; ++b) t[b] = !PlainSpelling(std::string(1, static_cast<char>(b))).empty();
    return t;
  }();
  return table;
}

// Reads the translations out of one entry: the text in the normal face,
// where each line that has any is one sense, commas part the translations of
// a sense, and a dash starts the translation of an example (the example
// itself is in italics, in the headword's language).
class TranslationReader {
 public:
  TranslationReader(TranslationText& out, const Language& translationLanguage)
      : out_(out), language_(translationLanguage) {}

  void Read(int32_t word, const char* entry) {
    word_ = word;
    sense_ = 0;
    NewLine();
    bool normal = true;
    for (const char* p = entry; *p; ++p) {
      const auto c = static_cast<unsigned char>(*p);
      if (c >= 0x01 && c <= 0x05) {
        EndRun();
        normal = c == 0x05;
        continue;
      }
      if (c == '\n') {
        EndRun();
        if (lineHasTranslation_) ++sense_;
        NewLine();
        continue;
      }
      if (!normal) continue;
      if (c == 0x97 || c == 0x96) {  // em and en dash
        EndRun();
        example_ = true;
        continue;
      }
      const unsigned char o = AnsiToOem()[c];
      if (o != 0 && OemLetters()[o]) {
        token_ += static_cast<char>(o);
      } else if (c == '\'' || c == '-' || c == 0x92) {
        // joins the parts of one word (don't, well-known)
      } else if (c == ' ' || c == 0xA0) {
        EndToken();
      } else {
        EndRun();
        if ((c == ',' || c == ';') && !example_) ++alternative_;
      }
    }
    EndRun();
  }

 private:
  void NewLine() {
    example_ = false;
    alternative_ = 0;
    lineHasTranslation_ = false;
  }
  void EndToken() {
    if (token_.empty()) return;
    language_.collate(token_.data());
    const size_t n = std::strlen(token_.c_str());
    if (n > 0) {
      if (!inRun_) {
        out_.runs.push_back({static_cast<uint32_t>(out_.text.size()), word_,
                             static_cast<uint16_t>(std::min(sense_, 65535)), static_cast<uint8_t>(example_),
                             static_cast<uint8_t>(std::min(alternative_, 255))});
        inRun_ = true;
      } else {
        out_.text += ' ';
      }
      out_.text.append(token_.data(), n);
      if (!example_) lineHasTranslation_ = true;
    }
    token_.clear();
  }
  void EndRun() {
    EndToken();
    if (inRun_) out_.text += '\n';
    inRun_ = false;
  }

  TranslationText& out_;
  const Language& language_;
  int32_t word_ = 0;
  int sense_ = 0, alternative_ = 0;
  bool example_ = false, lineHasTranslation_ = false, inRun_ = false;
  std::string token_;
};

}  // namespace

uint64_t SoundKeyHash(int kind, std::string_view key) {
  uint64_t h = (1469598103934665603ull ^ static_cast<uint64_t>(kind)) * 1099511628211ull;  // FNV-1a
  for (unsigned char c : key) h = (h ^ c) * 1099511628211ull;
  return h;
}

int32_t Lexicon::Find(std::string_view spelling) const {
  int32_t lo = 0, hi = size();
  while (lo < hi) {
    const int32_t mid = lo + (hi - lo) / 2;
    if (at(mid) < spelling) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  return lo < size() && at(lo) == spelling ? lo : -1;
}

std::string CollatedWords(const char* oem, const Language& language) {
  std::string out, word;
  auto flush = [&] {
    if (word.empty()) return;
    language.collate(word.data());
    const size_t n = std::strlen(word.c_str());
    if (n > 0) {
      if (!out.empty()) out += ' ';
      out.append(word.data(), n);
    }
    word.clear();
  };
  for (const char* p = oem; p && *p; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    if (OemLetters()[c]) {
      word += static_cast<char>(c);
    } else if (c != '\'' && c != '-') {
      flush();
    }
  }
  flush();
  return out;
}

FinderIndex::FinderIndex(const Dictionary& dictionary)
    : reader_(dictionary.language()),
      fileName_(dictionary.fileName()),
      wordCount_(dictionary.WordCount()),
      formRecordCount_(dictionary.FormRecordCount()) {
  ok_ = !fileName_.empty() && reader_.Open(fileName_.c_str(), dictionary.language()) &&
        reader_.WordCount() == wordCount_ && reader_.FormRecordCount() == formRecordCount_;
  if (!ok_) reader_.Close();
}

bool FinderIndex::Serves(const Dictionary& dictionary) const {
  return dictionary.fileName() == fileName_ && &dictionary.language() == &reader_.language() &&
         dictionary.WordCount() == wordCount_ && dictionary.FormRecordCount() == formRecordCount_;
}

const Lexicon& FinderIndex::lexicon() {
  if (!lexiconBuilt_) {
    lexiconBuilt_ = true;
    if (ok_) BuildLexicon();
  }
  return lexicon_;
}

const TranslationText& FinderIndex::translations() {
  if (!entriesRead_) {
    entriesRead_ = true;
    BuildFromEntries();
  }
  return translations_;
}

int32_t FinderIndex::FrequencyOrder(int32_t word) {
  translations();
  return word >= 0 && word < static_cast<int32_t>(frequencyOrder_.size()) ? frequencyOrder_[word] : word;
}

void FinderIndex::BuildLexicon() {
  const Language& language = reader_.language();
  const SpellingRules& spelling = rules();
  const int32_t count = std::min(reader_.WordCount(), kMaxFormIndexedWord + 1);
  std::vector<std::pair<std::string, uint8_t>> all;
  // Regular spelling, word, slot, real spelling.
  std::vector<std::tuple<std::string, int32_t, int, std::string>> regular;
  std::vector<std::string> forms;
  char text[kHeadwordBlockSize];
  for (int32_t n = 0; n < count; ++n) {
    reader_.ReadHeadwordText(n, text);
    if (text[0] == '\0') continue;
    CollectForms(language, text, forms);
    std::sort(forms.begin(), forms.end());
    forms.erase(std::unique(forms.begin(), forms.end()), forms.end());
    for (const std::string& f : forms) all.emplace_back(f, Lexicon::kForm);
    struct Sink {
      const std::vector<std::string>& forms;
      std::vector<std::pair<std::string, uint8_t>>& all;
      std::vector<std::tuple<std::string, int32_t, int, std::string>>& regular;
      int32_t word;
    } sink{forms, all, regular, n};
    spelling.regularForms(
        text,
        [](const char* regularOem, const char* realOem, int slot, void* context) {
          auto* k = static_cast<Sink*>(context);
          std::string regularPlain = PlainSpelling(regularOem), realPlain = PlainSpelling(realOem);
          if (regularPlain.empty() || realPlain.empty() || regularPlain == realPlain ||
              regularPlain.size() > static_cast<size_t>(EditRows::kMaxDepth) ||
              std::binary_search(k->forms.begin(), k->forms.end(), regularPlain))
            return;
          k->all.emplace_back(regularPlain, Lexicon::kRegularised);
          k->regular.emplace_back(std::move(regularPlain), k->word, slot, std::move(realPlain));
        },
        &sink);
  }

  std::sort(all.begin(), all.end());
  Lexicon& lx = lexicon_;
  lx.starts.reserve(all.size() + 1);
  for (size_t i = 0; i < all.size();) {
    uint8_t kind = 0;
    size_t j = i;
    for (; j < all.size() && all[j].first == all[i].first; ++j) kind |= all[j].second;
    lx.starts.push_back(static_cast<uint32_t>(lx.letters.size()));
    lx.letters += all[i].first;
    lx.kinds.push_back(kind);
    i = j;
  }
  lx.starts.push_back(static_cast<uint32_t>(lx.letters.size()));
  std::vector<std::pair<std::string, uint8_t>>().swap(all);

  for (const auto& [regularPlain, word, slot, realPlain] : regular) {
    const int32_t s = lx.Find(regularPlain), r = lx.Find(realPlain);
    if (s >= 0 && r >= 0)
      lx.regularised.push_back({static_cast<uint32_t>(s), word, slot, static_cast<uint32_t>(r)});
  }
  // One row for a spelling and a word: the real form of the lowest slot.
  std::sort(lx.regularised.begin(), lx.regularised.end(), [](const auto& a, const auto& b) {
    return std::tie(a.spelling, a.word, a.slot) < std::tie(b.spelling, b.word, b.slot);
  });
  lx.regularised.erase(
      std::unique(lx.regularised.begin(), lx.regularised.end(),
                  [](const auto& a, const auto& b) { return a.spelling == b.spelling && a.word == b.word; }),
      lx.regularised.end());

  for (int32_t i = 0; i < lx.size(); ++i) {
    if (!(lx.kinds[i] & Lexicon::kForm)) continue;
    for (int k = 0; k < spelling.soundKeyCount; ++k)
      lx.sounds.emplace_back(SoundKeyHash(k, spelling.soundKeys[k].key(lx.at(i))), i);
  }
  std::sort(lx.sounds.begin(), lx.sounds.end());
}

// The frequency order: the form index lists the headwords of one prefix
// from the most frequent to the rarest, which orders every pair of
// headwords sharing the first four letters of a form. The order taken is
// one that keeps all of those; where they say nothing, a headword comes
// first that has examples (the hand-written entries of the most frequent
// words have them), then one of fewer words, of more lines in its entry,
// of fewer letters.
void FinderIndex::BuildFromEntries() {
  if (!ok_) return;
  const int32_t count = reader_.WordCount();
  std::vector<uint64_t> weight(count, 0);
  TranslationReader translations(translations_, OtherLanguage(reader_.language()));
  char text[kHeadwordBlockSize];
  for (int32_t n = 0; n < count; ++n) {
    reader_.ReadHeadwordText(n, text);
    const std::string_view proper = HeadwordProper(text);
    const uint64_t words = 1 + std::count(proper.begin(), proper.end(), ' ');
    const char* entry = reader_.ReadEntryText(n);
    uint64_t examples = 0, lines = 0;
    for (const char* p = entry; *p; ++p) {
      if (*p == '\n') ++lines;
      if (static_cast<unsigned char>(*p) == 0x97) ++examples;
    }
    weight[n] = uint64_t{examples > 0} << 40 | (255 - std::min<uint64_t>(words, 255)) << 32 |
                std::min<uint64_t>(lines, 0xFFFF) << 16 |
                (0xFFFF - std::min<uint64_t>(proper.size(), 0xFFFF));
    translations.Read(n, entry);
  }

  std::vector<std::vector<int32_t>> after(count);
  std::vector<int32_t> before(count, 0);
  unsigned char previous[kFormRecordSize] = {}, record[kFormRecordSize];
  for (int32_t k = 0; k < reader_.FormRecordCount(); ++k) {
    reader_.ReadFormRecord(k, record);
    const int32_t w = FormRecordWord(record), v = FormRecordWord(previous);
    if (k > 0 && std::memcmp(record + 2, previous + 2, kFormPrefixSize) == 0 && w < count && v < count &&
        w != v) {
      after[v].push_back(w);
      ++before[w];
    }
    std::memcpy(previous, record, kFormRecordSize);
  }
  auto later = [&](int32_t a, int32_t b) { return weight[a] != weight[b] ? weight[a] < weight[b] : a > b; };
  std::priority_queue<int32_t, std::vector<int32_t>, decltype(later)> ready(later);
  for (int32_t n = 0; n < count; ++n) {
    if (before[n] == 0) ready.push(n);
  }
  frequencyOrder_.assign(count, -1);
  int32_t next = 0;
  while (!ready.empty()) {
    const int32_t n = ready.top();
    ready.pop();
    frequencyOrder_[n] = next++;
    for (int32_t m : after[n]) {
      if (--before[m] == 0) ready.push(m);
    }
  }
  // A file whose prefixes disagree (no order keeps them all): the rest by
  // weight.
  std::vector<int32_t> rest;
  for (int32_t n = 0; n < count; ++n) {
    if (frequencyOrder_[n] < 0) rest.push_back(n);
  }
  std::sort(rest.begin(), rest.end(), [&](int32_t a, int32_t b) { return later(b, a); });
  for (int32_t n : rest) frequencyOrder_[n] = next++;
}

std::mutex& FinderIndexMutex() {
  static std::mutex mutex;
  return mutex;
}

FinderIndex& FinderIndexFor(const Dictionary& dictionary) {
  // Both shipped dictionaries, and a third for a file opened on the side.
  constexpr size_t kKept = 3;
  static std::vector<std::unique_ptr<FinderIndex>> indexes;
  for (size_t i = 0; i < indexes.size(); ++i) {
    if (indexes[i]->Serves(dictionary)) {
      std::rotate(indexes.begin(), indexes.begin() + i, indexes.begin() + i + 1);
      return *indexes.front();
    }
  }
  if (indexes.size() >= kKept) indexes.pop_back();
  indexes.insert(indexes.begin(), std::make_unique<FinderIndex>(dictionary));
  return *indexes.front();
}

}  // namespace glossa
