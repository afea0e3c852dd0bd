// Which help topic belongs to which part of the program: the one table F1
// reads, by window and control id, and the address of a topic inside the
// compiled HTML help file. Portable: tested natively against the help
// source, so a renamed topic or heading cannot leave F1 pointing nowhere.
#pragma once

#include <span>
#include <string>

namespace glossa {

// The windows F1 knows.
enum class HelpWindow { kMain, kFind, kConjugation, kPopup, kOptions, kStudyList };

// A topic by its context name in the help source, and optionally the anchor
// of one of its headings (empty for the top of the topic).
struct HelpTopicRef {
  const char* context;
  const char* anchor;
};

// The Help menu's topic, and the one of any part the table does not name.
inline constexpr HelpTopicRef kContentsTopic = {"how_to_use", ""};

struct HelpTopicRow {
  HelpWindow window;
  int control;  // a control id, or kAnyControl for the rest of the window
  HelpTopicRef topic;
};
inline constexpr int kAnyControl = -0x7FFF;

// Every row of the table.
std::span<const HelpTopicRow> HelpTopicRows();

// The topic of a control of a window (its id; kAnyControl or any id the
// table does not name gives the window's own topic).
HelpTopicRef HelpTopicFor(HelpWindow window, int control);

// "FILE::/context.htm" or "FILE::/context.htm#anchor", as the HTML help
// viewer takes a topic of a compiled file.
std::string ChmTopicUrl(const std::string& chmPath, HelpTopicRef topic);

}  // namespace glossa
