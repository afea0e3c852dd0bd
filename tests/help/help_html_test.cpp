// The HTML help sources mkhelp writes from the help text, the links and
// keywords of the source, and the shipped help: every topic F1 names is in
// it, and the compiled GLOSSA.CHM holds every page.
#include "tools/mkhelp/help_html.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "app/help_topics.h"
#include "tests/help/help_reader.h"
#include "tools/mkhelp/help_file.h"
#include "tools/mkhelp/help_source.h"

namespace glossa {
namespace {

std::string ReadText(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Two topics that lead to each other, with headings, keywords and text that
// HTML would take for markup.
constexpr char kSource[] =
    "Title: Test help\n"
    "Topic: main | Main <topic>\n"
    "Intro with a < b & \"c\".\n"
    "## The word list\n"
    "About the list.\n"
    "## The word list\n"
    "Again.\n"
    "See: other\n"
    "Index: zebra; Apple\n"
    "Topic: other | Other\n"
    "## Did you mean?\n"
    "Text.\n"
    "See: main\n"
    "Index: apple\n";

struct Built {
  HelpDocument document;
  std::vector<HtmlHelpFile> files;
  const std::string& Text(const std::string& name) const {
    for (const HtmlHelpFile& file : files) {
      if (file.name == name) return file.text;
    }
    static const std::string none;
    ADD_FAILURE() << "no file " << name;
    return none;
  }
};

Built Build(const char* source) {
  Built built;
  std::string error;
  EXPECT_TRUE(ParseHelpSource(source, built.document, &error)) << error;
  built.files = BuildHtmlHelp(built.document, "TEST.CHM");
  return built;
}

TEST(HelpSourceLinks, ReadsSeeAlsoAndKeywords) {
  const Built built = Build(kSource);
  ASSERT_EQ(built.document.topics.size(), 2u);
  const HelpTopic& main = built.document.topics[0];
  EXPECT_EQ(main.seeAlso, (std::vector<std::string>{"other"}));
  EXPECT_EQ(main.keywords, (std::vector<std::string>{"zebra", "Apple"}));
  // See: and Index: lines end the paragraph before them and are no text.
  ASSERT_EQ(main.paragraphs.size(), 5u);
  EXPECT_EQ(main.paragraphs.back().text, "Again.");
}

TEST(HelpSourceLinks, RejectsBadLinksNamingTheLine) {
  struct Case {
    const char* source;
    const char* error;
  } cases[] = {
      {"Title: T\nSee: a\n", "line 2: See: before the first Topic"},
      {"Title: T\nIndex: a\n", "line 2: Index: before the first Topic"},
      {"Title: T\nTopic: a | A\ntext\nSee: b\nTopic: c | C\ntext\n", "line 4: See: names no topic 'b'"},
      {"Title: T\nTopic: a | A\ntext\nSee: a\n", "line 4: topic 'a' sees itself"},
      {"Title: T\nTopic: a | A\ntext\nSee: b c\nTopic: b | B\nx\n", "line 4: bad context name 'b c'"},
      {"Title: T\nTopic: a | A\ntext\nSee: b,\nTopic: b | B\nx\n", "line 4: empty item"},
      {"Title: T\nTopic: a | A\ntext\nIndex: x;; y\n", "line 4: empty item"},
      {"Title: T\nTopic: a | A\ntext\nIndex: \xE2\x86\x92\n", "line 4: character U+2192 has no ANSI form"},
  };
  for (const Case& c : cases) {
    HelpDocument doc;
    std::string error;
    EXPECT_FALSE(ParseHelpSource(c.source, doc, &error)) << c.source;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.source << " gave: " << error;
  }
}

TEST(HtmlHelp, HeadingAnchorsAreLowerCaseWordsAndUnique) {
  HelpTopic topic{"t", "T", {}, {}, {}};
  for (const char* heading : {"The word list", "Did you mean?", "The word list", "  Ctrl+0, Ctrl+wheel ",
                              "\xBFQu\xE9 tal?", "!!!"}) {
    topic.paragraphs.push_back({heading, true});
    topic.paragraphs.push_back({"text", false});
  }
  EXPECT_EQ(HeadingAnchors(topic),
            (std::vector<std::string>{"the_word_list", "did_you_mean", "the_word_list_2", "ctrl_0_ctrl_wheel",
                                      "qu_tal", "section"}));
}

TEST(HtmlHelp, PagesCarryTitleEscapedTextAnchorsAndLinks) {
  const Built built = Build(kSource);
  ASSERT_EQ(built.files.size(), 6u);
  EXPECT_EQ(built.files[0].name, kHtmlProjectName);
  EXPECT_EQ(built.files[4].name, "main.htm");
  EXPECT_EQ(built.files[5].name, "other.htm");

  const std::string& main = built.Text("main.htm");
  for (const char* part :
       {"<title>Main &lt;topic&gt;</title>", "<h1>Main &lt;topic&gt;</h1>",
        "<p>Intro with a &lt; b &amp; &quot;c&quot;.</p>", "<h2 id=\"the_word_list\">",
        "<h2 id=\"the_word_list_2\">", "<a href=\"other.htm\">Other</a>", "charset=windows-1252"}) {
    EXPECT_NE(main.find(part), std::string::npos) << part << "\n" << main;
  }
  EXPECT_NE(built.Text("other.htm").find("<a href=\"main.htm\">Main &lt;topic&gt;</a>"), std::string::npos);
}

TEST(HtmlHelp, ContentsIndexAndProjectNameEveryPage) {
  const Built built = Build(kSource);
  // Contents: the topics in source order, each heading beneath its topic.
  const std::string& contents = built.Text(kHtmlContentsName);
  const std::vector<std::string> inOrder = {
      "value=\"Main &lt;topic&gt;\"><param name=\"Local\" value=\"main.htm\">",
      "value=\"main.htm#the_word_list\"", "value=\"main.htm#the_word_list_2\"",
      "value=\"Other\"><param name=\"Local\" value=\"other.htm\">", "value=\"other.htm#did_you_mean\""};
  size_t at = 0;
  for (const std::string& part : inOrder) {
    at = contents.find(part, at);
    ASSERT_NE(at, std::string::npos) << part << "\n" << contents;
  }

  // Index: alphabetical regardless of case; a keyword of two topics lists
  // both by their titles; each heading once per topic.
  const std::string& index = built.Text(kHtmlIndexName);
  auto entry = [&](const std::string& name) {
    return index.find("<li><object type=\"text/sitemap\"><param name=\"Name\" value=\"" + name + "\">");
  };
  const size_t apple = entry("Apple"), did = entry("Did you mean?"), main = entry("Main &lt;topic&gt;"),
               zebra = entry("zebra");
  ASSERT_NE(apple, std::string::npos) << index;
  EXPECT_TRUE(apple < did && did < main && main < zebra) << index;
  EXPECT_EQ(entry("apple"), std::string::npos) << "one entry for Apple and apple";
  const std::string appleEntry = index.substr(apple, index.find("</object>", apple) - apple);
  EXPECT_NE(appleEntry.find("value=\"main.htm\""), std::string::npos) << appleEntry;
  EXPECT_NE(appleEntry.find("value=\"other.htm\""), std::string::npos) << appleEntry;
  EXPECT_NE(appleEntry.find("<param name=\"Name\" value=\"Other\">"), std::string::npos) << appleEntry;

  const std::string& project = built.Text(kHtmlProjectName);
  for (const char* line : {"Compiled file=TEST.CHM\r\n", "Contents file=contents.hhc\r\n",
                           "Index file=index.hhk\r\n", "Default topic=main.htm\r\n", "Title=Test help\r\n",
                           "[FILES]\r\nhelp.css\r\nmain.htm\r\nother.htm\r\n"}) {
    EXPECT_NE(project.find(line), std::string::npos) << line << "\n" << project;
  }
}

// The .HLP file has no links of ours: See: becomes a paragraph of titles.
TEST(HtmlHelp, HelpFileNamesTheSeeAlsoTopicsByTitle) {
  const Built built = Build(kSource);
  std::vector<uint8_t> bytes;
  std::string error;
  ASSERT_TRUE(BuildHelpFile(built.document, bytes, &error)) << error;
  test::ReadHelpFile help;
  ASSERT_TRUE(test::ReadHelp(bytes, help, error)) << error;
  ASSERT_EQ(help.topics.size(), 2u);
  ASSERT_FALSE(help.topics[0].paragraphs.empty());
  EXPECT_EQ(help.topics[0].paragraphs.back().text, "See also: Other.");
  EXPECT_EQ(help.topics[1].paragraphs.back().text, "See also: Main <topic>.");
}

// What F1 opens must be in the shipped help: each topic of the table, and
// the heading its anchor names.
TEST(ShippedHelp, EveryTopicOfTheHelpKeysIsThere) {
  HelpDocument document;
  std::string error;
  ASSERT_TRUE(ParseHelpSource(ReadText(GLOSSA_HELP_SOURCE_PATH), document, &error)) << error;
  EXPECT_EQ(document.topics.front().context, kContentsTopic.context) << "the Help menu opens the first topic";
  for (const HelpTopicRow& row : HelpTopicRows()) {
    const HelpTopic* topic = nullptr;
    for (const HelpTopic& t : document.topics) {
      if (t.context == row.topic.context) topic = &t;
    }
    ASSERT_NE(topic, nullptr) << row.topic.context;
    if (row.topic.anchor[0] == '\0') continue;
    const std::vector<std::string> anchors = HeadingAnchors(*topic);
    EXPECT_NE(std::find(anchors.begin(), anchors.end(), row.topic.anchor), anchors.end())
        << row.topic.context << "#" << row.topic.anchor;
  }
}

// The compiled file: an ITSF container whose directory names every page,
// the contents and the index.
TEST(ShippedHelp, CompiledFileHoldsEveryPage) {
  const std::string chm = ReadText(GLOSSA_CHMFILE_PATH);
  ASSERT_GT(chm.size(), 4u) << GLOSSA_CHMFILE_PATH;
  EXPECT_EQ(chm.substr(0, 4), "ITSF");
  HelpDocument document;
  std::string error;
  ASSERT_TRUE(ParseHelpSource(ReadText(GLOSSA_HELP_SOURCE_PATH), document, &error)) << error;
  for (const HtmlHelpFile& file : BuildHtmlHelp(document, "GLOSSA.CHM")) {
    if (file.name == kHtmlProjectName) continue;  // compiled, not stored
    EXPECT_NE(chm.find("/" + file.name), std::string::npos) << file.name;
  }
}

TEST(HelpTopics, TheFocusedPartPicksItsTopic) {
  struct Case {
    HelpWindow window;
    int control;
    const char* url;
  } cases[] = {
      {HelpWindow::kMain, 1001, "H.CHM::/how_to_use.htm#looking_up_a_word"},  // the edit box's edit
      {HelpWindow::kMain, 103, "H.CHM::/how_to_use.htm#the_word_list"},
      {HelpWindow::kMain, 104, "H.CHM::/how_to_use.htm#the_matches_list"},
      {HelpWindow::kMain, 102, "H.CHM::/region_marks.htm"},
      {HelpWindow::kMain, 107, "H.CHM::/how_to_use.htm#switching_dictionaries"},
      {HelpWindow::kMain, 9999, "H.CHM::/how_to_use.htm"},  // a part without a topic of its own
      {HelpWindow::kMain, kAnyControl, "H.CHM::/how_to_use.htm"},
      {HelpWindow::kFind, 301, "H.CHM::/find_window.htm"},
      {HelpWindow::kFind, 302, "H.CHM::/find_window.htm"},
      {HelpWindow::kConjugation, 1, "H.CHM::/verb_tables.htm"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChmTopicUrl("H.CHM", HelpTopicFor(c.window, c.control)), c.url) << c.control;
  }
}

}  // namespace
}  // namespace glossa
