/*
 * Checks a dictionary's form index by rebuilding it from the language's morphology and comparing
 * the two. Each form record becomes one integer key, and so does each distinct prefix of the forms
 * accepted for a headword. Both key lists are sorted and walked side by side, so a key found on
 * one side only becomes a fault in the report. The check passes when the fault count is zero.
 */
#include "search/dictionary_check.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "dict/format.h"
#include "dict/headword.h"

namespace glossa {
namespace {

// A form record as a number that orders as the index does by prefix, then
// by word.
uint64_t RecordKey(const unsigned char prefix[kFormPrefixSize], int32_t word) {
  // The first prefix byte lands highest and the word fills the low 16 bits, so bytes 0x61 0x62
  // with word 5 end in 0x61620005. Prefixes of more than six bytes would overflow the key.
  uint64_t key = 0;
  for (int i = 0; i < kFormPrefixSize; ++i) key = key << 8 | prefix[i];
  return key << 16 | static_cast<uint16_t>(word);
}

// Zero bytes pad short prefixes and are left out of the text.
std::string PrefixText(uint64_t key) {
  std::string text;
  for (int i = kFormPrefixSize - 1; i >= 0; --i) {
    const char c = static_cast<char>(key >> (16 + 8 * i) & 0xFF);
    if (c != 0) text += c;
  }
  return text;
}

int32_t WordOf(uint64_t key) { return static_cast<int32_t>(key & 0xFFFF); }

struct Expected {
  const Language* language;
  std::vector<uint64_t>* keys;
  int32_t word;
  std::string scratch;
};

}  // namespace

bool CheckFormIndexAgainstMorphology(const Dictionary& dictionary, CheckReport* report) {
  const Language& language = dictionary.language();
  *report = {};
  report->words = dictionary.WordCount();
  report->formRecords = dictionary.FormRecordCount();

  std::vector<uint64_t> actual;
  actual.reserve(static_cast<size_t>(report->formRecords));
  for (int32_t k = 0; k < report->formRecords; ++k) {
    const unsigned char* r = dictionary.FormRecord(k);
    actual.push_back(RecordKey(r + 2, FormRecordWord(r)));
  }
  std::sort(actual.begin(), actual.end());

  // What the compiler writes: every distinct prefix of a headword's forms,
  // for the headwords the form index can name.
  std::vector<uint64_t> expected;
  expected.reserve(actual.size());
  Expected sink{&language, &expected, 0, {}};
  // Word numbers start at 0, hence the + 1 to include the highest one the index can name.
  const int32_t named = std::min<int32_t>(report->words, kMaxFormIndexedWord + 1);
  for (int32_t n = 0; n < named; ++n) {
    sink.word = n;
    // Marks where this word's keys begin, so only that tail is sorted and stripped of duplicates.
    const size_t before = expected.size();
    language.acceptedForms(
        dictionary.HeadwordText(n),
        [](const char* form, void* context) {
          auto* s = static_cast<Expected*>(context);
          s->scratch.assign(form);
          s->language->collate(s->scratch.data());
          unsigned char prefix[kFormPrefixSize] = {};
          // The length is measured again because collate edits the buffer in place; a shorter form
          // keeps its zero padding.
          std::memcpy(prefix, s->scratch.c_str(),
                      std::min<size_t>(std::strlen(s->scratch.c_str()), kFormPrefixSize));
          if (prefix[0] != 0) s->keys->push_back(RecordKey(prefix, s->word));
        },
        &sink);
    std::sort(expected.begin() + static_cast<std::ptrdiff_t>(before), expected.end());
    expected.erase(std::unique(expected.begin() + static_cast<std::ptrdiff_t>(before), expected.end()),
                   expected.end());
  }
  // Keys so far are grouped by word, but the merge below needs them in prefix order.
  std::sort(expected.begin(), expected.end());

  const auto fault = [&](std::string text) {
    // Texts stop at the limit while the count goes on, so the result stays exact.
    if (report->faults.size() < kMaxCheckFaults) report->faults.push_back(std::move(text));
    ++report->faultCount;
  };
  const auto headword = [&](int32_t word) {
    std::string quoted(1, '"');
    quoted += HeadwordProper(std::string_view(dictionary.HeadwordText(word)));
    quoted += '"';
    return quoted;
  };
  size_t a = 0, e = 0;
  // With actual {3, 5, 5} and expected {5, 8}, 3 is extra, one 5 pairs off, the second 5 is extra
  // and 8 is missing.
  while (a < actual.size() || e < expected.size()) {
    if (e == expected.size() || (a < actual.size() && actual[a] < expected[e])) {
      fault("a form record under \"" + PrefixText(actual[a]) + "\" names word " +
            std::to_string(WordOf(actual[a])) + " " + headword(WordOf(actual[a])) +
            ", which no form of it is filed under");
      ++a;
    } else if (a == actual.size() || expected[e] < actual[a]) {
      fault("word " + std::to_string(WordOf(expected[e])) + " " + headword(WordOf(expected[e])) +
            " has a form under \"" + PrefixText(expected[e]) + "\" but no form record there");
      ++e;
    } else {
      ++a;
      ++e;
    }
  }
  return report->faultCount == 0;
}

}  // namespace glossa
