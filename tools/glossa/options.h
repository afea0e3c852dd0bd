// Command line of the glossa tool.
#pragma once

#include <string>
#include <vector>

namespace glossa::cli {

struct Options {
  std::string command;             // lookup, prefix, conjugate, forms
  std::string dict;                // --dict FILE
  int language = -1;               // --lang en|es, or -1 when not given
  bool entry = false;              // --entry
  bool tsv = false;                // --tsv
  std::vector<std::string> words;  // the remaining arguments
};

// False with *error set for an unknown option or a missing value.
bool ParseOptions(int argc, char** argv, Options* options, std::string* error);

// The language of a dictionary file from its name: ENGLSPAN* English,
// SPANENGL* Spanish, -1 for any other name.
int LanguageOfFileName(const std::string& path);

// The shipped dictionary of a language in the run folder.
std::string ShippedDictionary(int language, const char* argv0);

}  // namespace glossa::cli
