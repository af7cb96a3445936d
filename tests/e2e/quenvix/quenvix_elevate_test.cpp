// Quenvix /elevate under Wine. Wine's logon call is a stub that fails, but its trace says
// what the first stage handed it; the test starts that application with that command line
// as the current user, hidden, as Windows would start it as the other user. That second
// stage's ShellExecuteExW "runas" (Wine starts it without a consent prompt) starts the
// recorder, which says how it was started and ends with the code the test asked for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/win32/unique_handle.h"
#include "driver/e2e_settings.h"
#include "driver/message_box_view.h"
#include "driver/text_for_messages.h"
#include "quenvix/logon_trace.h"
#include "quenvix/quenvix_process.h"
#include "tests/tools/recorder/record_file.h"

namespace quenvix::e2e {
namespace {

namespace fs = std::filesystem;

std::wstring Wide(std::u16string_view text) { return {text.begin(), text.end()}; }

bool Has(std::wstring_view text, std::wstring_view part) { return text.find(part) != std::wstring_view::npos; }

struct HiddenProcess {
    UniqueHandle job;
    UniqueHandle process;
    DWORD id = 0;
};

class QuenvixElevate : public testing::Test {
protected:
    // A short folder: Wine prints only the first few hundred characters of a text.
    QuenvixElevate() : folder_(L"C:\\qe" + std::to_wstring(GetCurrentProcessId())) {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        if (Settings().quenvix.empty() || Settings().recorder.empty())
            throw std::runtime_error("this test needs --quenvix=PATH and --recorder=PATH");
        fs::copy_file(Settings().quenvix, Quenvix());
        fs::copy_file(Settings().recorder, Recorder());
        SetEnvironmentVariableW(L"QUENVIX_RECORDER_EXIT_CODE", L"7");
    }
    ~QuenvixElevate() override {
        SetEnvironmentVariableW(L"QUENVIX_RECORDER_EXIT_CODE", nullptr);
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    std::wstring Quenvix() const { return (folder_ / L"Quenvix.exe").wstring(); }
    std::wstring Recorder() const { return (folder_ / L"rec.exe").wstring(); }

    // Quenvix.exe with `arguments`, from a console, to its end; its exit code.
    std::optional<DWORD> RunFirstStage(const std::wstring& arguments) {
        // Wine's own messages of the logon stub, for this start only.
        SetEnvironmentVariableW(L"WINEDEBUG", L"-all,fixme+advapi");
        QuenvixStart start;
        start.executable = Quenvix();
        start.arguments = arguments;
        start.currentDirectory = folder_.wstring();
        QuenvixProcess tool = QuenvixProcess::Start(start);
        SetEnvironmentVariableW(L"WINEDEBUG", L"-all");
        const std::optional<DWORD> code = tool.WaitForExit();
        errors_ = tool.Errors();
        return code;
    }

    // `application` with `commandLine` in `folder`, hidden, inside a job that ends what is
    // left of it with the test.
    HiddenProcess StartHidden(const std::wstring& application, std::wstring commandLine, const std::wstring& folder) {
        HiddenProcess started;
        started.job.Reset(CreateJobObjectW(nullptr, nullptr));
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        SetInformationJobObject(started.job.Get(), JobObjectExtendedLimitInformation, &limits, sizeof limits);
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = SW_HIDE;
        PROCESS_INFORMATION info{};
        if (!CreateProcessW(application.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                            folder.c_str(), &startup, &info))
            throw std::runtime_error("CreateProcessW failed with error " + std::to_string(GetLastError()));
        started.process.Reset(info.hProcess);
        UniqueHandle thread(info.hThread);
        started.id = info.dwProcessId;
        AssignProcessToJobObject(started.job.Get(), info.hProcess);
        return started;
    }

    static std::optional<DWORD> ExitCodeOf(const HiddenProcess& started) {
        DWORD code = 0;
        if (WaitForSingleObject(started.process.Get(), 30000) != WAIT_OBJECT_0 ||
            !GetExitCodeProcess(started.process.Get(), &code))
            return std::nullopt;
        return code;
    }

    std::vector<recorder::Record> Records() const { return recorder::ReadRecords(folder_ / L"record.txt"); }

    fs::path folder_;
    std::string errors_;
};

TEST_F(QuenvixElevate, SecondStageElevatesTheProgramWithExactArgumentsAndWaitBringsItsCodeBack) {
    // Wine's stub always fails the logon, without a reason.
    EXPECT_EQ(RunFirstStage(L"/user bob /password \"Hunter 2\" /elevate /wait " + Recorder() +
                            L" \"a b\" \"q\\\"x\" \"\" /elevation-stage C:\\"),
              2u);
    const std::optional<LogonCall> call = LastLogonCall(ReadLogonTrace());
    ASSERT_TRUE(call.has_value()) << "no logon call in the trace; the first stage said: " << errors_;
    ASSERT_FALSE(call->cutShort) << "Wine cut a text short: make the folder shorter";
    EXPECT_EQ(call->application, Quenvix());
    EXPECT_EQ(call->folder, folder_.wstring());
    EXPECT_FALSE(Has(call->commandLine, L"Hunter")) << "the password is on the second stage's command line";

    const HiddenProcess second = StartHidden(call->application, call->commandLine, call->folder);
    EXPECT_EQ(ExitCodeOf(second), 7u) << "the recorder's exit code did not come back";
    const std::vector<recorder::Record> records = Records();
    ASSERT_EQ(records.size(), 1u);
    const recorder::Record& record = records.front();
    EXPECT_EQ(Wide(record.module), Recorder());
    ASSERT_EQ(record.arguments.size(), 6u);
    const std::vector<std::u16string> given(record.arguments.begin() + 1, record.arguments.end());
    EXPECT_EQ(given, (std::vector<std::u16string>{u"a b", u"q\"x", u"", u"/elevation-stage", u"C:\\"}));
    EXPECT_TRUE(record.usesShowWindow);
    EXPECT_EQ(record.showWindow, SW_SHOWNORMAL);
}

TEST_F(QuenvixElevate, WithoutWaitTheSecondStageEndsOnceTheProgramIsStarted) {
    EXPECT_EQ(RunFirstStage(L"/user bob /elevate " + Recorder() + L" only"), 2u);
    const std::optional<LogonCall> call = LastLogonCall(ReadLogonTrace());
    ASSERT_TRUE(call.has_value()) << errors_;
    EXPECT_TRUE(Has(call->commandLine, L" /elevation-stage /nowait ")) << Narrow(call->commandLine);
    const HiddenProcess second = StartHidden(call->application, call->commandLine, call->folder);
    EXPECT_EQ(ExitCodeOf(second), 0u);
    EXPECT_TRUE(WaitUntil([&] { return Records().size() == 1; })) << "the program was not started";
}

// A batch file is elevated as the system folder's cmd.exe with its arguments quoted for
// cmd.exe: each arrives as one %n and none runs a command.
TEST_F(QuenvixElevate, BatchFileGetsEachArgumentAsOneAndRunsNothingElse) {
    const fs::path batch = folder_ / L"args.cmd";
    std::ofstream(batch, std::ios::binary) << "@echo off\r\n"
                                              ">>\"%~dp0args.txt\" echo.%1\r\n"
                                              ">>\"%~dp0args.txt\" echo.%2\r\n"
                                              ">>\"%~dp0args.txt\" echo.%3\r\n"
                                              ">>\"%~dp0args.txt\" echo.end\r\n";
    EXPECT_EQ(
        RunFirstStage(L"/user bob /elevate /wait " + batch.wstring() + L" alpha \"two words\" \"a & echo injected>" +
                      (folder_ / L"injected.txt").wstring() + L"\""),
        2u);
    const std::optional<LogonCall> call = LastLogonCall(ReadLogonTrace());
    ASSERT_TRUE(call.has_value()) << errors_;
    ASSERT_FALSE(call->cutShort) << "Wine cut a text short: make the folder shorter";
    const HiddenProcess second = StartHidden(call->application, call->commandLine, call->folder);
    EXPECT_EQ(ExitCodeOf(second), 0u);
    std::ifstream in(folder_ / L"args.txt", std::ios::binary);
    std::ostringstream lines;
    lines << in.rdbuf();
    EXPECT_EQ(lines.str(), "alpha\r\n\"two words\"\r\n\"a & echo injected>" +
                               Narrow((folder_ / L"injected.txt").wstring()) + "\"\r\nend\r\n");
    EXPECT_FALSE(fs::exists(folder_ / L"injected.txt")) << "an argument ran as a command";
}

TEST_F(QuenvixElevate, SecondStageRefusesADocumentInAnErrorBox) {
    const std::wstring document = (folder_ / L"notes.txt").wstring();
    const HiddenProcess second = StartHidden(
        Quenvix(), L"Quenvix.exe /elevation-stage /wait " + document + L" " + folder_.wstring(), folder_.wstring());
    const std::optional<MessageBoxView> box = MessageBoxView::WaitFor(second.id, kDefaultTimeout, L"Quenvix");
    ASSERT_TRUE(box.has_value()) << "no message box titled Quenvix";
    const std::wstring text = box->Text();
    EXPECT_TRUE(Has(text, L".exe、.com、.bat、.cmd")) << Narrow(text);
    box->ClickButton(IDOK);
    EXPECT_EQ(ExitCodeOf(second), 1u);
    EXPECT_TRUE(Records().empty());
}

TEST_F(QuenvixElevate, WithNetOnlyIsACommandLineError) {
    EXPECT_EQ(RunFirstStage(L"/user bob /elevate /netonly " + Recorder()), 1u);
    const std::wstring errors = Decoded(errors_, kJapaneseCodePage);
    EXPECT_TRUE(Has(errors, L"/elevate と /netonly は同時には指定できません。")) << Narrow(errors);
}

}  // namespace
}  // namespace quenvix::e2e
