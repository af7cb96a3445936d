#include "common/win32/find_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../test_support.h"

namespace quenvix::test {
namespace {

struct PathCase {
    const wchar_t* path;
    std::vector<std::wstring> folders;
};

class AbsolutePathFoldersTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(AbsolutePathFoldersTest, KeepsOnlyAbsoluteFoldersUnquoted) {
    EXPECT_EQ(AbsolutePathFolders(GetParam().path), GetParam().folders);
}

INSTANTIATE_TEST_SUITE_P(Values, AbsolutePathFoldersTest,
                         ::testing::Values(PathCase{L"", {}}, PathCase{L"C:\\bin;D:/tools", {L"C:\\bin", L"D:/tools"}},
                                           PathCase{L"\"C:\\Program Files\\x\";;c:\\y\\",
                                                    {L"C:\\Program Files\\x", L"c:\\y\\"}},
                                           PathCase{L"\\\\server\\share\\bin", {L"\\\\server\\share\\bin"}},
                                           // Each of these names a folder relative to the current one.
                                           PathCase{L".;..\\bin;bin;\\rooted;C:drive-relative;\"\"", {}}));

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
}

}  // namespace
}  // namespace quenvix::test
