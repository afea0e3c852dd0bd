/*
 * Replaces a file as a whole: the new bytes go to a temporary file in the target's folder, and a
 * single rename puts them in place, so a failure before that rename leaves the old file as it was.
 * Open picks the kind of temporary file, WriteAt, ReadAt and Resize work on it in whatever order,
 * and Commit flushes, names and renames it. Where the system allows, the temporary file has no
 * name until Commit; otherwise it is a hidden file that Discard removes. The platform blocks at
 * the top give the rest one set of calls, which report failure through errno or a reason string.
 */
#include "dict/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#ifdef _WIN32
#include <io.h>
#include <process.h>

#include <filesystem>
#include <system_error>
#else
#include <unistd.h>
#endif
#ifdef __linux__
#include <sys/random.h>
#else
#include <random>
#endif

namespace glossa {
namespace {

// At most this much to one write call: 32-bit counts on Windows.
constexpr size_t kMostPerCall = size_t{1} << 30;

#ifdef _WIN32
constexpr const char* kSeparators = "/\\";
int CreateExclusive(const std::string& name) {
  // _O_EXCL makes the call fail with EEXIST on a taken name, which CreateNamed relies on to try
  // another. _O_BINARY keeps newline bytes from being translated.
  return _open(name.c_str(), _O_RDWR | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
}
int WriteSomeAt(int fd, const uint8_t* data, size_t n, uint64_t offset) {
  // There is no positioned write here, so the descriptor's file position moves with each call;
  // callers pass an offset every time and must not count on the position.
  if (_lseeki64(fd, static_cast<__int64>(offset), SEEK_SET) < 0) return -1;
  return _write(fd, data, static_cast<unsigned>(n < kMostPerCall ? n : kMostPerCall));
}
int ReadSomeAt(int fd, uint8_t* data, size_t n, uint64_t offset) {
  if (_lseeki64(fd, static_cast<__int64>(offset), SEEK_SET) < 0) return -1;
  return _read(fd, data, static_cast<unsigned>(n < kMostPerCall ? n : kMostPerCall));
}
int SetSize(int fd, uint64_t size) { return _chsize_s(fd, static_cast<__int64>(size)) == 0 ? 0 : -1; }
int SyncToDisk(int fd) { return _commit(fd); }
int CloseFile(int fd) { return _close(fd); }
int ProcessId() { return _getpid(); }
void SyncFolder(const std::string&) {}

// What is at path: nothing, a regular file, a folder or something else.
enum class Kind { kNothing, kRegular, kFolder, kOther };
Kind KindOf(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // With ec passed, a failed query does not throw; it ends up as kNothing.
  const fs::file_status status = fs::status(path, ec);
  if (!fs::exists(status)) return Kind::kNothing;
  return fs::is_regular_file(status) ? Kind::kRegular
         : fs::is_directory(status)  ? Kind::kFolder
                                     : Kind::kOther;
}
// Puts the file from in place of to, replacing an existing one; false with
// *reason set.
bool Replace(const std::string& from, const std::string& to, std::string* reason) {
  std::error_code ec;
  std::filesystem::rename(from, to, ec);
  if (ec) *reason = ec.message();
  return !ec;
}
bool Identical(const std::string& a, const std::string& b) {
  std::error_code ec;
  return std::filesystem::equivalent(a, b, ec) && !ec;
}
#else
constexpr const char* kSeparators = "/";
int CreateExclusive(const std::string& name) {
  // The mode 0666 is narrowed by the process's umask, as for an ordinarily created file.
  return open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}
int WriteSomeAt(int fd, const uint8_t* data, size_t n, uint64_t offset) {
  // The cap of 1 << 30 also lets the count returned fit in an int.
  return static_cast<int>(pwrite(fd, data, n < kMostPerCall ? n : kMostPerCall, static_cast<off_t>(offset)));
}
int ReadSomeAt(int fd, uint8_t* data, size_t n, uint64_t offset) {
  return static_cast<int>(pread(fd, data, n < kMostPerCall ? n : kMostPerCall, static_cast<off_t>(offset)));
}
int SetSize(int fd, uint64_t size) { return ftruncate(fd, static_cast<off_t>(size)); }
int SyncToDisk(int fd) { return fsync(fd); }
int CloseFile(int fd) { return close(fd); }
int ProcessId() { return getpid(); }
// Makes the rename itself durable.
void SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A failure here is not reported: the rename has already happened, and Commit still succeeds.
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

enum class Kind { kNothing, kRegular, kFolder, kOther };
Kind KindOf(const std::string& path) {
  struct stat s;
  if (stat(path.c_str(), &s) != 0) return Kind::kNothing;
  return S_ISREG(s.st_mode) ? Kind::kRegular : S_ISDIR(s.st_mode) ? Kind::kFolder : Kind::kOther;
}
bool Replace(const std::string& from, const std::string& to, std::string* reason) {
  if (rename(from.c_str(), to.c_str()) == 0) return true;
  *reason = std::strerror(errno);
  return false;
}
bool Identical(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  // Two paths name one file when device and inode both agree; if either path cannot be queried the
  // answer is false.
  return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}
#endif

// 64 bits no other process can predict, from the system.
uint64_t Unpredictable() {
#ifdef __linux__
  uint64_t v = 0;
  // getrandom may return fewer bytes than asked for or be interrupted, so the loop goes on from
  // the bytes already filled.
  for (size_t got = 0; got < sizeof v;) {
    const ssize_t n = getrandom(reinterpret_cast<char*>(&v) + got, sizeof v - got, 0);
    if (n > 0) {
      got += static_cast<size_t>(n);
    } else if (errno != EINTR) {
      break;  // the clock and process id below still vary the names
    }
  }
  return v;
#else
  std::random_device device;
  return uint64_t{device()} << 32 | device();
#endif
}

std::string Reason(int number) { return std::strerror(number); }

// The folder part of path, for example "." for "a.bin", "/" for "/a.bin" and "out" for
// "out/a.bin". The temporary file must be in this folder so that the rename stays within one file
// system.
std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of(kSeparators);
  if (slash == std::string::npos) return ".";
  if (slash == 0) return path.substr(0, 1);
  return path.substr(0, slash);
}

std::string BaseOf(const std::string& path) {
  const size_t slash = path.find_last_of(kSeparators);
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A hidden name beside the output that no other process can predict: the
// names of one process are a sequence mixed from a random start.
std::string TemporaryName(const std::string& folder, const std::string& base) {
  // Seeded once, on the first call; later calls only step it. The process id is shifted into the
  // top 16 bits, away from the fast-changing low bits of the clock.
  static uint64_t state = Unpredictable() ^
                          static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                          static_cast<uint64_t>(ProcessId()) << 48;
  // The step is odd and the mix is reversible, so the sequence does not repeat a value before 2^64
  // steps.
  uint64_t z = state += 0x9E3779B97F4A7C15ull;  // the steps and mix of SplitMix64
  z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ z >> 27) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  char tag[24];
  std::snprintf(tag, sizeof tag, "%016llx", static_cast<unsigned long long>(z));
  // The base is cut to 200 bytes to leave room for the additions: 2 dots, 16 hex digits and ".tmp"
  // make at most 222 bytes, under the usual limit of 255 for a name.
  return folder + "/." + base.substr(0, 200) + "." + tag + ".tmp";
}

// Writes all of bytes, however many calls it takes; 3 GiB needs at least three because of
// kMostPerCall. An interrupted call is repeated, and a call that writes nothing counts as a full
// disk so that the loop cannot spin. *number is set only on failure, and empty bytes succeed
// without a call.
bool WriteAllAt(int fd, std::span<const uint8_t> bytes, uint64_t offset, int* number) {
  size_t done = 0;
  while (done < bytes.size()) {
    const int n = WriteSomeAt(fd, bytes.data() + done, bytes.size() - done, offset + done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      *number = n < 0 ? errno : ENOSPC;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

bool ReadAllAt(int fd, std::span<uint8_t> bytes, uint64_t offset, int* number) {
  size_t done = 0;
  while (done < bytes.size()) {
    const int n = ReadSomeAt(fd, bytes.data() + done, bytes.size() - done, offset + done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      *number = n < 0 ? errno : EIO;  // a file shorter than what was written to it
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// A fresh file under a name created exclusively; -1 with *error set.
int CreateNamed(const std::string& folder, const std::string& base, std::string* temp, std::string* error) {
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    *temp = TemporaryName(folder, base);
    fd = CreateExclusive(*temp);
    // Only a taken name is worth another try; other errors would come back with each new name.
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    *error = "cannot create a temporary file in " + folder + ": " + Reason(errno);
    // Cleared so that Discard does not remove a file that was not created here.
    temp->clear();
  }
  return fd;
}

// Flushes fd to the disk and closes it; false with *error set, fd closed
// either way.
bool SyncAndClose(int fd, std::string* error) {
  bool ok = true;
  if (SyncToDisk(fd) != 0) {
    ok = false;
    *error = "cannot flush the temporary file to the disk: " + Reason(errno);
  }
  // The close is made even after a failed flush, but the flush's error is the one kept.
  if (CloseFile(fd) != 0 && ok) {
    ok = false;
    *error = "cannot write the temporary file: " + Reason(errno);
  }
  return ok;
}

#if defined(O_TMPFILE) && !defined(_WIN32)
// A file without a name in folder: a process killed while writing it leaves
// nothing behind. -1 when the folder's file system cannot do this.
int OpenUnnamed(const std::string& folder) {
  // Without O_EXCL, O_TMPFILE leaves the file open to being linked in later, which LinkUnnamed
  // needs.
  return open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
}

// Links the unnamed file in under a fresh hidden name; empty when the
// system lets no name be given to it.
std::string LinkUnnamed(int fd, const std::string& folder, const std::string& base) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string name = TemporaryName(folder, base);
    // Linking straight from the descriptor may need a privilege, so the second call goes through
    // the descriptor's entry in /proc. linkat never replaces an existing file, which is why the
    // file gets a temporary name first and is renamed afterwards.
    if (linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0 ||
        linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      return name;
    }
    if (errno != EEXIST) break;
  }
  return {};
}

// Copies the whole of the unnamed file from into the named file to.
bool CopyFile(int from, int to, std::string* error) {
  uint8_t chunk[16384];
  for (uint64_t at = 0;;) {
    // Reading by explicit offset leaves the position of from alone, and a result of 0 marks the
    // end of the file.
    const ssize_t n = pread(from, chunk, sizeof chunk, static_cast<off_t>(at));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      *error = "cannot read the temporary file back: " + Reason(errno);
      return false;
    }
    if (n == 0) return true;
    int number = 0;
    if (!WriteAllAt(to, {chunk, static_cast<size_t>(n)}, at, &number)) {
      *error = "cannot write the temporary file: " + Reason(number);
      return false;
    }
    at += static_cast<uint64_t>(n);
  }
}
#else
int OpenUnnamed(const std::string&) { return -1; }
std::string LinkUnnamed(int, const std::string&, const std::string&) { return {}; }
bool CopyFile(int, int, std::string*) { return false; }
#endif

}  // namespace

AtomicFile::~AtomicFile() { Discard(); }

// Drops the temporary file and returns to the closed state; calling it again does nothing. The
// close comes before the remove because Windows does not delete a file that is still open this
// way.
void AtomicFile::Discard() {
  if (fd_ >= 0) CloseFile(fd_);
  fd_ = -1;
  if (!temp_.empty()) std::remove(temp_.c_str());
  temp_.clear();
}

bool AtomicFile::Open(const std::string& path, std::string* error) {
  // An object can be opened again: whatever was written and not committed is dropped first.
  Discard();
  const Kind kind = KindOf(path);
  if (kind == Kind::kFolder || kind == Kind::kOther) {
    *error = kind == Kind::kFolder ? "is a directory" : "not a regular file; it is left as it is";
    return false;
  }
  path_ = path;
  folder_ = FolderOf(path);
  base_ = BaseOf(path);
  fd_ = OpenUnnamed(folder_);
  unnamed_ = fd_ >= 0;
  if (!unnamed_) fd_ = CreateNamed(folder_, base_, &temp_, error);
  return fd_ >= 0;
}

bool AtomicFile::WriteAt(uint64_t offset, std::span<const uint8_t> bytes, std::string* error) {
  // Stays EBADF when no file is open, since the && then skips the write.
  int number = EBADF;
  if (fd_ >= 0 && WriteAllAt(fd_, bytes, offset, &number)) return true;
  *error = "cannot write the temporary file: " + Reason(number);
  return false;
}

bool AtomicFile::ReadAt(uint64_t offset, std::span<uint8_t> bytes, std::string* error) {
  int number = EBADF;
  if (fd_ >= 0 && ReadAllAt(fd_, bytes, offset, &number)) return true;
  *error = "cannot read the temporary file back: " + Reason(number);
  return false;
}

bool AtomicFile::Resize(uint64_t size, std::string* error) {
  // Growing the file fills the new part with zero bytes.
  if (fd_ >= 0 && SetSize(fd_, size) == 0) return true;
  *error = "cannot set the size of the temporary file: " + Reason(fd_ >= 0 ? errno : EBADF);
  return false;
}

// On success the target holds the new bytes; on failure the temporary file is discarded. Either
// way the object ends up closed, and further writes fail until the next Open.
bool AtomicFile::Commit(std::string* error) {
  if (fd_ < 0) {
    *error = "cannot write the temporary file: " + Reason(EBADF);
    return false;
  }
  if (unnamed_) {
    // Flushed before it gets a name, so that the name never stands for bytes that are not yet on
    // the disk.
    if (SyncToDisk(fd_) != 0) {
      *error = "cannot write the temporary file: " + Reason(errno);
      Discard();
      return false;
    }
    temp_ = LinkUnnamed(fd_, folder_, base_);
    if (temp_.empty()) {
      // No name can be given to it: the bytes go to a named file instead.
      const int named = CreateNamed(folder_, base_, &temp_, error);
      if (named < 0) {
        Discard();
        return false;
      }
      std::string closing;
      const bool copied = CopyFile(fd_, named, error);
      // Run even when the copy failed, because it is what closes named; closing is separate so
      // that the copy's error is not overwritten.
      const bool closed = SyncAndClose(named, &closing);
      if (!copied || !closed) {
        if (copied) *error = closing;
        Discard();
        return false;
      }
    }
    CloseFile(fd_);
  } else if (!SyncAndClose(fd_, error)) {
    // SyncAndClose has already closed the descriptor; without this, Discard would close the same
    // number twice.
    fd_ = -1;
    Discard();
    return false;
  }
  fd_ = -1;
  std::string reason;
  // The descriptor is closed by now, which Windows needs for the rename to work.
  if (!Replace(temp_, path_, &reason)) {
    *error = "cannot replace it: " + reason;
    Discard();
    return false;
  }
  // The temporary name is gone after the rename, so the destructor must have nothing left to
  // remove.
  temp_.clear();
  SyncFolder(folder_);
  return true;
}

bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes, std::string* error) {
  AtomicFile file;
  // The first step to fail stops the chain with its message in *error, and the destructor of file
  // clears away what was written.
  return file.Open(path, error) && file.WriteAt(0, bytes, error) && file.Commit(error);
}

bool SameFile(const std::string& a, const std::string& b) { return Identical(a, b); }

}  // namespace glossa
