#include "common/program_search.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fake_file_system.h"

namespace quenvix::test {
namespace {

TEST(ProgramName, OnlyBareNamesAreSearchedAndGetExeWhenTheyHaveNoExtension) {
    const struct {
        std::u16string_view program;
        bool namesFolder;
        std::u16string_view withExtension;
    } cases[] = {
        {u"notepad", false, u"notepad.exe"},
        {u"notepad.exe", false, u"notepad.exe"},
        {u"tool.cmd", false, u"tool.cmd"},
        {u"my.tool", false, u"my.tool"},
        {u"odd.", false, u"odd."},
        {u".\\setup.exe", true, u".\\setup.exe"},
        {u".\\setup", true, u".\\setup.exe"},
        {u"C:\\x\\y.exe", true, u"C:\\x\\y.exe"},
        {u"C:\\x.d\\y", true, u"C:\\x.d\\y.exe"},
        {u"C:y.exe", true, u"C:y.exe"},
        {u"\\\\server\\share\\app.exe", true, u"\\\\server\\share\\app.exe"},
        {u"tools/app", true, u"tools/app.exe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::u16string(c.program)));
        EXPECT_EQ(NamesFolder(c.program), c.namesFolder);
        EXPECT_EQ(WithDefaultExtension(c.program), c.withExtension);
    }
}

using Folders = std::vector<std::u16string>;
using Order = std::function<Folders(const SearchFileSystem&)>;

std::vector<std::u16string> ProbesFor(const Order& order, const FakeFileSystem& files) {
    files.probed.clear();
    EXPECT_FALSE(FindFileInFolders(files, order(files), u"x.exe").has_value());
    return files.probed;
}

TEST(ProgramName, OnlyAColonAfterTheDriveLetterNamesNoStream) {
    const struct {
        std::u16string_view path;
        bool stream;
    } cases[] = {
        {u"C:\\x\\u.cmd", false},         {u"\\\\srv\\share\\u.cmd", false},  {u"\\\\?\\C:\\x\\u.cmd", false},
        {u"\\\\.\\C:\\x\\u.cmd", false},  {u"C:\\x\\u.cmd::$DATA", true},     {u"C:\\cur\\u.cmd:x", true},
        {u"\\\\?\\C:\\x\\u.cmd:s", true}, {u"\\\\srv\\share\\u.cmd:s", true}, {u"C:", false},
        {u"C:\\a:b\\u.cmd", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NamesStream(c.path), c.stream) << testing::PrintToString(std::u16string(c.path));
}

TEST(ProgramSearch, EachOrderProbesItsFoldersInTurnAndSkipsRelativeAndUnknownOnes) {
    FakeFileSystem files;
    files.pathVariable = u"C:\\Tools;bin;.\\more;\"C:\\Quoted Dir\";;\\\\server\\share\\;D:x;D:\\Last";
    const Folders path{u"C:\\Tools\\x.exe", u"C:\\Quoted Dir\\x.exe", u"\\\\server\\share\\x.exe", u"D:\\Last\\x.exe"};
    Folders system{u"C:\\Windows\\system32\\x.exe", u"C:\\Windows\\x.exe"};
    system.insert(system.end(), path.begin(), path.end());

    EXPECT_EQ(ProbesFor(SystemSearchFolders, files), system);
    Folders current = system;
    current.push_back(u"C:\\Work\\x.exe");
    EXPECT_EQ(ProbesFor(CurrentAccountSearchFolders, files), current);
    Folders beside{u"C:\\Users\\me\\Downloads\\x.exe"};
    beside.insert(beside.end(), system.begin(), system.end());
    EXPECT_EQ(ProbesFor(BesideThenSystemSearchFolders, files), beside);

    // A folder the system does not tell is left out, not probed as a relative one.
    files.systemFolder.clear();
    files.currentFolder.clear();
    files.pathVariable.clear();
    EXPECT_EQ(ProbesFor(CurrentAccountSearchFolders, files), Folders{u"C:\\Windows\\x.exe"});
}

struct PlantCase {
    const char* name;
    std::vector<std::u16string> files;
    std::optional<std::u16string> found;
    std::u16string currentFolder = u"C:\\Work";
};

void PrintTo(const PlantCase& c, std::ostream* os) { *os << c.name; }

class CurrentAccountSearch : public testing::TestWithParam<PlantCase> {};

TEST_P(CurrentAccountSearch, FindsTheFirstAndNeverTheOneBesideTheDialog) {
    FakeFileSystem files;
    files.currentFolder = GetParam().currentFolder;
    files.files.insert(GetParam().files.begin(), GetParam().files.end());
    EXPECT_EQ(FindFileInFolders(files, CurrentAccountSearchFolders(files), u"notepad.exe"), GetParam().found);
}

const std::u16string kBeside = u"C:\\Users\\me\\Downloads\\notepad.exe";
const std::u16string kSystem = u"C:\\Windows\\system32\\notepad.exe";

INSTANTIATE_TEST_SUITE_P(
    Placements, CurrentAccountSearch,
    testing::Values(
        PlantCase{"OnlyBesideTheDialog", {kBeside}, std::nullopt},
        PlantCase{"BesideAndInTheSystemFolder", {kBeside, kSystem}, kSystem},
        PlantCase{"WindowsFolderBeforePath",
                  {u"C:\\Tools\\notepad.exe", u"C:\\Windows\\notepad.exe"},
                  u"C:\\Windows\\notepad.exe"},
        PlantCase{"PathBeforeTheCurrentFolder",
                  {u"C:\\Work\\notepad.exe", u"C:\\Tools\\notepad.exe"},
                  u"C:\\Tools\\notepad.exe"},
        PlantCase{"OnlyInTheCurrentFolder", {u"C:\\Work\\notepad.exe"}, u"C:\\Work\\notepad.exe"},
        // Started in its own folder, the dialog finds what lies there only last.
        PlantCase{"CurrentFolderIsTheDialogsAfterTheSystem", {kBeside, kSystem}, kSystem, u"C:\\Users\\me\\Downloads"},
        PlantCase{"CurrentFolderIsTheDialogsOnlyThere", {kBeside}, kBeside, u"C:\\Users\\me\\Downloads"}),
    [](const testing::TestParamInfo<PlantCase>& row) { return std::string(row.param.name); });

TEST(AbsolutePathFolders, KeepsOnlyAbsoluteFoldersUnquoted) {
    const struct {
        std::u16string_view path;
        Folders folders;
    } cases[] = {
        {u"", {}},
        {u"C:\\bin;D:/tools", {u"C:\\bin", u"D:/tools"}},
        {u"\"C:\\Program Files\\x\";;c:\\y\\", {u"C:\\Program Files\\x", u"c:\\y\\"}},
        {u"\\\\server\\share\\bin", {u"\\\\server\\share\\bin"}},
        // Each of these names a folder relative to the current one.
        {u".;..\\bin;bin;\\rooted;C:drive-relative;\"\"", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AbsolutePathFolders(c.path), c.folders) << testing::PrintToString(std::u16string(c.path));
    }
}

TEST(ProgramSearch, JoinsWithOneBackslash) {
    FakeFileSystem files;
    FindFileInFolders(files, {u"C:\\", u"D:\\a/", u"E:\\b"}, u"x.exe");
    EXPECT_EQ(files.probed, (Folders{u"C:\\x.exe", u"D:\\a/x.exe", u"E:\\b\\x.exe"}));
}

}  // namespace
}  // namespace quenvix::test
