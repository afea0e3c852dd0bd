#include "tools/mkhelp/help_html.h"

#include <algorithm>
#include <map>
#include <utility>

namespace glossa {
namespace {

// Text and attribute values alike: the characters HTML gives a meaning.
std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
        break;
    }
  }
  return out;
}

const HelpTopic* FindTopic(const HelpDocument& document, const std::string& context) {
  for (const HelpTopic& topic : document.topics) {
    if (topic.context == context) return &topic;
  }
  return nullptr;
}

constexpr char kPageHead[] =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\r\n<html>\r\n<head>\r\n"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">\r\n";

std::string Page(const HelpDocument& document, const HelpTopic& topic) {
  std::string page = kPageHead;
  page += "<title>" + Escape(topic.title) + "</title>\r\n";
  page += "<link rel=\"stylesheet\" type=\"text/css\" href=\"" + std::string(kHtmlStyleName) + "\">\r\n";
  page += "</head>\r\n<body>\r\n<h1>" + Escape(topic.title) + "</h1>\r\n";
  const std::vector<std::string> anchors = HeadingAnchors(topic);
  size_t heading = 0;
  for (const HelpParagraph& paragraph : topic.paragraphs) {
    if (paragraph.heading) {
      page += "<h2 id=\"" + anchors[heading] + "\"><a name=\"" + anchors[heading] + "\"></a>" +
              Escape(paragraph.text) + "</h2>\r\n";
      ++heading;
    } else {
      page += "<p>" + Escape(paragraph.text) + "</p>\r\n";
    }
  }
  if (!topic.seeAlso.empty()) {
    page += "<p class=\"see\">See also:";
    for (size_t i = 0; i < topic.seeAlso.size(); ++i) {
      const HelpTopic* other = FindTopic(document, topic.seeAlso[i]);
      if (!other) continue;  // the parser refuses such a source
      page += std::string(i ? "," : "") + " <a href=\"" + TopicPageName(*other) + "\">" +
              Escape(other->title) + "</a>";
    }
    page += "</p>\r\n";
  }
  page += "</body>\r\n</html>\r\n";
  return page;
}

constexpr char kSitemapHead[] =
    "<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML//EN\">\r\n<html>\r\n<head>\r\n"
    "<meta name=\"GENERATOR\" content=\"mkhelp\">\r\n</head>\r\n<body>\r\n";

std::string Param(const std::string& name, const std::string& value) {
  return "<param name=\"" + name + "\" value=\"" + Escape(value) + "\">";
}

std::string SitemapItem(const std::string& name, const std::string& local) {
  return "<li><object type=\"text/sitemap\">" + Param("Name", name) + Param("Local", local) + "</object>\r\n";
}

// Each topic, with its headings beneath it.
std::string Contents(const HelpDocument& document) {
  std::string out = kSitemapHead;
  out += "<ul>\r\n";
  for (const HelpTopic& topic : document.topics) {
    const std::string page = TopicPageName(topic);
    out += SitemapItem(topic.title, page);
    const std::vector<std::string> anchors = HeadingAnchors(topic);
    if (anchors.empty()) continue;
    out += "<ul>\r\n";
    size_t heading = 0;
    for (const HelpParagraph& paragraph : topic.paragraphs) {
      if (paragraph.heading) out += SitemapItem(paragraph.text, page + "#" + anchors[heading++]);
    }
    out += "</ul>\r\n";
  }
  out += "</ul>\r\n</body>\r\n</html>\r\n";
  return out;
}

std::string LowerAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// Every topic title, heading and keyword, in alphabetical order regardless
// of case; a keyword of several places lists each of them by its title.
std::string Index(const HelpDocument& document) {
  struct Place {
    std::string title, local;
  };
  std::map<std::string, std::pair<std::string, std::vector<Place>>> entries;  // by lower-case key
  auto add = [&](const std::string& keyword, const std::string& title, const std::string& local) {
    auto& entry = entries[LowerAscii(keyword)];
    if (entry.first.empty()) entry.first = keyword;
    for (const Place& place : entry.second) {
      if (place.local == local) return;
    }
    entry.second.push_back({title, local});
  };
  for (const HelpTopic& topic : document.topics) {
    const std::string page = TopicPageName(topic);
    add(topic.title, topic.title, page);
    const std::vector<std::string> anchors = HeadingAnchors(topic);
    size_t heading = 0;
    for (const HelpParagraph& paragraph : topic.paragraphs) {
      if (paragraph.heading) add(paragraph.text, topic.title, page + "#" + anchors[heading++]);
    }
    for (const std::string& keyword : topic.keywords) add(keyword, topic.title, page);
  }
  std::string out = kSitemapHead;
  out += "<ul>\r\n";
  for (const auto& [key, entry] : entries) {
    out += "<li><object type=\"text/sitemap\">" + Param("Name", entry.first);
    for (const Place& place : entry.second) {
      if (entry.second.size() > 1) out += Param("Name", place.title);
      out += Param("Local", place.local);
    }
    out += "</object>\r\n";
  }
  out += "</ul>\r\n</body>\r\n</html>\r\n";
  return out;
}

std::string Project(const HelpDocument& document, const std::string& chmName) {
  const std::string first = TopicPageName(document.topics.front());
  std::string out = "[OPTIONS]\r\n";
  out += "Compatibility=1.1 or later\r\n";
  out += "Compiled file=" + chmName + "\r\n";
  out += "Contents file=" + std::string(kHtmlContentsName) + "\r\n";
  out += "Index file=" + std::string(kHtmlIndexName) + "\r\n";
  out += "Default topic=" + first + "\r\n";
  out += "Default Window=main\r\n";
  out += "Display compile progress=No\r\n";
  out += "Full-text search=Yes\r\n";
  out += "Language=0x409 English (United States)\r\n";
  out += "Title=" + document.title + "\r\n\r\n";
  // The viewer's window: the title as caption, the contents, index and
  // search tabs in a pane 260 pixels wide, the buttons to hide the tabs, go
  // back and forward, go home and print, 800 by 580 pixels. The caption is a quoted field with no escape: a quote in the title
  // becomes an apostrophe there.
  std::string caption = document.title;
  for (char& c : caption) {
    if (c == '"') c = '\'';
  }
  out += "[WINDOWS]\r\n";
  out += "main=\"" + caption + "\",\"" + kHtmlContentsName + "\",\"" + kHtmlIndexName + "\",\"" + first +
         "\",\"" + first + "\",,,,,0x63520,260,0x304e,[60,40,860,620],,,,,,,0\r\n\r\n";
  out += "[FILES]\r\n";
  out += std::string(kHtmlStyleName) + "\r\n";
  for (const HelpTopic& topic : document.topics) out += TopicPageName(topic) + "\r\n";
  return out;
}

constexpr char kStyle[] =
    "body { font-family: Verdana, Tahoma, Arial, sans-serif; font-size: 10pt; margin: 10px 14px; }\r\n"
    "h1 { font-size: 14pt; color: #1f3f7f; margin-top: 0; }\r\n"
    "h2 { font-size: 11pt; color: #1f3f7f; margin-bottom: 2px; }\r\n"
    "p { margin-top: 4px; }\r\n"
    "p.see { border-top: 1px solid #c0c0c0; padding-top: 6px; }\r\n";

}  // namespace

std::string TopicPageName(const HelpTopic& topic) { return topic.context + ".htm"; }

std::vector<std::string> HeadingAnchors(const HelpTopic& topic) {
  std::vector<std::string> anchors;
  for (const HelpParagraph& paragraph : topic.paragraphs) {
    if (!paragraph.heading) continue;
    std::string anchor;
    bool gap = false;
    for (char c : LowerAscii(paragraph.text)) {
      const bool keep = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
      if (!keep) {
        gap = !anchor.empty();
        continue;
      }
      if (gap) anchor += '_';
      gap = false;
      anchor += c;
    }
    if (anchor.empty()) anchor = "section";
    const std::string base = anchor;
    for (int n = 2; std::find(anchors.begin(), anchors.end(), anchor) != anchors.end(); ++n) {
      anchor = base + "_" + std::to_string(n);
    }
    anchors.push_back(anchor);
  }
  return anchors;
}

std::vector<HtmlHelpFile> BuildHtmlHelp(const HelpDocument& document, const std::string& chmName) {
  std::vector<HtmlHelpFile> files;
  files.push_back({kHtmlProjectName, Project(document, chmName)});
  files.push_back({kHtmlContentsName, Contents(document)});
  files.push_back({kHtmlIndexName, Index(document)});
  files.push_back({kHtmlStyleName, kStyle});
  for (const HelpTopic& topic : document.topics)
    files.push_back({TopicPageName(topic), Page(document, topic)});
  return files;
}

}  // namespace glossa
