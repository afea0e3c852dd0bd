// Replacing a file whole: the dictionary compiler and the build tools write
// their outputs through here, so that a reader sees the old file or the new
// one and never a mixture, and a failure leaves the old file as it was.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace glossa {

// A file being written in place of path: its bytes go to a temporary file of
// its own in path's folder, created exclusively under a name no one can guess
// (a link planted under any name is never followed, no other file is
// touched; on Linux the file has no name at all until it is complete), and
// Commit flushes it to the disk and renames it over path. An existing path
// that is not a regular file (a folder, a device, a pipe) is refused; a
// symbolic link at path is replaced, not followed. A file not committed is
// removed when the object goes, so a failure leaves path as it was.
class AtomicFile {
 public:
  AtomicFile() = default;
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;
  ~AtomicFile();

  // Creates the temporary file for path. False with *error saying what
  // failed and why.
  bool Open(const std::string& path, std::string* error);
  // Writes bytes at offset of the new file, in any order; a gap left
  // unwritten reads as zeros. False with *error set.
  bool WriteAt(uint64_t offset, std::span<const uint8_t> bytes, std::string* error);
  // Reads bytes.size() bytes at offset of the new file back into bytes.
  // False with *error set.
  bool ReadAt(uint64_t offset, std::span<uint8_t> bytes, std::string* error);
  // Cuts the new file to size bytes (or makes it that long with zeros).
  // False with *error set.
  bool Resize(uint64_t size, std::string* error);
  // Flushes the new file to the disk and puts it in place of path. False
  // with *error set and the temporary file removed.
  bool Commit(std::string* error);

 private:
  void Discard();

  std::string path_, folder_, base_;
  std::string temp_;  // the temporary file's name; empty while it has none
  int fd_ = -1;
  bool unnamed_ = false;
};

// Writes bytes to path through an AtomicFile. On failure the temporary file
// is removed and *error says what failed and why.
bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes, std::string* error);

// Whether the two paths name one existing file, links followed (the same
// file by identity, whatever the names).
bool SameFile(const std::string& a, const std::string& b);

}  // namespace glossa
