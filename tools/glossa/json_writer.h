// A JSON document built value by value: objects, arrays, strings, numbers,
// true, false and null, with commas where they belong. Strings are taken as
// UTF-8 and written with '"', '\' and every control character escaped.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace glossa::cli {

class JsonWriter {
 public:
  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();
  // The name of the next member of the open object.
  JsonWriter& Key(std::string_view name);
  JsonWriter& String(std::string_view utf8);
  JsonWriter& Number(int64_t value);
  JsonWriter& Bool(bool value);
  JsonWriter& Null();

  // The document so far (since the last WriteOut).
  const std::string& Text() const { return out_; }
  // Writes what is built so far to `file` and forgets it, so a long
  // document is written as it goes, one value at a time, in bounded memory;
  // the values still open stay open. False when the write failed.
  bool WriteOut(std::FILE* file);

 private:
  void BeforeValue();

  std::string out_;
  std::vector<bool> empty_;  // per open object or array: nothing in it yet
  bool afterKey_ = false;
};

// s as a JSON string literal, quotes included.
std::string JsonString(std::string_view utf8);

}  // namespace glossa::cli
