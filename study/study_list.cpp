// The study list's file and the cards it is exported as.
#include "study/study_list.h"

#include <algorithm>
#include <cctype>

#include "dict/language.h"

namespace glossa {
namespace {

// Converts study items to and from lines of three tab-separated fields (headword, language code,
// date), reduces the text of a dictionary entry to a two-sided card, and writes cards as
// tab-separated or comma-separated text. The list reader and the card builder both cut their input
// with Split, which keeps empty parts, so n separators give n + 1 parts. Everything works on
// strings in memory; nothing here opens a file.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

std::string Trimmed(const std::string& text) {
  size_t begin = 0, end = text.size();
  while (begin < end && (text[begin] == ' ' || text[begin] == '\t' || text[begin] == '\r')) ++begin;
  while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t' || text[end - 1] == '\r')) --end;
  return text.substr(begin, end - begin);
}

// The cast to unsigned char matters: tolower is undefined for the negative values that bytes above
// 0x7F can have as char.
std::string Folded(const std::string& text) {
  std::string folded = text;
  for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return folded;
}

// "1. house": a sense of a numbered entry.
bool IsNumberedSense(const std::string& line) {
  size_t digits = 0;
  while (digits < line.size() && std::isdigit(static_cast<unsigned char>(line[digits]))) ++digits;
  // digits is at most the line's length, so compare cannot throw; a bare "12" compares an empty
  // rest and fails, as does "1.house" without the blank.
  return digits > 0 && line.compare(digits, 2, ". ") == 0;
}

constexpr char kExampleDash[] = " \xE2\x80\x94 ";  // " — " between an example and its translation

bool IsExample(const std::string& line) { return line.find(kExampleDash) != std::string::npos; }
bool IsSeeAlso(const std::string& line) { return line.rfind("See also", 0) == 0; }

// A field of the tab-separated file: nothing in it may end a field or a line.
std::string TsvField(const std::string& text) {
  std::string field;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\t') {
      field += ' ';
    } else if (c == '\r' || c == '\n') {
      // A CR LF pair counts as one break, so the LF is skipped here and does not add a second
      // <br>.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      field += "<br>";
    } else {
      field += c;
    }
  }
  return field;
}

std::string CsvField(const std::string& text) {
  // Only a field with a comma, quote or line break is quoted, and quotes inside are doubled: a "b"
  // becomes "a ""b""".
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string field = "\"";
  for (char c : text) {
    if (c == '"') field += '"';
    field += c;
  }
  return field + "\"";
}

}  // namespace

const char* DirectionOf(int language) { return language == kLanguageEnglish ? "en-es" : "es-en"; }

std::string WriteStudyList(const std::vector<StudyItem>& items) {
  std::string text;
  for (const StudyItem& item : items) {
    text += TsvField(item.headword) + '\t' + (item.language == kLanguageEnglish ? "en" : "es") + '\t' +
            TsvField(item.date) + '\n';
  }
  return text;
}

std::vector<StudyItem> ReadStudyList(const std::string& text) {
  std::vector<StudyItem> items;
  for (const std::string& rawLine : Split(text, '\n')) {
    // Lines ending in CR LF keep the CR after the split; left in place it would become part of the
    // date.
    const std::string line =
        !rawLine.empty() && rawLine.back() == '\r' ? rawLine.substr(0, rawLine.size() - 1) : rawLine;
    const std::vector<std::string> fields = Split(line, '\t');
    // Malformed lines are skipped without stopping the read. The empty part after the final
    // newline has one field and drops out here too. An empty date is accepted.
    if (fields.size() != 3 || fields[0].empty()) continue;
    int language;
    if (fields[1] == "en") {
      language = kLanguageEnglish;
    } else if (fields[1] == "es") {
      language = kLanguageSpanish;
    } else {
      continue;
    }
    items.push_back({fields[0], language, fields[2]});
  }
  return items;
}

// Headword and language together identify an item, so one spelling can be kept once for each
// language. Adding it again with another date returns false and leaves the earlier date.
bool AddStudyItem(std::vector<StudyItem>& items, const StudyItem& item) {
  const auto same = [&](const StudyItem& kept) {
    return kept.headword == item.headword && kept.language == item.language;
  };
  if (item.headword.empty() || std::any_of(items.begin(), items.end(), same)) return false;
  items.push_back(item);
  return true;
}

void SortStudyList(std::vector<StudyItem>& items, StudyOrder order) {
  if (order == StudyOrder::kHeadword) {
    std::stable_sort(items.begin(), items.end(), [](const StudyItem& a, const StudyItem& b) {
      return Folded(a.headword) < Folded(b.headword);
    });
  } else {
    // Dates compare as text, the greater first, so this is newest first only for dates written
    // year, month, day with fixed widths. Items of equal date keep their order.
    std::stable_sort(items.begin(), items.end(),
                     [](const StudyItem& a, const StudyItem& b) { return a.date > b.date; });
  }
}

StudyCard MakeStudyCard(const std::string& entryText, const std::string& headword, int language,
                        const std::string& date) {
  StudyCard card;
  std::vector<std::string> lines;
  for (const std::string& line : Split(entryText, '\n')) {
    const std::string trimmed = Trimmed(line);
    if (!trimmed.empty()) lines.push_back(trimmed);
  }
  // Tags are set before the early returns, so even a card from an empty entry carries direction
  // and date.
  card.tags = std::string(DirectionOf(language)) + ' ' + date;
  if (lines.empty()) return card;
  card.front = lines[0];
  // An entry on one line is split after the headword: "house casa" with headword "house" gives
  // front "house" and back "casa". The length test comes first so that the character after the
  // headword exists, and the blank keeps "house" from matching "household".
  if (lines.size() == 1 && !headword.empty() && lines[0].size() > headword.size() &&
      lines[0].compare(0, headword.size(), headword) == 0 && lines[0][headword.size()] == ' ') {
    card.front = headword;
    card.back = Trimmed(lines[0].substr(headword.size()));
    return card;
  }
  // Decides how the loop reads plain lines: with any numbered sense present, only numbered lines
  // count as senses.
  const bool numbered = std::any_of(lines.begin() + 1, lines.end(), IsNumberedSense);
  std::vector<std::string> back;
  int senses = 0;
  bool example = false;
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (IsSeeAlso(line)) continue;
    // Tested before the senses, so a numbered line containing the spaced dash is taken as an
    // example. Only the first example is kept, and it does not use up a sense.
    if (IsExample(line)) {
      if (!example) back.push_back(line);
      example = true;
    } else if (IsNumberedSense(line) || (!numbered && i > 1)) {
      // The count goes on past kCardSenses, but the loop does not stop there, since the first
      // example may still follow.
      if (senses++ < kCardSenses) back.push_back(line);
    } else if (senses == 0) {
      back.push_back(line);  // the part of speech and gender before the senses
    }
  }
  for (size_t i = 0; i < back.size(); ++i) card.back += (i ? "\n" : "") + back[i];
  return card;
}

std::string CardsToTsv(const std::vector<StudyCard>& cards) {
  std::string text;
  for (const StudyCard& card : cards) {
    text += TsvField(card.front) + '\t' + TsvField(card.back) + '\t' + TsvField(card.tags) + '\n';
  }
  return text;
}

std::string CardsToCsv(const std::vector<StudyCard>& cards) {
  std::string text;
  for (const StudyCard& card : cards) {
    text += CsvField(card.front) + ',' + CsvField(card.back) + ',' + CsvField(card.tags) + "\r\n";
  }
  return text;
}

}  // namespace glossa
