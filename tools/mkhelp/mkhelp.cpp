// mkhelp SOURCE OUTPUT — writes the program's .HLP help file from its text
// source. mkhelp --html SOURCE FOLDER CHM — writes the sources of the
// compiled HTML help file CHM (the project, contents, index and one page a
// topic) into FOLDER, for the HTML help compiler.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dict/atomic_file.h"
#include "tools/mkhelp/help_file.h"
#include "tools/mkhelp/help_html.h"
#include "tools/mkhelp/help_source.h"

namespace {

// Reads and parses the source; false with *error naming the file.
bool ReadSource(const std::string& sourcePath, glossa::HelpDocument& document, std::string* error) {
  errno = 0;
  std::ifstream in(sourcePath, std::ios::binary);
  std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in && !in.eof()) {
    *error = sourcePath + ": cannot read: " + (errno != 0 ? std::strerror(errno) : "unknown error");
    return false;
  }
  std::string message;
  if (!glossa::ParseHelpSource(source, document, &message)) {
    *error = sourcePath + ": " + message;
    return false;
  }
  return true;
}

bool MakeHelp(const std::string& sourcePath, const std::string& outputPath, std::string* error) {
  glossa::HelpDocument document;
  if (!ReadSource(sourcePath, document, error)) return false;
  std::vector<uint8_t> bytes;
  std::string message;
  if (!glossa::BuildHelpFile(document, bytes, &message)) {
    *error = sourcePath + ": " + message;
    return false;
  }
  if (!glossa::WriteFileAtomically(outputPath, bytes, &message)) {
    *error = outputPath + ": " + message;
    return false;
  }
  return true;
}

bool MakeHtmlHelp(const std::string& sourcePath, const std::string& folder, const std::string& chmName,
                  std::string* error) {
  glossa::HelpDocument document;
  if (!ReadSource(sourcePath, document, error)) return false;
  for (const glossa::HtmlHelpFile& file : glossa::BuildHtmlHelp(document, chmName)) {
    const std::string path = folder + "/" + file.name;
    std::string message;
    const auto* data = reinterpret_cast<const uint8_t*>(file.text.data());
    if (!glossa::WriteFileAtomically(path, {data, file.text.size()}, &message)) {
      *error = path + ": " + message;
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const bool html = argc == 5 && std::strcmp(argv[1], "--html") == 0;
  if (argc != 3 && !html) {
    std::fprintf(stderr, "usage: mkhelp SOURCE OUTPUT\n       mkhelp --html SOURCE FOLDER CHM\n");
    return 2;
  }
  std::string error;
  const bool made =
      html ? MakeHtmlHelp(argv[2], argv[3], argv[4], &error) : MakeHelp(argv[1], argv[2], &error);
  if (!made) {
    std::fprintf(stderr, "mkhelp: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
