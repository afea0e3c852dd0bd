// Writes a help document as the sources of a compiled HTML help file: one
// page a topic named after its context (find_window.htm), the project
// (.hhp), the contents (.hhc) and the index (.hhk) that the HTML help
// compiler turns into one .CHM. Everything is in code page 1252, as the
// document is.
#pragma once

#include <string>
#include <vector>

#include "tools/mkhelp/help_source.h"

namespace glossa {

inline constexpr char kHtmlProjectName[] = "glossa.hhp";
inline constexpr char kHtmlContentsName[] = "contents.hhc";
inline constexpr char kHtmlIndexName[] = "index.hhk";
inline constexpr char kHtmlStyleName[] = "help.css";

struct HtmlHelpFile {
  std::string name;  // bare file name
  std::string text;
};

// The page of a topic: its context and ".htm".
std::string TopicPageName(const HelpTopic& topic);
// The anchor of a heading inside its topic's page: its letters and digits in
// lower case joined by '_', unique within the topic.
std::vector<std::string> HeadingAnchors(const HelpTopic& topic);

// The project (compiling into chmName), the contents, the index, the style
// sheet and the pages, in that order; the first topic is the default one.
std::vector<HtmlHelpFile> BuildHtmlHelp(const HelpDocument& document, const std::string& chmName);

}  // namespace glossa
