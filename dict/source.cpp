#include "dict/source.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <set>
#include <unordered_map>

#include "dict/codepage.h"
#include "dict/format.h"
#include "dict/headword.h"
#include "view/markup.h"

#ifdef _WIN32
#include <io.h>

#include <filesystem>
#else
#include <unistd.h>
#endif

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

// Scans go eight bytes at a time: a word with no byte of interest is
// passed over whole.
constexpr uint64_t kOnes = 0x0101010101010101ull, kHighBits = 0x8080808080808080ull;

uint64_t Word(const char* p) {
  uint64_t w;
  std::memcpy(&w, p, sizeof w);
  return w;
}

// Whether some byte of w is below n (n at most 0x80); whether one is zero.
bool HasByteBelow(uint64_t w, unsigned n) { return ((w - kOnes * n) & ~w & kHighBits) != 0; }
bool HasZeroByte(uint64_t w) { return HasByteBelow(w, 1); }

// The end of the run of ASCII bytes that starts at from.
size_t AsciiRunEnd(std::string_view text, size_t from) {
  while (from + 8 <= text.size() && (Word(text.data() + from) & kHighBits) == 0) from += 8;
  while (from < text.size() && static_cast<unsigned char>(text[from]) < 0x80) ++from;
  return from;
}

// The byte of a code point in the page: from a table for U+0000 to U+00FF,
// where the letters of both languages are, else from the page's list.
int ByteOf(char32_t c, CodePage page) {
  static const auto tables = [] {
    std::array<std::array<int16_t, 256>, 2> t{};
    for (char32_t u = 0; u < 256; ++u) {
      t[0][u] = static_cast<int16_t>(UnicodeToByte(u, CodePage::kOem));
      t[1][u] = static_cast<int16_t>(UnicodeToByte(u, CodePage::kAnsi));
    }
    return t;
  }();
  return c < 256 ? tables[page == CodePage::kOem ? 0 : 1][c] : UnicodeToByte(c, page);
}

// Appends UTF-8 text in the code page to *out, each run of ASCII at once.
// Characters the page lacks are left out, counted in *unmapped, and the
// first of them kept in *first.
void AppendInCodePage(std::string_view utf8, CodePage page, std::string* out, int* unmapped,
                      char32_t* first) {
  size_t i = 0;
  while (i < utf8.size()) {
    const size_t run = AsciiRunEnd(utf8, i);
    out->append(utf8.data() + i, run - i);
    if (run == utf8.size()) return;
    i = run;
    // A two-byte sequence (the accented letters) is decoded here, the rest
    // by DecodeUtf8.
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const unsigned next = i + 1 < utf8.size() ? static_cast<unsigned char>(utf8[i + 1]) : 0u;
    char32_t c;
    if (lead >= 0xC2 && lead <= 0xDF && (next & 0xC0) == 0x80) {
      c = static_cast<char32_t>((lead & 0x1Fu) << 6 | (next & 0x3Fu));
      i += 2;
    } else {
      c = DecodeUtf8(utf8, i);
    }
    const int byte = c == kNoCodePoint ? -1 : ByteOf(c, page);
    if (byte >= 0) {
      out->push_back(static_cast<char>(byte));
    } else if ((*unmapped)++ == 0) {
      *first = c;
    }
  }
}

std::string UnmappedMessage(char32_t first, const char* what, CodePage page) {
  return Describe(first) + " in the " + what + " has no " +
         (page == CodePage::kOem ? "code page 437" : "code page 1252") + " form";
}

// The entry text with its escapes replaced by the codes they stand for, in
// code page 1252, appended to *out: the text between two escapes goes in
// as one run. The escapes are read in the UTF-8 text; the bytes they stand
// for are the same in code page 1252, and none of them can be part of a
// UTF-8 sequence, so converting the runs one by one converts what the
// escapes leave. A bad escape is an error wherever it is, before any
// character the page lacks (those are counted as in AppendInCodePage).
bool AppendEntry(std::string_view text, std::string* out, int* unmapped, char32_t* first,
                 std::string* error) {
  size_t at = 0;
  for (;;) {
    const size_t slash = std::min(text.find('\\', at), text.size());
    AppendInCodePage(text.substr(at, slash - at), CodePage::kAnsi, out, unmapped, first);
    if (slash == text.size()) return true;
    if (slash + 1 == text.size()) {
      *error = "entry ends with a lone backslash";
      return false;
    }
    switch (text[slash + 1]) {
      case 'n':
        out->push_back(kLineBreak);
        break;
      case 'b':
        out->push_back(kBoldCode);
        break;
      case 'u':
        out->push_back(kUnderlineCode);
        break;
      case 'i':
        out->push_back(kItalicCode);
        break;
      case 's':
        out->push_back(kSpecialCode);
        break;
      case 'r':
        out->push_back(kNormalCode);
        break;
      case 't':
        out->push_back('\t');
        break;
      case '\\':
        out->push_back('\\');
        break;
      default: {
        size_t end = slash + 1;
        DecodeUtf8(text, end);  // name the whole character, not one byte of it
        *error = "unknown escape \\" + std::string(text.substr(slash + 1, end - slash - 1));
        return false;
      }
    }
    at = slash + 2;
  }
}

// A control character anywhere in the line but the tabs between its fields:
// the style codes and the line break reach an entry only through escapes.
bool RefuseControls(std::string_view line, std::string* error) {
  const size_t tab = line.find('\t');
  for (size_t i = 0; i < line.size(); ++i) {
    // Words with no byte below 0x20 (the tab is one) and no DEL at once.
    while (i + 8 <= line.size()) {
      const uint64_t w = Word(line.data() + i);
      if (HasByteBelow(w, 0x20) || HasZeroByte(w ^ (kOnes * 0x7F))) break;
      i += 8;
    }
    if (i == line.size()) break;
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

// Parses a line into the texts and rank of its record, in buffers the
// caller keeps from one line to the next; ParseSourceLine's checks, in its
// order.
bool ParseRecord(std::string_view line, std::string* headword, std::string* entry, int32_t* rank, bool* skip,
                 std::string* error) {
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
  int unmapped = 0;
  char32_t first = 0;
  headword->clear();
  AppendInCodePage(line.substr(0, tab), CodePage::kOem, headword, &unmapped, &first);
  if (unmapped > 0) {
    *error = UnmappedMessage(first, "headword", CodePage::kOem);
    return false;
  }
  if (headword->empty()) {
    *error = "empty headword";
    return false;
  }
  if (headword->size() > static_cast<size_t>(kHeadwordBlockSize - 1)) {
    *error = "headword longer than 127 bytes";
    return false;
  }
  std::string_view text = line.substr(tab + 1);
  *rank = kUnranked;
  if (const size_t second = text.find('\t'); second != std::string_view::npos) {
    const std::string_view field = text.substr(second + 1);
    int64_t value = 0;
    for (char c : field) {
      if (c < '0' || c > '9' || value > kUnranked) break;
      value = value * 10 + (c - '0');
    }
    if (field.empty() || field.size() > 10 ||
        field.find_first_not_of("0123456789") != std::string_view::npos || value < 1 || value >= kUnranked) {
      *error = "the field after the entry must be a rank from 1 to 2147483646";
      return false;
    }
    *rank = static_cast<int32_t>(value);
    text = text.substr(0, second);
  }
  entry->clear();
  entry->reserve(text.size());
  if (!AppendEntry(text, entry, &unmapped, &first, error)) return false;
  if (unmapped > 0) {
    *error = UnmappedMessage(first, "entry", CodePage::kAnsi);
    return false;
  }
  if (entry->size() > static_cast<size_t>(kEntryBufferSize - 1)) {
    *error = "entry longer than 6,143 bytes";
    return false;
  }
  if (headword->find('\0') != std::string::npos || entry->find('\0') != std::string::npos) {
    *error = "NUL byte in the record";
    return false;
  }
  return true;
}

#ifdef _WIN32
bool IsFolder(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}
int OpenForReading(const char* path) { return _open(path, _O_RDONLY | _O_BINARY); }
long long ReadSome(int fd, char* buffer, size_t size) {
  return _read(fd, buffer, static_cast<unsigned>(std::min<size_t>(size, 1u << 30)));
}
void CloseFile(int fd) { _close(fd); }
#else
bool IsFolder(const std::string& path) {
  struct stat s;
  return stat(path.c_str(), &s) == 0 && S_ISDIR(s.st_mode);
}
int OpenForReading(const char* path) { return open(path, O_RDONLY | O_CLOEXEC); }
long long ReadSome(int fd, char* buffer, size_t size) {
  return read(fd, buffer, std::min<size_t>(size, 1u << 30));
}
void CloseFile(int fd) { close(fd); }
#endif

// A source file, read once from its start to its end.
class SourceFile {
 public:
  SourceFile() = default;
  SourceFile(const SourceFile&) = delete;
  SourceFile& operator=(const SourceFile&) = delete;
  ~SourceFile() {
    if (fd_ >= 0) CloseFile(fd_);
  }

  // False with *error naming the path and the reason.
  bool Open(const std::string& path, std::string* error) {
    if (IsFolder(path)) {
      *error = path + ": cannot read: is a directory";
      return false;
    }
    errno = 0;
    fd_ = OpenForReading(path.c_str());
    if (fd_ < 0) {
      *error = path + ": cannot open: " + (errno != 0 ? std::strerror(errno) : "unknown error");
      return false;
    }
    return true;
  }

  // Up to size more bytes into buffer: how many, 0 at the end of the file,
  // -1 with errno set on a read error.
  long long Read(char* buffer, size_t size) {
    for (;;) {
      const long long n = ReadSome(fd_, buffer, size);
      if (n >= 0 || errno != EINTR) return n;
    }
  }

 private:
  int fd_ = -1;
};

// The first CR or LF in text[from, to), or to.
size_t LineEnd(const char* text, size_t from, size_t to) {
  while (from + 8 <= to) {
    const uint64_t w = Word(text + from);
    if (HasZeroByte(w ^ (kOnes * '\n')) || HasZeroByte(w ^ (kOnes * '\r'))) break;
    from += 8;
  }
  while (from < to && text[from] != '\n' && text[from] != '\r') ++from;
  return from;
}

// Splits a source into lines, read in blocks: a line is a view into the
// block, valid until the next call. A line ends at LF, CR LF or a lone CR;
// what follows the last line end is a line when it is not empty.
class LineReader {
 public:
  explicit LineReader(SourceFile& file) : file_(file), buffer_(kBlockSize) {}

  // The next line; false at the end of the file or on a read error
  // (readError() then says which).
  bool Next(std::string_view* line) {
    for (;;) {
      const size_t end = LineEnd(buffer_.data(), scanned_, filled_);
      scanned_ = end;
      // A CR at the end of the block may be the first half of a CR LF.
      if (end < filled_ && !(buffer_[end] == '\r' && end + 1 == filled_ && !atEnd_)) {
        *line = std::string_view(buffer_.data() + begin_, end - begin_);
        begin_ = end + (buffer_[end] == '\r' && end + 1 < filled_ && buffer_[end + 1] == '\n' ? 2 : 1);
        scanned_ = begin_;
        return true;
      }
      if (atEnd_) {
        if (begin_ == filled_) return false;
        *line = std::string_view(buffer_.data() + begin_, filled_ - begin_);
        begin_ = scanned_ = filled_;
        return true;
      }
      if (!Fill()) return false;
    }
  }

  int readError() const { return readError_; }
  // Whether reading stopped at a line longer than kMaxLineBytes.
  bool lineTooLong() const { return lineTooLong_; }

  // Far more than the longest line a record can be written in (a 127-byte
  // headword and a 6,143-byte entry, each byte at most three bytes of UTF-8
  // or a two-byte escape): a longer line is refused before it is held whole.
  static constexpr size_t kMaxLineBytes = size_t{64} << 10;

 private:
  static constexpr size_t kBlockSize = 16384;

  // Moves the unread bytes to the front of the buffer (making it larger for
  // a line longer than it) and reads more after them.
  bool Fill() {
    if (begin_ > 0) {
      std::memmove(buffer_.data(), buffer_.data() + begin_, filled_ - begin_);
      filled_ -= begin_;
      scanned_ -= begin_;
      begin_ = 0;
    }
    if (filled_ == buffer_.size()) {
      if (filled_ > kMaxLineBytes) {
        lineTooLong_ = true;
        return false;
      }
      buffer_.resize(buffer_.size() * 2);
    }
    const long long n = file_.Read(buffer_.data() + filled_, buffer_.size() - filled_);
    if (n < 0) {
      readError_ = errno;
      return false;
    }
    atEnd_ = n == 0;
    filled_ += static_cast<size_t>(n);
    return true;
  }

  SourceFile& file_;
  std::vector<char> buffer_;
  size_t begin_ = 0;    // the first byte not yet returned
  size_t scanned_ = 0;  // no line end in [begin_, scanned_)
  size_t filled_ = 0;   // bytes read into the buffer
  bool atEnd_ = false;
  int readError_ = 0;
  bool lineTooLong_ = false;
};

// A record as the scan of a source finds it.
struct Record {
  uint64_t line;  // its line number, from 1
  const std::string& headwordText;
  const std::string& entryText;
  int32_t rank;
};

// A warning with its line. The warnings of one line come repeat first, then
// its unknown codes in their order.
struct Warning {
  uint64_t line;
  int kind;  // 0 a repeated headword, 1 an unknown code
  std::string message;
};

std::string RepeatMessage(const std::string& headwordText, uint64_t firstLine) {
  return "headword \"" + CodePageToUtf8(headwordText, CodePage::kOem) + "\" repeats line " +
         std::to_string(firstLine);
}

// Reads every record of the source in order and hands each to add (false
// with a message for the record's line when it cannot take it); with a
// language, adds a warning for each code group its morphology does not
// know. False with *error naming the file and line.
template <typename Add>
bool ScanSource(SourceFile& file, const std::string& path, const Language* language,
                std::vector<Warning>* warnings, Add add, std::string* error) {
  LineReader lines(file);
  std::string headword, entry, message;
  std::string_view line;
  uint64_t number = 1;
  for (; lines.Next(&line); ++number) {
    if (number == 1 && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);  // byte-order mark
    int32_t rank = kUnranked;
    bool skip = false;
    if (!ParseRecord(line, &headword, &entry, &rank, &skip, &message)) {
      *error = path + ":" + std::to_string(number) + ": " + message;
      return false;
    }
    if (skip) continue;
    if (!add(Record{number, headword, entry, rank}, &message)) {
      *error = path + ":" + std::to_string(number) + ": " + message;
      return false;
    }
    if (language == nullptr) continue;
    const std::string_view text = headword;
    const std::string_view proper = HeadwordProper(text);
    for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
      const std::string_view group = text.substr(open, text.find('}', open) - open + 1);
      if (UnknownCode(*language, proper, group)) {
        warnings->push_back({number, 1,
                             "unknown code " + CodePageToUtf8(group, CodePage::kOem) + " in \"" +
                                 CodePageToUtf8(headword, CodePage::kOem) + "\""});
      }
    }
  }
  if (lines.readError() != 0) {
    *error = path + ": read error: " + std::strerror(lines.readError());
    return false;
  }
  if (lines.lineTooLong()) {
    *error = path + ":" + std::to_string(number) + ": line longer than " +
             std::to_string(LineReader::kMaxLineBytes) + " bytes, more than any record can hold";
    return false;
  }
  return true;
}

// The warnings in line order, as "FILE:LINE: message".
void GiveWarnings(const std::string& path, std::vector<Warning> found, std::vector<std::string>* warnings) {
  if (warnings == nullptr) return;
  std::stable_sort(found.begin(), found.end(), [](const Warning& a, const Warning& b) {
    return a.line != b.line ? a.line < b.line : a.kind < b.kind;
  });
  for (const Warning& w : found) warnings->push_back(path + ":" + std::to_string(w.line) + ": " + w.message);
}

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
  return ParseRecord(line, &entry->headwordText, &entry->entryText, &entry->rank, skip, error);
}

namespace {

bool ReadSource(const std::string& path, const Language* language, std::vector<WriterEntry>* entries,
                std::vector<std::string>* warnings, std::string* error) {
  SourceFile file;
  if (!file.Open(path, error)) return false;
  std::unordered_map<std::string, uint64_t> firstLine;
  std::vector<Warning> found;
  const bool read = ScanSource(
      file, path, language, &found,
      [&](const Record& r, std::string*) {
        if (const auto [at, fresh] = firstLine.emplace(r.headwordText, r.line); !fresh) {
          found.push_back({r.line, 0, RepeatMessage(r.headwordText, at->second)});
        }
        entries->push_back({r.headwordText, r.entryText, r.rank});
        return true;
      },
      error);
  GiveWarnings(path, std::move(found), warnings);
  return read;
}

// A record as the compile sorts it, in three words compared in order: the
// first seven bytes of its collation key (zeros after a shorter one), then
// where it is kept in the scratch part (40 bits). Sorting these puts the
// records in the file's order but for those sharing seven bytes of a longer
// key.
struct SortItem {
  uint32_t high, middle, low;

  bool operator<(const SortItem& o) const {
    return high != o.high ? high < o.high : middle != o.middle ? middle < o.middle : low < o.low;
  }
  uint64_t Offset() const { return uint64_t{middle & 0xFF} << 32 | low; }
  bool SameStart(const SortItem& o) const { return high == o.high && middle >> 8 == o.middle >> 8; }
  // Whether the key is shorter than seven bytes, so all of it is here.
  bool WholeKey() const { return (middle >> 8 & 0xFF) == 0; }
};

SortItem MakeItem(std::string_view key, uint64_t offset) {
  unsigned char k[7] = {};
  std::memcpy(k, key.data(), std::min(key.size(), sizeof k));
  return {
      uint32_t{k[0]} << 24 | uint32_t{k[1]} << 16 | uint32_t{k[2]} << 8 | k[3],
      uint32_t{k[4]} << 24 | uint32_t{k[5]} << 16 | uint32_t{k[6]} << 8 | static_cast<uint32_t>(offset >> 32),
      static_cast<uint32_t>(offset)};
}

// A record read back from the scratch part; the texts stay valid until the
// next read.
struct KeptRecord {
  uint64_t line;
  int32_t rank;
  std::string_view headwordText, entryText;
};

// The records of a source as the compile has read them, their texts
// converted, kept to be read again in the file's order: at the start of the
// output's temporary file, or in memory when that file cannot be had (the
// compile then only checks the source). Each record is its line number (8
// bytes), rank (4), the sizes of its headword (1) and entry (2) texts, then
// the texts, the numbers little-endian. The part of the file read last is
// kept: when the records come in about the order of the source, most are
// found in it.
class Scratch {
 public:
  explicit Scratch(AtomicFile* file) : file_(file) {}

  uint64_t Size() const { return size_; }

  // Appends a record; false with *error set when the file cannot take it.
  bool Append(uint64_t line, int32_t rank, std::string_view headword, std::string_view entry,
              std::string* error) {
    char head[kHeadSize];
    for (int k = 0; k < 8; ++k) head[k] = static_cast<char>(line >> 8 * k);
    for (int k = 0; k < 4; ++k) head[8 + k] = static_cast<char>(static_cast<uint32_t>(rank) >> 8 * k);
    head[12] = static_cast<char>(headword.size());
    head[13] = static_cast<char>(entry.size());
    head[14] = static_cast<char>(entry.size() >> 8);
    pending_.append(head, kHeadSize).append(headword).append(entry);
    size_ += kHeadSize + headword.size() + entry.size();
    return pending_.size() < kBlockSize || Flush(error);
  }

  // Writes out what is buffered; false with *error set.
  bool Flush(std::string* error) {
    if (file_ == nullptr || pending_.empty()) return true;
    if (!file_->WriteAt(size_ - pending_.size(),
                        {reinterpret_cast<const uint8_t*>(pending_.data()), pending_.size()}, error)) {
      return false;
    }
    pending_.clear();
    return true;
  }

  // The record kept at offset (after Flush). False with *error set.
  bool Read(uint64_t offset, KeptRecord* record, std::string* error) {
    const char* at = nullptr;
    if (file_ == nullptr) {
      at = pending_.data() + offset;
    } else {
      // A whole record fits in a block.
      if (offset < blockAt_ || offset + kHeadSize > blockAt_ + block_.size() ||
          offset + RecordSize(block_.data() + (offset - blockAt_)) > blockAt_ + block_.size()) {
        block_.resize(static_cast<size_t>(std::min<uint64_t>(kBlockSize, size_ - offset)));
        blockAt_ = offset;
        if (!file_->ReadAt(offset, {reinterpret_cast<uint8_t*>(block_.data()), block_.size()}, error)) {
          block_.clear();
          return false;
        }
      }
      at = block_.data() + (offset - blockAt_);
    }
    const auto* b = reinterpret_cast<const unsigned char*>(at);
    record->line = 0;
    for (int k = 7; k >= 0; --k) record->line = record->line << 8 | b[k];
    record->rank =
        static_cast<int32_t>(uint32_t{b[11]} << 24 | uint32_t{b[10]} << 16 | uint32_t{b[9]} << 8 | b[8]);
    const size_t headwordSize = b[12], entrySize = b[13] | size_t{b[14]} << 8;
    record->headwordText = std::string_view(at + kHeadSize, headwordSize);
    record->entryText = std::string_view(at + kHeadSize + headwordSize, entrySize);
    return true;
  }

 private:
  static constexpr size_t kHeadSize = 15;
  static constexpr size_t kBlockSize = 8192;  // more than the longest record
  static_assert(kHeadSize + kHeadwordBlockSize + kEntryBufferSize <= kBlockSize);

  static size_t RecordSize(const char* at) {
    const auto* b = reinterpret_cast<const unsigned char*>(at);
    return kHeadSize + b[12] + (b[13] | size_t{b[14]} << 8);
  }

  AtomicFile* file_;
  std::string pending_;  // the records not yet written; all of them without a file
  uint64_t size_ = 0;
  std::vector<char> block_;
  uint64_t blockAt_ = 0;
};

// A headword text that repeats an earlier one, with the two lines.
struct Repeat {
  uint64_t line, firstLine;
  std::string headwordText;
};

// Puts the items in the file's order: where seven bytes of a longer key are
// shared, the records are read again and ordered by their whole keys (the
// source order kept for equal ones). Finds the repeats of earlier headword
// texts on the way: they have equal keys, so they lie among the items read.
bool SortItems(const Language& language, std::deque<SortItem>& items, Scratch& scratch,
               std::vector<Repeat>* repeats, std::string* error) {
  std::sort(items.begin(), items.end());
  struct Member {
    std::string key, text;
    uint64_t line;
    SortItem item;
  };
  std::vector<Member> run;
  std::vector<size_t> group;
  KeptRecord record;
  std::string text;
  for (size_t begin = 0, end = 0; begin < items.size(); begin = end) {
    end = begin + 1;
    while (end < items.size() && items[end].SameStart(items[begin])) ++end;
    if (end - begin < 2) continue;
    run.clear();
    for (size_t k = begin; k < end; ++k) {
      if (!scratch.Read(items[k].Offset(), &record, error)) return false;
      text.assign(record.headwordText);
      run.push_back(
          {items[k].WholeKey() ? std::string() : HeadwordKey(text, language), text, record.line, items[k]});
    }
    std::stable_sort(run.begin(), run.end(), [](const Member& a, const Member& b) { return a.key < b.key; });
    for (size_t k = 0; k < run.size(); ++k) items[begin + k] = run[k].item;
    // Within each key, the texts in order with the earliest of equal ones
    // first.
    for (size_t g = 0, h = 0; g < run.size(); g = h) {
      for (h = g; h < run.size() && run[h].key == run[g].key;) ++h;
      group.resize(h - g);
      for (size_t k = 0; k < group.size(); ++k) group[k] = g + k;
      std::stable_sort(group.begin(), group.end(),
                       [&](size_t a, size_t b) { return run[a].text < run[b].text; });
      for (size_t k = 1, first = 0; k < group.size(); ++k) {
        if (run[group[k]].text != run[group[first]].text) {
          first = k;
        } else {
          repeats->push_back({run[group[k]].line, run[group[first]].line, run[group[k]].text});
        }
      }
    }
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

CompileResult CompileSourceFile(const std::string& sourcePath, const Language& language,
                                const std::string& outputPath, std::vector<std::string>* warnings,
                                WriteReport* report, std::string* error) {
  SourceFile file;
  if (!file.Open(sourcePath, error)) return CompileResult::kBadSource;
  // The records go to the start of the output's temporary file. When it
  // cannot be had, or cannot take them all, the source is still checked to
  // its end: its errors come before the output's.
  AtomicFile output;
  std::string outputError;
  const bool opened = output.Open(outputPath, &outputError);
  Scratch scratch(opened ? &output : nullptr);
  bool kept = true;  // every record so far is in the scratch part
  // Of each record only its sort item stays in memory.
  std::deque<SortItem> items;
  int64_t headwordBytes = 0, entryBytes = 0;
  std::vector<Warning> found;
  std::string key;
  const bool read = ScanSource(
      file, sourcePath, &language, &found,
      [&](const Record& r, std::string*) {
        if (!kept) return true;
        if (items.size() > static_cast<size_t>(kMaxFormIndexedWord)) {
          // The form records name a word in 16 bits: a headword past that
          // could never be found by its forms.
          outputError = "more than " + std::to_string(kMaxFormIndexedWord + 1) +
                        " headwords: the form index of a dictionary names word numbers 0 to " +
                        std::to_string(kMaxFormIndexedWord) + " only";
          kept = false;
          return true;
        }
        const uint64_t at = scratch.Size();
        headwordBytes += static_cast<int64_t>(r.headwordText.size()) + 1;
        entryBytes += static_cast<int64_t>(r.entryText.size()) + 1;
        // Within 2 GiB of texts the scratch part stays within the 40 bits of
        // an item's offset.
        kept = DictionaryFileWriter::Fits(static_cast<int64_t>(items.size()) + 1, headwordBytes, entryBytes,
                                          &outputError) &&
               scratch.Append(r.line, r.rank, r.headwordText, r.entryText, &outputError);
        if (!kept) return true;
        key.assign(HeadwordProper(r.headwordText));
        language.collate(key.data());
        items.push_back(MakeItem(key.c_str(), at));
        return true;
      },
      error);
  // The repeats can be found only among records kept whole; then the
  // warnings of the lines before an error are given too.
  std::vector<Repeat> repeats;
  kept = kept && scratch.Flush(&outputError) && SortItems(language, items, scratch, &repeats, &outputError);
  for (const Repeat& r : repeats) found.push_back({r.line, 0, RepeatMessage(r.headwordText, r.firstLine)});
  GiveWarnings(sourcePath, std::move(found), warnings);
  if (!read) return CompileResult::kBadSource;
  if (!opened || !kept) {
    *error = outputError;
    return CompileResult::kCannotWrite;
  }

  // The file is written after the scratch part, then moved to the start.
  DictionaryFileWriter writer(language, output, scratch.Size(), static_cast<int64_t>(items.size()),
                              headwordBytes, entryBytes);
  KeptRecord record;
  std::string headword;
  for (const SortItem& item : items) {
    if (!scratch.Read(item.Offset(), &record, error) ||
        !writer.Add(record.headwordText, record.entryText, record.rank, error)) {
      return CompileResult::kCannotWrite;
    }
    if (writer.WantsForms()) {
      headword.assign(record.headwordText);
      language.acceptedForms(
          headword.c_str(),
          [](const char* form, void* w) { static_cast<DictionaryFileWriter*>(w)->AddForm(form); }, &writer);
    }
  }
  std::deque<SortItem>().swap(items);
  WriteReport written;
  if (!writer.Finish(&written, error) || !output.Commit(error)) return CompileResult::kCannotWrite;
  if (report != nullptr) *report = written;
  return CompileResult::kDone;
}

}  // namespace glossa
