/*
 * Keeps settings as values under one per-user registry key, which is opened and closed again
 * within each call. Numbers and binary data pass unchanged through QueryExact and Set, while
 * strings are UTF-8 in the program and UTF-16 in the registry. Failures are reported as false,
 * without a reason.
 */
#include "winshared/settings.h"

#include <vector>

namespace glossa {
namespace {

// The settings key, opened for reading or created for writing; nullptr when
// it cannot be.
HKEY OpenSettings(bool write) {
  HKEY key = nullptr;
  // Creating also opens a key that exists already. Reading creates nothing, so before the first
  // write every read fails.
  const LONG status = write ? RegCreateKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, nullptr, 0, KEY_SET_VALUE,
                                              nullptr, &key, nullptr)
                            : RegOpenKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_QUERY_VALUE, &key);
  return status == ERROR_SUCCESS ? key : nullptr;
}

std::wstring Wide(const std::string& text) {
  if (text.empty()) return {};
  // The first call only measures. With an explicit length no terminator is counted, and a failed
  // conversion yields an empty string.
  const int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring out(n > 0 ? n : 0, L'\0');
  if (n > 0) MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
  return out;
}

std::string Narrow(const wchar_t* text, size_t length) {
  if (length == 0) return {};
  const int n = WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
  std::string out(n > 0 ? n : 0, '\0');
  if (n > 0) WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), out.data(), n, nullptr, nullptr);
  return out;
}

bool QueryExact(const char* name, DWORD wantedType, void* data, DWORD size) {
  HKEY key = OpenSettings(false);
  if (!key) return false;
  DWORD type = 0, got = size;
  const LONG status = RegQueryValueExA(key, name, nullptr, &type, static_cast<BYTE*>(data), &got);
  RegCloseKey(key);
  // A longer value already fails with ERROR_MORE_DATA; comparing the sizes refuses a shorter one
  // too.
  return status == ERROR_SUCCESS && type == wantedType && got == size;
}

bool Set(const char* name, DWORD type, const void* data, DWORD size) {
  HKEY key = OpenSettings(true);
  if (!key) return false;
  const LONG status = RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(data), size);
  RegCloseKey(key);
  return status == ERROR_SUCCESS;
}

}  // namespace

bool ReadSettingDword(const char* name, DWORD* value) {
  // Reading into a local leaves the caller's default in place when the value is absent or has
  // another type.
  DWORD read = 0;
  if (!QueryExact(name, REG_DWORD, &read, sizeof read)) return false;
  *value = read;
  return true;
}

bool WriteSettingDword(const char* name, DWORD value) { return Set(name, REG_DWORD, &value, sizeof value); }

bool ReadSettingString(const char* name, std::string* value, size_t maxBytes) {
  HKEY key = OpenSettings(false);
  if (!key) return false;
  const std::wstring wideName = Wide(name);
  DWORD type = 0, size = 0;
  LONG status = RegQueryValueExW(key, wideName.c_str(), nullptr, &type, nullptr, &size);
  // A coarse limit before allocating: text of maxBytes UTF-8 bytes needs at most twice that in
  // UTF-16, plus 2 for the terminator. For 10 bytes that is 22, under the limit of 32; the exact
  // test follows the conversion.
  if (status != ERROR_SUCCESS || type != REG_SZ || size > maxBytes * 3 + 2) {
    RegCloseKey(key);
    return false;
  }
  // The additional element keeps the buffer non-empty for a size of 0 and covers an odd byte
  // count.
  std::vector<wchar_t> buffer(size / sizeof(wchar_t) + 1, L'\0');
  status =
      RegQueryValueExW(key, wideName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size);
  RegCloseKey(key);
  if (status != ERROR_SUCCESS || type != REG_SZ) return false;
  // The registry does not guarantee a terminator, so the length comes from the size just read, and
  // trailing nulls are stripped if present.
  size_t length = size / sizeof(wchar_t);
  while (length > 0 && buffer[length - 1] == L'\0') --length;
  std::string text = Narrow(buffer.data(), length);
  if (text.size() > maxBytes) return false;
  *value = std::move(text);
  return true;
}

bool WriteSettingString(const char* name, const std::string& value) {
  HKEY key = OpenSettings(true);
  if (!key) return false;
  const std::wstring wideName = Wide(name), wide = Wide(value);
  // The size is in bytes and includes the terminator: "abc" is stored as 8.
  const LONG status =
      RegSetValueExW(key, wideName.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(wide.c_str()),
                     static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
  return status == ERROR_SUCCESS;
}

bool ReadSettingBinary(const char* name, void* data, DWORD size) {
  return QueryExact(name, REG_BINARY, data, size);
}

bool WriteSettingBinary(const char* name, const void* data, DWORD size) {
  return Set(name, REG_BINARY, data, size);
}

}  // namespace glossa
