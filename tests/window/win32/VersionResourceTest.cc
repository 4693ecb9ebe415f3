// The version record the resource compiler (windres) put into Quorvane.exe,
// read back from the file through version.dll as its properties show it:
// the fixed part and the strings of the US English, Windows Latin 1 block.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/window/win32/ProgramPath.h"

namespace Quorvane {
namespace {

// The program's whole version record; empty when it has none.
std::vector<char> ProgramVersionRecord() {
  const std::string path = Testing::ProgramPath();
  DWORD unused = 0;
  const DWORD size = ::GetFileVersionInfoSizeA(path.c_str(), &unused);
  std::vector<char> record(size);
  if (size == 0 || !::GetFileVersionInfoA(path.c_str(), 0, size, record.data())) record.clear();
  return record;
}

TEST(VersionResourceTest, FixedPartNamesVersion1008OfAWindowsProgram) {
  std::vector<char> record = ProgramVersionRecord();
  ASSERT_FALSE(record.empty());
  void* value = nullptr;
  UINT size = 0;
  ASSERT_TRUE(::VerQueryValueA(record.data(), "\\", &value, &size));
  ASSERT_EQ(size, sizeof(VS_FIXEDFILEINFO));
  const auto& fixed = *static_cast<const VS_FIXEDFILEINFO*>(value);
  EXPECT_EQ(fixed.dwSignature, 0xFEEF04BDu);  // the record's own mark
  EXPECT_EQ(fixed.dwFileVersionMS, MAKELONG(0, 1));
  EXPECT_EQ(fixed.dwFileVersionLS, MAKELONG(8, 0));
  EXPECT_EQ(fixed.dwProductVersionMS, MAKELONG(0, 1));
  EXPECT_EQ(fixed.dwProductVersionLS, MAKELONG(8, 0));
  EXPECT_EQ(fixed.dwFileOS, static_cast<DWORD>(VOS_NT_WINDOWS32));
  EXPECT_EQ(fixed.dwFileType, static_cast<DWORD>(VFT_APP));
}

TEST(VersionResourceTest, StringsAreTheProductsOwn) {
  std::vector<char> record = ProgramVersionRecord();
  ASSERT_FALSE(record.empty());
  const struct {
    const char* Name;
    const char* Text;
  } rows[] = {
      {"FileVersion", "1.0.0.8"},
      {"ProductVersion", "1.0.0.8"},
      {"ProductName", "Quorvane"},
      {"FileDescription", "Quorvane"},
      {"CompanyName", "The Quorvane developers"},
      {"LegalCopyright", "Copyright (c) 2026 The Quorvane developers"},
      {"InternalName", "Quorvane"},
      {"OriginalFilename", "Quorvane.exe"},
  };
  for (const auto& row : rows) {
    const std::string query = std::string("\\StringFileInfo\\040904E4\\") + row.Name;
    void* value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(::VerQueryValueA(record.data(), query.c_str(), &value, &length)) << row.Name;
    EXPECT_EQ(std::string(static_cast<const char*>(value)), row.Text) << row.Name;
  }
}

}  // namespace
}  // namespace Quorvane
