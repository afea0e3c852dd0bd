// The edit box's history and the Back/Forward walk: see app/history_model.h.
#include "app/history_model.h"

#include <algorithm>

namespace glossa {
namespace {

// Back and Forward reach this many headwords back; the oldest goes first.
constexpr size_t kMaxPlaces = 500;

unsigned char Folded(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + ('a' - 'A'));
  // Latin-1 capitals À..Þ but the multiplication sign.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 0x20);
  return c;
}

}  // namespace

bool SameWordIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return Folded(static_cast<unsigned char>(x)) == Folded(static_cast<unsigned char>(y));
         });
}

void WordHistory::Record(const std::string& word) {
  if (word.empty()) return;
  std::erase_if(words_, [&](const std::string& w) { return SameWordIgnoringCase(w, word); });
  words_.insert(words_.begin(), word);
  if (words_.size() > kHistoryWords) words_.resize(kHistoryWords);
}

std::string WordHistory::Serialized() const {
  std::string text;
  for (const std::string& word : words_) text += word + '\n';
  return text;
}

WordHistory WordHistory::Parse(const std::string& text) {
  // Read oldest first, so recording each keeps the stored order.
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  WordHistory history;
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) history.Record(*it);
  return history;
}

void BackForward::Show(ShownHeadword place) {
  if (!places_.empty() && places_[current_] == place) return;
  if (!places_.empty()) places_.resize(current_ + 1);  // the places ahead go
  places_.push_back(place);
  if (places_.size() > kMaxPlaces) places_.erase(places_.begin());
  current_ = places_.size() - 1;
}

bool BackForward::Back(ShownHeadword* place) {
  if (!CanGoBack()) return false;
  *place = places_[--current_];
  return true;
}

bool BackForward::Forward(ShownHeadword* place) {
  if (!CanGoForward()) return false;
  *place = places_[++current_];
  return true;
}

}  // namespace glossa
