// Quenvix.exe started hidden, as the dialog starts it: nobody sees its console, so every
// error is shown in a message box titled Quenvix. End to end: the dialog with a typed
// password hands its work to the real Quenvix.exe, whose logon fails under Wine.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "driver/dialog_process.h"
#include "driver/message_box_view.h"
#include "driver/text_for_messages.h"
#include "launch_sandbox.h"
#include "quenvix/quenvix_process.h"
#include "quenvixw/win32/control_ids.h"

namespace quenvix::e2e {
namespace {

namespace id = control_id;

constexpr wchar_t kQuenvixCaption[] = L"Quenvix";

bool Has(std::wstring_view text, std::wstring_view part) { return text.find(part) != std::wstring_view::npos; }

// Reads the box, checks its one button and icon, and closes it with OK.
std::wstring ReadAndAcknowledge(const MessageBoxView& box, MessageIcon icon) {
    EXPECT_EQ(box.Icon(), icon) << NameOf(box.Icon());
    const std::wstring text = box.Text();
    const std::vector<MessageButton> buttons = box.Buttons();
    EXPECT_EQ(buttons.size(), 1u);
    if (!buttons.empty()) box.ClickButton(buttons.front().id);
    return text;
}

class QuenvixHidden : public testing::Test {
protected:
    QuenvixProcess StartHidden(const std::wstring& arguments) {
        sandbox_.InstallQuenvixBesideQuenvixW();
        QuenvixStart start;
        start.executable = sandbox_.QuenvixPath();
        start.arguments = arguments;
        start.hidden = true;
        return QuenvixProcess::Start(start);
    }

    LaunchSandbox sandbox_;
};

TEST_F(QuenvixHidden, UnknownSwitchIsShownInAnErrorBox) {
    QuenvixProcess run = StartHidden(L"/user bob /bogus notepad");
    const std::optional<MessageBoxView> box = MessageBoxView::WaitFor(run.Id(), kDefaultTimeout, kQuenvixCaption);
    ASSERT_TRUE(box.has_value()) << "no message box titled Quenvix";
    const std::wstring text = ReadAndAcknowledge(*box, MessageIcon::kError);
    EXPECT_TRUE(Has(text, L"不明なオプションです: /bogus")) << Narrow(text);
    EXPECT_TRUE(Has(text, L"使い方: Quenvix /user")) << Narrow(text);
    EXPECT_EQ(run.WaitForExit(), 1u);
    EXPECT_EQ(run.Errors(), "") << "a hidden start writes nothing to standard error";
}

TEST_F(QuenvixHidden, HelpIsShownInAnInformationBox) {
    QuenvixProcess run = StartHidden(L"/?");
    const std::optional<MessageBoxView> box = MessageBoxView::WaitFor(run.Id(), kDefaultTimeout, kQuenvixCaption);
    ASSERT_TRUE(box.has_value()) << "no message box titled Quenvix";
    EXPECT_TRUE(Has(ReadAndAcknowledge(*box, MessageIcon::kInformation), L"終了コード:"));
    EXPECT_EQ(run.WaitForExit(), 0u);
}

class QuenvixFromTheDialog : public QuenvixHidden {
protected:
    // QuenvixW.exe with `arguments` and the password typed, OK pressed; the box that the
    // Quenvix.exe it started shows.
    std::optional<MessageBoxView> BoxAfterOk(const std::wstring& arguments, const std::wstring& password) {
        sandbox_.InstallQuenvixBesideQuenvixW();
        dialog_.emplace(DialogProcess::Start(sandbox_.QuenvixWWith(arguments)));
        EXPECT_TRUE(dialog_->WaitForFocus(id::kEnteredUserOption));
        if (!password.empty()) {
            dialog_->Press(VK_TAB);
            dialog_->Press(VK_TAB);
            EXPECT_TRUE(dialog_->WaitForFocus(id::kPasswordBox));
            dialog_->Type(password);
            EXPECT_TRUE(WaitUntil([&] { return dialog_->Text(id::kPasswordBox) == password; }));
        }
        dialog_->Press(VK_RETURN);
        std::optional<DWORD> quenvix;
        WaitUntil([&] { return (quenvix = FindChildProcess(dialog_->Process().Id(), L"Quenvix.exe")).has_value(); });
        if (!quenvix) {
            ADD_FAILURE() << "the dialog started no Quenvix.exe";
            return std::nullopt;
        }
        quenvixProcess_.Reset(OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, *quenvix));
        return MessageBoxView::WaitFor(*quenvix, kDefaultTimeout, kQuenvixCaption);
    }

    std::optional<DWORD> QuenvixExitCode() const {
        DWORD code = 0;
        if (!quenvixProcess_ || WaitForSingleObject(quenvixProcess_.Get(), 20000) != WAIT_OBJECT_0 ||
            !GetExitCodeProcess(quenvixProcess_.Get(), &code))
            return std::nullopt;
        return code;
    }

    std::optional<DialogProcess> dialog_;
    UniqueHandle quenvixProcess_;
};

TEST_F(QuenvixFromTheDialog, FailedLogonIsShownNeverSilent) {
    const std::wstring password = L"Pa55 w\"rd";
    const std::optional<MessageBoxView> box = BoxAfterOk(L"/user bob /domain LAB notepad", password);
    ASSERT_TRUE(box.has_value()) << "no message box titled Quenvix";
    const std::wstring text = ReadAndAcknowledge(*box, MessageIcon::kError);
    EXPECT_TRUE(Has(text, L"「LAB\\bob」としてログオンできませんでした。")) << Narrow(text);
    EXPECT_TRUE(Has(text, L"理由は返されませんでした (エラー コード 0)")) << Narrow(text);
    EXPECT_FALSE(Has(text, L"Pa55")) << "the box shows the password";
    EXPECT_EQ(QuenvixExitCode(), 2u);
    EXPECT_TRUE(dialog_->Process().WaitForAllEnded());
}

// Run by tests/e2e/quenvix/password-reaches-logon-call with Wine's trace of the logon call
// on, which it reads from the standard error that all processes of this test share: the
// password typed into the dialog, handed to the real Quenvix.exe on its standard input, is
// what the call gets. Skipped otherwise, so that no test log shows the trace.
TEST_F(QuenvixFromTheDialog, TypedPasswordReachesTheLogonCall) {
    if (GetEnvironmentVariableW(L"QUENVIX_LOGON_CALL_CHECK", nullptr, 0) == 0)
        GTEST_SKIP() << "run by password-reaches-logon-call";
    const std::optional<MessageBoxView> box = BoxAfterOk(L"/user bob /domain LAB notepad", L"\"abc\" p\\\"w 密码");
    ASSERT_TRUE(box.has_value()) << "no message box titled Quenvix";
    ReadAndAcknowledge(*box, MessageIcon::kError);
    EXPECT_EQ(QuenvixExitCode(), 2u);
}

TEST_F(QuenvixFromTheDialog, UnknownOptionHandedOnByTheDialogIsReported) {
    const std::optional<MessageBoxView> box = BoxAfterOk(L"/user bob /x 1 notepad", L"");
    ASSERT_TRUE(box.has_value()) << "no message box titled Quenvix";
    const std::wstring text = ReadAndAcknowledge(*box, MessageIcon::kError);
    EXPECT_TRUE(Has(text, L"不明なオプションです: /x")) << Narrow(text);
    EXPECT_EQ(QuenvixExitCode(), 1u);
}

}  // namespace
}  // namespace quenvix::e2e
