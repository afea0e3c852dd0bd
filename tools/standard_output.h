// The end of a command-line tool's output: what was written to the standard
// output must have arrived, or the tool says so and fails.
#pragma once

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace glossa {

// Flushes and closes the standard output. False with *error ("cannot write
// the output: No space left on device") when anything written to it was
// lost: a full disk, a closed or broken pipe, a standard output that was
// never open. A standard output that was closed and never written to is
// no failure.
inline bool CloseStandardOutput(std::string* error) {
  errno = 0;
  int number = 0;
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) number = errno != 0 ? errno : EIO;
  errno = 0;
  if (std::fclose(stdout) != 0 && number == 0 && errno != EBADF) number = errno != 0 ? errno : EIO;
  if (number == 0) return true;
  *error = std::string("cannot write the output: ") + std::strerror(number);
  return false;
}

}  // namespace glossa
