// The version resource of GLOSSA.EXE read back as Windows programs read it,
// against the version of the top CMakeLists.txt.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The run folder's GLOSSA.EXE as Wine's drive Z: sees it.
std::string ExePath() {
  std::string path = std::string("Z:") + GLOSSA_EXE;
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return path;
}

TEST(VersionResource, NumbersAndStringsCarryTheProjectVersion) {
  const std::string exe = ExePath();
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeA(exe.c_str(), &ignored);
  ASSERT_GT(size, 0u) << exe;
  std::vector<char> data(size);
  ASSERT_TRUE(GetFileVersionInfoA(exe.c_str(), 0, size, data.data()));

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueA(data.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
  ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  const DWORD high = MAKELONG(GLOSSA_EXPECTED_MINOR, GLOSSA_EXPECTED_MAJOR);
  const DWORD low = MAKELONG(0, GLOSSA_EXPECTED_PATCH);
  EXPECT_EQ(fixed->dwFileVersionMS, high);
  EXPECT_EQ(fixed->dwFileVersionLS, low);
  EXPECT_EQ(fixed->dwProductVersionMS, high);
  EXPECT_EQ(fixed->dwProductVersionLS, low);
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

  // The strings live under the first language and code page of the
  // translation table.
  struct Translation {
    WORD language, codePage;
  }* translation = nullptr;
  ASSERT_TRUE(VerQueryValueA(data.data(), "\\VarFileInfo\\Translation",
                             reinterpret_cast<void**>(&translation), &length));
  ASSERT_GE(length, sizeof(Translation));
  char block[64];
  std::snprintf(block, sizeof block, "\\StringFileInfo\\%04x%04x\\", translation->language,
                translation->codePage);

  const struct {
    const char* key;
    std::string value;  // empty: any text but an empty one
  } strings[] = {
      {"CompanyName", "Glossa project"},
      {"ProductName", "Glossa"},
      {"FileVersion", GLOSSA_EXPECTED},
      {"ProductVersion", GLOSSA_EXPECTED},
      {"OriginalFilename", "GLOSSA.EXE"},
      {"FileDescription", "Glossa - Orb Bilingual Dictionary (English-Spanish)"},
      {"LegalCopyright", ""},
  };
  for (const auto& s : strings) {
    SCOPED_TRACE(s.key);
    char* text = nullptr;
    ASSERT_TRUE(VerQueryValueA(data.data(), (std::string(block) + s.key).c_str(),
                               reinterpret_cast<void**>(&text), &length));
    ASSERT_NE(text, nullptr);
    if (s.value.empty()) {
      EXPECT_GT(std::string(text).size(), 0u);
    } else {
      EXPECT_EQ(std::string(text), s.value);
    }
  }
}

}  // namespace
