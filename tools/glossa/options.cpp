#include "tools/glossa/options.h"

#include <unistd.h>

#include <climits>
#include <cstring>

namespace glossa::cli {
namespace {

// What each command takes: its usage line and its options.
struct CommandSpec {
  const char* name;
  const char* usage;
  const char* options;  // the options it takes, each followed by a space
};

constexpr CommandSpec kCommands[] = {
    {"lookup",
     "glossa lookup [--dict FILE] [--lang en|es] [--entry] [--codes] [--json] WORD...\n"
     "       glossa lookup [--dict FILE] [--lang en|es] [--entry] [--codes] [--json] -   (words from stdin, "
     "one a line)",
     "--dict --lang --entry --codes --json "},
    {"prefix", "glossa prefix [--dict FILE] [--lang en|es] [--codes] [--json] PREFIX",
     "--dict --lang --codes --json "},
    {"conjugate",
     "glossa conjugate [--dict FILE] [--lang en|es] [--codes] [--tsv | --json] WORD|HEADWORD-TEXT",
     "--dict --lang --codes --tsv --json "},
    {"forms", "glossa forms --lang en|es [--json] HEADWORD-TEXT", "--lang --json "},
    {"suggest", "glossa suggest [--dict FILE] [--lang en|es] [--json] WORD...", "--dict --lang --json "},
    {"check", "glossa check [--lang en|es] [--json] FILE", "--lang --json "},
    {"export", "glossa export [--dict FILE] [--lang en|es] [--csv] WORD...", "--dict --lang --csv "},
    {"search",
     "glossa search [--dict FILE] [--lang en|es] [--json] PATTERN\n"
     "       glossa search [--dict FILE] [--lang en|es] [--json] --text WORD...",
     "--dict --lang --text --json "},
};

const CommandSpec* FindCommand(const std::string& name) {
  for (const CommandSpec& c : kCommands) {
    if (name == c.name) return &c;
  }
  return nullptr;
}

bool Takes(const CommandSpec& command, const std::string& option) {
  return std::strstr(command.options, (option + " ").c_str()) != nullptr;
}

struct OptionHelp {
  const char* name;
  const char* text;
};

constexpr OptionHelp kOptionHelp[] = {
    {"--dict",
     "  --dict FILE    the dictionary to read; its language follows its name (ENGLSPAN* English,\n"
     "                 SPANENGL* Spanish) unless --lang is given\n"},
    {"--lang", "  --lang en|es   the language, and without --dict its shipped dictionary\n"},
    {"--entry", "  --entry        also print the entry of the first match, after a blank line\n"},
    {"--codes", "  --codes        print headwords with their codes\n"},
    {"--tsv", "  --tsv          one line a form: [HEADWORD<TAB>]TENSE<TAB>PERSON<TAB>FORM\n"},
    {"--text", "  --text         search the translations for a word or phrase (the WORDs, in a row)\n"},
    {"--csv", "  --csv          flash cards as CSV instead of tab-separated lines\n"},
    {"--json", "  --json         print one JSON document (its shape is described in the README)\n"},
};

}  // namespace

std::string UsageOf(const std::string& command) {
  std::string usage;
  for (const CommandSpec& c : kCommands) {
    if (!command.empty() && command != c.name) continue;
    usage += usage.empty() ? "usage: " : "       ";
    usage += c.usage;
    usage += '\n';
    if (command.empty()) continue;
    for (const OptionHelp& option : kOptionHelp) {
      if (Takes(c, option.name)) usage += option.text;
    }
  }
  if (command.empty()) usage += "       glossa --version\n       glossa COMMAND --help\n";
  return usage;
}

bool ParseOptions(int argc, char** argv, Options* options, std::string* error) {
  if (argc < 2) {
    *error = "missing command";
    return false;
  }
  options->command = argv[1];
  const CommandSpec* command = FindCommand(options->command);
  if (command == nullptr) {
    *error = "unknown command " + options->command;
    return false;
  }
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--") {
      for (++i; i < argc; ++i) options->words.emplace_back(argv[i]);
      break;
    }
    if (arg.size() < 2 || arg[0] != '-' || arg[1] != '-') {
      options->words.push_back(arg);
      continue;
    }
    if (!Takes(*command, arg)) {
      *error = (arg == "--dict" || arg == "--lang" || arg == "--entry" || arg == "--tsv" ||
                arg == "--codes" || arg == "--json" || arg == "--text" || arg == "--csv")
                   ? options->command + " does not take " + arg
                   : "unknown option " + arg;
      return false;
    }
    if (arg == "--dict" || arg == "--lang") {
      if (i + 1 == argc || argv[i + 1][0] == '\0') {
        *error = arg + (arg == "--dict" ? " needs a file name" : " needs en or es");
        return false;
      }
      const std::string value = argv[++i];
      if (arg == "--dict") {
        options->dict = value;
        options->dictGiven = true;
      } else if (const Language* language = LanguageByCode(value)) {
        options->language = language;
      } else {
        *error = "--lang takes en or es, not " + value;
        return false;
      }
    } else if (arg == "--entry") {
      options->entry = true;
    } else if (arg == "--tsv") {
      options->tsv = true;
    } else if (arg == "--codes") {
      options->codes = true;
    } else if (arg == "--json") {
      options->json = true;
    } else if (arg == "--text") {
      options->text = true;
    } else if (arg == "--csv") {
      options->csv = true;
    }
  }
  if (options->tsv && options->json) {
    *error = "give --tsv or --json, not both";
    return false;
  }
  return true;
}

std::string ShippedDictionary(const Language& language, const char* argv0) {
  const char* file = language.fileName;
  char self[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  std::string dir;
  if (n > 0) {
    self[n] = '\0';
    dir = self;
  } else {
    dir = argv0;
  }
  const size_t slash = dir.find_last_of('/');
  dir = slash == std::string::npos ? "." : dir.substr(0, slash);
  // The run folder of the build that made this tool; failing that (the
  // tree was moved), the run folder beside build/native/bin.
  const std::string built = std::string(GLOSSA_RUN_DIR) + "/" + file;
  if (access(built.c_str(), R_OK) == 0) return built;
  return dir + "/../../run/" + file;
}

}  // namespace glossa::cli
