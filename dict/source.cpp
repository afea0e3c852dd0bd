#include "dict/source.h"

#include <cstdio>
#include <fstream>

#include "dict/codepage.h"
#include "dict/format.h"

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
        *out += '\x0A';
        break;
      case 'b':
        *out += '\x01';
        break;
      case 'u':
        *out += '\x02';
        break;
      case 'i':
        *out += '\x03';
        break;
      case 's':
        *out += '\x04';
        break;
      case 'r':
        *out += '\x05';
        break;
      case 't':
        *out += '\x09';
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

}  // namespace

bool ParseSourceLine(std::string_view line, WriterEntry* entry, bool* skip, std::string* error) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  *skip = line.find_first_not_of(" \t") == std::string_view::npos || line.front() == '#';
  if (*skip) return true;
  const size_t tab = line.find('\t');
  if (tab == std::string_view::npos) {
    *error = "missing tab between headword and entry";
    return false;
  }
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

bool ReadSourceFile(const std::string& path, std::vector<WriterEntry>* entries, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = path + ": cannot open";
    return false;
  }
  std::string line, message;
  for (long number = 1; std::getline(in, line); ++number) {
    if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);  // byte-order mark
    WriterEntry entry;
    bool skip = false;
    if (!ParseSourceLine(line, &entry, &skip, &message)) {
      *error = path + ":" + std::to_string(number) + ": " + message;
      return false;
    }
    if (!skip) entries->push_back(std::move(entry));
  }
  if (in.bad()) {
    *error = path + ": read error";
    return false;
  }
  return true;
}

}  // namespace glossa
