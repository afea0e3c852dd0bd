// A headword text is the headword proper followed by its codes, each group
// in braces: "go{go, goes, went, going, gone}", "tener{69}", "casa{91}".
#pragma once

#include <string_view>

namespace glossa {

// The headword proper: the text before the first "{" (all of it when there
// is none). This is what the lists show and what the collation orders.
inline std::string_view HeadwordProper(std::string_view headwordText) {
  return headwordText.substr(0, headwordText.find('{'));
}

// Cuts a NUL-terminated headword text in place to its headword proper.
inline void CutToHeadwordProper(char* headwordText) {
  headwordText[HeadwordProper(headwordText).size()] = '\0';
}

}  // namespace glossa
