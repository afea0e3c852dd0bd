// Writes a help document as a version 3.1 help file (.HLP) with no
// compression: |SYSTEM, |FONT, |TOPIC, |CONTEXT, |CTXOMAP and |TTLBTREE.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/mkhelp/help_context.h"
#include "tools/mkhelp/help_source.h"

namespace glossa {

inline constexpr uint16_t kSystemMagic = 0x036C;
inline constexpr uint16_t kHelpVersionMajor = 1;
inline constexpr uint16_t kHelpVersionMinor = 21;  // version 3.1
inline constexpr uint16_t kSystemRecordTitle = 1;
inline constexpr uint16_t kSystemRecordContents = 3;
inline constexpr uint16_t kSystemRecordWindow = 6;

bool BuildHelpFile(const HelpDocument& document, std::vector<uint8_t>& out, std::string* error);

}  // namespace glossa
