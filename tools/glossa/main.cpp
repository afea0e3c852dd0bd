// glossa: the command-line face of the dictionary core.
//   glossa lookup [--dict FILE] [--lang en|es] [--entry] [--codes] [--json] WORD...
//   glossa prefix [--dict FILE] [--lang en|es] [--codes] [--json] PREFIX
//   glossa conjugate [--dict FILE] [--lang en|es] [--codes] [--tsv | --json] WORD|HEADWORD-TEXT
//   glossa forms --lang en|es [--json] HEADWORD-TEXT
//   glossa suggest [--dict FILE] [--lang en|es] [--json] WORD...
//   glossa search [--dict FILE] [--lang en|es] [--json] PATTERN | --text WORD...
//   glossa export [--dict FILE] [--lang en|es] [--csv] WORD...
//   glossa --version
// Output is UTF-8. Exit 0 on success, 1 when no WORD found anything, 2 for a
// usage or file error, or when the output could not be written.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "dict/codepage.h"
#include "dict/dictionary.h"
#include "dict/headword.h"
#include "dict/language.h"
#include "find/fulltext.h"
#include "find/pattern.h"
#include "find/suggest.h"
#include "glossa_version.h"
#include "morph/conjugation_start.h"
#include "morph/conjugation_table.h"
#include "morph/english.h"  // kVerbFormSize
#include "search/dictionary_check.h"
#include "search/formsearch.h"
#include "search/headword_forms.h"
#include "study/study_list.h"
#include "tools/glossa/json_writer.h"
#include "tools/glossa/options.h"
#include "tools/glossa/text_output.h"
#include "tools/standard_output.h"

namespace glossa::cli {
namespace {

constexpr int kExitFound = 0, kExitNotFound = 1, kExitError = 2;

// A file error: one line on stderr. Messages quote arguments, and are
// shown without their control characters too.
int Fail(const std::string& message) {
  std::fprintf(stderr, "glossa: %s\n", ShownUtf8(message).c_str());
  return kExitError;
}

// A usage error: one line on stderr (glossa --help prints the usage).
int Usage(const std::string& message) {
  std::fprintf(stderr, "glossa: %s (glossa --help shows the usage)\n", ShownUtf8(message).c_str());
  return kExitError;
}

// A word that found nothing, on stderr; the other words still print.
void NotFound(const std::string& word, const std::string& dictionaryName, const char* what = "not found in") {
  std::fprintf(stderr, "glossa: %s: %s %s\n", ShownUtf8(word).c_str(), what,
               ShownUtf8(dictionaryName).c_str());
}

// A typed word as the dictionary window takes it: converted to OEM (an
// accented letter without an OEM form becomes its plain letter; other
// characters without one are dropped, as the collation drops punctuation),
// cut to what a headword can hold.
std::string TypedOem(const std::string& utf8) {
  std::string oem = TypedUtf8ToOem(utf8);
  if (oem.size() > kHeadwordBlockSize - 1) oem.resize(kHeadwordBlockSize - 1);
  return oem;
}

// The typed word collated in the dictionary's language.
std::string CollatedWord(const Dictionary& dictionary, const std::string& utf8) {
  std::string oem = TypedOem(utf8);
  dictionary.Collate(oem.data());
  return oem.c_str();
}

std::string HeadwordTextOf(const Dictionary& dictionary, int32_t word) {
  char text[kHeadwordBlockSize];
  dictionary.ReadHeadwordText(word, text);
  return text;
}

// A headword as printed: cut at its codes, or whole with --codes.
std::string ShownHeadword(const Options& o, const std::string& text) {
  return o.codes ? OemToUtf8(text.c_str()) : HeadwordToUtf8(text.c_str());
}

// The "headword" (cut at its codes) and "text" (codes included) members.
void HeadwordMembers(JsonWriter& json, const std::string& text) {
  json.Key("headword").String(HeadwordToUtf8(text.c_str()));
  json.Key("text").String(OemToUtf8(text.c_str()));
}

// The language the options give, or the one the --dict file's name tells.
const Language* LanguageOf(const Options& o) {
  if (o.language != nullptr || !o.dictGiven) return o.language;
  return LanguageOfFileName(o.dict);
}

// Opens the dictionary the options name, in the language they give or its
// file name tells; *name is how messages call it (the --dict path as given,
// or the shipped file's name).
int OpenFor(const Options& o, Dictionary& dictionary, std::string* name) {
  const Language* language = LanguageOf(o);
  std::string path = o.dict;
  *name = o.dict;
  if (!o.dictGiven) {
    if (language == nullptr) language = &kSpanishLanguage;  // the program also starts in Spanish
    path = ShippedDictionary(*language, "");
    *name = language->fileName;
  } else if (language == nullptr) {
    return Usage("cannot tell the language of " + path + "; give --lang");
  }
  if (!dictionary.Open(path.c_str(), *language)) {
    // The reader names the cause: a file it cannot read ("is a directory",
    // "not a regular file", the system's reason), or one it read and
    // refused ("not a dictionary: ...").
    const std::string& why = dictionary.openError();
    if (why.rfind("not a dictionary", 0) == 0) return Fail(path + ": " + why);
    return Fail("cannot open dictionary " + path + ": " + why);
  }
  return kExitFound;
}

// The headwords a typed word is a form of, each listed once.
std::vector<int32_t> DistinctMatches(const Dictionary& dictionary, const std::string& word) {
  std::vector<int32_t> words =
      MatchingWords(dictionary, TypedOem(word).c_str(), CollatedWord(dictionary, word).c_str());
  std::vector<int32_t> distinct;
  for (int32_t w : words) {
    if (std::find(distinct.begin(), distinct.end(), w) == distinct.end()) distinct.push_back(w);
  }
  return distinct;
}

void BeginDocument(JsonWriter& json, const char* command, const Language& language, const std::string* name) {
  json.BeginObject().Key("command").String(command).Key("language").String(language.code);
  json.Key("dictionary");
  if (name != nullptr) {
    json.String(ShownUtf8(*name));
  } else {
    json.Null();
  }
}

void PrintDocument(JsonWriter& json) {
  json.EndObject();
  json.WriteOut(stdout);
  std::fputc('\n', stdout);
}

// The longest line of standard input taken as a word: far past any word
// (the program's edit box takes 127 characters); a longer line is skipped
// with a message, never held whole.
constexpr size_t kMaxInputLine = 4096;

// The next line of standard input without its line end (LF or CR LF);
// false at the end of the input. *tooLong says the line was longer than
// kMaxInputLine and has been read past and dropped.
bool ReadInputLine(std::string* line, bool* tooLong) {
  line->clear();
  *tooLong = false;
  int c;
  bool any = false;
  while ((c = getc_unlocked(stdin)) != EOF) {
    any = true;
    if (c == '\n') break;
    if (line->size() < kMaxInputLine) {
      line->push_back(static_cast<char>(c));
    } else {
      *tooLong = true;
    }
  }
  if (!any) return false;
  if (*tooLong) line->clear();
  if (!line->empty() && line->back() == '\r') line->pop_back();
  return true;
}

int Lookup(const Options& o) {
  if (o.words.empty()) return Usage("lookup needs a WORD");
  Dictionary dictionary(kSpanishLanguage);
  std::string name;
  if (const int status = OpenFor(o, dictionary, &name); status != kExitFound) return status;
  const bool styled = !o.json && isatty(STDOUT_FILENO);
  JsonWriter json;
  if (o.json) {
    BeginDocument(json, "lookup", dictionary.language(), &name);
    json.Key("words").BeginArray();
  }
  bool anyFound = false;
  // A single WORD "-" stands for the lines of standard input, one word a
  // line (a batch, so each is printed under its WORD: line).
  const bool fromInput = o.words.size() == 1 && o.words.front() == "-";
  const bool headers = fromInput || o.words.size() > 1;
  auto lookUp = [&](const std::string& word) {
    // In the order of the Matches list: a headword that two form records
    // confirm is listed twice, as the program lists it.
    const std::string typed = TypedOem(word);
    std::string collated = typed;
    dictionary.Collate(collated.data());
    const std::vector<int32_t> words = MatchingWords(dictionary, typed.c_str(), collated.c_str());
    if (words.empty()) NotFound(word, name);
    anyFound = anyFound || !words.empty();
    const char* entry = words.empty() || !o.entry ? nullptr : dictionary.ReadEntryText(words.front());
    if (o.json) {
      json.BeginObject().Key("word").String(ShownUtf8(word)).Key("found").Bool(!words.empty());
      json.Key("headwords").BeginArray();
      for (int32_t w : words) {
        json.BeginObject();
        HeadwordMembers(json, HeadwordTextOf(dictionary, w));
        json.EndObject();
      }
      json.EndArray();
      if (entry != nullptr) json.Key("entry").String(EntryToUtf8(entry, false));
      json.EndObject();
      json.WriteOut(stdout);  // one word's object at a time
      return;
    }
    // Lines go out with fputs: a batch prints tens of thousands of them.
    if (headers) {
      std::fputs(ShownUtf8(word).c_str(), stdout);
      std::fputs(":\n", stdout);
    }
    for (int32_t w : words) {
      std::fputs(ShownHeadword(o, HeadwordTextOf(dictionary, w)).c_str(), stdout);
      std::fputc('\n', stdout);
    }
    // A blank line between the match list and the entry.
    if (entry != nullptr) std::printf("\n%s\n", EntryToUtf8(entry, styled).c_str());
  };
  if (fromInput) {
    std::string line;
    bool tooLong = false;
    for (uint64_t number = 1; ReadInputLine(&line, &tooLong); ++number) {
      if (tooLong) {
        std::fprintf(stderr, "glossa: line %llu: longer than %zu bytes, skipped\n",
                     static_cast<unsigned long long>(number), kMaxInputLine);
      } else if (!line.empty()) {
        lookUp(line);
      }
      // Output that can no longer be written ends the batch: reading on
      // would only consume the input for nothing.
      if (std::ferror(stdout)) return kExitError;
    }
  } else {
    for (const std::string& word : o.words) lookUp(word);
  }
  if (o.json) {
    json.EndArray();
    PrintDocument(json);
  }
  return anyFound ? kExitFound : kExitNotFound;
}

int Prefix(const Options& o) {
  if (o.words.size() != 1) return Usage("prefix needs one PREFIX");
  Dictionary dictionary(kSpanishLanguage);
  std::string name;
  if (const int status = OpenFor(o, dictionary, &name); status != kExitFound) return status;
  const int32_t n = dictionary.FindHeadword(CollatedWord(dictionary, o.words[0]).c_str());
  if (n < 0) NotFound(o.words[0], name, "no headword begins with it in");
  if (o.json) {
    JsonWriter json;
    BeginDocument(json, "prefix", dictionary.language(), &name);
    json.Key("prefix").String(ShownUtf8(o.words[0])).Key("found").Bool(n >= 0).Key("match");
    if (n >= 0) {
      json.BeginObject();
      HeadwordMembers(json, HeadwordTextOf(dictionary, n));
      json.EndObject();
    } else {
      json.Null();
    }
    PrintDocument(json);
  } else if (n >= 0) {
    std::printf("%s\n", ShownHeadword(o, HeadwordTextOf(dictionary, n)).c_str());
  }
  return n < 0 ? kExitNotFound : kExitFound;
}

// A headword text typed with its codes, as OEM; refused when over 127 bytes.
bool HeadwordTextArgument(const std::string& utf8, std::string* text, std::string* error) {
  *text = Utf8ToCodePage(utf8, CodePage::kOem);
  if (text->size() > kHeadwordBlockSize - 1) {
    *error = "headword text longer than 127 characters";
    return false;
  }
  return true;
}

// One verb's table: every tense that has forms (a modal has few), in
// display order.
struct TableLine {
  std::string tense, person, form;  // UTF-8; person empty under a participle
};

std::vector<TableLine> ConjugationTable(const Language& language, const std::string& text) {
  std::vector<TableLine> lines;
  char form[kVerbFormSize];
  for (const NamedNumber& tense : language.tenses) {
    if (!TenseHasForms(language, tense.number, text.c_str())) continue;
    const bool participle = tense.number >= language.firstParticiple;
    const size_t persons = participle ? 1 : language.persons.size();
    for (size_t p = 0; p < persons; ++p) {
      language.conjugate(tense.number, language.persons[p].number, text.c_str(), form);
      lines.push_back(
          {OemToUtf8(tense.name), participle ? "" : OemToUtf8(language.persons[p].name), OemToUtf8(form)});
    }
  }
  return lines;
}

void PrintTable(const Options& o, const std::vector<TableLine>& table, const std::string* header) {
  std::string tense;
  for (const TableLine& line : table) {
    if (o.tsv) {
      if (header != nullptr) std::printf("%s\t", header->c_str());
      std::printf("%s\t%s\t%s\n", line.tense.c_str(), line.person.c_str(), line.form.c_str());
      continue;
    }
    if (line.tense != tense) std::printf("%s\n", line.tense.c_str());
    tense = line.tense;
    if (line.person.empty()) {
      std::printf("%s\n", line.form.c_str());
    } else {
      std::printf("%s\t%s\n", line.person.c_str(), line.form.c_str());
    }
  }
}

void TableMembers(JsonWriter& json, const std::vector<TableLine>& table) {
  json.Key("tenses").BeginArray();
  for (size_t i = 0; i < table.size(); ++i) {
    if (i == 0 || table[i].tense != table[i - 1].tense) {
      if (i > 0) json.EndArray().EndObject();
      json.BeginObject().Key("tense").String(table[i].tense).Key("forms").BeginArray();
    }
    json.BeginObject().Key("person");
    if (table[i].person.empty()) {
      json.Null();
    } else {
      json.String(table[i].person);
    }
    json.Key("form").String(table[i].form).EndObject();
  }
  if (!table.empty()) json.EndArray().EndObject();
  json.EndArray();
}

// conjugate WORD looks the word up and conjugates every verb headword it is
// a form of; conjugate HEADWORD-TEXT (codes included) conjugates that text.
int Conjugate(const Options& o) {
  if (o.words.size() != 1) return Usage("conjugate needs one WORD or HEADWORD-TEXT");
  const std::string& word = o.words[0];
  const Language* language = LanguageOf(o);
  if (language == nullptr) return Usage("--lang en|es is required");
  std::vector<std::string> verbs;  // headword texts, OEM
  Dictionary dictionary(*language);
  std::string name;
  const bool lookedUp = word.find('{') == std::string::npos;
  if (lookedUp) {
    if (const int status = OpenFor(o, dictionary, &name); status != kExitFound) return status;
    const std::vector<int32_t> words = DistinctMatches(dictionary, word);
    // A reflexive infinitive typed for a plain headword (irse: ir)
    // conjugates the reflexive verb, as the program's window does.
    for (int32_t w : words) {
      const std::string text = HeadwordTextOf(dictionary, w);
      if (language->isVerb(text.c_str())) {
        verbs.push_back(StartOfConjugation(*language, text.c_str(), TypedOem(word).c_str()).verbText);
      }
    }
    if (words.empty()) NotFound(word, name);
    if (!words.empty() && verbs.empty()) NotFound(word, name, "is a form of no verb in");
  } else {
    std::string text, error;
    if (!HeadwordTextArgument(word, &text, &error)) return Usage(error);
    verbs.push_back(text);
  }
  JsonWriter json;
  if (o.json) {
    BeginDocument(json, "conjugate", *language, lookedUp ? &name : nullptr);
    json.Key("word").String(ShownUtf8(word)).Key("verbs").BeginArray();
  }
  for (size_t i = 0; i < verbs.size(); ++i) {
    const std::vector<TableLine> table = ConjugationTable(*language, verbs[i]);
    if (o.json) {
      json.BeginObject();
      HeadwordMembers(json, verbs[i]);
      TableMembers(json, table);
      json.EndObject();
      continue;
    }
    const std::string header = ShownHeadword(o, verbs[i]);
    if (lookedUp && !o.tsv) std::printf("%s%s:\n", i > 0 ? "\n" : "", header.c_str());
    PrintTable(o, table, lookedUp ? &header : nullptr);
  }
  if (o.json) {
    json.EndArray();
    PrintDocument(json);
  }
  return verbs.empty() ? kExitNotFound : kExitFound;
}

int Forms(const Options& o) {
  if (o.language == nullptr) return Usage("--lang en|es is required");
  if (o.words.size() != 1) return Usage("give one HEADWORD-TEXT");
  std::string text, error;
  if (!HeadwordTextArgument(o.words[0], &text, &error)) return Usage(error);
  std::vector<std::string> forms;
  AcceptedForms(text, *o.language, forms);
  // In the order the recognition tries them, each once.
  if (o.language->formsTriedLastFirst) std::reverse(forms.begin(), forms.end());
  std::vector<std::string> distinct;
  for (const std::string& f : forms) {
    if (std::find(distinct.begin(), distinct.end(), f) == distinct.end()) distinct.push_back(f);
  }
  if (o.json) {
    JsonWriter json;
    BeginDocument(json, "forms", *o.language, nullptr);
    HeadwordMembers(json, text);
    json.Key("forms").BeginArray();
    for (const std::string& f : distinct) json.String(OemToUtf8(f.c_str()));
    json.EndArray();
    PrintDocument(json);
    return kExitFound;
  }
  for (const std::string& f : distinct) std::printf("%s\n", OemToUtf8(f.c_str()).c_str());
  return kExitFound;
}

// suggest WORD...: the suggestions for each word, best first, one
// WORD<TAB>HEADWORD line each and each spelling once (two headwords spelled
// alike give one line); the form the word was taken for (estube: estuve, of
// estar) is in the JSON document only.
int SuggestWords(const Options& o) {
  if (o.words.empty()) return Usage("suggest needs a WORD");
  Dictionary dictionary(kSpanishLanguage);
  std::string name;
  if (const int status = OpenFor(o, dictionary, &name); status != kExitFound) return status;
  // The finder's index takes the open file over as its own reader, so the
  // file is held in memory once.
  FinderIndex index(std::move(dictionary));
  const Dictionary& reader = index.reader();
  JsonWriter json;
  if (o.json) {
    BeginDocument(json, "suggest", reader.language(), &name);
    json.Key("words").BeginArray();
  }
  bool anySuggested = false;
  for (const std::string& word : o.words) {
    const std::vector<Suggestion> list = Suggest(index, TypedOem(word).c_str());
    if (list.empty()) NotFound(word, name, "no suggestion in");
    anySuggested = anySuggested || !list.empty();
    const std::string shown = ShownUtf8(word);
    if (o.json) {
      json.BeginObject().Key("word").String(shown).Key("suggestions").BeginArray();
      for (const Suggestion& s : list) {
        json.BeginObject();
        HeadwordMembers(json, HeadwordTextOf(reader, s.word));
        json.Key("form").String(OemToUtf8(s.form.c_str())).Key("cost").Number(s.cost).EndObject();
      }
      json.EndArray().EndObject();
      continue;
    }
    std::vector<std::string> printed;
    for (const Suggestion& s : list) {
      const std::string headword = OemToUtf8(s.headword.c_str());
      if (std::find(printed.begin(), printed.end(), headword) != printed.end()) continue;
      printed.push_back(headword);
      std::printf("%s\t%s\n", shown.c_str(), headword.c_str());
    }
  }
  if (o.json) {
    json.EndArray();
    PrintDocument(json);
  }
  return anySuggested ? kExitFound : kExitNotFound;
}

// search PATTERN: the headwords matching ? and * in word-list order;
// search --text WORD...: the headwords whose translations hold the words in
// a row, by where they stand. Both are bounded; past the bound a note on
// stderr says so.
int SearchHeadwords(const Options& o) {
  if (o.text && o.words.empty()) return Usage("search --text needs a WORD");
  if (!o.text && o.words.size() != 1) return Usage("search needs one PATTERN (or --text WORD...)");
  Dictionary dictionary(kSpanishLanguage);
  std::string name;
  if (const int status = OpenFor(o, dictionary, &name); status != kExitFound) return status;
  std::string typed;  // the words of a phrase, one blank between them
  for (const std::string& word : o.words) typed += (typed.empty() ? "" : " ") + word;
  const std::string oem = TypedOem(typed);
  std::vector<TranslationMatch> matches;  // with a pattern, only the words
  bool more = false;
  int bound = 0;
  // A search in the translations hands the open file to the finder's index
  // (held once); the headwords are then read through it.
  std::unique_ptr<FinderIndex> index;
  const Dictionary* source = &dictionary;
  if (o.text) {
    index = std::make_unique<FinderIndex>(std::move(dictionary));
    source = &index->reader();
    TranslationMatches found = SearchTranslations(*index, oem.c_str());
    matches = std::move(found.matches);
    more = found.more;
    bound = kMaxTranslationMatches;
  } else {
    const HeadwordList found = FindPatternMatches(dictionary, oem.c_str());
    for (int32_t w : found.words) matches.push_back({w, 0, false});
    more = found.more;
    bound = kMaxPatternMatches;
  }
  if (matches.empty())
    NotFound(typed, name, o.text ? "is in no translation in" : "no headword matches it in");
  if (o.json) {
    JsonWriter json;
    BeginDocument(json, "search", source->language(), &name);
    json.Key(o.text ? "text" : "pattern").String(ShownUtf8(typed)).Key("found").Bool(!matches.empty());
    json.Key("headwords").BeginArray();
    for (const TranslationMatch& m : matches) {
      json.BeginObject();
      HeadwordMembers(json, HeadwordTextOf(*source, m.word));
      if (o.text) json.Key("sense").Number(m.sense).Key("example").Bool(m.example);
      json.EndObject();
    }
    json.EndArray().Key("more").Bool(more);
    PrintDocument(json);
  } else {
    for (const TranslationMatch& m : matches)
      std::printf("%s\n", HeadwordToUtf8(HeadwordTextOf(*source, m.word).c_str()).c_str());
  }
  if (more) std::fprintf(stderr, "glossa: more than %d matches; showing the first %d\n", bound, bound);
  return matches.empty() ? kExitNotFound : kExitFound;
}

// Whether --help or -h comes after the command (before any "--").
bool HelpAsked(int argc, char** argv) {
  for (int i = 2; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) return true;
  }
  return false;
}

// The full check of a dictionary file: what an open checks, then every form
// record against the morphology. Exit 0 when sound, 1 with the faults
// listed, 2 when the file cannot be opened or is refused at open.
int Check(Options o) {
  if (o.words.size() != 1) return Usage("check needs one FILE");
  o.dict = o.words.front();
  o.dictGiven = !o.dict.empty();
  if (!o.dictGiven) return Usage("check needs one FILE");
  Dictionary dictionary(kSpanishLanguage);
  std::string name;
  if (const int status = OpenFor(o, dictionary, &name); status != kExitFound) return status;
  CheckReport report;
  const bool sound = CheckFormIndexAgainstMorphology(dictionary, &report);
  if (o.json) {
    JsonWriter json;
    BeginDocument(json, "check", dictionary.language(), &name);
    json.Key("sound")
        .Bool(sound)
        .Key("words")
        .Number(report.words)
        .Key("formRecords")
        .Number(report.formRecords);
    json.Key("faultCount").Number(report.faultCount).Key("faults").BeginArray();
    for (const std::string& fault : report.faults) json.String(OemToUtf8(fault.c_str()));
    json.EndArray();
    PrintDocument(json);
  } else {
    for (const std::string& fault : report.faults) {
      std::printf("%s: %s\n", ShownUtf8(name).c_str(), OemToUtf8(fault.c_str()).c_str());
    }
    if (report.faultCount > static_cast<int64_t>(report.faults.size())) {
      std::printf("%s: and %lld more\n", ShownUtf8(name).c_str(),
                  static_cast<long long>(report.faultCount - static_cast<int64_t>(report.faults.size())));
    }
    std::printf("%s: %d headwords, %d form records: %s\n", ShownUtf8(name).c_str(), report.words,
                report.formRecords, sound ? "sound" : "damaged");
  }
  return sound ? kExitFound : kExitNotFound;
}

// The first headword of each WORD as a flash card, from the entry's plain
// text as `lookup --entry` prints it, dated today.
int Export(const Options& o) {
  if (o.words.empty()) return Usage("export needs a WORD");
  Dictionary dictionary(kSpanishLanguage);
  std::string name;
  if (const int status = OpenFor(o, dictionary, &name); status != kExitFound) return status;
  char date[16] = {};
  const std::time_t now = std::time(nullptr);
  std::strftime(date, sizeof date, "%Y-%m-%d", std::localtime(&now));
  std::vector<StudyCard> cards;
  bool anyFound = false;
  for (const std::string& word : o.words) {
    const std::string typed = TypedOem(word);
    std::string collated = typed;
    dictionary.Collate(collated.data());
    const std::vector<int32_t> words = MatchingWords(dictionary, typed.c_str(), collated.c_str());
    if (words.empty()) {
      NotFound(word, name);
      continue;
    }
    anyFound = true;
    const std::string entry = EntryToUtf8(dictionary.ReadEntryText(words.front()), false);
    const std::string headword = HeadwordToUtf8(HeadwordTextOf(dictionary, words.front()).c_str());
    cards.push_back(MakeStudyCard(entry, headword, dictionary.language().id, date));
  }
  std::fputs((o.csv ? CardsToCsv(cards) : CardsToTsv(cards)).c_str(), stdout);
  return anyFound ? kExitFound : kExitNotFound;
}

int Run(int argc, char** argv) {
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(UsageOf("").c_str(), stdout);
    return kExitFound;
  }
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("glossa %s\n", GLOSSA_VERSION_STRING);
    return kExitFound;
  }
  if (argc >= 3 && !UsageOf(argv[1]).empty() && HelpAsked(argc, argv)) {
    std::fputs(UsageOf(argv[1]).c_str(), stdout);
    return kExitFound;
  }
  Options options;
  std::string error;
  if (!ParseOptions(argc, argv, &options, &error)) return Usage(error);
  if (options.command == "lookup") return Lookup(options);
  if (options.command == "prefix") return Prefix(options);
  if (options.command == "conjugate") return Conjugate(options);
  if (options.command == "suggest") return SuggestWords(options);
  if (options.command == "search") return SearchHeadwords(options);
  if (options.command == "check") return Check(options);
  if (options.command == "export") return Export(options);
  return Forms(options);
}

}  // namespace
}  // namespace glossa::cli

int main(int argc, char** argv) {
  // Into a file or a pipe the tool writes in large blocks, its messages
  // too: a batch of words costs a few writes, not one or two a word.
  if (!isatty(STDOUT_FILENO)) std::setvbuf(stdout, nullptr, _IOFBF, 1 << 16);
  if (!isatty(STDERR_FILENO)) std::setvbuf(stderr, nullptr, _IOFBF, 1 << 16);
  int status;
  try {
    status = glossa::cli::Run(argc, argv);
  } catch (const std::bad_alloc&) {
    std::fputs("glossa: out of memory\n", stderr);
    status = 2;
  }
  std::string error;
  if (!glossa::CloseStandardOutput(&error)) {
    std::fprintf(stderr, "glossa: %s\n", error.c_str());
    status = 2;
  }
  return status;
}
