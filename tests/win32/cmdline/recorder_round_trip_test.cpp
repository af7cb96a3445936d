// Composed Quenvix command lines handed by CreateProcessW to a real program, the
// recorder, whose C runtime splits them: every value must reach its argv. Each start
// costs time under Wine, so only a few dozen cases run.
#include <gtest/gtest.h>

#include <string>

#include "argument_check.h"
#include "command_line_to_argv.h"
#include "common/win32/module_file_name.h"
#include "common/win32/wide.h"
#include "common/win32/windows_headers.h"
#include "compose_case.h"
#include "quenvixw/launch_command.h"
#include "record_file.h"

namespace quenvix::test {
namespace {

constexpr std::uint32_t kSeed = 77031;
constexpr int kRandomCases = 30;

std::wstring OwnDirectory() {
    const std::wstring path = ModuleFileName();
    return path.substr(0, path.find_last_of(L"\\/") + 1);
}

class RecorderRoundTrip : public testing::Test {
protected:
    void SetUp() override {
        std::wstring temp(MAX_PATH + 1, L'\0');
        temp.resize(GetTempPathW(static_cast<DWORD>(temp.size()), temp.data()));
        recordFile_ = temp + L"quenvix-roundtrip-" + std::to_wstring(GetCurrentProcessId()) + L".txt";
        ASSERT_TRUE(SetEnvironmentVariableW(L"QUENVIX_RECORD", recordFile_.c_str()));
    }

    void TearDown() override {
        SetEnvironmentVariableW(L"QUENVIX_RECORD", nullptr);
        DeleteFileW(recordFile_.c_str());
    }

    // Starts the recorder with `commandLine` as Quenvix would be started, waits for it and
    // returns what it recorded.
    recorder::Record StartRecorder(SecretText& commandLine) {
        const std::wstring recorder = OwnDirectory() + L"quenvix_recorder.exe";
        DeleteFileW(recordFile_.c_str());  // so that the record read back is this start's
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        PROCESS_INFORMATION process{};
        const BOOL started = CreateProcessW(recorder.c_str(), AsWide(commandLine.Data()), nullptr, nullptr, FALSE, 0,
                                            nullptr, nullptr, &startup, &process);
        EXPECT_TRUE(started) << "CreateProcessW failed: " << GetLastError();
        if (!started) return {};
        const DWORD waited = WaitForSingleObject(process.hProcess, 60000);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        EXPECT_EQ(waited, WAIT_OBJECT_0) << "the recorder did not end";
        const std::vector<recorder::Record> records = recorder::ReadRecords(recordFile_);
        EXPECT_FALSE(records.empty()) << "the recorder wrote no record";
        return records.empty() ? recorder::Record{} : records.back();
    }

    void ExpectArrives(const ComposeCase& values) {
        SecretText line = ComposeCommandLine(values);
        const std::u16string composed(line.View());
        const recorder::Record record = StartRecorder(line);
        EXPECT_EQ(record.commandLine, composed) << Printable(composed);
        EXPECT_TRUE(ArgumentsMatch(values, composed, record.arguments, TailArguments(values.options, values.program)));
    }

private:
    std::wstring recordFile_;
};

TEST_F(RecorderRoundTrip, TrickyValuesReachTheStartedProgramsArgv) {
    for (const ComposeCase& values : TrickyCases()) ExpectArrives(values);
}

TEST_F(RecorderRoundTrip, RandomValuesReachTheStartedProgramsArgv) {
    CaseGenerator generator(kSeed);
    for (int i = 0; i < kRandomCases; ++i) ExpectArrives(generator.Next());
}

}  // namespace
}  // namespace quenvix::test
