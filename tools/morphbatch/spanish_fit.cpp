#include "tools/morphbatch/spanish_fit.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "morph/recognize.h"
#include "morph/spanish_rules.h"

namespace glossa {

int ClassRuleRows(int verbClass) {
  static const std::array<int, kLastVerbClass + 1> rows = [] {
    std::array<int, kLastVerbClass + 1> count{};
    for (int i = 0; i < kClassRuleCount; ++i) {
      const int c = kClassRules[i].conjugationClass;
      if (c >= 0 && c <= kLastVerbClass) ++count[c];
    }
    count[kLastVerbClass] = 1;
    return count;
  }();
  return verbClass >= 0 && verbClass <= kLastVerbClass ? rows[verbClass] : 0;
}

std::vector<std::string> SpanishRecognisedForms(const std::string& infinitive, int verbClass) {
  char text[kFormSize];
  std::snprintf(text, sizeof text, "%s{%02d}", infinitive.c_str(), verbClass);
  std::vector<std::string> forms;
  forms.reserve(kSpanishRecognisedForms);
  char out[kFormSize];
  for (int k = 0; k < kSpanishRecognisedForms; ++k) {
    out[0] = '\0';
    SpanishFormAt(k, text, out);
    forms.emplace_back(out);
  }
  return forms;
}

ReferenceCell ParseReferenceCell(const std::string& text) {
  ReferenceCell cell;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('|', start);
    if (end == std::string::npos) end = text.size();
    const std::string form = text.substr(start, end - start);
    if (form == "*") {
      cell.judged = true;
    } else if (form == "?") {
      cell.open = true;
    } else if (!form.empty()) {
      cell.accepted.push_back(form);
    }
    start = end + 1;
  }
  if (cell.accepted.empty() && !cell.open) cell.judged = true;
  return cell;
}

namespace {

bool CellAgrees(const ReferenceCell& cell, const std::string& form,
                const std::unordered_set<std::string>& judge) {
  if (form.empty()) return false;
  if (cell.open) return true;
  if (std::find(cell.accepted.begin(), cell.accepted.end(), form) != cell.accepted.end()) return true;
  return cell.judged && judge.count(form) > 0;
}

}  // namespace

FitResult FitSpanishClass(const std::string& infinitive, const std::vector<ReferenceCell>& cells,
                          const std::unordered_set<std::string>& judge) {
  FitResult result;
  for (int c = kFirstVerbClass; c <= kLastVerbClass; ++c) {
    const std::vector<std::string> forms = SpanishRecognisedForms(infinitive, c);
    int score = 0;
    for (int k = 0; k < kSpanishRecognisedForms && k < static_cast<int>(cells.size()); ++k) {
      if (CellAgrees(cells[k], forms[k], judge)) ++score;
    }
    if (score > result.bestScore) {
      result.bestScore = score;
      result.bestClasses.clear();
    }
    if (score == result.bestScore) result.bestClasses.push_back(c);
  }
  std::stable_sort(result.bestClasses.begin(), result.bestClasses.end(),
                   [](int a, int b) { return ClassRuleRows(a) < ClassRuleRows(b); });
  return result;
}

}  // namespace glossa
