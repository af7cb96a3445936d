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

bool Has(const std::string& text, std::wstring_view part) { return text.find(Utf8(part)) != std::string::npos; }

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

TEST_F(QuenvixConsole, HelpGoesToStandardOutputAsUtf8AndEndsWithZero) {
    for (const wchar_t* option : {L"/?", L"/HELP", L"-h"}) {
        SCOPED_TRACE(Utf8(option));
        const QuenvixProcess run = Run(option);
        EXPECT_EQ(exitCode_, 0u);
        const std::wstring firstLine = L"Quenvix " + std::wstring(L"" QUENVIX_VERSION_TEXT) +
                                       L": ほかのユーザーとしてプログラムを起動します。\r\n";
        EXPECT_EQ(run.Output().rfind(Utf8(firstLine), 0), 0u)
            << "no byte order mark, UTF-8 from the first byte: " << run.Output().substr(0, 40);
        for (const wchar_t* part : {L"/noprofile", L"/netonly", L"/env", L"/dir", L"/wait", L"終了コード:",
                                    L"  2  ログオンまたは起動の失敗", L"例:"})
            EXPECT_TRUE(Has(run.Output(), part)) << Utf8(part);
        EXPECT_EQ(run.Errors(), "");
    }
}

TEST_F(QuenvixConsole, UnknownSwitchIsNamedOnStandardErrorAndEndsWithOne) {
    const QuenvixProcess run = Run(L"/user bob /x 1 notepad");
    EXPECT_EQ(exitCode_, 1u);
    EXPECT_EQ(run.Errors().rfind(Utf8(L"不明なオプションです: /x\r\n\r\n使い方: Quenvix /user"), 0), 0u)
        << run.Errors();
    EXPECT_EQ(run.Output(), "");
}

TEST_F(QuenvixConsole, MissingUserIsAnErrorToo) {
    const QuenvixProcess run = Run(L"notepad");
    EXPECT_EQ(exitCode_, 1u);
    EXPECT_TRUE(Has(run.Errors(), L"ユーザー名がありません。")) << run.Errors();
}

TEST_F(QuenvixConsole, RedirectedInputMeansNoPromptAndTheLogonFailureIsReported) {
    const QuenvixProcess run = Run(L"/user bob /domain LAB notepad");
    EXPECT_EQ(exitCode_, 2u);
    EXPECT_TRUE(Has(run.Errors(), L"「LAB\\bob」としてログオンできませんでした。")) << run.Errors();
    EXPECT_TRUE(Has(run.Errors(), L"システムは理由を返しませんでした (エラー 0)。")) << run.Errors();
    EXPECT_FALSE(Has(run.Errors() + run.Output(), L"パスワード:"));
}

TEST_F(QuenvixConsole, PasswordIsNeverPrinted) {
    const QuenvixProcess run = Run(L"/user LAB\\bob /password \"Hunter 2\" notepad");
    EXPECT_EQ(exitCode_, 2u);
    EXPECT_TRUE(Has(run.Errors(), L"としてログオンできませんでした")) << run.Errors();
    EXPECT_FALSE(Has(run.Errors() + run.Output(), L"Hunter"));
}

TEST_F(QuenvixConsole, ProgramPlantedInTheCurrentFolderIsNotFound) {
    std::filesystem::copy_file(sandbox_.ProgramPath(), std::filesystem::path(CurrentFolder()) / L"planted.exe");
    const QuenvixProcess run = Run(L"/user bob planted");
    EXPECT_EQ(exitCode_, 2u);
    EXPECT_TRUE(Has(run.Errors(), L"プログラム「planted.exe」がシステム フォルダーにも PATH にも見つかりません。"))
        << run.Errors();
    EXPECT_TRUE(sandbox_.Records().empty()) << "the planted program ran";
}

TEST_F(QuenvixConsole, CommandLineOverTheCallsLimitIsRefusedWithItsOwnMessage) {
    const QuenvixProcess run = Run(L"/user bob notepad " + std::wstring(1017, L'x'));
    EXPECT_EQ(exitCode_, 2u);
    EXPECT_TRUE(Has(run.Errors(), L"コマンドラインが長すぎるため、起動できませんでした (1,025 文字)。"))
        << run.Errors();
}

}  // namespace
}  // namespace quenvix::e2e
