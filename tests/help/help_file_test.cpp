// The help writer checked by reading its output back as a viewer would.
#include "tools/mkhelp/help_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "tests/help/help_reader.h"
#include "tools/mkhelp/help_source.h"

namespace glossa {
namespace {

std::vector<uint8_t> ReadBytes(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string AllText(const test::ReadTopic& topic) {
  std::string all;
  for (const auto& p : topic.paragraphs) all += p.text + "\n";
  return all;
}

TEST(HelpFile, BuiltFileOpensWithTitleAndTopicText) {
  std::vector<uint8_t> bytes = ReadBytes(GLOSSA_HELPFILE_PATH);
  ASSERT_FALSE(bytes.empty()) << GLOSSA_HELPFILE_PATH;
  test::ReadHelpFile help;
  std::string error;
  ASSERT_TRUE(test::ReadHelp(bytes, help, error)) << error;

  EXPECT_TRUE(std::is_sorted(help.directoryOrder.begin(), help.directoryOrder.end()));
  for (const char* name : {"|SYSTEM", "|TOPIC", "|FONT", "|CONTEXT", "|TTLBTREE"}) {
    EXPECT_TRUE(help.directory.count(name)) << name;
  }
  EXPECT_EQ(help.system.magic, 0x036Cu);
  EXPECT_EQ(help.system.major, 1u);
  EXPECT_EQ(help.system.minor, 21u);
  EXPECT_EQ(help.system.flags, 0u);
  EXPECT_EQ(help.system.title, "Orb Bilingual Dictionary Help");

  ASSERT_FALSE(help.topics.empty());
  const test::ReadTopic& first = help.topics.front();
  EXPECT_EQ(first.title, "How to use this program");
  ASSERT_TRUE(help.system.contents.has_value());
  EXPECT_EQ(*help.system.contents, first.offset);
  std::string text = AllText(first);
  for (const char* phrase : {"Alt+L", "Alt+S", "Alt+N", "insert \xF1", "Matches", "letter by letter",
                             "Conjugate...", "Copy", "Select all", "right mouse button"}) {
    EXPECT_NE(text.find(phrase), std::string::npos) << phrase;
  }
}

// Many long paragraphs over several topics: topic links cross block
// boundaries, topic offsets count characters per block, and the trees must
// lead to the right topics.
TEST(HelpFile, LongTextSpansBlocksAndStaysReachable) {
  HelpDocument doc;
  doc.title = "Test help";
  for (int t = 0; t < 4; ++t) {
    HelpTopic topic{"topic_" + std::to_string(t), "Topic number " + std::to_string(t), {}, {}, {}};
    for (int p = 0; p < 25; ++p) {
      std::string text = "T" + std::to_string(t) + "P" + std::to_string(p) + " ";
      text += std::string(150 + 37 * p, static_cast<char>('a' + p % 26));
      topic.paragraphs.push_back({text, p % 5 == 0});
    }
    doc.topics.push_back(topic);
  }
  std::vector<uint8_t> bytes;
  std::string error;
  ASSERT_TRUE(BuildHelpFile(doc, bytes, &error)) << error;
  test::ReadHelpFile help;
  ASSERT_TRUE(test::ReadHelp(bytes, help, error)) << error;

  EXPECT_GT(help.topicFileSize, 4 * 4096u);
  EXPECT_EQ(help.topicFileSize % 4096, 0u) << "the viewer copies whole blocks";
  ASSERT_EQ(help.topics.size(), doc.topics.size());
  for (size_t t = 0; t < doc.topics.size(); ++t) {
    const test::ReadTopic& got = help.topics[t];
    EXPECT_EQ(got.title, doc.topics[t].title);
    ASSERT_EQ(got.paragraphs.size(), doc.topics[t].paragraphs.size() + 1);
    EXPECT_EQ(got.paragraphs[0].text, doc.topics[t].title);
    for (size_t p = 0; p < doc.topics[t].paragraphs.size(); ++p) {
      EXPECT_EQ(got.paragraphs[p + 1].text, doc.topics[t].paragraphs[p].text) << t << "/" << p;
      EXPECT_NE(got.paragraphs[p + 1].font, -1);
    }
    auto hash = HelpContextHash(doc.topics[t].context);
    auto row =
        std::find_if(help.context.begin(), help.context.end(), [&](auto& e) { return e.first == hash; });
    ASSERT_NE(row, help.context.end()) << doc.topics[t].context;
    EXPECT_EQ(row->second, got.offset) << doc.topics[t].context;
    EXPECT_EQ(help.titles[t], std::make_pair(got.offset, doc.topics[t].title));
  }
  EXPECT_TRUE(std::is_sorted(help.context.begin(), help.context.end()));
  EXPECT_NE(help.topics[1].offset >> 15, 0u) << "later topics start in later blocks";
}

// The trees are one page each: a document too big for them is refused with
// a message rather than written as a file the viewer would misread.
TEST(HelpFile, RefusesDocumentsBeyondOneTreePage) {
  struct Case {
    int topics;
    size_t titleLength;
    const char* error;
  } cases[] = {
      {300, 10, "|CONTEXT"},
      {20, 120, "|TTLBTREE"},
  };
  for (const Case& c : cases) {
    HelpDocument doc;
    doc.title = "Big";
    for (int t = 0; t < c.topics; ++t) {
      doc.topics.push_back(
          {"t" + std::to_string(t), std::string(c.titleLength, 'x'), {{"text", false}}, {}, {}});
    }
    std::vector<uint8_t> bytes;
    std::string error;
    EXPECT_FALSE(BuildHelpFile(doc, bytes, &error)) << c.topics;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

TEST(HelpFile, ContextHashMatchesTheViewers) {
  struct Case {
    const char* context;
    int32_t hash;
  } cases[] = {
      {"", 0},
      {"a", 17},
      {"A", 17},
      {"ab", 17 * 43 + 18},
      {"z9", 42 * 43 + 9},
      {"_0.", (13 * 43 + 10) * 43 + 12},
      {"how_to_use", 816120406},
      {"how_to_use_it", -1080762978},  // wraps past 32 bits
  };
  for (const Case& c : cases) EXPECT_EQ(HelpContextHash(c.context), c.hash) << c.context;
}

TEST(HelpSource, ReadsTitleTopicsHeadingsAndJoinedLines) {
  HelpDocument doc;
  std::string error;
  ASSERT_TRUE(
      ParseHelpSource("\xEF\xBB\xBF; comment\r\nTitle:  My help \r\n\r\n"
                      "Topic: main | Main topic\n## Se\xC3\xB1or\nfirst line\n  second line\n\nnext\n",
                      doc, &error))
      << error;
  EXPECT_EQ(doc.title, "My help");
  ASSERT_EQ(doc.topics.size(), 1u);
  EXPECT_EQ(doc.topics[0].context, "main");
  EXPECT_EQ(doc.topics[0].title, "Main topic");
  ASSERT_EQ(doc.topics[0].paragraphs.size(), 3u);
  EXPECT_EQ(doc.topics[0].paragraphs[0].text, "Se\xF1or");
  EXPECT_TRUE(doc.topics[0].paragraphs[0].heading);
  EXPECT_EQ(doc.topics[0].paragraphs[1].text, "first line second line");
  EXPECT_FALSE(doc.topics[0].paragraphs[1].heading);
  EXPECT_EQ(doc.topics[0].paragraphs[2].text, "next");
}

TEST(HelpSource, RejectsBadSourcesNamingTheLine) {
  struct Case {
    const char* source;
    const char* error;
  } cases[] = {
      {"Topic: a | A\ntext\n", "no Title"},
      {"Title: T\n", "no Topic"},
      {"Title: T\ntext\n", "line 2: text before the first Topic"},
      {"Title: T\nTopic: a b | A\ntext\n", "line 2: bad context name"},
      {"Title: T\nTopic: a\n", "line 2: Topic: needs"},
      {"Title: T\nTopic: a | A\nx\nTopic: a | B\ny\n", "line 4: context 'a' used twice"},
      {"Title: T\nTopic: a | A\narrow \xE2\x86\x92\n", "line 3: character U+2192 has no ANSI form"},
      {"Title: T\nTopic: a | A\nTopic: b | B\ntext\n", "topic 'a' has no text"},
      {"Title: T\nTitle: U\n", "line 2: second Title"},
      {"Title: An exceedingly long help title that cannot be a caption\n", "line 1: title longer than 50"},
  };
  for (const Case& c : cases) {
    HelpDocument doc;
    std::string error;
    EXPECT_FALSE(ParseHelpSource(c.source, doc, &error)) << c.source;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.source << " gave: " << error;
  }
}

}  // namespace
}  // namespace glossa
