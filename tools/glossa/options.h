// Command line of the glossa tool.
#pragma once

#include <string>
#include <vector>

#include "dict/language.h"

namespace glossa::cli {

struct Options {
  std::string command;                 // lookup, prefix, conjugate, forms, suggest, search, check, export
  bool dictGiven = false;              // --dict given
  std::string dict;                    // --dict FILE
  const Language* language = nullptr;  // --lang en|es, or null when not given
  bool entry = false;                  // --entry
  bool tsv = false;                    // --tsv
  bool codes = false;                  // --codes
  bool json = false;                   // --json
  bool text = false;                   // --text
  bool csv = false;                    // --csv
  std::vector<std::string> words;      // the remaining arguments
};

// False with *error set for an unknown option, a missing or empty value, or
// an option the command does not take.
bool ParseOptions(int argc, char** argv, Options* options, std::string* error);

// The usage lines of one command with its options, or the usage lines of
// every command for an empty name; empty for an unknown command.
std::string UsageOf(const std::string& command);

// The shipped dictionary of a language in the run folder.
std::string ShippedDictionary(const Language& language, const char* argv0);

}  // namespace glossa::cli
