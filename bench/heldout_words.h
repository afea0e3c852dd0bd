// What the benchmarks look up: the held-out words of a language
// (data/heldout/<code>.txt), as typed, OEM text cut to a headword block, and
// a word's collation string.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "dict/codepage.h"
#include "dict/dictionary.h"
#include "dict/format.h"
#include "dict/language.h"

namespace glossa {

inline std::vector<std::string> HeldOutWords(const Language& language) {
  std::ifstream in(std::string(GLOSSA_SOURCE_DIR) + "/data/heldout/" + language.code + ".txt");
  std::vector<std::string> words;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::string oem = TypedUtf8ToOem(line.substr(0, line.find('\t')));
    if (oem.size() >= static_cast<size_t>(kHeadwordBlockSize)) oem.resize(kHeadwordBlockSize - 1);
    words.push_back(oem);
  }
  return words;
}

inline std::string Collated(const Dictionary& dictionary, std::string oem) {
  dictionary.Collate(oem.data());
  return oem.c_str();
}

}  // namespace glossa
