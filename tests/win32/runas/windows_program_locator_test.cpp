#include "runas/win32/windows_program_locator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "../launch/launch_test_support.h"
#include "common/win32/wide.h"
#include "launch/win32/quenvix_tool_search.h"

namespace quenvix {
namespace {

using launch_test::CopyExecutable;
using launch_test::RecorderExecutable;
using launch_test::ScopedEnvironment;
using launch_test::TempFolder;
using launch_test::ThisExecutable;
using launch_test::U16;

bool SameFolder(const std::wstring& a, const std::filesystem::path& b) {
    return CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_EQUAL;
}

TEST(SystemSearchFolders, SystemFoldersThenAbsolutePathFoldersButNeverTheOwnOrCurrentFolder) {
    TempFolder onPath(L"quenvix on path");
    ScopedEnvironment path(L"PATH", L".;relative;" + onPath.Path().native());
    const std::vector<std::wstring> folders = SystemSearchFolders();
    ASSERT_EQ(folders.size(), 3u);
    wchar_t system[MAX_PATH] = {};
    GetSystemDirectoryW(system, MAX_PATH);
    EXPECT_EQ(folders[0], system);
    EXPECT_TRUE(SameFolder(folders[2], onPath.Path()));
    EXPECT_FALSE(std::any_of(folders.begin(), folders.end(), [](const std::wstring& folder) {
        return SameFolder(folder, ThisExecutable().parent_path());
    }));
    // The dialog's own search still looks beside its executable first.
    EXPECT_TRUE(SameFolder(QuenvixSearchFolders().front(), ThisExecutable().parent_path()));
}

TEST(WindowsProgramLocator, FindsSystemProgramsAndNothingPlantedInTheCurrentFolder) {
    WindowsProgramLocator locator;
    const std::optional<std::u16string> cmd = locator.FindOnSearchPath(u"cmd.exe");
    ASSERT_TRUE(cmd.has_value());
    EXPECT_TRUE(cmd->ends_with(u"\\cmd.exe")) << ::testing::PrintToString(*cmd);

    TempFolder current(L"quenvix current");
    ASSERT_TRUE(CopyExecutable(RecorderExecutable(), current / L"planted.exe"));
    ASSERT_TRUE(CopyExecutable(RecorderExecutable(), ThisExecutable().parent_path() / L"beside.exe"));
    wchar_t old[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, old);
    ASSERT_TRUE(SetCurrentDirectoryW(current.Path().c_str()));
    const std::optional<std::u16string> planted = locator.FindOnSearchPath(u"planted.exe");
    const std::optional<std::u16string> beside = locator.FindOnSearchPath(u"beside.exe");
    const std::u16string full = locator.FullPath(u".\\planted.exe");
    const std::u16string folder = locator.CurrentFolder();
    SetCurrentDirectoryW(old);
    DeleteFileW((ThisExecutable().parent_path() / L"beside.exe").c_str());

    EXPECT_EQ(planted, std::nullopt);
    EXPECT_EQ(beside, std::nullopt);
    EXPECT_EQ(full, U16(current / L"planted.exe"));
    EXPECT_EQ(folder, U16(current.Path()));
}

}  // namespace
}  // namespace quenvix
