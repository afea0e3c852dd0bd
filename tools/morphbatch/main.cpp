// morphbatch: the morphology engine in bulk, for the dictionary importer.
// All text is OEM (code page 437) bytes, one record per line, fields split
// by tabs.
//
//   morphbatch english-forms      HEADWORDTEXT          -> the accepted forms
//   morphbatch spanish-forms      VERBTEXT ("hablar{01}") -> the 61 forms
//   morphbatch spanish-fit        INFINITIVE CELL*61 JUDGE -> SCORE CLASS,CLASS...
//
// In spanish-fit each cell lists the reference forms of one form number
// separated by '|' ("*" adds the judge, "?" takes any form, empty is the
// judge alone); JUDGE lists, separated by '|', the forms a spelling
// dictionary knows for this verb. Output has one line per input line, in
// input order.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <unordered_set>
#include <vector>

#include "dict/language.h"
#include "morph/english.h"
#include "morph/recognize.h"
#include "tools/morphbatch/spanish_fit.h"

namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

std::string Join(const std::vector<std::string>& parts, char separator) {
  std::string text;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) text += separator;
    text += parts[i];
  }
  return text;
}

// Headword texts longer than a headword may be are refused with an empty
// answer rather than handed to the engine.
constexpr size_t kMaxHeadwordText = glossa::kMaxHeadwordText;

int EnglishForms() {
  std::string line;
  while (std::getline(std::cin, line)) {
    std::vector<std::string> forms;
    if (line.size() <= kMaxHeadwordText) {
      glossa::kEnglishLanguage.acceptedForms(
          line.c_str(),
          [](const char* form, void* out) {
            static_cast<std::vector<std::string>*>(out)->emplace_back(form);
          },
          &forms);
    }
    std::cout << Join(forms, '\t') << '\n';
  }
  return 0;
}

int SpanishForms() {
  std::string line;
  char out[glossa::kFormSize];
  while (std::getline(std::cin, line)) {
    std::vector<std::string> forms;
    if (line.size() <= kMaxHeadwordText) {
      const int n = glossa::SpanishFormCount(line.c_str());
      for (int k = 0; k < n; ++k) {
        out[0] = '\0';
        glossa::SpanishFormAt(k, line.c_str(), out);
        forms.emplace_back(out);
      }
    }
    std::cout << Join(forms, '\t') << '\n';
  }
  return 0;
}

int SpanishFit() {
  std::string line;
  while (std::getline(std::cin, line)) {
    std::vector<std::string> fields = Split(line, '	');
    if (fields.size() != 2 + glossa::kSpanishRecognisedForms || fields[0].size() + 4 > kMaxHeadwordText) {
      std::cout << "-1\t\n";
      continue;
    }
    std::vector<glossa::ReferenceCell> cells;
    for (int k = 0; k < glossa::kSpanishRecognisedForms; ++k) {
      cells.push_back(glossa::ParseReferenceCell(fields[k + 1]));
    }
    std::unordered_set<std::string> judge;
    for (const std::string& form : Split(fields.back(), '|')) judge.insert(form);
    const glossa::FitResult fit = glossa::FitSpanishClass(fields[0], cells, judge);
    std::vector<std::string> classes;
    for (int c : fit.bestClasses) classes.push_back(std::to_string(c));
    std::cout << fit.bestScore << '\t' << Join(classes, ',') << '\n';
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "english-forms" && argc == 2) return EnglishForms();
  if (mode == "spanish-forms" && argc == 2) return SpanishForms();
  if (mode == "spanish-fit" && argc == 2) return SpanishFit();
  std::fprintf(stderr,
               "usage: morphbatch english-forms | spanish-forms | spanish-fit\n"
               "  reads OEM text lines on standard input, writes one line per input line\n");
  return 2;
}
