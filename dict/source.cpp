#include "dict/source.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <unordered_map>

#include "dict/codepage.h"
#include "dict/format.h"
#include "dict/headword.h"
#include "view/markup.h"

namespace glossa {
namespace {

std::string Describe(char32_t c) {
  char hex[16];
  std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(c));
  std::string s = "character ";
  s += hex;
  if (c != kNoCodePoint) {
    s += " '";
    AppendUtf8(s, c);
    s += "'";
  } else {
    s += " (malformed UTF-8)";
  }
  return s;
}

bool Convert(std::string_view utf8, CodePage page, const char* what, std::string* out, std::string* error) {
  int unmapped = 0;
  char32_t first = 0;
  *out = Utf8ToCodePage(utf8, page, &unmapped, &first);
  if (unmapped > 0) {
    *error = Describe(first) + " in the " + what + " has no " +
             (page == CodePage::kOem ? "code page 437" : "code page 1252") + " form";
    return false;
  }
  return true;
}

bool Unescape(std::string_view text, std::string* out, std::string* error) {
  out->clear();
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      *out += text[i];
      continue;
    }
    if (i + 1 == text.size()) {
      *error = "entry ends with a lone backslash";
      return false;
    }
    switch (text[++i]) {
      case 'n':
        *out += kLineBreak;
        break;
      case 'b':
        *out += kBoldCode;
        break;
      case 'u':
        *out += kUnderlineCode;
        break;
      case 'i':
        *out += kItalicCode;
        break;
      case 's':
        *out += kSpecialCode;
        break;
      case 'r':
        *out += kNormalCode;
        break;
      case 't':
        *out += '\t';
        break;
      case '\\':
        *out += '\\';
        break;
      default: {
        size_t end = i;
        DecodeUtf8(text, end);  // name the whole character, not one byte of it
        *error = "unknown escape \\" + std::string(text.substr(i, end - i));
        return false;
      }
    }
  }
  return true;
}

// A control character anywhere in the line but the tabs between its fields:
// the style codes and the line break reach an entry only through escapes.
bool RefuseControls(std::string_view line, std::string* error) {
  const size_t tab = line.find('\t');
  for (size_t i = 0; i < line.size(); ++i) {
    const auto c = static_cast<unsigned char>(line[i]);
    if ((c >= 0x20 && c != 0x7F) || c == '\t') continue;
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", c);
    *error = std::string("control character ") + code + " in the " + (i < tab ? "headword" : "entry") +
             " (style codes, line breaks and tabs are written as escapes: \\b, \\n, \\t, ...)";
    return false;
  }
  return true;
}

// Every "{" of the headword closed by a "}" before the next "{", and no "}"
// without its "{".
bool CheckBraces(std::string_view headword, std::string* error) {
  bool open = false;
  for (char c : headword) {
    if (c == '{') {
      if (open) break;
      open = true;
    } else if (c == '}') {
      if (!open) {
        *error = "a } with no { before it in the headword";
        return false;
      }
      open = false;
    }
  }
  if (open) *error = "a { with no } after it in the headword";
  return !open;
}

// The collation strings of the forms the language files a headword text
// under, empty ones included.
std::set<std::string> CollatedForms(const Language& language, const std::string& headwordText) {
  struct Context {
    const Language* language;
    std::set<std::string> forms;
  } context{&language, {}};
  language.acceptedForms(
      headwordText.c_str(),
      [](const char* form, void* p) {
        auto* c = static_cast<Context*>(p);
        std::string key = form;
        c->language->collate(key.data());
        c->forms.insert(key.c_str());
      },
      &context);
  return context.forms;
}

// How many digits the language writes its class numbers with, as its
// morphology reads them: English verbs take {1}, Spanish ones {01}. A
// number of another width is read as something else ({0} would pass for
// the Spanish class 77, as "0}" reads as 0*10 + ('}' - '0')).
size_t ClassNumberWidth(const Language& language) {
  for (const char* probe : {"a{1}", "a{01}", "a{001}"}) {
    if (language.isVerb(probe)) return std::strlen(probe) - 3;
  }
  return 0;
}

// Splits the next line off the text read so far: a line ends at LF, CR LF or
// a lone CR.
class LineReader {
 public:
  explicit LineReader(std::istream& in) : in_(in) {}

  bool Next(std::string* line) {
    while (pending_.empty() || at_ > pending_.size()) {
      if (!std::getline(in_, pending_)) return false;
      if (!pending_.empty() && pending_.back() == '\r') pending_.pop_back();
      at_ = 0;
      if (pending_.empty()) {
        line->clear();
        at_ = 1;
        return true;
      }
    }
    const size_t cr = std::min(pending_.find('\r', at_), pending_.size());
    line->assign(pending_, at_, cr - at_);
    at_ = cr + 1;
    if (at_ > pending_.size()) pending_.clear();
    return true;
  }

 private:
  std::istream& in_;
  std::string pending_;
  size_t at_ = 0;
};

}  // namespace

bool UnknownCode(const Language& language, std::string_view headwordProper, std::string_view group) {
  if (group.find_first_not_of("{} ") == std::string_view::npos) return true;
  const std::string_view inside = group.substr(1, group.size() - 2);
  if (inside.find_first_not_of("0123456789") == std::string_view::npos &&
      inside.size() != ClassNumberWidth(language)) {
    return true;
  }
  const std::string proper(headwordProper);
  const std::string text = proper + std::string(group);
  if (text.size() > static_cast<size_t>(kHeadwordBlockSize - 1) || language.isVerb(text.c_str()))
    return false;
  std::set<std::string> own = CollatedForms(language, proper);
  own.erase("");
  const std::set<std::string> coded = CollatedForms(language, text);
  if (coded.count("") != 0) return true;
  if (own.empty()) return false;
  for (const std::string& form : own) {
    if (coded.count(form) != 0) return false;
  }
  return true;
}

bool ParseSourceLine(std::string_view line, WriterEntry* entry, bool* skip, std::string* error) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  *skip = line.find_first_not_of(" \t") == std::string_view::npos || line.front() == '#';
  if (*skip) return true;
  if (!RefuseControls(line, error)) return false;
  const size_t tab = line.find('\t');
  if (tab == std::string_view::npos) {
    *error = "missing tab between headword and entry";
    return false;
  }
  if (!CheckBraces(line.substr(0, tab), error)) return false;
  if (!Convert(line.substr(0, tab), CodePage::kOem, "headword", &entry->headwordText, error)) return false;
  if (entry->headwordText.empty()) {
    *error = "empty headword";
    return false;
  }
  if (entry->headwordText.size() > static_cast<size_t>(kHeadwordBlockSize - 1)) {
    *error = "headword longer than 127 bytes";
    return false;
  }
  std::string_view text = line.substr(tab + 1);
  entry->rank = kUnranked;
  if (const size_t second = text.find('\t'); second != std::string_view::npos) {
    const std::string_view rank = text.substr(second + 1);
    int64_t value = 0;
    for (char c : rank) {
      if (c < '0' || c > '9' || value > kUnranked) break;
      value = value * 10 + (c - '0');
    }
    if (rank.empty() || rank.size() > 10 || rank.find_first_not_of("0123456789") != std::string_view::npos ||
        value < 1 || value >= kUnranked) {
      *error = "the field after the entry must be a rank from 1 to 2147483646";
      return false;
    }
    entry->rank = static_cast<int32_t>(value);
    text = text.substr(0, second);
  }
  // Escapes are read in the UTF-8 text; the bytes they stand for are the
  // same in code page 1252.
  std::string unescaped;
  if (!Unescape(text, &unescaped, error)) return false;
  if (!Convert(unescaped, CodePage::kAnsi, "entry", &entry->entryText, error)) return false;
  if (entry->entryText.size() > static_cast<size_t>(kEntryBufferSize - 1)) {
    *error = "entry longer than 6,143 bytes";
    return false;
  }
  for (unsigned char c : entry->headwordText + entry->entryText) {
    if (c == 0) {
      *error = "NUL byte in the record";
      return false;
    }
  }
  return true;
}

namespace {

bool ReadSource(const std::string& path, const Language* language, std::vector<WriterEntry>* entries,
                std::vector<std::string>* warnings, std::string* error) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    *error = path + ": cannot read: is a directory";
    return false;
  }
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = path + ": cannot open: " + (errno != 0 ? std::strerror(errno) : "unknown error");
    return false;
  }
  auto warn = [&](long number, const std::string& message) {
    if (warnings != nullptr) warnings->push_back(path + ":" + std::to_string(number) + ": " + message);
  };
  std::unordered_map<std::string, long> firstLine;
  LineReader lines(in);
  std::string line, message;
  for (long number = 1; lines.Next(&line); ++number) {
    if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);  // byte-order mark
    WriterEntry entry;
    bool skip = false;
    if (!ParseSourceLine(line, &entry, &skip, &message)) {
      *error = path + ":" + std::to_string(number) + ": " + message;
      return false;
    }
    if (skip) continue;
    const std::string shown = CodePageToUtf8(entry.headwordText, CodePage::kOem);
    if (const auto [at, fresh] = firstLine.emplace(entry.headwordText, number); !fresh) {
      warn(number, "headword \"" + shown + "\" repeats line " + std::to_string(at->second));
    }
    if (language != nullptr) {
      const std::string_view text = entry.headwordText;
      const std::string_view proper = HeadwordProper(text);
      for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        const std::string_view group = text.substr(open, text.find('}', open) - open + 1);
        if (UnknownCode(*language, proper, group)) {
          warn(number, "unknown code " + CodePageToUtf8(group, CodePage::kOem) + " in \"" + shown + "\"");
        }
      }
    }
    entries->push_back(std::move(entry));
  }
  if (in.bad()) {
    *error = path + ": read error: " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace

bool ReadSourceFile(const std::string& path, std::vector<WriterEntry>* entries, std::string* error,
                    std::vector<std::string>* warnings) {
  return ReadSource(path, nullptr, entries, warnings, error);
}

bool ReadSourceFile(const std::string& path, const Language& language, std::vector<WriterEntry>* entries,
                    std::vector<std::string>* warnings, std::string* error) {
  return ReadSource(path, &language, entries, warnings, error);
}

}  // namespace glossa
