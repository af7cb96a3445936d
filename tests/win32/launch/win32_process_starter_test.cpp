#include "launch/win32/win32_process_starter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "common/win32/win32_error.h"
#include "launch_test_support.h"

namespace quenvix {
namespace {

using launch_test::CopyExecutable;
using launch_test::RecorderExecutable;
using launch_test::ScopedEnvironment;
using launch_test::TempFolder;
using launch_test::U16;
using launch_test::WaitForRecords;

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
    Win32ProcessStarter{}.Start(StartTarget::Program, commandLine, GetParam());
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
    line.resize(kMaxCommandLineUnits, u'x');
    SecretText commandLine(line);
    Win32ProcessStarter{}.Start(StartTarget::Program, commandLine, ShowMode::Hidden);
    const auto records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].commandLine, line);
}

struct OverLongCase {
    const char* name;
    StartTarget target;
    std::u16string start;
    std::u16string what;  // empty: the command line itself
};

class OverLongCommandLineTest : public ProgramStartTest, public ::testing::WithParamInterface<OverLongCase> {};

TEST_P(OverLongCommandLineTest, FailsWithFileNameTooLongBeforeStarting) {
    std::u16string line = GetParam().start;
    line.resize(kMaxCommandLineUnits + 1, u'x');
    SecretText commandLine(line);
    try {
        Win32ProcessStarter{}.Start(GetParam().target, commandLine, ShowMode::Hidden);
        FAIL() << "started";
    } catch (const StartFailure& failure) {
        EXPECT_EQ(failure.SystemCode(), static_cast<std::uint32_t>(ERROR_FILENAME_EXCED_RANGE));
        EXPECT_EQ(failure.What(), GetParam().what.empty() ? line : GetParam().what);
        EXPECT_NE(failure.Reason().find(u"コマンドラインが長すぎます"), std::u16string::npos);
    }
    EXPECT_EQ(commandLine.View(), line);
}

INSTANTIATE_TEST_SUITE_P(Targets, OverLongCommandLineTest,
                         ::testing::Values(OverLongCase{"Program", StartTarget::Program, u"notepad ", u""},
                                           // Never named by its command line: that holds the password.
                                           OverLongCase{"Quenvix", StartTarget::Quenvix,
                                                        u"Quenvix /user bob /password secret ", u"Quenvix"}),
                         [](const ::testing::TestParamInfo<OverLongCase>& overLong) {
                             return std::string(overLong.param.name);
                         });

class MissingProgramTest : public ::testing::TestWithParam<std::u16string> {};

TEST_P(MissingProgramTest, FailsWithTheProgramAndAJapaneseReason) {
    SecretText commandLine(GetParam());
    try {
        Win32ProcessStarter{}.Start(StartTarget::Program, commandLine, ShowMode::Normal);
        FAIL() << "started";
    } catch (const StartFailure& failure) {
        EXPECT_EQ(failure.What(), GetParam());
        EXPECT_TRUE(failure.SystemCode() == ERROR_FILE_NOT_FOUND || failure.SystemCode() == ERROR_PATH_NOT_FOUND)
            << failure.SystemCode();
        EXPECT_EQ(failure.Reason(), SystemErrorText(failure.SystemCode()));
        EXPECT_NE(failure.Reason().find(u"見つかりません"), std::u16string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, MissingProgramTest,
                         ::testing::Values(u"quenvix-no-such-program", u"\"C:\\no such folder\\program.exe\" /x",
                                           u"C:\\無い\\プログラム.exe"));

// A file that is no program: the system's text names it where the text has an insert.
TEST(BadProgramTest, ReasonNamesTheProgramInPlaceOfTheInsert) {
    TempFolder folder(L"quenvix bad");
    const std::filesystem::path file = folder / L"not a program.exe";
    std::ofstream(file) << "text, not a program";
    std::u16string program(1, u'"');
    program.append(U16(file)).push_back(u'"');
    SecretText commandLine(program);
    try {
        Win32ProcessStarter{}.Start(StartTarget::Program, commandLine, ShowMode::Hidden);
        FAIL() << "started";
    } catch (const StartFailure& failure) {
        EXPECT_EQ(failure.SystemCode(), static_cast<std::uint32_t>(ERROR_BAD_EXE_FORMAT));
        // Windows' and Wine's texts for it both begin with the insert.
        ASSERT_TRUE(SystemErrorText(failure.SystemCode()).starts_with(u"%1"));
        EXPECT_TRUE(failure.Reason().starts_with(program)) << testing::PrintToString(failure.Reason());
        EXPECT_EQ(failure.Reason().find(u"%1"), std::u16string::npos);
    }
}

}  // namespace
}  // namespace quenvix
