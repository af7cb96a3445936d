// The built Quenvix.exe: a console program with its own version record and the dialog's icon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/version.h"
#include "common/win32/windows_headers.h"
#include "version_record.h"

#include <shellapi.h>

namespace quenvix {
namespace {

constexpr const wchar_t* kExecutable = L"" QUENVIX_EXE_PATH;

using test::StringValue;

TEST(QuenvixExecutable, VersionRecordNamesTheToolInJapanese) {
    std::vector<unsigned char> record = test::VersionRecord(kExecutable);
    ASSERT_FALSE(record.empty()) << "no version record in Quenvix.exe";
    EXPECT_EQ(StringValue(record, L"ProductName"), L"Quenvix");
    EXPECT_EQ(StringValue(record, L"InternalName"), L"Quenvix");
    EXPECT_EQ(StringValue(record, L"OriginalFilename"), L"Quenvix.exe");
    EXPECT_EQ(StringValue(record, L"FileVersion"), L"" QUENVIX_VERSION_TEXT);
    EXPECT_EQ(StringValue(record, L"ProductVersion"), L"" QUENVIX_VERSION_TEXT);
    void* value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(record.data(), L"\\VarFileInfo\\Translation", &value, &length));
    ASSERT_EQ(length, 4u);
    EXPECT_EQ(static_cast<const WORD*>(value)[0], 0x0411);
    EXPECT_EQ(static_cast<const WORD*>(value)[1], 1200);
}

TEST(QuenvixExecutable, IsAConsoleProgramWithOneIconAndAManifest) {
    const HMODULE module = LoadLibraryExW(kExecutable, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    // A data-file mapping is the module handle with its low bit set.
    const auto* base = reinterpret_cast<const unsigned char*>(reinterpret_cast<ULONG_PTR>(module) & ~ULONG_PTR{3});
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    EXPECT_EQ(nt->OptionalHeader.Subsystem, IMAGE_SUBSYSTEM_WINDOWS_CUI);

    const HRSRC manifest = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));  // RT_MANIFEST
    ASSERT_NE(manifest, nullptr);
    const auto* text = static_cast<const char*>(LockResource(LoadResource(module, manifest)));
    const std::string content(text, SizeofResource(module, manifest));
    EXPECT_NE(content.find("level=\"asInvoker\""), std::string::npos);
    EXPECT_EQ(content.find("Common-Controls"), std::string::npos);
    FreeLibrary(module);

    EXPECT_EQ(ExtractIconExW(kExecutable, -1, nullptr, nullptr, 0), 1u);
}

}  // namespace
}  // namespace quenvix
