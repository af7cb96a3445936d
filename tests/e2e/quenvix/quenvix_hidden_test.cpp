// Quenvix.exe started hidden, as the dialog starts it: nobody sees its console, so every
// error is shown in a message box titled Quenvix. End to end: the dialog with a typed
// password hands its work to the real Quenvix.exe, whose logon fails under Wine.
#include <gtest/gtest.h>

#include <chrono>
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
    // QuenvixW.exe with `arguments` and the password typed, OK pressed; the box in which the
    // dialog shows what the Quenvix.exe it started reported. Quenvix itself shows none.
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
        std::optional<MessageBoxView> box = MessageBoxView::WaitFor(dialog_->Process().Id());
        if (box) {
            EXPECT_EQ(GetWindow(box->Window(), GW_OWNER), dialog_->Window()) << "the box is not the dialog's";
        }
        return box;
    }

    // After the box: the dialog stays, with the user and the domain kept and the password
    // box empty and focused, and Quenvix has ended without a box of its own.
    void ExpectKeptForAnotherTry() {
        EXPECT_FALSE(dialog_->WaitForExit(std::chrono::milliseconds(500)).has_value()) << "the dialog ended";
        EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(dialog_->Window()) != FALSE; }));
        EXPECT_EQ(dialog_->Text(id::kUserBox), L"bob");
        EXPECT_EQ(dialog_->Text(id::kDomainBox), L"LAB");
        EXPECT_EQ(dialog_->Text(id::kPasswordBox), L"");
        EXPECT_TRUE(dialog_->WaitForFocus(id::kPasswordBox)) << "the focus is not in the password box";
    }

    // Closes the dialog once it takes input again after its box.
    void CloseDialog() {
        EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(dialog_->Window()) != FALSE; }));
        PostMessageW(dialog_->Window(), WM_CLOSE, 0, 0);
        EXPECT_TRUE(dialog_->WaitForExit().has_value()) << "QuenvixW.exe still runs";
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

// Wine's logon call always fails, as a wrong password would.
TEST_F(QuenvixFromTheDialog, FailedLogonIsShownByTheDialogWhichStaysForAnotherTry) {
    const std::wstring password = L"Pa55 w\"rd";
    const std::optional<MessageBoxView> box = BoxAfterOk(L"/user bob /domain LAB notepad", password);
    ASSERT_TRUE(box.has_value()) << "no message box titled QuenvixW";
    const std::wstring text = ReadAndAcknowledge(*box, MessageIcon::kError);
    EXPECT_TRUE(Has(text, L"「LAB\\bob」としてログオンできませんでした。")) << Narrow(text);
    EXPECT_TRUE(Has(text, L"理由は返されませんでした (エラー コード 0)")) << Narrow(text);
    EXPECT_FALSE(Has(text, L"Pa55")) << "the box shows the password";
    EXPECT_EQ(QuenvixExitCode(), 2u);
    ExpectKeptForAnotherTry();

    // OK tries again, with the password typed anew.
    dialog_->Type(L"again");
    dialog_->Press(VK_RETURN);
    const std::optional<MessageBoxView> second = MessageBoxView::WaitFor(dialog_->Process().Id());
    ASSERT_TRUE(second.has_value()) << "the second OK did not try again";
    ReadAndAcknowledge(*second, MessageIcon::kError);
    EXPECT_EQ(dialog_->Process().StartedProcessCount(), 3U) << "the dialog and two Quenvix runs";
    CloseDialog();
}

// Run by tests/e2e/quenvix/password-reaches-logon-call with Wine's trace of the logon call
// on, which it reads from the standard error that all processes of this test share: the
// password typed into the dialog, handed to the real Quenvix.exe on its standard input, is
// what the call gets. Skipped otherwise, so that no test log shows the trace.
TEST_F(QuenvixFromTheDialog, TypedPasswordReachesTheLogonCall) {
    if (GetEnvironmentVariableW(L"QUENVIX_LOGON_CALL_CHECK", nullptr, 0) == 0)
        GTEST_SKIP() << "run by password-reaches-logon-call";
    const std::optional<MessageBoxView> box = BoxAfterOk(L"/user bob /domain LAB notepad", L"\"abc\" p\\\"w 密码");
    ASSERT_TRUE(box.has_value()) << "no message box titled QuenvixW";
    ReadAndAcknowledge(*box, MessageIcon::kError);
    EXPECT_EQ(QuenvixExitCode(), 2u);
    CloseDialog();
}

TEST_F(QuenvixFromTheDialog, UnknownOptionHandedOnByTheDialogIsReported) {
    const std::optional<MessageBoxView> box = BoxAfterOk(L"/user bob /x 1 notepad", L"");
    ASSERT_TRUE(box.has_value()) << "no message box titled QuenvixW";
    const std::wstring text = ReadAndAcknowledge(*box, MessageIcon::kError);
    EXPECT_TRUE(Has(text, L"不明なオプションです: /x")) << Narrow(text);
    EXPECT_EQ(QuenvixExitCode(), 1u);
    CloseDialog();
}

}  // namespace
}  // namespace quenvix::e2e
