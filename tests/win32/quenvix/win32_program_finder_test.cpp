#include "quenvix/win32/win32_program_finder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "../test_support.h"
#include "common/win32/wide.h"

namespace quenvix::test {
namespace {

TEST(Win32ProgramFinder, FindsSystemProgramsAndNothingPlantedInTheCurrentFolder) {
    Win32ProgramFinder finder;
    const std::optional<std::u16string> cmd = finder.FindOnSearchPath(u"cmd.exe");
    ASSERT_TRUE(cmd.has_value());
    EXPECT_TRUE(cmd->ends_with(u"\\cmd.exe")) << ::testing::PrintToString(*cmd);

    TempFolder current(L"quenvix current");
    ASSERT_TRUE(CopyExecutable(RecorderExecutable(), current / L"planted.exe"));
    ASSERT_TRUE(CopyExecutable(RecorderExecutable(), ThisExecutable().parent_path() / L"beside.exe"));
    wchar_t old[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, old);
    ASSERT_TRUE(SetCurrentDirectoryW(current.Path().c_str()));
    const std::optional<std::u16string> planted = finder.FindOnSearchPath(u"planted.exe");
    const std::optional<std::u16string> beside = finder.FindOnSearchPath(u"beside.exe");
    const std::u16string full = finder.FullPath(u".\\planted.exe");
    const std::u16string folder = finder.CurrentFolder();
    SetCurrentDirectoryW(old);
    DeleteFileW((ThisExecutable().parent_path() / L"beside.exe").c_str());

    EXPECT_EQ(planted, std::nullopt);
    EXPECT_EQ(beside, std::nullopt);
    EXPECT_EQ(full, U16(current / L"planted.exe"));
    EXPECT_EQ(folder, U16(current.Path()));
}

}  // namespace
}  // namespace quenvix::test
