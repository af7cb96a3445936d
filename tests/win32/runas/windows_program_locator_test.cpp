#include "runas/win32/windows_program_locator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "../launch/launch_test_support.h"
#include "common/win32/wide.h"

namespace quenvix {
namespace {

using launch_test::CopyExecutable;
using launch_test::RecorderExecutable;
using launch_test::ScopedEnvironment;
using launch_test::TempFolder;
using launch_test::ThisExecutable;
using launch_test::U16;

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
