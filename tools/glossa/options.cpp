#include "tools/glossa/options.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>

#include "dict/language.h"

namespace glossa::cli {

bool ParseOptions(int argc, char** argv, Options* options, std::string* error) {
  if (argc < 2) {
    *error = "missing command";
    return false;
  }
  options->command = argv[1];
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--entry") {
      options->entry = true;
    } else if (arg == "--tsv") {
      options->tsv = true;
    } else if (arg == "--dict" || arg == "--lang") {
      if (i + 1 == argc) {
        *error = arg + " needs a value";
        return false;
      }
      const std::string value = argv[++i];
      if (arg == "--dict") {
        options->dict = value;
      } else if (value == "en") {
        options->language = kLanguageEnglish;
      } else if (value == "es") {
        options->language = kLanguageSpanish;
      } else {
        *error = "--lang takes en or es, not " + value;
        return false;
      }
    } else if (arg == "--") {
      for (++i; i < argc; ++i) options->words.emplace_back(argv[i]);
    } else if (arg.size() > 1 && arg[0] == '-' && arg[1] == '-') {
      *error = "unknown option " + arg;
      return false;
    } else {
      options->words.push_back(arg);
    }
  }
  return true;
}

int LanguageOfFileName(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
  if (name.rfind("ENGLSPAN", 0) == 0) return kLanguageEnglish;
  if (name.rfind("SPANENGL", 0) == 0) return kLanguageSpanish;
  return -1;
}

std::string ShippedDictionary(int language, const char* argv0) {
  const char* file = language == kLanguageEnglish ? "ENGLSPAN.DIC" : "SPANENGL.DIC";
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
