// The help text source: a title, then topics of plain paragraphs, written in
// UTF-8 and kept in ANSI (code page 1252) once read.
//
//   ; a comment line
//   Title: Orb Bilingual Dictionary Help
//   Topic: context_name | Topic title
//   ## A heading paragraph
//   Lines of a paragraph, joined with spaces
//   until a blank line.
//   See: other_context, another_context
//   Index: keyword; another keyword
//
// "See:" names topics the topic leads on to (a paragraph of links in the
// HTML pages, of their titles in the .HLP file); "Index:" adds keywords to
// the HTML index, where every topic title and heading is listed as well.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace glossa {

struct HelpParagraph {
  std::string text;  // code page 1252
  bool heading = false;
};

struct HelpTopic {
  std::string context;  // letters, digits, '.' and '_'
  std::string title;
  std::vector<HelpParagraph> paragraphs;
  std::vector<std::string> seeAlso;   // contexts of other topics, in order
  std::vector<std::string> keywords;  // code page 1252
};

struct HelpDocument {
  std::string title;
  std::vector<HelpTopic> topics;
};

// Reads a help source. On failure returns false with a message naming the
// line in *error.
bool ParseHelpSource(std::string_view utf8, HelpDocument& document, std::string* error);

}  // namespace glossa
