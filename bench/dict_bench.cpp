// The dictionary store: lookups in the shipped dictionaries, one word at a
// time (median and 99th percentile as counters, in microseconds) over the
// held-out words of data/heldout, over words that find nothing, prefix
// searches and entry reads; opening a shipped file with its checks, and a
// file whose form index is 16 MB of zeros; compiling the shipped sources
// (parsing included) and generated ones. Files are written to a temporary
// folder of the run's own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "bench/heldout_words.h"
#include "dict/codepage.h"
#include "dict/dictionary.h"
#include "dict/headword.h"
#include "dict/language.h"
#include "dict/source.h"
#include "dict/writer.h"
#include "search/formsearch.h"
#include "search/headword_forms.h"

namespace glossa {
namespace {

// A folder of this run's own under the system's temporary folder, removed
// at exit.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() / ("glossa-bench-" + std::to_string(random()));
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

const ScratchFolder& Scratch() {
  static const ScratchFolder folder;
  return folder;
}

std::string ShippedPath(const Language& language) {
  return std::string(GLOSSA_RUN_DIR) + "/" + language.fileName;
}

bool OpenShipped(Dictionary& dictionary, benchmark::State& state) {
  if (dictionary.Open(ShippedPath(dictionary.language()).c_str())) return true;
  state.SkipWithError(("shipped dictionary not opened: " + dictionary.openError()).c_str());
  return false;
}

// Nanoseconds of each operation, reported as median and 99th percentile.
class Times {
 public:
  template <typename Operation>
  void Time(Operation&& operation) {
    const auto start = std::chrono::steady_clock::now();
    operation();
    const auto end = std::chrono::steady_clock::now();
    ns_.push_back(std::chrono::duration<double, std::nano>(end - start).count());
  }

  void Report(benchmark::State& state, size_t perIteration) {
    if (ns_.empty()) return;
    std::sort(ns_.begin(), ns_.end());
    const auto at = [this](double q) {
      return ns_[std::min(ns_.size() - 1, static_cast<size_t>(q * ns_.size()))];
    };
    state.counters["median_us"] = at(0.5) / 1e3;
    state.counters["p99_us"] = at(0.99) / 1e3;
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(perIteration));
  }

 private:
  std::vector<double> ns_;
};

// One lookup as the program and the tool do it: the typed word collated,
// then every headword it is a form of, those spelled as typed first.
size_t Lookup(const Dictionary& dictionary, const std::string& typedOem) {
  return MatchingWords(dictionary, typedOem.c_str(), Collated(dictionary, typedOem).c_str()).size();
}

// Records a lookup walks past the bisection: the run of its prefix.
int32_t RunLength(const Dictionary& dictionary, const std::string& collated) {
  int32_t n = 0;
  for (int32_t r = FindFirstFormRecord(dictionary, collated.c_str()); r >= 0; ++r, ++n) {
    if (CheckFormRecord(dictionary, r, collated.c_str()) == 2) break;
  }
  return n;
}

// Lookups of words, timed one by one. Counters: the bisection's steps
// (ceil(log2 N) record reads for N form records) and the candidates per
// lookup after it (records of the prefix's run, each one headword read and
// one morphology check), mean and 99th percentile; the records a lookup
// reads (form records and the word records of the headwords it reads),
// mean and 99th percentile, and the most any lookup reads over the least
// it could, the bisection plus its candidates.
void Lookups(benchmark::State& state, const Language& language, const std::vector<std::string>& words) {
  Dictionary dictionary(language);
  if (!OpenShipped(dictionary, state)) return;
  if (words.empty()) {
    state.SkipWithError("no words");
    return;
  }
  Times times;
  for (auto _ : state) {
    for (const std::string& w : words) times.Time([&] { benchmark::DoNotOptimize(Lookup(dictionary, w)); });
  }
  times.Report(state, words.size());
  const double bisection = std::ceil(std::log2(std::max(2, dictionary.FormRecordCount())));
  std::vector<int32_t> runs;
  std::vector<double> reads;
  double worst = 0;
  for (const std::string& w : words) {
    const int32_t run = RunLength(dictionary, Collated(dictionary, w));
    runs.push_back(run);
    const uint64_t before = dictionary.RecordReads();
    benchmark::DoNotOptimize(Lookup(dictionary, w));
    reads.push_back(static_cast<double>(dictionary.RecordReads() - before));
    worst = std::max(worst, reads.back() / (bisection + run));
  }
  std::sort(runs.begin(), runs.end());
  std::sort(reads.begin(), reads.end());
  double sum = 0, readSum = 0;
  for (int32_t r : runs) sum += r;
  for (double r : reads) readSum += r;
  state.counters["reads_mean"] = readSum / static_cast<double>(reads.size());
  state.counters["reads_p99"] = reads[std::min(reads.size() - 1, reads.size() * 99 / 100)];
  state.counters["reads_over_least_max"] = worst;
  state.counters["bisection"] = bisection;
  state.counters["cands_mean"] = sum / static_cast<double>(runs.size());
  state.counters["cands_p99"] = runs[std::min(runs.size() - 1, runs.size() * 99 / 100)];
}

void BM_LookupHeldOut(benchmark::State& state, const Language* language) {
  Lookups(state, *language, HeldOutWords(*language));
}

// Held-out words made into words that find nothing but share the runs of
// real ones: the worst case, every candidate checked and rejected.
void BM_LookupMiss(benchmark::State& state, const Language* language) {
  Dictionary dictionary(*language);
  if (!OpenShipped(dictionary, state)) return;
  std::vector<std::string> misses;
  for (const std::string& w : HeldOutWords(*language)) {
    if (w.size() < 4) continue;
    const std::string miss = w + "qz";
    if (Lookup(dictionary, miss) == 0) misses.push_back(miss);
  }
  Lookups(state, *language, misses);
}

// The first headword beginning with the first three letters of each word.
void BM_PrefixSearch(benchmark::State& state, const Language* language) {
  Dictionary dictionary(*language);
  if (!OpenShipped(dictionary, state)) return;
  std::vector<std::string> prefixes;
  for (const std::string& w : HeldOutWords(*language))
    prefixes.push_back(Collated(dictionary, w.substr(0, 3)));
  Times times;
  for (auto _ : state) {
    for (const std::string& p : prefixes)
      times.Time([&] { benchmark::DoNotOptimize(dictionary.FindHeadword(p.c_str())); });
  }
  times.Report(state, prefixes.size());
}

// The entry of the first headword each held-out word finds.
void BM_EntryRead(benchmark::State& state, const Language* language) {
  Dictionary dictionary(*language);
  if (!OpenShipped(dictionary, state)) return;
  std::vector<int32_t> found;
  for (const std::string& w : HeldOutWords(*language)) {
    const std::vector<int32_t> m = MatchingWords(dictionary, w.c_str(), Collated(dictionary, w).c_str());
    if (!m.empty()) found.push_back(m.front());
  }
  Times times;
  for (auto _ : state) {
    for (int32_t n : found) times.Time([&] { benchmark::DoNotOptimize(dictionary.ReadEntryText(n)[0]); });
  }
  times.Report(state, found.size());
}

std::vector<unsigned char> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Open as the program does it: the whole file read, unscrambled, checked.
void BM_Open(benchmark::State& state, const Language* language) {
  const std::string path = ShippedPath(*language);
  for (auto _ : state) {
    Dictionary dictionary(*language);
    if (!dictionary.Open(path.c_str())) {
      state.SkipWithError(("shipped dictionary not opened: " + dictionary.openError()).c_str());
      return;
    }
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(path)));
}

// What Open does after the file is read: unscrambling the texts and the
// checks. Copying the file's bytes for each round is not timed.
void BM_OpenChecks(benchmark::State& state, const Language* language) {
  const std::vector<unsigned char> bytes = FileBytes(ShippedPath(*language));
  Dictionary dictionary(*language);
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<unsigned char> copy = bytes;
    state.ResumeTiming();
    if (!dictionary.OpenImage(std::move(copy), "shipped")) {
      state.SkipWithError(("shipped dictionary refused: " + dictionary.openError()).c_str());
      return;
    }
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}

void PutInt32(std::vector<unsigned char>& bytes, size_t at, int32_t v) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<unsigned char>(static_cast<uint32_t>(v) >> (8 * i));
}

// The shipped English file with its form index replaced by 16 MB of zero
// records: refused at open (an empty prefix), in the time of reading the
// file, where a lookup used to walk every record.
void BM_OpenZeroedFormIndex16MB(benchmark::State& state) {
  const std::string path = Scratch().File("zeroed-ENGLSPAN.DIC");
  {
    const std::vector<unsigned char> shipped = FileBytes(ShippedPath(kEnglishLanguage));
    if (shipped.size() < static_cast<size_t>(kHeaderSize)) {
      state.SkipWithError("shipped dictionary not built");
      return;
    }
    const int32_t oldIndex = ReadInt32(shipped.data());
    const int32_t newIndex = (16 << 20) / kFormRecordSize * kFormRecordSize;
    std::vector<unsigned char> damaged(shipped.begin(), shipped.begin() + kHeaderSize);
    damaged.resize(kHeaderSize + static_cast<size_t>(newIndex), 0);
    damaged.insert(damaged.end(), shipped.begin() + kHeaderSize + oldIndex, shipped.end());
    PutInt32(damaged, 0, newIndex);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(damaged.data()), static_cast<std::streamsize>(damaged.size()));
  }
  Dictionary dictionary(kEnglishLanguage);
  for (auto _ : state) {
    if (dictionary.Open(path.c_str())) {
      state.SkipWithError("a zeroed form index was accepted");
      return;
    }
    // What a lookup finds in what is left open: nothing, at once.
    ForEachMatchingWord(dictionary, "aaaa",
                        [](int32_t word, const char*) { benchmark::DoNotOptimize(word); });
  }
  state.SetLabel(dictionary.openError());
}

// dictc's work on a shipped source: parsing and compiling, as dictc does it.
void BM_CompileShipped(benchmark::State& state, const Language* language) {
  const std::string source = std::string(GLOSSA_SOURCE_DIR) + "/data/" +
                             (language == &kEnglishLanguage ? "englspan.txt" : "spanengl.txt");
  const std::string output = Scratch().File(std::string("compiled-") + language->fileName);
  for (auto _ : state) {
    std::vector<std::string> warnings;
    std::string error;
    if (CompileSourceFile(source, *language, output, &warnings, nullptr, &error) != CompileResult::kDone) {
      state.SkipWithError(error.c_str());
      return;
    }
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(source)));
}

// 50,000 records shaped like real ones: nouns, regular and irregular verbs,
// adjectives, entries of a few hundred bytes.
std::vector<WriterEntry> GeneratedSource(int count) {
  static const char* const kCodes[] = {
      "{N}", "{V}", "{V}{N}", "{A}", "{1}", "{2}", "{x, xs, xed, xing, xen}"};
  std::vector<WriterEntry> entries;
  unsigned seed = 12345;
  for (int i = 0; i < count; ++i) {
    std::string word;
    for (int len = 4 + i % 9; len > 0; --len) {
      seed = seed * 1103515245 + 12345;
      word += static_cast<char>('a' + (seed >> 16) % 26);
    }
    entries.push_back({word + kCodes[i % 7], "\x01" + word + "\x05 \x03(n)\x05 " + std::string(200, 'e')});
  }
  return entries;
}

void Compile(benchmark::State& state, const Language& language, const std::vector<WriterEntry>& source) {
  const std::string output = Scratch().File(std::string("generated-") + language.fileName);
  for (auto _ : state) {
    std::string error;
    WriteReport report;
    const bool ok = WriteDictionary(
        output, language, source,
        [&language](const std::string& t, std::vector<std::string>& f) { AcceptedForms(t, language, f); },
        &report, &error);
    if (!ok) state.SkipWithError(error.c_str());
  }
}

void BM_CompileEnglish50k(benchmark::State& state) {
  Compile(state, kEnglishLanguage, GeneratedSource(50000));
}

void BM_CompileSpanishVerbs50k(benchmark::State& state) {
  std::vector<WriterEntry> source = GeneratedSource(50000);
  for (size_t i = 0; i < source.size(); ++i) {
    std::string& t = source[i].headwordText;
    t = std::string(HeadwordProper(t)) + "ar{" + std::to_string(10 + i % 70) + "}";
  }
  Compile(state, kSpanishLanguage, source);
}

const Language* const kEnglish = &kEnglishLanguage;
const Language* const kSpanish = &kSpanishLanguage;

BENCHMARK_CAPTURE(BM_LookupHeldOut, English, kEnglish)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LookupHeldOut, Spanish, kSpanish)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LookupMiss, English, kEnglish)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LookupMiss, Spanish, kSpanish)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PrefixSearch, English, kEnglish)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PrefixSearch, Spanish, kSpanish)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EntryRead, English, kEnglish)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EntryRead, Spanish, kSpanish)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Open, English, kEnglish)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Open, Spanish, kSpanish)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenChecks, English, kEnglish)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenChecks, Spanish, kSpanish)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenZeroedFormIndex16MB)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CompileShipped, English, kEnglish)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CompileShipped, Spanish, kSpanish)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompileEnglish50k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompileSpanishVerbs50k)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glossa
