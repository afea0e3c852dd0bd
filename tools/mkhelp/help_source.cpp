#include "tools/mkhelp/help_source.h"

#include <cstdio>

#include "dict/codepage.h"

namespace glossa {
namespace {

// The help title is also the viewer window's caption, a 51-byte field.
constexpr size_t kMaxHelpTitleLength = 50;
constexpr size_t kMaxTitleLength = 127;
constexpr size_t kMaxParagraphLength = 4000;

struct SourceReader {
  HelpDocument& document;
  std::string* error;
  int lineNumber = 0;
  std::string pending;  // paragraph being collected, in ANSI
  bool pendingHeading = false;
  std::vector<int> seeAlsoLines;  // the line of each See: entry, in topic order
};

bool Fail(SourceReader& reader, const std::string& message) {
  *reader.error = "line " + std::to_string(reader.lineNumber) + ": " + message;
  return false;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

bool ToAnsi(SourceReader& reader, std::string_view utf8, std::string& out) {
  int unmapped = 0;
  char32_t first = 0;
  out = Utf8ToCodePage(utf8, CodePage::kAnsi, &unmapped, &first);
  if (unmapped > 0) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(first));
    return Fail(reader, std::string("character ") + code + " has no ANSI form");
  }
  return true;
}

bool IsContextName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name) {
    bool ok =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
    if (!ok) return false;
  }
  return true;
}

bool FlushParagraph(SourceReader& reader) {
  if (reader.pending.empty()) return true;
  if (reader.document.topics.empty()) return Fail(reader, "text before the first Topic: line");
  if (reader.pending.size() > kMaxParagraphLength) return Fail(reader, "paragraph too long");
  reader.document.topics.back().paragraphs.push_back({reader.pending, reader.pendingHeading});
  reader.pending.clear();
  reader.pendingHeading = false;
  return true;
}

bool ReadTitle(SourceReader& reader, std::string_view value) {
  if (!reader.document.title.empty()) return Fail(reader, "second Title: line");
  if (!ToAnsi(reader, Trim(value), reader.document.title)) return false;
  if (reader.document.title.empty()) return Fail(reader, "empty title");
  if (reader.document.title.size() > kMaxHelpTitleLength)
    return Fail(reader, "title longer than 50 characters");
  return true;
}

bool ReadTopic(SourceReader& reader, std::string_view value) {
  size_t bar = value.find('|');
  if (bar == std::string_view::npos) return Fail(reader, "Topic: needs 'context | title'");
  HelpTopic topic;
  topic.context = std::string(Trim(value.substr(0, bar)));
  if (!IsContextName(topic.context)) return Fail(reader, "bad context name '" + topic.context + "'");
  for (const HelpTopic& other : reader.document.topics) {
    if (other.context == topic.context) return Fail(reader, "context '" + topic.context + "' used twice");
  }
  if (!ToAnsi(reader, Trim(value.substr(bar + 1)), topic.title)) return false;
  if (topic.title.empty()) return Fail(reader, "empty topic title");
  if (topic.title.size() > kMaxTitleLength) return Fail(reader, "topic title too long");
  reader.document.topics.push_back(std::move(topic));
  return true;
}

// Splits a list of items at sep; every item must be non-empty.
bool SplitList(SourceReader& reader, std::string_view list, char sep, std::vector<std::string>& items) {
  items.clear();
  while (true) {
    const size_t end = list.find(sep);
    std::string_view item = Trim(list.substr(0, end));
    if (item.empty()) return Fail(reader, "empty item in the list");
    items.emplace_back(item);
    if (end == std::string_view::npos) return true;
    list.remove_prefix(end + 1);
  }
}

bool ReadSeeAlso(SourceReader& reader, std::string_view value) {
  if (reader.document.topics.empty()) return Fail(reader, "See: before the first Topic: line");
  std::vector<std::string> contexts;
  if (!SplitList(reader, value, ',', contexts)) return false;
  HelpTopic& topic = reader.document.topics.back();
  for (const std::string& context : contexts) {
    if (!IsContextName(context)) return Fail(reader, "bad context name '" + context + "' in See:");
    if (context == topic.context) return Fail(reader, "topic '" + context + "' sees itself");
    topic.seeAlso.push_back(context);
    reader.seeAlsoLines.push_back(reader.lineNumber);
  }
  return true;
}

bool ReadKeywords(SourceReader& reader, std::string_view value) {
  if (reader.document.topics.empty()) return Fail(reader, "Index: before the first Topic: line");
  std::string ansi;
  if (!ToAnsi(reader, value, ansi)) return false;
  std::vector<std::string> keywords;
  if (!SplitList(reader, ansi, ';', keywords)) return false;
  for (std::string& keyword : keywords) {
    if (keyword.size() > kMaxTitleLength) return Fail(reader, "keyword too long");
    reader.document.topics.back().keywords.push_back(std::move(keyword));
  }
  return true;
}

// Every See: entry names a topic of the document, which may come later.
bool CheckSeeAlso(SourceReader& reader) {
  size_t entry = 0;
  for (const HelpTopic& topic : reader.document.topics) {
    for (const std::string& context : topic.seeAlso) {
      reader.lineNumber = reader.seeAlsoLines[entry++];
      bool known = false;
      for (const HelpTopic& other : reader.document.topics) known = known || other.context == context;
      if (!known) return Fail(reader, "See: names no topic '" + context + "'");
    }
  }
  return true;
}

bool ReadLine(SourceReader& reader, std::string_view line) {
  line = Trim(line);
  if (line.empty()) return FlushParagraph(reader);
  if (line.front() == ';') return true;
  if (line.starts_with("Title:")) return FlushParagraph(reader) && ReadTitle(reader, line.substr(6));
  if (line.starts_with("Topic:")) return FlushParagraph(reader) && ReadTopic(reader, line.substr(6));
  if (line.starts_with("See:")) return FlushParagraph(reader) && ReadSeeAlso(reader, line.substr(4));
  if (line.starts_with("Index:")) return FlushParagraph(reader) && ReadKeywords(reader, line.substr(6));
  if (line.starts_with("##")) {
    if (!FlushParagraph(reader)) return false;
    if (!ToAnsi(reader, Trim(line.substr(2)), reader.pending)) return false;
    reader.pendingHeading = true;
    return FlushParagraph(reader);
  }
  std::string ansi;
  if (!ToAnsi(reader, line, ansi)) return false;
  if (!reader.pending.empty()) reader.pending += ' ';
  reader.pending += ansi;
  return true;
}

}  // namespace

bool ParseHelpSource(std::string_view utf8, HelpDocument& document, std::string* error) {
  document = HelpDocument{};
  SourceReader reader{document, error, 0, {}, false, {}};
  if (utf8.starts_with("\xEF\xBB\xBF")) utf8.remove_prefix(3);
  while (!utf8.empty()) {
    size_t end = utf8.find('\n');
    std::string_view line = utf8.substr(0, end);
    utf8.remove_prefix(end == std::string_view::npos ? utf8.size() : end + 1);
    ++reader.lineNumber;
    if (!ReadLine(reader, line)) return false;
  }
  if (!FlushParagraph(reader)) return false;
  if (document.title.empty()) return Fail(reader, "no Title: line");
  if (document.topics.empty()) return Fail(reader, "no Topic: line");
  if (!CheckSeeAlso(reader)) return false;
  for (const HelpTopic& topic : document.topics) {
    if (topic.paragraphs.empty()) {
      *error = "topic '" + topic.context + "' has no text";
      return false;
    }
  }
  return true;
}

}  // namespace glossa
