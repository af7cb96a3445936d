#include "quenvixw/win32/win32_process_starter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "../test_support.h"
#include "common/quenvix_report.h"
#include "common/win32/unique_handle.h"
#include "common/win32/win32_error.h"
#include "quenvixw/launch_command.h"
#include "quenvixw/start_failure_text.h"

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
    const SystemResult<> result =
        Win32ProcessStarter{}.Start({StartTarget::Program, U16(Program()), GetParam()}, commandLine);
    EXPECT_TRUE(result.IsDone()) << result.SystemCode();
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
    EXPECT_TRUE(
        Win32ProcessStarter{}.Start({StartTarget::Program, U16(Program()), ShowMode::Hidden}, commandLine).IsDone());
    const auto records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].commandLine, line);
}

// The input goes whole to the started process, whose standard input is the one handle it
// inherits: an inheritable handle of ours stays ours, and it has no output to write to.
TEST(ProgramStartWithInputTest, InputArrivesWholeOnTheOneInheritedHandle) {
    TempFolder folder{L"quenvix input"};
    const std::filesystem::path program = folder / L"stand in.exe";
    ASSERT_TRUE(CopyExecutable(RecorderAsQuenvixExecutable(), program));
    const std::filesystem::path record = folder / L"record.txt";
    ScopedEnvironment recordTo{L"QUENVIX_RECORD", record.native()};
    SECURITY_ATTRIBUTES inheritable{sizeof(inheritable), nullptr, TRUE};
    const UniqueHandle probe(CreateEventW(&inheritable, TRUE, FALSE, nullptr));
    ASSERT_TRUE(probe);
    ScopedEnvironment probeValue{L"QUENVIX_RECORD_PROBE_HANDLE",
                                 std::to_wstring(reinterpret_cast<std::uintptr_t>(probe.Get()))};

    const std::string inputs[] = {"\r\n", "\"abc\" \xE5\xAF\x86\r\n", std::string(200000, 'x') + "\r\n"};
    for (std::size_t i = 0; i < std::size(inputs); ++i) {
        SecretBytes input;
        input.Append(inputs[i]);
        std::u16string line(1, u'"');
        line.append(U16(program)).append(u"\" x");
        SecretText commandLine(line);
        ASSERT_TRUE(Win32ProcessStarter{}
                        .Start({StartTarget::Program, U16(program), ShowMode::Hidden, &input}, commandLine)
                        .IsDone());
        const auto records = WaitForRecords(record, i + 1);
        ASSERT_EQ(records.size(), i + 1);
        const recorder::Record& started = records[i];
        ASSERT_TRUE(started.input.has_value());
        EXPECT_EQ(started.input->size(), inputs[i].size());
        EXPECT_TRUE(*started.input == inputs[i]) << "input " << i;
        EXPECT_EQ(started.probeOpen, false) << "an inheritable handle other than the input was inherited";
        EXPECT_EQ(started.outputs, (std::pair<bool, bool>{false, false}));
    }
}

// The writing never waits for the reader, who may show a message box before it reads: the
// start returns with the input written while the reader has not read a byte.
TEST(ProgramStartWithInputTest, StartReturnsBeforeTheReaderReadsAnything) {
    TempFolder folder{L"quenvix input later"};
    const std::filesystem::path program = folder / L"stand in.exe";
    ASSERT_TRUE(CopyExecutable(RecorderAsQuenvixExecutable(), program));
    const std::filesystem::path record = folder / L"record.txt";
    ScopedEnvironment recordTo{L"QUENVIX_RECORD", record.native()};
    const std::wstring eventName = L"quenvix-read-after-" + std::to_wstring(GetCurrentProcessId());
    const UniqueHandle readNow(CreateEventW(nullptr, TRUE, FALSE, eventName.c_str()));
    ASSERT_TRUE(readNow);
    ScopedEnvironment readAfter{L"QUENVIX_RECORDER_READ_AFTER", eventName};

    const std::string bytes = std::string(200000, 'x') + "\r\n";
    SecretBytes input;
    input.Append(bytes);
    std::u16string line(1, u'"');
    line.append(U16(program)).append(u"\" x");
    SecretText commandLine(line);
    auto start = std::async(std::launch::async, [&] {
        return Win32ProcessStarter{}.Start({StartTarget::Program, U16(program), ShowMode::Hidden, &input}, commandLine);
    });
    const bool returned = start.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    SetEvent(readNow.Get());
    EXPECT_TRUE(returned) << "the start waited for the reader";
    EXPECT_TRUE(start.get().IsDone());
    const auto records = WaitForRecords(record);
    ASSERT_EQ(records.size(), 1u);
    ASSERT_TRUE(records[0].input.has_value());
    EXPECT_TRUE(*records[0].input == bytes);
}

// Our Quenvix's report comes back through the pipe named after the first word; one that
// ends without a report is known by its exit code.
TEST(QuenvixReportTest, ReportOrExitCodeComesBack) {
    TempFolder folder{L"quenvix report"};
    const std::filesystem::path program = folder / L"stand in.exe";
    ASSERT_TRUE(CopyExecutable(RecorderAsQuenvixExecutable(), program));
    const std::filesystem::path record = folder / L"record.txt";
    ScopedEnvironment recordTo{L"QUENVIX_RECORD", record.native()};
    const struct {
        const wchar_t* report;  // what the stand-in writes; empty: nothing
        const wchar_t* exitCode;
        std::optional<QuenvixReport> expected;
        std::optional<std::uint32_t> expectedExit;
    } cases[] = {
        {L"started", L"0", QuenvixReport{true, 0, {}}, std::nullopt},
        {L"failed", L"2", QuenvixReport{false, 1326, u"ログオン失敗: テスト"}, std::nullopt},
        {L"", L"5", std::nullopt, 5U},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        ScopedEnvironment report{L"QUENVIX_RECORDER_REPORT", c.report};
        ScopedEnvironment exitCode{L"QUENVIX_RECORDER_EXIT_CODE", c.exitCode};
        SecretBytes input;
        input.Append("pw\r\n");
        SecretText commandLine(u"Quenvix /user bob /passwordstdin  notepad");
        Win32ProcessStarter starter;
        ASSERT_TRUE(
            starter.Start({StartTarget::Quenvix, U16(program), ShowMode::Hidden, &input, true}, commandLine).IsDone());
        const QuenvixRun run = starter.AwaitReport();
        EXPECT_EQ(run.report.has_value(), c.expected.has_value()) << i;
        if (run.report && c.expected) {
            EXPECT_EQ(run.report->started, c.expected->started);
            EXPECT_EQ(run.report->systemCode, c.expected->systemCode);
            EXPECT_TRUE(run.report->message == c.expected->message);
        }
        EXPECT_EQ(run.exitCode, c.expectedExit) << i;
        const auto records = WaitForRecords(record, i + 1);
        ASSERT_EQ(records.size(), i + 1);
        ASSERT_GE(records[i].arguments.size(), 3U);
        EXPECT_EQ(records[i].arguments[1], u"/report");
        EXPECT_EQ(records[i].arguments[3], u"/user");
    }
}

class MissingProgramTest : public ::testing::TestWithParam<std::u16string> {};

TEST_P(MissingProgramTest, FailsWithACodeWhoseTextIsJapanese) {
    SecretText commandLine(GetParam());
    const SystemResult<> result =
        Win32ProcessStarter{}.Start({StartTarget::Program, {}, ShowMode::Normal}, commandLine);
    EXPECT_FALSE(result.IsDone());
    EXPECT_TRUE(result.SystemCode() == ERROR_FILE_NOT_FOUND || result.SystemCode() == ERROR_PATH_NOT_FOUND)
        << result.SystemCode();
    EXPECT_NE(SystemErrorText(result.SystemCode()).find(u"見つかりません"), std::u16string::npos);
    EXPECT_EQ(commandLine.View(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Programs, MissingProgramTest,
                         ::testing::Values(u"quenvix-no-such-program", u"\"C:\\no such folder\\program.exe\" /x",
                                           u"C:\\無い\\プログラム.exe"));

// A file that is no program: the system's text names it where the text has an insert.
TEST(BadProgramTest, FailsWithBadFormatWhoseTextNamesTheProgramInPlaceOfTheInsert) {
    TempFolder folder(L"quenvix bad");
    const std::filesystem::path file = folder / L"not a program.exe";
    std::ofstream(file) << "text, not a program";
    std::u16string program(1, u'"');
    program.append(U16(file)).push_back(u'"');
    SecretText commandLine(program);
    const SystemResult<> result =
        Win32ProcessStarter{}.Start({StartTarget::Program, {}, ShowMode::Hidden}, commandLine);
    ASSERT_FALSE(result.IsDone());
    EXPECT_EQ(result.SystemCode(), static_cast<std::uint32_t>(ERROR_BAD_EXE_FORMAT));
    // Windows' and Wine's texts for it both begin with the insert.
    const std::u16string system = SystemErrorText(result.SystemCode());
    ASSERT_TRUE(system.starts_with(u"%1")) << testing::PrintToString(system);
    const std::u16string reason = StartFailureReason(StartTarget::Program, program, result.SystemCode(), system);
    EXPECT_TRUE(reason.starts_with(program)) << testing::PrintToString(reason);
    EXPECT_EQ(reason.find(u"%1"), std::u16string::npos);
}

}  // namespace
}  // namespace quenvix::test
