#include "dict/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#include <process.h>
#else
#include <unistd.h>
#endif

namespace glossa {
namespace {

#ifdef _WIN32
constexpr const char* kSeparators = "/\\";
int CreateExclusive(const std::string& name) {
  return _open(name.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
}
int WriteSome(int fd, const uint8_t* data, size_t n) {
  return _write(fd, data, static_cast<unsigned>(n < (1u << 30) ? n : (1u << 30)));
}
int SyncToDisk(int fd) { return _commit(fd); }
int CloseFile(int fd) { return _close(fd); }
int ProcessId() { return _getpid(); }
void SyncFolder(const std::string&) {}
#else
constexpr const char* kSeparators = "/";
int CreateExclusive(const std::string& name) {
  return open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}
int WriteSome(int fd, const uint8_t* data, size_t n) {
  return static_cast<int>(write(fd, data, n < (1u << 30) ? n : (1u << 30)));
}
int SyncToDisk(int fd) { return fsync(fd); }
int CloseFile(int fd) { return close(fd); }
int ProcessId() { return getpid(); }
// Makes the rename itself durable.
void SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}
#endif

std::string Reason(int number) { return std::strerror(number); }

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

// A hidden name beside the output that no other process can predict.
std::string TemporaryName(const std::string& folder, const std::string& base) {
  static std::mt19937_64 generator = [] {
    std::random_device device;
    const auto now = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::seed_seq seed{device(), device(), static_cast<unsigned>(now), static_cast<unsigned>(ProcessId())};
    return std::mt19937_64(seed);
  }();
  char tag[24];
  std::snprintf(tag, sizeof tag, "%016llx", static_cast<unsigned long long>(generator()));
  return folder + "/." + base.substr(0, 200) + "." + tag + ".tmp";
}

bool WriteAll(int fd, std::span<const uint8_t> bytes, int* number) {
  size_t done = 0;
  while (done < bytes.size()) {
    const int n = WriteSome(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      *number = n < 0 ? errno : ENOSPC;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// Writes, flushes to the disk and closes fd; false with *error set, fd
// closed either way.
bool FillAndClose(int fd, std::span<const uint8_t> bytes, std::string* error) {
  int number = 0;
  bool ok = WriteAll(fd, bytes, &number);
  if (!ok) *error = "cannot write the temporary file: " + Reason(number);
  if (ok && SyncToDisk(fd) != 0) {
    ok = false;
    *error = "cannot flush the temporary file to the disk: " + Reason(errno);
  }
  if (CloseFile(fd) != 0 && ok) {
    ok = false;
    *error = "cannot write the temporary file: " + Reason(errno);
  }
  return ok;
}

#if defined(O_TMPFILE) && !defined(_WIN32)
// The whole file written without a name, then linked in under a fresh one:
// a process killed on the way leaves nothing behind. False with *temp empty
// when the folder's file system cannot do this (the caller then uses a named
// temporary file); false with *error set when writing failed.
bool WriteUnnamed(const std::string& folder, const std::string& base, std::span<const uint8_t> bytes,
                  std::string* temp, std::string* error) {
  temp->clear();
  const int fd = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  int number = 0;
  if (!WriteAll(fd, bytes, &number) || SyncToDisk(fd) != 0) {
    *error = "cannot write the temporary file: " + Reason(number != 0 ? number : errno);
    close(fd);
    return false;
  }
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string name = TemporaryName(folder, base);
    if (linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0 ||
        linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      *temp = name;
      break;
    }
    if (errno != EEXIST) break;
  }
  close(fd);
  return !temp->empty();
}
#else
bool WriteUnnamed(const std::string&, const std::string&, std::span<const uint8_t>, std::string* temp,
                  std::string*) {
  temp->clear();
  return false;
}
#endif

// The whole file written under a fresh name created exclusively.
bool WriteNamed(const std::string& folder, const std::string& base, std::span<const uint8_t> bytes,
                std::string* temp, std::string* error) {
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    *temp = TemporaryName(folder, base);
    fd = CreateExclusive(*temp);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    *error = "cannot create a temporary file in " + folder + ": " + Reason(errno);
    temp->clear();
    return false;
  }
  if (FillAndClose(fd, bytes, error)) return true;
  std::remove(temp->c_str());
  temp->clear();
  return false;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes, std::string* error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    *error = fs::is_directory(status) ? "is a directory" : "not a regular file; it is left as it is";
    return false;
  }
  const std::string folder = FolderOf(path), base = BaseOf(path);
  std::string temp;
  error->clear();
  if (!WriteUnnamed(folder, base, bytes, &temp, error)) {
    if (!error->empty()) return false;
    if (!WriteNamed(folder, base, bytes, &temp, error)) return false;
  }
  fs::rename(temp, path, ec);  // replaces an existing file, on Windows too
  if (ec) {
    std::remove(temp.c_str());
    *error = "cannot replace it: " + ec.message();
    return false;
  }
  SyncFolder(folder);
  return true;
}

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  return std::filesystem::equivalent(a, b, ec) && !ec;
}

}  // namespace glossa
