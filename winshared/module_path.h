// The files the program ships beside its EXE (dictionaries, font, help) are
// found there, whatever the working folder it was started in.
#pragma once

#include <windows.h>

#include <cstring>
#include <string>

namespace glossa {

// The full path of `name` in the folder of the running EXE. When the EXE's
// own path cannot be read, or the result would not fit MAX_PATH, `name`
// itself, so the file is looked for in the working folder as before.
inline std::string FileBesideModule(const char* name) {
  char path[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return name;
  std::string folder(path, length);
  const size_t slash = folder.find_last_of("\\/");
  if (slash == std::string::npos) return name;
  folder.resize(slash + 1);
  if (folder.size() + std::strlen(name) >= MAX_PATH) return name;
  return folder + name;
}

// A file the program ships: beside the EXE when it is there, else `name` in
// the working folder (where a folder holding the files and a copy of the
// program kept elsewhere finds them, as it always did).
inline std::string ShippedFile(const char* name) {
  std::string beside = FileBesideModule(name);
  if (GetFileAttributesA(beside.c_str()) != INVALID_FILE_ATTRIBUTES) return beside;
  return name;
}

}  // namespace glossa
