// After OK the dialog stays until the program runs: a failure learnt from our Quenvix or
// from a direct start is shown in a box the dialog owns, and the dialog keeps the user and
// the domain, with the password box empty and focused; a reported success ends it.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "driver/dialog_process.h"
#include "driver/message_box_view.h"
#include "driver/polling.h"
#include "driver/text_for_messages.h"
#include "launch_sandbox.h"
#include "quenvixw/win32/control_ids.h"

namespace quenvix::e2e {
namespace {

namespace id = control_id;

// The box of the failure, acknowledged; then the dialog as a second try finds it.
void ExpectKeptForAnotherTry(DialogProcess& dialog, const std::wstring& expectedStart) {
    const std::optional<MessageBoxView> box = MessageBoxView::WaitFor(dialog.Process().Id());
    ASSERT_TRUE(box.has_value()) << "no message box titled QuenvixW appeared";
    EXPECT_EQ(GetWindow(box->Window(), GW_OWNER), dialog.Window());
    EXPECT_EQ(box->Icon(), MessageIcon::kError);
    const std::wstring text = box->Text();
    EXPECT_TRUE(text.starts_with(expectedStart)) << Narrow(text);
    box->ClickButton(IDOK);

    EXPECT_FALSE(dialog.WaitForExit(std::chrono::milliseconds(500)).has_value()) << "the dialog ended";
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(dialog.Window()) != FALSE; })) << "the dialog stays disabled";
    EXPECT_EQ(dialog.Text(id::kUserBox), L"bob");
    EXPECT_EQ(dialog.Text(id::kDomainBox), L"LAB");
    EXPECT_EQ(dialog.Text(id::kPasswordBox), L"");
    EXPECT_TRUE(dialog.WaitForFocus(id::kPasswordBox)) << "the focus is not in the password box";
}

// Wine's logon call always fails: our Quenvix reports the failure to the dialog, which
// shows it, and Quenvix itself shows no box (it has ended by the time the dialog's shows).
TEST(DialogStays, WrongPasswordThroughOurQuenvixIsShownByTheDialogWhichStays) {
    const LaunchSandbox sandbox;
    sandbox.InstallQuenvixBesideQuenvixW();
    DialogProcess dialog =
        DialogProcess::Start(sandbox.QuenvixWWith(L"/user bob /domain LAB " + sandbox.QuotedProgram()));
    ASSERT_TRUE(dialog.WaitForFocus(id::kEnteredUserOption));
    dialog.Click(id::kPasswordBox);
    dialog.Type(L"wrong");
    dialog.Press(VK_RETURN);

    ExpectKeptForAnotherTry(dialog, L"");
    EXPECT_TRUE(dialog.Process().WaitForAllEnded()) << "Quenvix still runs: it may be showing a box of its own";
    EXPECT_EQ(dialog.Process().StartedProcessCount(), 1U);

    // A second OK tries again.
    dialog.Type(L"again");
    dialog.Press(VK_RETURN);
    const std::optional<MessageBoxView> second = MessageBoxView::WaitFor(dialog.Process().Id());
    ASSERT_TRUE(second.has_value()) << "the second OK did not try again";
    second->ClickButton(IDOK);
    EXPECT_TRUE(dialog.Process().WaitForAllEnded());
    EXPECT_EQ(dialog.Process().StartedProcessCount(), 2U);
    dialog.Press(VK_ESCAPE);
    EXPECT_TRUE(dialog.WaitForExit().has_value());
}

TEST(DialogStays, FailedDirectStartKeepsTheDialog) {
    const LaunchSandbox sandbox;
    // Run as the current account: a direct start of a program that is nowhere.
    DialogProcess dialog =
        DialogProcess::Start(sandbox.QuenvixWWith(L"/user bob /domain LAB \"" + sandbox.MissingProgramPath() + L"\""));
    ASSERT_TRUE(dialog.WaitForFocus(id::kEnteredUserOption));
    dialog.Press('R', {VK_MENU});
    ASSERT_TRUE(WaitUntil([&] { return dialog.IsChecked(id::kCurrentAccountOption); }));
    dialog.Press(VK_RETURN);
    const std::optional<MessageBoxView> box = MessageBoxView::WaitFor(dialog.Process().Id());
    ASSERT_TRUE(box.has_value()) << "no message box titled QuenvixW appeared";
    EXPECT_EQ(GetWindow(box->Window(), GW_OWNER), dialog.Window());
    EXPECT_TRUE(box->Text().starts_with(L"次のプログラムを起動できませんでした:")) << Narrow(box->Text());
    box->ClickButton(IDOK);
    EXPECT_FALSE(dialog.WaitForExit(std::chrono::milliseconds(500)).has_value()) << "the dialog ended";
    EXPECT_EQ(dialog.Text(id::kUserBox), L"bob");
    EXPECT_EQ(dialog.Text(id::kDomainBox), L"LAB");
    dialog.Press(VK_ESCAPE);
    EXPECT_TRUE(dialog.WaitForExit().has_value());
    EXPECT_TRUE(sandbox.Records().empty());
}

// A stand-in with our version record that reports success ends the dialog, with no box.
TEST(DialogStays, ReportedSuccessEndsTheDialog) {
    const LaunchSandbox sandbox;
    sandbox.InstallOwnStandInBesideQuenvixW();
    StartOptions options = sandbox.QuenvixWWith(L"/user bob /domain LAB " + sandbox.QuotedProgram());
    options.environment.push_back({L"QUENVIX_RECORDER_REPORT", L"started"});
    DialogProcess dialog = DialogProcess::Start(options);
    ASSERT_TRUE(dialog.WaitForFocus(id::kEnteredUserOption));
    dialog.Press(VK_RETURN);
    EXPECT_TRUE(dialog.WaitForExit().has_value()) << "QuenvixW.exe still runs";
    EXPECT_FALSE(MessageBoxView::Find(dialog.Process().Id()).has_value());
    const auto records = sandbox.Records();
    ASSERT_EQ(records.size(), 1U);
    ASSERT_GE(records[0].arguments.size(), 3U);
    EXPECT_EQ(records[0].arguments[1], u"/report");
}

}  // namespace
}  // namespace quenvix::e2e
