// The words the user looked up and the headwords shown, as the main dialog
// keeps them: the edit box's list (most recent first, no word twice whatever
// its case, at most 50 words, kept across starts as one text) and the Back
// and Forward walk over the headwords shown, as a web browser walks its
// pages. Portable: no Windows header, so it is tested natively.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace glossa {

inline constexpr size_t kHistoryWords = 50;

// Whether two ANSI (code page 1252) words are the same but for case: the
// ASCII letters and the accented Latin-1 ones (Á/á, Ñ/ñ) fold.
bool SameWordIgnoringCase(const std::string& a, const std::string& b);

class WordHistory {
 public:
  // Puts `word` first; an earlier copy of it, in any case, goes, and the
  // oldest word beyond the 50th. An empty word is not kept.
  void Record(const std::string& word);
  const std::vector<std::string>& Words() const { return words_; }

  // The words as one text, one a line, for the settings; Parse takes such a
  // text back, keeping the rules of Record (a damaged text gives at most 50
  // distinct, non-empty words).
  std::string Serialized() const;
  static WordHistory Parse(const std::string& text);

 private:
  std::vector<std::string> words_;  // most recent first
};

// A headword shown: its dictionary language and word number.
struct ShownHeadword {
  int language = 0;
  int32_t word = 0;
  bool operator==(const ShownHeadword&) const = default;
};

class BackForward {
 public:
  // A headword shown by anything but Back and Forward: it becomes the
  // current place; after Back the places ahead are dropped. Showing the
  // current place again changes nothing.
  void Show(ShownHeadword place);
  bool CanGoBack() const { return current_ > 0; }
  bool CanGoForward() const { return current_ + 1 < places_.size(); }
  // Moves one place back or forward and returns it; false at the end.
  bool Back(ShownHeadword* place);
  bool Forward(ShownHeadword* place);

 private:
  std::vector<ShownHeadword> places_;
  size_t current_ = 0;  // index into places_ when not empty
};

}  // namespace glossa
