// A real batch file on PATH, started the way the logon call would start it. Wine's
// CreateProcessWithLogonW is a stub, but with WINEDEBUG=fixme+advapi it prints the
// application and the command line it was handed (on Wine's own stderr, which this test's
// registration sends to QUENVIX_WINE_STDERR); these are replayed with CreateProcessW as the
// current user, and the batch file writes the %1..%6 it got into a file.
//
// Wine's cmd.exe is not Windows': it reads `%%` on a /c line as one `%`, where Windows'
// keeps the first `%` and pairs the second anew, so under Wine the `%` neutraliser does not
// hold and a %NAME% of an argument expands (still inside that one argument, nothing runs).
// For `%`, the reference reader of Windows' rules in tests/core/cmdline is the authority.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cmdline/windows_arguments.h"
#include "common/win32/unique_handle.h"
#include "common/win32/wide.h"
#include "driver/e2e_settings.h"
#include "quenvix/logon_trace.h"
#include "quenvix/quenvix_process.h"

namespace quenvix::e2e {
namespace {

namespace fs = std::filesystem;

constexpr int kRecordedArguments = 6;

// The batch file: each of %1..%6 on a line of its own, then "end".
constexpr char kToolCmd[] =
    "@echo off\r\n"
    ">>\"%~dp0args.txt\" echo.%1\r\n"
    ">>\"%~dp0args.txt\" echo.%2\r\n"
    ">>\"%~dp0args.txt\" echo.%3\r\n"
    ">>\"%~dp0args.txt\" echo.%4\r\n"
    ">>\"%~dp0args.txt\" echo.%5\r\n"
    ">>\"%~dp0args.txt\" echo.%6\r\n"
    ">>\"%~dp0args.txt\" echo.end\r\n";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// Sets an environment variable for the processes this test starts; puts it back after.
class ScopedVariable {
public:
    ScopedVariable(const wchar_t* name, const std::wstring& value) : name_(name) {
        const DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
        if (size != 0) {
            std::wstring old(size, L'\0');
            old.resize(GetEnvironmentVariableW(name, old.data(), size));
            old_ = old;
        }
        SetEnvironmentVariableW(name, value.c_str());
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() { SetEnvironmentVariableW(name_, old_ ? old_->c_str() : nullptr); }
    std::optional<std::wstring> Old() const { return old_; }

private:
    const wchar_t* name_;
    std::optional<std::wstring> old_;
};

std::wstring WindowsPathOfUnixFile(std::wstring path) {
    for (wchar_t& c : path) {
        if (c == L'/') c = L'\\';
    }
    return L"Z:" + path;
}

std::wstring SystemCmd() {
    wchar_t folder[MAX_PATH] = {};
    GetSystemDirectoryW(folder, MAX_PATH);
    return std::wstring(folder) + L"\\cmd.exe";
}

struct BatchCase {
    const char* name;
    std::vector<std::wstring> arguments;
    // Whether the batch file's %n gives back each argument under Wine (see the top).
    bool exactUnderWine = true;
    friend void PrintTo(const BatchCase& row, std::ostream* os) { *os << row.name; }
};

class QuenvixBatchFile : public testing::TestWithParam<BatchCase> {
protected:
    QuenvixBatchFile() {
        static std::atomic<int> counter{0};
        wchar_t temp[MAX_PATH + 1] = {};
        GetTempPathW(MAX_PATH + 1, temp);
        root_ = fs::path(temp) /
                (L"quenvix-batch-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(counter++));
        fs::remove_all(root_);
        fs::create_directories(root_ / L"tools");
        fs::create_directories(root_ / L"work");
        std::ofstream(root_ / L"tools" / L"tool.cmd", std::ios::binary) << kToolCmd;
    }
    ~QuenvixBatchFile() override {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    // Runs the real Quenvix.exe for tool.cmd on PATH, named `program`; what it handed the
    // logon call.
    std::optional<LogonCall> HandOver(const std::vector<std::wstring>& arguments,
                                      const std::wstring& program = L"tool.cmd") {
        const DWORD size = GetEnvironmentVariableW(L"QUENVIX_WINE_STDERR", nullptr, 0);
        if (size == 0) {
            ADD_FAILURE() << "QUENVIX_WINE_STDERR is not set";
            return std::nullopt;
        }
        std::wstring unixPath(size, L'\0');
        unixPath.resize(GetEnvironmentVariableW(L"QUENVIX_WINE_STDERR", unixPath.data(), size));
        const fs::path log = WindowsPathOfUnixFile(unixPath);
        const std::size_t before = ReadFile(log).size();

        std::wstring line = L"/user bob " + program;
        for (const std::wstring& argument : arguments) line += L" " + QuotedForQuenvix(argument);
        std::optional<LogonCall> handed;
        {
            ScopedVariable path(L"PATH", L"");
            SetEnvironmentVariableW(L"PATH", ((root_ / L"tools").wstring() + L";" + path.Old().value_or(L"")).c_str());
            const ScopedVariable debug(L"WINEDEBUG", L"-all,fixme+advapi");
            QuenvixStart start;
            start.executable = Settings().quenvix;
            start.arguments = line;
            start.currentDirectory = (root_ / L"work").wstring();
            QuenvixProcess run = QuenvixProcess::Start(start);
            EXPECT_EQ(run.WaitForExit(), 2u) << "Wine's logon stub fails without a reason";
        }
        handed = LastLogonCall(ReadFile(log).substr(before));
        EXPECT_TRUE(handed.has_value() && !handed->cutShort) << "no whole logon call in Wine's output";
        if (handed && handed->cutShort) handed.reset();
        return handed;
    }

    // For Quenvix's own argv: quoted so that CommandLineToArgvW reads `value` back.
    static std::wstring QuotedForQuenvix(const std::wstring& value) {
        std::wstring quoted = L"\"";
        std::size_t backslashes = 0;
        for (const wchar_t c : value) {
            if (c == L'\\') {
                ++backslashes;
            } else {
                quoted.append(c == L'"' ? backslashes + 1 : 0, L'\\');
                backslashes = 0;
            }
            quoted.push_back(c);
        }
        quoted.append(backslashes, L'\\');
        return quoted + L"\"";
    }

    // Starts what was handed over as the current user, in the work folder; its exit code.
    std::optional<DWORD> Replay(const LogonCall& handed) {
        std::wstring commandLine = handed.commandLine;
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        PROCESS_INFORMATION started{};
        const std::wstring work = (root_ / L"work").wstring();
        if (!CreateProcessW(handed.application.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                            nullptr, work.c_str(), &startup, &started))
            return std::nullopt;
        UniqueHandle process(started.hProcess);
        UniqueHandle thread(started.hThread);
        if (WaitForSingleObject(process.Get(), 30000) != WAIT_OBJECT_0) return std::nullopt;
        DWORD code = 0;
        GetExitCodeProcess(process.Get(), &code);
        return code;
    }

    std::vector<std::string> RecordedArguments() const { return Lines(ReadFile(root_ / L"tools" / L"args.txt")); }
    bool WorkFolderIsEmpty() const { return fs::is_empty(root_ / L"work"); }

    fs::path root_;
};

TEST_P(QuenvixBatchFile, RunsNothingButTheBatchFileWhichGetsEachArgumentAsOne) {
    const BatchCase& row = GetParam();
    ASSERT_LE(row.arguments.size(), static_cast<std::size_t>(kRecordedArguments));
    const std::optional<LogonCall> handed = HandOver(row.arguments);
    ASSERT_TRUE(handed.has_value());
    EXPECT_EQ(CompareStringOrdinal(handed->application.c_str(), -1, SystemCmd().c_str(), -1, TRUE), CSTR_EQUAL)
        << Narrow(handed->application);
    EXPECT_EQ(handed->commandLine.rfind(L"cmd.exe /d /e:ON /v:OFF /c \"\"", 0), 0u) << Narrow(handed->commandLine);

    EXPECT_EQ(Replay(*handed), 0u) << Narrow(handed->commandLine);
    const std::vector<std::string> lines = RecordedArguments();
    ASSERT_EQ(lines.size(), kRecordedArguments + 1u) << "the batch file did not run to its end";
    EXPECT_EQ(lines.back(), "end");
    EXPECT_TRUE(WorkFolderIsEmpty()) << "a command of an argument ran";
    for (std::size_t n = 0; n < static_cast<std::size_t>(kRecordedArguments); ++n) {
        SCOPED_TRACE(std::string("%").append(std::to_string(n + 1)).append(" = ").append(lines[n]));
        if (n >= row.arguments.size()) {
            EXPECT_EQ(lines[n], "");
            continue;
        }
        // %n as one argument: a program started with it reads one argument by the C
        // runtime's rules, the one given.
        const std::vector<SecretText> argv =
            SplitWindowsArguments(u"x " + std::u16string(lines[n].begin(), lines[n].end()), DoubleQuoteRule::CRuntime);
        ASSERT_EQ(argv.size(), 2u);
        if (row.exactUnderWine) {
            EXPECT_EQ(argv[1].View(), ToU16(row.arguments[n]));
        }
    }
}

// Found on PATH under a name with a trailing dot, the batch file is still one: it starts
// through cmd.exe by its normal path, with its arguments quoted for cmd.exe.
TEST_F(QuenvixBatchFile, NameWithATrailingDotStartsByTheNormalPath) {
    const std::optional<LogonCall> handed = HandOver({L"a&b"}, L"tool.cmd.");
    ASSERT_TRUE(handed.has_value());
    EXPECT_EQ(CompareStringOrdinal(handed->application.c_str(), -1, SystemCmd().c_str(), -1, TRUE), CSTR_EQUAL)
        << Narrow(handed->application);
    const std::wstring normal = (root_ / L"tools" / L"tool.cmd").wstring();
    EXPECT_EQ(handed->commandLine, L"cmd.exe /d /e:ON /v:OFF /c \"\"" + normal + L"\" \"a&b\"\"")
        << Narrow(handed->commandLine);
}

INSTANTIATE_TEST_SUITE_P(Arguments, QuenvixBatchFile,
                         testing::Values(BatchCase{"Plain", {L"alpha", L"beta", L"C:\\Program Files\\x y"}},
                                         BatchCase{"QuoteEscapedTheCRuntimeWay", {L"a\\\" & echo INJ > x & \\\"b"}},
                                         BatchCase{"CaretQuoteAmpersand", {L"^\"&echo INJ > x", L"a|echo INJ>x"}},
                                         BatchCase{"BangVariable", {L"!PATH!", L"!INJ!"}},
                                         BatchCase{"Parentheses", {L"(", L")", L"(echo INJ > x)"}},
                                         BatchCase{"TrailingBackslashesAndEmpty",
                                                   {L"C:\\dir\\", L"", L"a\\\\", L"\\", L"x"}},
                                         BatchCase{"Quotes", {L"\"", L"\"\"", L"a\"b c"}},
                                         BatchCase{"PercentVariable", {L"%PATH%", L"%INJ%&echo INJ > x"}, false}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace quenvix::e2e
