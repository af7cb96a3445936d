// Quenvix.exe run from a console, its output read through pipes: the help, command-line
// errors and failed starts, each with its exit code. Wine's CreateProcessWithLogonW fails
// without a reason, so every start here ends in the logon failure.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/version.h"
#include "driver/e2e_settings.h"
#include "launch_sandbox.h"
#include "quenvix/quenvix_process.h"

namespace quenvix::e2e {
namespace {

// What Quenvix wrote to a pipe, read as the Japanese prefix's programs read it.
std::wstring Read(const std::string& bytes) { return Decoded(bytes, kJapaneseCodePage); }

bool Has(const std::string& bytes, std::wstring_view part) { return Read(bytes).find(part) != std::wstring::npos; }

class QuenvixConsole : public testing::Test {
protected:
    // Run in the sandbox's current folder, shown, to its end.
    QuenvixProcess Run(const std::wstring& arguments) {
        sandbox_.InstallQuenvixBesideQuenvixW();
        QuenvixStart start;
        start.executable = sandbox_.QuenvixPath();
        start.arguments = arguments;
        start.currentDirectory = CurrentFolder();
        QuenvixProcess run = QuenvixProcess::Start(start);
        exitCode_ = run.WaitForExit();
        EXPECT_TRUE(exitCode_.has_value()) << "Quenvix.exe still runs";
        return run;
    }

    std::wstring CurrentFolder() const {
        return std::filesystem::path(sandbox_.QuenvixPath()).parent_path().parent_path() / L"current";
    }

    LaunchSandbox sandbox_;
    std::optional<DWORD> exitCode_;
};

// The console convention: a file or pipe gets the console's (here: the OEM) code page, which
// is what `type`, `for /f` and PowerShell decode a native program's output with.
TEST_F(QuenvixConsole, HelpGoesToStandardOutputInTheConsoleCodePageAndEndsWithZero) {
    ASSERT_EQ(GetOEMCP(), kJapaneseCodePage) << "not the Japanese prefix";
    for (const wchar_t* option : {L"/?", L"/HELP", L"-h"}) {
        SCOPED_TRACE(Narrow(option));
        const QuenvixProcess run = Run(option);
        EXPECT_EQ(exitCode_, 0u);
        const std::wstring firstLine =
            L"Quenvix " + std::wstring(L"" QUENVIX_VERSION_TEXT) + L": 別のユーザーとしてプログラムを起動します。\r\n";
        EXPECT_EQ(Read(run.Output()).rfind(firstLine, 0), 0u)
            << "no byte order mark, code page 932 from the first byte: " << Narrow(Read(run.Output()).substr(0, 40));
        for (const wchar_t* part : {L"/noprofile", L"/netonly", L"/env", L"/dir", L"/wait", L"/elevate", L"終了コード:",
                                    L"  2  ログオンまたは起動の失敗", L"例:"})
            EXPECT_TRUE(Has(run.Output(), part)) << Narrow(part);
        EXPECT_EQ(run.Errors(), "");
    }
}

TEST_F(QuenvixConsole, UnknownSwitchIsNamedOnStandardErrorAndEndsWithOne) {
    const QuenvixProcess run = Run(L"/user bob /x 1 notepad");
    EXPECT_EQ(exitCode_, 1u);
    EXPECT_EQ(Read(run.Errors()).rfind(L"不明なオプションです: /x\r\n\r\n使い方: Quenvix /user", 0), 0u)
        << Narrow(Read(run.Errors()));
    EXPECT_EQ(run.Output(), "");
}

TEST_F(QuenvixConsole, MissingUserIsAnErrorToo) {
    const QuenvixProcess run = Run(L"notepad");
    EXPECT_EQ(exitCode_, 1u);
    EXPECT_TRUE(Has(run.Errors(), L"ユーザー名が指定されていません。")) << Narrow(Read(run.Errors()));
}

TEST_F(QuenvixConsole, RedirectedInputMeansNoPromptAndTheLogonFailureIsReported) {
    const QuenvixProcess run = Run(L"/user bob /domain LAB notepad");
    EXPECT_EQ(exitCode_, 2u);
    EXPECT_TRUE(Has(run.Errors(), L"「LAB\\bob」としてログオンできませんでした。")) << Narrow(Read(run.Errors()));
    EXPECT_TRUE(Has(run.Errors(), L"理由は返されませんでした (エラー コード 0)。")) << Narrow(Read(run.Errors()));
    EXPECT_FALSE(Has(run.Errors() + run.Output(), L"パスワード:"));
}

TEST_F(QuenvixConsole, PasswordIsNeverPrinted) {
    const QuenvixProcess run = Run(L"/user LAB\\bob /password \"Hunter 2\" notepad");
    EXPECT_EQ(exitCode_, 2u);
    EXPECT_TRUE(Has(run.Errors(), L"としてログオンできませんでした")) << Narrow(Read(run.Errors()));
    EXPECT_FALSE(Has(run.Errors() + run.Output(), L"Hunter"));
}

TEST_F(QuenvixConsole, ProgramPlantedInTheCurrentFolderIsNotFound) {
    std::filesystem::copy_file(sandbox_.ProgramPath(), std::filesystem::path(CurrentFolder()) / L"planted.exe");
    const QuenvixProcess run = Run(L"/user bob planted");
    EXPECT_EQ(exitCode_, 2u);
    EXPECT_TRUE(Has(run.Errors(), L"プログラム「planted.exe」がシステム フォルダーにも PATH にも見つかりません。"))
        << Narrow(Read(run.Errors()));
    EXPECT_TRUE(sandbox_.Records().empty()) << "the planted program ran";
}

TEST_F(QuenvixConsole, CommandLineOverTheCallsLimitIsRefusedWithItsOwnMessage) {
    const QuenvixProcess run = Run(L"/user bob notepad " + std::wstring(1017, L'x'));
    EXPECT_EQ(exitCode_, 2u);
    EXPECT_TRUE(Has(run.Errors(), L"コマンドラインが長すぎるため、起動できませんでした (1,025 文字)。"))
        << Narrow(Read(run.Errors()));
}

}  // namespace
}  // namespace quenvix::e2e
