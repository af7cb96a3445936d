#include "launch/win32/win32_process_starter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../test_support.h"
#include "common/win32/win32_error.h"
#include "launch/launch_command.h"

namespace quenvix::test {
namespace {

// The recorder, copied into a folder whose name has a space, and the file it records to.
class ProgramStartTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(CopyExecutable(RecorderExecutable(), program_)); }

    const std::filesystem::path& Program() const { return program_; }
    std::u16string QuotedProgram() const {
        std::u16string quoted(1, u'"');
        quoted.append(U16(program_)).push_back(u'"');
        return quoted;
    }
    std::vector<recorder::Record> Records(std::size_t count = 1) const { return WaitForRecords(record_, count); }

private:
    TempFolder folder_{L"quenvix start"};
    std::filesystem::path program_ = folder_ / L"recorder copy.exe";
    std::filesystem::path record_ = folder_ / L"record.txt";
    ScopedEnvironment recordTo_{L"QUENVIX_RECORD", record_.native()};
};

class ProgramShowModeTest : public ProgramStartTest, public ::testing::WithParamInterface<ShowMode> {};

TEST_P(ProgramShowModeTest, ProgramGetsItsCommandLineExactlyAndTheShowMode) {
    const std::u16string arguments = u" plain \"two words\" \"say \\\"hi\\\"\" \"C:\\dir\\\\\" \"\" 日本語\ttab";
    const std::u16string line = QuotedProgram() + arguments;
    SecretText commandLine(line);
    const StartResult result = Win32ProcessStarter{}.Start(StartTarget::Program, commandLine, GetParam());
    EXPECT_TRUE(result.started) << result.systemCode;
    EXPECT_EQ(commandLine.View(), line);

    const auto records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].commandLine, line);
    const std::vector<std::u16string> expected{U16(Program()), u"plain", u"two words", u"say \"hi\"",
                                               u"C:\\dir\\",   u"",      u"日本語",    u"tab"};
    EXPECT_EQ(records[0].arguments, expected);
    EXPECT_TRUE(records[0].usesShowWindow);
    EXPECT_EQ(records[0].showWindow, static_cast<int>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(ShowModes, ProgramShowModeTest, ::testing::Values(ShowMode::Normal, ShowMode::Hidden),
                         [](const ::testing::TestParamInfo<ShowMode>& mode) {
                             return mode.param == ShowMode::Normal ? std::string("Normal") : std::string("Hidden");
                         });

TEST_F(ProgramStartTest, LongestCommandLineStillStarts) {
    std::u16string line = QuotedProgram() + u" ";
    line.resize(kMaxProcessCommandLine, u'x');
    SecretText commandLine(line);
    EXPECT_TRUE(Win32ProcessStarter{}.Start(StartTarget::Program, commandLine, ShowMode::Hidden).started);
    const auto records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].commandLine, line);
}

class MissingProgramTest : public ::testing::TestWithParam<std::u16string> {};

TEST_P(MissingProgramTest, FailsWithACodeWhoseTextIsJapanese) {
    SecretText commandLine(GetParam());
    const StartResult result = Win32ProcessStarter{}.Start(StartTarget::Program, commandLine, ShowMode::Normal);
    EXPECT_FALSE(result.started);
    EXPECT_TRUE(result.systemCode == ERROR_FILE_NOT_FOUND || result.systemCode == ERROR_PATH_NOT_FOUND)
        << result.systemCode;
    EXPECT_NE(SystemErrorText(result.systemCode).find(u"見つかりません"), std::u16string::npos);
    EXPECT_EQ(commandLine.View(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Programs, MissingProgramTest,
                         ::testing::Values(u"quenvix-no-such-program", u"\"C:\\no such folder\\program.exe\" /x",
                                           u"C:\\無い\\プログラム.exe"));

}  // namespace
}  // namespace quenvix::test
