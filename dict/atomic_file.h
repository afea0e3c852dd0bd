// Replacing a file whole: the dictionary compiler and the build tools write
// their outputs through here, so that a reader sees the old file or the new
// one and never a mixture, and a failure leaves the old file as it was.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace glossa {

// Writes bytes to path through a temporary file of its own in path's folder,
// created exclusively under a name no one can guess (a link planted under any
// name is never followed, no other file is touched; on Linux the file has no
// name at all until it is complete), flushed to the disk, then renamed over
// path. An existing path that is not a regular file (a folder, a device, a
// pipe) is refused; a symbolic link at path is replaced, not followed. On
// failure the temporary file is removed and *error says what failed and why.
bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes, std::string* error);

// Whether the two paths name one existing file, links followed (the same
// file by identity, whatever the names).
bool SameFile(const std::string& a, const std::string& b);

}  // namespace glossa
