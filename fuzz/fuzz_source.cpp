// Parses arbitrary bytes as a line of dictionary source.
#include <cstdint>
#include <string>
#include <string_view>

#include "dict/source.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  glossa::WriterEntry entry;
  bool skip = false;
  std::string error;
  glossa::ParseSourceLine(std::string_view(reinterpret_cast<const char*>(data), size), &entry, &skip, &error);
  return 0;
}
