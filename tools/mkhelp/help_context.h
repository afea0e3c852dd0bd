// The number of a help topic's context name: the hash under which the .HLP
// file finds it in |CONTEXT, and the number |CTXOMAP maps it to, which the
// program passes to WinHelp (HELP_CONTEXT). Portable and header-only, so
// the writer and the program compute it alike.
#pragma once

#include <cstdint>
#include <string_view>

namespace glossa {

constexpr int32_t HelpContextHash(std::string_view context) {
  uint32_t hash = 0;
  for (char c : context) {
    uint32_t value = 0;
    if (c >= 'A' && c <= 'Z') value = static_cast<uint32_t>(c - 'A') + 17;
    if (c >= 'a' && c <= 'z') value = static_cast<uint32_t>(c - 'a') + 17;
    if (c >= '1' && c <= '9') value = static_cast<uint32_t>(c - '0');
    if (c == '0') value = 10;
    if (c == '.') value = 12;
    if (c == '_') value = 13;
    if (value != 0) hash = hash * 43 + value;
  }
  return static_cast<int32_t>(hash);
}

}  // namespace glossa
