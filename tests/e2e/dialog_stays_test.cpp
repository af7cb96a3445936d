// After OK the dialog stays until the program runs: a failed direct start is shown in a
// box the dialog owns and keeps the dialog; our Quenvix reporting success ends it. (A
// failure our real Quenvix reports is tested with it, in quenvix/quenvix_hidden_test.cpp.)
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
    ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(dialog.Window()) != FALSE; }));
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
