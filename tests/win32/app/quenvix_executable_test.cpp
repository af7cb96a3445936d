// The built Quenvix.exe: a console program with the dialog's icon and its own manifest (its
// version record is checked with QuenvixW's, in executable_resources_test.cpp).
#include <gtest/gtest.h>

#include <string>

#include "common/win32/windows_headers.h"

#include <shellapi.h>

namespace quenvix {
namespace {

constexpr const wchar_t* kExecutable = L"" QUENVIX_EXE_PATH;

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
