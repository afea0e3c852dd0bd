// The study list: headwords a reader keeps to learn, each with its
// dictionary and the day it was added, and the cards they are exported as
// for a flash-card program. Standard C++ only; the program and the glossa
// tool share it.
#pragma once

#include <string>
#include <vector>

namespace glossa {

struct StudyItem {
  std::string headword;  // UTF-8
  int language = 0;      // kLanguageEnglish or kLanguageSpanish: the dictionary it is from
  std::string date;      // YYYY-MM-DD
};

// The list's file: one item a line, "headword<TAB>en|es<TAB>date", UTF-8.
std::string WriteStudyList(const std::vector<StudyItem>& items);
// Reads the file's text; a line that is not three fields with a known
// language is left out, so a damaged file loses only its damaged lines.
std::vector<StudyItem> ReadStudyList(const std::string& text);
// Adds the item unless the same headword of the same dictionary is there;
// true when added.
bool AddStudyItem(std::vector<StudyItem>& items, const StudyItem& item);

enum class StudyOrder { kHeadword, kDate };
// Sorts by headword (byte order of the UTF-8 text, case folded for ASCII)
// or by date, newest first; ties keep their order.
void SortStudyList(std::vector<StudyItem>& items, StudyOrder order);

// One flash card. front: the headword and its pronunciation; back: the
// part of speech with its gender, the first senses and the first example;
// tags: the direction ("es-en") and the date.
struct StudyCard {
  std::string front, back, tags;
};

// The most senses a card's back takes.
inline constexpr int kCardSenses = 3;

// The card of an entry given as the plain text `glossa lookup --entry`
// prints (UTF-8, one line a part): its first line is the front; the back
// holds the lines before the first numbered sense, the first kCardSenses
// numbered senses (or, in an entry without numbers, its plain lines) and
// the first example line (one with " — "), each on a line of its own. An
// entry of one line that begins with its headword is split after it.
StudyCard MakeStudyCard(const std::string& entryText, const std::string& headword, int language,
                        const std::string& date);

// The cards as a tab-separated file a flash-card program imports: one card
// a line, three fields; a tab inside a field becomes a space and a line
// break "<br>", so neither can break the file's lines.
std::string CardsToTsv(const std::vector<StudyCard>& cards);
// The same columns as CSV (RFC 4180): CRLF between records, a field with a
// comma, a quote or a line break quoted, its quotes doubled.
std::string CardsToCsv(const std::vector<StudyCard>& cards);

// "en-es" for the English dictionary, "es-en" for the Spanish one.
const char* DirectionOf(int language);

}  // namespace glossa
