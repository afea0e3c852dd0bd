// mkhelp SOURCE OUTPUT — writes the program's help file from its text source.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dict/atomic_file.h"
#include "tools/mkhelp/help_file.h"
#include "tools/mkhelp/help_source.h"

namespace {

// Reads, builds and writes; false with *error naming the file at fault.
bool MakeHelp(const std::string& sourcePath, const std::string& outputPath, std::string* error) {
  errno = 0;
  std::ifstream in(sourcePath, std::ios::binary);
  std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in && !in.eof()) {
    *error = sourcePath + ": cannot read: " + (errno != 0 ? std::strerror(errno) : "unknown error");
    return false;
  }
  glossa::HelpDocument document;
  std::vector<uint8_t> bytes;
  std::string message;
  if (!glossa::ParseHelpSource(source, document, &message) ||
      !glossa::BuildHelpFile(document, bytes, &message)) {
    *error = sourcePath + ": " + message;
    return false;
  }
  if (!glossa::WriteFileAtomically(outputPath, bytes, &message)) {
    *error = outputPath + ": " + message;
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: mkhelp SOURCE OUTPUT\n");
    return 2;
  }
  std::string error;
  if (!MakeHelp(argv[1], argv[2], &error)) {
    std::fprintf(stderr, "mkhelp: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
