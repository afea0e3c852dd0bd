#include "find/finder_index.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstring>
#include <queue>
#include <tuple>

#include "dict/atomic_file.h"
#include "dict/codepage.h"
#include "dict/headword.h"
#include "find/edit_rows.h"
#include "find/oem_letters.h"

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

// Reads the translations out of one entry: the text in the normal face,
// where each line that has any is one sense, commas part the translations of
// a sense, and a dash starts the translation of an example (the example
// itself is in italics, in the headword's language).
class TranslationReader {
 public:
  TranslationReader(TranslationText& out, const Language& translationLanguage)
      : out_(out), language_(translationLanguage), ansiToOem_(AnsiToOem()) {}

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
      const unsigned char o = ansiToOem_[c];
      if (o != 0 && IsOemLetter(o)) {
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
  const std::array<unsigned char, 256>& ansiToOem_;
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
    if (IsOemLetter(c)) {
      word += static_cast<char>(c);
    } else if (c != '\'' && c != '-') {
      flush();
    }
  }
  flush();
  return out;
}

FinderIndex::FinderIndex(const Dictionary& dictionary, Source source)
    : reader_(dictionary.language()),
      fileName_(dictionary.fileName()),
      wordCount_(dictionary.WordCount()),
      formRecordCount_(dictionary.FormRecordCount()) {
  ok_ = !fileName_.empty() && reader_.Open(fileName_.c_str(), dictionary.language());
  Init(source);
}

FinderIndex::FinderIndex(Dictionary&& opened, Source source)
    : reader_(opened.language()),
      fileName_(opened.fileName()),
      wordCount_(opened.WordCount()),
      formRecordCount_(opened.FormRecordCount()) {
  reader_.Swap(opened);
  ok_ = !fileName_.empty();
  Init(source);
}

void FinderIndex::Init(Source source) {
  ok_ = ok_ && reader_.WordCount() == wordCount_ && reader_.FormRecordCount() == formRecordCount_;
  if (!ok_) reader_.Close();
  if (ok_ && source == Source::kFileOrBuild) OpenIndexFile();
}

bool FinderIndex::Serves(const Dictionary& dictionary) const {
  return dictionary.fileName() == fileName_ && &dictionary.language() == &reader_.language() &&
         dictionary.WordCount() == wordCount_ && dictionary.FormRecordCount() == formRecordCount_;
}

const Lexicon& FinderIndex::lexicon() {
  if (!lexiconBuilt_) {
    lexiconBuilt_ = true;
    if (ok_ && !LoadLexicon()) BuildLexicon();
  }
  return lexicon_;
}

const TranslationText& FinderIndex::translations() {
  if (!translationsReady_) {
    translationsReady_ = true;
    if (ok_ && !LoadTranslations()) ReadEntries();
  }
  return translations_;
}

int32_t FinderIndex::FrequencyOrder(int32_t word) {
  if (!frequencyReady_) {
    frequencyReady_ = true;
    if (ok_ && !LoadFrequencyOrder()) ReadEntries();
  }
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
void FinderIndex::ReadEntries() {
  if (entriesRead_ || !ok_) return;
  entriesRead_ = true;
  TranslationText translations;
  std::vector<int32_t> frequencyOrder;
  BuildFromEntries(translations, frequencyOrder);
  // A part already read from the companion file stays as it was read.
  if (!(partsFromFile_ & kTranslationsPart)) translations_ = std::move(translations);
  if (!(partsFromFile_ & kFrequencyPart)) frequencyOrder_ = std::move(frequencyOrder);
}

void FinderIndex::BuildFromEntries(TranslationText& translationText, std::vector<int32_t>& order) {
  const int32_t count = reader_.WordCount();
  std::vector<uint64_t> weight(count, 0);
  TranslationReader translations(translationText, OtherLanguage(reader_.language()));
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
  order.assign(count, -1);
  int32_t next = 0;
  while (!ready.empty()) {
    const int32_t n = ready.top();
    ready.pop();
    order[n] = next++;
    for (int32_t m : after[n]) {
      if (--before[m] == 0) ready.push(m);
    }
  }
  // A file whose prefixes disagree (no order keeps them all): the rest by
  // weight.
  std::vector<int32_t> rest;
  for (int32_t n = 0; n < count; ++n) {
    if (order[n] < 0) rest.push_back(n);
  }
  std::sort(rest.begin(), rest.end(), [&](int32_t a, int32_t b) { return later(b, a); });
  for (int32_t n : rest) order[n] = next++;
}

// The companion file, all numbers little-endian:
//   header: "GLSFINDX", version, language id, dictionary size (8 bytes) and
//   checksum (8), word count, form record count, then kSectionCount rows of
//   offset, size and checksum (8 bytes each), then the header's checksum;
//   the parts follow at the offsets the rows give: 0 the lexicon's letters,
//   1 its starts (4 bytes each), 2 its kinds (1), 3 its regularised rows (4
//   times 4), 4 its sound rows (hash 8, spelling 4), 5 the translation text,
//   6 its runs (offset 4, word 4, sense 2, example 1, alternative 1), 7 the
//   frequency order (4 a word).
namespace {

constexpr char kIndexMagic[8] = {'G', 'L', 'S', 'F', 'I', 'N', 'D', 'X'};
constexpr uint32_t kIndexVersion = 1;
constexpr size_t kIndexHeaderSize = 8 + 4 + 4 + 8 + 8 + 4 + 4 + 8 * 3 * 8 + 8;
// No part of a real index comes near this; a larger size is damage.
constexpr uint64_t kMaxSectionSize = uint64_t{1} << 28;
// The unit of the checksums: a multiple of every row's size (4, 12, 16).
constexpr size_t kChecksumBlock = 12 * 4096;

uint64_t Mix(uint64_t h, uint64_t word) {
  h ^= word * 0x9E3779B97F4A7C15ull;
  h = (h << 31) | (h >> 33);
  return h * 0xC2B2AE3D27D4EB4Full;
}

// Numbers as they lie in the file: little-endian, as both builds' machines
// are, so a copy reads them.
static_assert(std::endian::native == std::endian::little);

template <typename T>
void Put(std::vector<unsigned char>& out, T value) {
  unsigned char bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  out.insert(out.end(), bytes, bytes + sizeof(T));
}

template <typename T>
T Get(const unsigned char* p) {
  T v;
  std::memcpy(&v, p, sizeof(T));
  return v;
}

}  // namespace

namespace {

uint64_t BlockChecksum(const unsigned char* bytes, size_t size, uint64_t seed) {
  // Four lanes of 8 bytes each, mixed apart and folded at the end: the
  // lanes' multiplications overlap, so a megabyte takes a fraction of a
  // millisecond.
  uint64_t lane[4] = {seed ^ 0x243F6A8885A308D3ull, seed ^ 0x13198A2E03707344ull,
                      seed ^ 0xA4093822299F31D0ull, seed ^ 0x082EFA98EC4E6C89ull};
  size_t i = 0;
  for (; i + 32 <= size; i += 32) {
    for (int k = 0; k < 4; ++k) lane[k] = Mix(lane[k], Get<uint64_t>(bytes + i + 8 * k));
  }
  uint64_t h = Mix(Mix(Mix(Mix(size, lane[0]), lane[1]), lane[2]), lane[3]);
  for (; i + 8 <= size; i += 8) h = Mix(h, Get<uint64_t>(bytes + i));
  if (i < size) {
    uint64_t tail = 0;
    std::memcpy(&tail, bytes + i, size - i);
    h = Mix(h, tail ^ (uint64_t{size - i} << 56));
  }
  return h;
}

}  // namespace

// Blocks of kChecksumBlock bytes, each under the checksum of those before
// it: a reader that goes through a part in such blocks (or multiples of
// them) gets the checksum of the whole.
uint64_t FinderChecksum(const unsigned char* bytes, size_t size, uint64_t seed) {
  uint64_t h = seed;
  for (size_t at = 0; at < size; at += kChecksumBlock)
    h = BlockChecksum(bytes + at, std::min(kChecksumBlock, size - at), h);
  return h;
}

std::string FinderIndexFileName(const std::string& dictionaryFileName) {
  const size_t slash = dictionaryFileName.find_last_of("/\\");
  const size_t dot = dictionaryFileName.rfind('.');
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
  return (hasExtension ? dictionaryFileName.substr(0, dot) : dictionaryFileName) + ".FIX";
}

bool WriteFinderIndexFile(const Dictionary& dictionary, const std::string& path, std::string* error) {
  FinderIndex index(dictionary, FinderIndex::Source::kBuild);
  if (!index.ok()) {
    *error = "cannot read the dictionary " + dictionary.fileName() + " again";
    return false;
  }
  const std::vector<unsigned char>& image = index.reader_.Image();
  const uint64_t dictionarySize = image.size(),
                 dictionaryChecksum = FinderChecksum(image.data(), image.size());
  const Lexicon& lx = index.lexicon();
  const TranslationText& tt = index.translations();
  index.FrequencyOrder(0);

  std::vector<unsigned char> parts[FinderIndex::kSectionCount];
  parts[0].assign(lx.letters.begin(), lx.letters.end());
  for (uint32_t start : lx.starts) Put(parts[1], start);
  parts[2].assign(lx.kinds.begin(), lx.kinds.end());
  for (const Lexicon::Regularised& r : lx.regularised) {
    Put(parts[3], r.spelling);
    Put(parts[3], r.word);
    Put(parts[3], r.slot);
    Put(parts[3], r.real);
  }
  for (const auto& [hash, spelling] : lx.sounds) {
    Put(parts[4], hash);
    Put(parts[4], spelling);
  }
  parts[5].assign(tt.text.begin(), tt.text.end());
  for (const TranslationText::Run& r : tt.runs) {
    Put(parts[6], r.offset);
    Put(parts[6], r.word);
    Put(parts[6], r.sense);
    Put(parts[6], r.example);
    Put(parts[6], r.alternative);
  }
  for (int32_t order : index.frequencyOrder_) Put(parts[7], order);

  std::vector<unsigned char> out(kIndexMagic, kIndexMagic + 8);
  Put(out, kIndexVersion);
  Put(out, static_cast<uint32_t>(dictionary.language().id));
  Put(out, dictionarySize);
  Put(out, dictionaryChecksum);
  Put(out, static_cast<uint32_t>(dictionary.WordCount()));
  Put(out, static_cast<uint32_t>(dictionary.FormRecordCount()));
  uint64_t offset = kIndexHeaderSize;
  for (const auto& part : parts) {
    Put(out, offset);
    Put(out, uint64_t{part.size()});
    Put(out, FinderChecksum(part.data(), part.size()));
    offset += part.size();
  }
  Put(out, FinderChecksum(out.data(), out.size()));
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return WriteFileAtomically(path, out, error);
}

void FinderIndex::OpenIndexFile() {
  indexFileName_ = FinderIndexFileName(fileName_);
  std::FILE* f = std::fopen(indexFileName_.c_str(), "rb");
  if (f == nullptr) return;
  unsigned char header[kIndexHeaderSize];
  const bool read =
      std::fread(header, 1, sizeof header, f) == sizeof header && std::fseek(f, 0, SEEK_END) == 0;
  const long end = read ? std::ftell(f) : -1;
  std::fclose(f);
  if (!read || end < 0 || std::memcmp(header, kIndexMagic, 8) != 0 ||
      Get<uint32_t>(header + 8) != kIndexVersion ||
      Get<uint32_t>(header + 12) != static_cast<uint32_t>(reader_.language().id) ||
      Get<uint32_t>(header + 32) != static_cast<uint32_t>(wordCount_) ||
      Get<uint32_t>(header + 36) != static_cast<uint32_t>(formRecordCount_) ||
      Get<uint64_t>(header + kIndexHeaderSize - 8) != FinderChecksum(header, kIndexHeaderSize - 8))
    return;
  indexFileSize_ = static_cast<uint64_t>(end);
  for (int i = 0; i < kSectionCount; ++i) {
    const unsigned char* row = header + 40 + 24 * i;
    Section& s = sections_[i];
    s = {Get<uint64_t>(row), Get<uint64_t>(row + 8), Get<uint64_t>(row + 16)};
    if (s.offset < kIndexHeaderSize || s.size > kMaxSectionSize || s.offset > indexFileSize_ ||
        s.size > indexFileSize_ - s.offset)
      return;
  }
  // Last, as it reads the whole dictionary: made for this very file.
  const std::vector<unsigned char>& image = reader_.Image();
  if (image.size() != Get<uint64_t>(header + 16) ||
      FinderChecksum(image.data(), image.size()) != Get<uint64_t>(header + 24))
    return;
  indexFileAccepted_ = true;
}

bool FinderIndex::ReadSection(int i, void* bytes, size_t size) const {
  const Section& s = sections_[i];
  if (!indexFileAccepted_ || size != s.size) return false;
  std::FILE* f = std::fopen(indexFileName_.c_str(), "rb");
  if (f == nullptr) return false;
  const bool read =
      std::fseek(f, static_cast<long>(s.offset), SEEK_SET) == 0 && std::fread(bytes, 1, size, f) == size;
  std::fclose(f);
  return read && FinderChecksum(static_cast<const unsigned char*>(bytes), size) == s.checksum;
}

// The sound rows stay in the file: read once through a block at a time for
// their checksum, bounds and order.
bool FinderIndex::CheckSoundSection() const {
  const Section& s = sections_[4];
  if (!indexFileAccepted_ || s.size % 12 != 0) return false;
  std::FILE* f = std::fopen(indexFileName_.c_str(), "rb");
  if (f == nullptr) return false;
  bool sound = std::fseek(f, static_cast<long>(s.offset), SEEK_SET) == 0;
  std::vector<unsigned char> block(kChecksumBlock);
  uint64_t h = 0, left = s.size;
  std::pair<uint64_t, uint32_t> previous{0, 0};
  const auto n = static_cast<uint32_t>(lexicon_.kinds.size());
  while (sound && left > 0) {
    const size_t k = static_cast<size_t>(std::min<uint64_t>(left, block.size()));
    sound = std::fread(block.data(), 1, k, f) == k;
    h = FinderChecksum(block.data(), k, h);
    for (size_t at = 0; sound && at < k; at += 12) {
      const std::pair<uint64_t, uint32_t> row{Get<uint64_t>(block.data() + at),
                                              Get<uint32_t>(block.data() + at + 8)};
      sound = row.second < n && !(row < previous);
      previous = row;
    }
    left -= k;
  }
  std::fclose(f);
  return sound && h == s.checksum;
}

// Each part is checked as it is read: every count and offset within its
// bounds, and the order the searches bisect in. The arrays are read as they
// lie in the file.

bool FinderIndex::LoadLexicon() {
  const size_t n = static_cast<size_t>(sections_[2].size);
  if (!indexFileAccepted_ || sections_[1].size != 4 * (n + 1) || sections_[3].size % 16 != 0) return false;
  Lexicon lx;
  lx.letters.resize(static_cast<size_t>(sections_[0].size));
  lx.starts.resize(n + 1);
  lx.kinds.resize(n);
  lx.regularised.resize(static_cast<size_t>(sections_[3].size / 16));
  static_assert(sizeof(Lexicon::Regularised) == 16);
  if (!ReadSection(0, lx.letters.data(), lx.letters.size()) ||
      !ReadSection(1, lx.starts.data(), 4 * (n + 1)) || !ReadSection(2, lx.kinds.data(), n) ||
      !ReadSection(3, lx.regularised.data(), 16 * lx.regularised.size()))
    return false;
  if (lx.starts[0] != 0 || lx.starts[n] != lx.letters.size()) return false;
  for (size_t i = 0; i < n; ++i) {
    const uint32_t length = lx.starts[i + 1] - lx.starts[i];
    if (lx.starts[i + 1] <= lx.starts[i] || length > static_cast<uint32_t>(EditRows::kMaxDepth)) return false;
    if (i > 0 && !(lx.at(static_cast<int32_t>(i) - 1) < lx.at(static_cast<int32_t>(i)))) return false;
    if (lx.kinds[i] == 0 || lx.kinds[i] > (Lexicon::kForm | Lexicon::kRegularised)) return false;
  }
  for (size_t i = 0; i < lx.regularised.size(); ++i) {
    const Lexicon::Regularised& r = lx.regularised[i];
    if (r.spelling >= n || r.real >= n || r.word < 0 || r.word >= wordCount_ ||
        (i > 0 && r.spelling < lx.regularised[i - 1].spelling))
      return false;
  }
  lexicon_ = std::move(lx);
  if (!CheckSoundSection()) {
    lexicon_ = Lexicon();
    return false;
  }
  soundsInFile_ = true;
  partsFromFile_ |= kLexiconPart;
  return true;
}

std::vector<uint32_t> FinderIndex::SoundMatches(uint64_t hash, size_t max) {
  lexicon();
  std::vector<uint32_t> out;
  if (!soundsInFile_) {
    const auto& sounds = lexicon_.sounds;
    for (auto p = std::lower_bound(sounds.begin(), sounds.end(), std::make_pair(hash, uint32_t{0}));
         p != sounds.end() && p->first == hash && out.size() < max; ++p)
      out.push_back(p->second);
    return out;
  }
  std::FILE* f = std::fopen(indexFileName_.c_str(), "rb");
  if (f == nullptr) return out;
  const Section& s = sections_[4];
  unsigned char row[12];
  auto read = [&](uint64_t k) {
    return std::fseek(f, static_cast<long>(s.offset + 12 * k), SEEK_SET) == 0 &&
           std::fread(row, 1, 12, f) == 12;
  };
  uint64_t lo = 0, hi = s.size / 12;
  while (lo < hi) {
    const uint64_t mid = lo + (hi - lo) / 2;
    if (!read(mid)) break;
    if (Get<uint64_t>(row) < hash) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  const auto n = static_cast<uint32_t>(lexicon_.kinds.size());
  // Each row was checked at load; one that changed since is skipped.
  for (uint64_t k = lo; k < s.size / 12 && out.size() < max && read(k) && Get<uint64_t>(row) == hash; ++k) {
    if (const uint32_t spelling = Get<uint32_t>(row + 8); spelling < n) out.push_back(spelling);
  }
  std::fclose(f);
  return out;
}

bool FinderIndex::LoadTranslations() {
  if (!indexFileAccepted_ || sections_[6].size % 12 != 0) return false;
  TranslationText tt;
  tt.text.resize(static_cast<size_t>(sections_[5].size));
  tt.runs.resize(static_cast<size_t>(sections_[6].size / 12));
  static_assert(sizeof(TranslationText::Run) == 12);
  if (!ReadSection(5, tt.text.data(), tt.text.size()) || !ReadSection(6, tt.runs.data(), 12 * tt.runs.size()))
    return false;
  for (size_t i = 0; i < tt.runs.size(); ++i) {
    const TranslationText::Run& r = tt.runs[i];
    if (r.offset >= tt.text.size() || r.word < 0 || r.word >= wordCount_ ||
        (i > 0 && r.offset <= tt.runs[i - 1].offset))
      return false;
  }
  translations_ = std::move(tt);
  partsFromFile_ |= kTranslationsPart;
  return true;
}

bool FinderIndex::LoadFrequencyOrder() {
  std::vector<int32_t> order(static_cast<size_t>(wordCount_));
  if (!ReadSection(7, order.data(), 4 * order.size())) return false;
  for (int32_t o : order) {
    if (o < 0 || o >= wordCount_) return false;
  }
  frequencyOrder_ = std::move(order);
  partsFromFile_ |= kFrequencyPart;
  return true;
}

std::mutex& FinderIndexMutex() {
  static std::mutex mutex;
  return mutex;
}

namespace {

// Both shipped dictionaries, and a third for a file opened on the side.
constexpr size_t kKeptIndexes = 3;
std::vector<std::unique_ptr<FinderIndex>>& Indexes() {
  static std::vector<std::unique_ptr<FinderIndex>> indexes;
  return indexes;
}

// The index that serves the dictionary, moved to the front; null if none.
FinderIndex* ServingIndex(const Dictionary& dictionary) {
  auto& indexes = Indexes();
  for (size_t i = 0; i < indexes.size(); ++i) {
    if (indexes[i]->Serves(dictionary)) {
      std::rotate(indexes.begin(), indexes.begin() + i, indexes.begin() + i + 1);
      return indexes.front().get();
    }
  }
  return nullptr;
}

FinderIndex& Keep(std::unique_ptr<FinderIndex> index) {
  auto& indexes = Indexes();
  if (indexes.size() >= kKeptIndexes) indexes.pop_back();
  indexes.insert(indexes.begin(), std::move(index));
  return *indexes.front();
}

}  // namespace

FinderIndex& FinderIndexFor(const Dictionary& dictionary) {
  if (FinderIndex* index = ServingIndex(dictionary)) return *index;
  return Keep(std::make_unique<FinderIndex>(dictionary));
}

FinderIndex& FinderIndexFor(Dictionary&& opened) {
  if (FinderIndex* index = ServingIndex(opened)) return *index;
  return Keep(std::make_unique<FinderIndex>(std::move(opened)));
}

}  // namespace glossa
