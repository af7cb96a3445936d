#include "quenvix/elevation_stage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cmdline/windows_arguments.h"

namespace quenvix {
namespace {

std::vector<SecretText> Secrets(const std::vector<std::u16string_view>& texts) {
    std::vector<SecretText> secrets;
    secrets.reserve(texts.size());
    for (const std::u16string_view text : texts) secrets.emplace_back(text);
    return secrets;
}

std::vector<std::u16string> Plain(const std::vector<SecretText>& secrets) {
    std::vector<std::u16string> texts;
    texts.reserve(secrets.size());
    for (const SecretText& secret : secrets) texts.emplace_back(secret.View());
    return texts;
}

TEST(ElevationStageCommandLine, HasItsFieldsAtFixedPlacesAndNoPassword) {
    ElevationStage stage{u"C:\\Program Files\\App\\app.exe", u"C:\\Work\\", true, Secrets({u"/x", u"a b"})};
    EXPECT_EQ(
        ComposeElevationStageCommandLine(u"C:\\Tools\\Quenvix.exe", stage).View(),
        u"C:\\Tools\\Quenvix.exe /elevation-stage /wait \"C:\\Program Files\\App\\app.exe\" C:\\Work\\ /x \"a b\"");
    stage.wait = false;
    stage.arguments.clear();
    EXPECT_EQ(ComposeElevationStageCommandLine(u"C:\\My Tools\\Quenvix.exe", stage).View(),
              u"\"C:\\My Tools\\Quenvix.exe\" /elevation-stage /nowait \"C:\\Program Files\\App\\app.exe\" C:\\Work\\");
}

// Whatever the values, the second stage reads back exactly what the first wrote: an
// argument never turns into a field or a switch, a folder's last backslash never eats the
// next quote.
TEST(ElevationStageCommandLine, ReadsBackExactlyByTheWindowsRules) {
    const struct {
        const char* name;
        std::u16string_view program;
        std::u16string_view folder;
        bool wait;
        std::vector<std::u16string_view> arguments;
    } cases[] = {
        {"Plain", u"C:\\Windows\\system32\\mmc.exe", u"C:\\cur", true, {u"compmgmt.msc"}},
        {"NoArguments", u"C:\\x\\y.exe", u"C:\\", false, {}},
        {"FolderWithBlankAndTrailingBackslash", u"C:\\x y\\z.exe", u"D:\\My Work\\", true, {u"after"}},
        {"UncPaths", u"\\\\srv\\share\\app.exe", u"\\\\srv\\share\\dir", false, {u"-q"}},
        {"ArgumentsThatLookLikeFields",
         u"C:\\x\\y.exe",
         u"C:\\cur",
         false,
         {u"/elevation-stage", u"/wait", u"C:\\other\\evil.exe", u"C:\\"}},
        {"QuotesBackslashesAndEmpty",
         u"C:\\x\\y.exe",
         u"C:\\cur",
         true,
         {u"", u"\"", u"a\\\"b", u"C:\\d \\\\", u"trail\\", u"\t", u"x\"y z\"", u"\"a b\""}},
        {"NonAscii", u"C:\\日本\\ツール.exe", u"C:\\作業", true, {u"Jürgen 密码", u"😀"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ElevationStage written{std::u16string(c.program), std::u16string(c.folder), c.wait, Secrets(c.arguments)};
        const SecretText line = ComposeElevationStageCommandLine(u"C:\\Program Files\\Quenvix\\Quenvix.exe", written);
        const std::vector<SecretText> argv = SplitWindowsArguments(line.View());
        ASSERT_TRUE(IsElevationStage(argv));
        EXPECT_EQ(argv[0].View(), u"C:\\Program Files\\Quenvix\\Quenvix.exe");
        const auto parsed = ParseElevationStage(argv);
        ASSERT_TRUE(std::holds_alternative<ElevationStage>(parsed));
        const ElevationStage& read = std::get<ElevationStage>(parsed);
        EXPECT_EQ(read.program, c.program);
        EXPECT_EQ(read.folder, c.folder);
        EXPECT_EQ(read.wait, c.wait);
        EXPECT_EQ(Plain(read.arguments), Plain(written.arguments));
    }
}

TEST(ElevationProblem, OnlyFullPathsOfProgramsAndFoldersAreAccepted) {
    const struct {
        std::u16string_view program;
        std::u16string_view folder;
        bool accepted;
    } cases[] = {
        {u"C:\\x\\y.exe", u"C:\\cur", true},
        {u"c:\\x\\Y.EXE", u"C:\\", true},
        {u"C:\\x\\tool.cmd", u"C:\\cur", true},
        {u"C:\\x\\tool.Bat", u"C:\\cur", true},
        {u"C:\\x\\old.com", u"C:\\cur", true},
        {u"\\\\srv\\share\\app.exe", u"\\\\srv\\share", true},
        // Not full paths: relative, drive-relative, rooted on the current drive, device paths.
        {u"y.exe", u"C:\\cur", false},
        {u".\\y.exe", u"C:\\cur", false},
        {u"C:y.exe", u"C:\\cur", false},
        {u"\\x\\y.exe", u"C:\\cur", false},
        {u"\\\\?\\C:\\x\\y.exe", u"C:\\cur", false},
        {u"\\\\.\\C:\\x\\y.exe", u"C:\\cur", false},
        {u"\\\\srv", u"C:\\cur", false},
        {u"C:/x/y.exe", u"C:\\cur", false},
        // Characters no path holds; a stream.
        {u"C:\\x\\y.exe:stream", u"C:\\cur", false},
        {u"C:\\x\\*.exe", u"C:\\cur", false},
        {u"C:\\x\\a\"b.exe", u"C:\\cur", false},
        {u"C:\\x\\a\nb.exe", u"C:\\cur", false},
        // Each refused by one rule alone: a device server, a stream named like a program,
        // an empty server share name.
        {u"\\\\.\\pipe\\x.exe", u"C:\\cur", false},
        {u"C:\\x\\y.txt:s.exe", u"C:\\cur", false},
        {u"\\\\srv\\\\x.exe", u"C:\\cur", false},
        // Documents the shell would open with their associated program; no extension; a folder.
        {u"C:\\x\\notes.txt", u"C:\\cur", false},
        {u"C:\\x\\console.msc", u"C:\\cur", false},
        {u"C:\\x\\tool", u"C:\\cur", false},
        {u"C:\\x.exe\\", u"C:\\cur", false},
        // Folders.
        {u"C:\\x\\y.exe", u"work", false},
        {u"C:\\x\\y.exe", u"C:work", false},
        {u"C:\\x\\y.exe", u"", false},
        {u"C:\\x\\y.exe", u"C:\\a|b", false},
        {u"C:\\x\\y.exe", u"C:\\cur:s", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::u16string(c.program) + u" in " + std::u16string(c.folder)));
        EXPECT_EQ(!ElevationProblem(c.program, c.folder, {}).has_value(), c.accepted);
    }
}

TEST(ElevationProblem, ProblemNamesWhatIsWrong) {
    EXPECT_EQ(ElevationProblem(u"C:\\x\\notes.txt", u"C:\\cur", {}),
              u"プログラム「C:\\x\\notes.txt」は /elevate では起動できません。"
              u"/elevate で起動できるのは .exe、.com、.bat、.cmd のファイルだけです。");
    EXPECT_TRUE(ElevationProblem(u"C:\\x\\y.exe", u"work", {})->starts_with(u"作業フォルダー「work」は"));
}

TEST(ParseElevationStage, RefusesWhatTheFirstStageNeverWrites) {
    const struct {
        const char* name;
        std::u16string_view commandLine;
    } cases[] = {
        {"NoFields", u"Quenvix /elevation-stage"},
        {"NoFolder", u"Quenvix /elevation-stage /wait C:\\x\\y.exe"},
        {"NoMode", u"Quenvix /elevation-stage C:\\x\\y.exe C:\\cur"},
        {"OtherMode", u"Quenvix /elevation-stage /user C:\\x\\y.exe C:\\cur"},
        {"ModeInOtherCase", u"Quenvix /elevation-stage /WAIT C:\\x\\y.exe C:\\cur"},
        {"RelativeProgram", u"Quenvix /elevation-stage /wait y.exe C:\\cur"},
        {"Document", u"Quenvix /elevation-stage /nowait C:\\x\\a.txt C:\\cur"},
        {"RelativeFolder", u"Quenvix /elevation-stage /nowait C:\\x\\y.exe cur"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(
            std::holds_alternative<ElevationStageError>(ParseElevationStage(SplitWindowsArguments(c.commandLine))));
    }
}

TEST(IsElevationStage, OnlyTheSwitchRightAfterTheToolsNameCounts) {
    EXPECT_TRUE(IsElevationStage(SplitWindowsArguments(u"Quenvix /elevation-stage")));
    EXPECT_FALSE(IsElevationStage(SplitWindowsArguments(u"Quenvix /user bob /elevation-stage")));
    EXPECT_FALSE(IsElevationStage(SplitWindowsArguments(u"Quenvix /ELEVATION-STAGE")));
    EXPECT_FALSE(IsElevationStage(SplitWindowsArguments(u"Quenvix")));
}

}  // namespace
}  // namespace quenvix
