#include "common/win32/win32_search_file_system.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../test_support.h"
#include "common/win32/wide.h"

namespace quenvix::test {
namespace {

bool SamePath(const std::u16string& a, const std::filesystem::path& b) {
    const std::wstring wide = ToWide(a);
    return CompareStringOrdinal(wide.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_EQUAL;
}

TEST(Win32SearchFileSystem, TellsTheFoldersOfThisProcessAndFilesFromFolders) {
    TempFolder current(L"quenvix search current");
    ScopedEnvironment path(L"PATH", L".;C:\\first;\"C:\\second dir\"");
    wchar_t old[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, old);
    ASSERT_TRUE(SetCurrentDirectoryW(current.Path().c_str()));
    const Win32SearchFileSystem files;
    const std::u16string currentFolder = files.CurrentFolder();
    SetCurrentDirectoryW(old);

    wchar_t system[MAX_PATH] = {};
    GetSystemDirectoryW(system, MAX_PATH);
    wchar_t windows[MAX_PATH] = {};
    GetWindowsDirectoryW(windows, MAX_PATH);
    EXPECT_EQ(files.SystemFolder(), AsUtf16(system));
    EXPECT_EQ(files.WindowsFolder(), AsUtf16(windows));
    EXPECT_EQ(files.PathVariable(), u".;C:\\first;\"C:\\second dir\"");
    EXPECT_TRUE(SamePath(currentFolder, current.Path())) << testing::PrintToString(currentFolder);
    EXPECT_TRUE(SamePath(files.ExecutableFolder(), ThisExecutable().parent_path()));

    EXPECT_TRUE(files.IsFile(U16(ThisExecutable())));
    EXPECT_FALSE(files.IsFile(U16(ThisExecutable().parent_path())));
    EXPECT_FALSE(files.IsFile(U16(current / L"missing.exe")));
}

}  // namespace
}  // namespace quenvix::test
