// The user's settings, kept under HKCU\Software\Glossa as Windows programs
// keep theirs: one named value each, read at start and written when they
// change. A value that is missing or of another type reads as absent, so a
// first start, or a damaged value, falls back to the default.
#pragma once

#include <windows.h>

#include <string>

namespace glossa {

// The key every setting lives under.
inline constexpr char kSettingsKey[] = "Software\\Glossa";

// Reads the DWORD value `name`; false (and *value unchanged) when absent.
bool ReadSettingDword(const char* name, DWORD* value);
// Writes the DWORD value `name`; false when the key cannot be written.
bool WriteSettingDword(const char* name, DWORD value);
// Reads the string value `name` (UTF-16 in the registry, UTF-8 here);
// false when absent or longer than `maxBytes`.
bool ReadSettingString(const char* name, std::string* value, size_t maxBytes = 65536);
// Writes the string value `name` from UTF-8.
bool WriteSettingString(const char* name, const std::string& value);
// Reads / writes the binary value `name` of exactly `size` bytes.
bool ReadSettingBinary(const char* name, void* data, DWORD size);
bool WriteSettingBinary(const char* name, const void* data, DWORD size);

}  // namespace glossa
