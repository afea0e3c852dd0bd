// The table of the weighted edit cost between one typed word and a word read
// letter by letter: row d holds the cost of the word's first d letters
// against every prefix of the typed word. A walk over words in sorted order
// keeps the rows of the letters two neighbours share and computes only the
// rest.
#pragma once

#include <algorithm>
#include <cstring>
#include <string_view>

#include "find/spelling.h"

namespace glossa {

class EditRows {
 public:
  // Longest word the table takes.
  static constexpr int kMaxDepth = 64;

  // typed is a plain spelling of at most kMaxSuggestedLength letters (the
  // rest is not looked at).
  EditRows(const SpellingRules& rules, std::string_view typed) : rules_(rules) {
    m_ = static_cast<int>(std::min<size_t>(typed.size(), kMaxSuggestedLength));
    for (int j = 0; j < m_; ++j) typed_[j] = static_cast<unsigned char>(typed[j]);
    for (int j = 0; j < m_; ++j) insert_[j] = InsertCost(j);
    rows_[0][0] = 0;
    for (int j = 1; j <= m_; ++j) rows_[0][j] = rows_[0][j - 1] + insert_[j - 1];
    rowMin_[0] = 0;
  }

  // Row d (1 to kMaxDepth) for the word letters form[0..d), from rows d-1
  // and d-2, which must be those of the same letters.
  void Extend(int d, const unsigned char* form) {
    const unsigned char f = form[d - 1], before = d >= 2 ? form[d - 2] : 0;
    int del = kEditCost;
    if (f == before) {
      del = rules_.doubledDelete;
    } else if (f != 0 && std::strchr(rules_.silent, f) != nullptr) {
      del = rules_.silentDelete;
    }
    const int* prev = rows_[d - 1];
    int* row = rows_[d];
    const auto& sub = rules_.sub[f];
    row[0] = prev[0] + del;
    int least = row[0];
    for (int j = 1; j <= m_; ++j) {
      int v = std::min(prev[j - 1] + sub[typed_[j - 1]], prev[j] + del);
      v = std::min(v, row[j - 1] + insert_[j - 1]);
      if (d >= 2 && j >= 2 && f != before && f == typed_[j - 2] && before == typed_[j - 1])
        v = std::min(v, rows_[d - 2][j - 2] + rules_.swap);
      row[j] = v;
      least = std::min(least, v);
    }
    rowMin_[d] = least;
  }

  // The cost of the first d letters against the whole typed word.
  int Final(int d) const { return rows_[d][m_]; }
  // No word beginning with the first d letters costs less than this: a row
  // is reached from the one before it, or by a swap from the one before that.
  int Bound(int d) const { return d == 0 ? 0 : std::min(rowMin_[d], rowMin_[d - 1] + rules_.swap); }

 private:
  int InsertCost(int j) const {
    const unsigned char t = typed_[j];
    const unsigned char before = j > 0 ? typed_[j - 1] : 0, after = j + 1 < m_ ? typed_[j + 1] : 0;
    int cost = kEditCost;
    if (t == before || t == after) cost = std::min(cost, rules_.doubledInsert);
    if (std::strchr(rules_.silent, t) != nullptr) cost = std::min(cost, rules_.silentInsert);
    if (KeyboardNeighbours(t, before) || KeyboardNeighbours(t, after))
      cost = std::min(cost, rules_.neighbourInsert);
    return cost;
  }

  const SpellingRules& rules_;
  int m_ = 0;
  unsigned char typed_[kMaxSuggestedLength] = {};
  int insert_[kMaxSuggestedLength] = {};
  int rows_[kMaxDepth + 1][kMaxSuggestedLength + 1];
  int rowMin_[kMaxDepth + 1];
};

}  // namespace glossa
