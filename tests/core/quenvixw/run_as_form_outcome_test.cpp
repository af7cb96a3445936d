// Through our own Quenvix the dialog waits, disabled, for the outcome: a success ends it,
// a failure is shown in Quenvix's words and keeps it for another try.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "fakes.h"
#include "quenvixw/quenvix_outcome.h"

namespace quenvix::test {
namespace {

// One finished run of Quenvix and what the dialog makes of it.
struct OutcomeCase {
    const char* name;
    // The report first, then the exit code, either of which may be absent. A report settles the
    // outcome; without one, exit code 0 counts as success, another code is named in the message,
    // and with neither the dialog says it could not find out.
    QuenvixRun run;
    bool ends;
    std::u16string_view message;  // the box's text, when it stays
    // Defined as a friend so that GoogleTest finds it through the argument's type and prints the
    // case name instead of bytes.
    friend void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.name; }
};

class RunAsFormOutcome : public testing::TestWithParam<OutcomeCase> {};

TEST_P(RunAsFormOutcome, SuccessEndsTheDialogAFailureKeepsItForAnotherTry) {
    const OutcomeCase& c = GetParam();
    DialogHarness dialog;
    // Needed for the wait: with any other Quenvix the dialog closes after the start and never
    // looks at the run.
    dialog.starter.quenvixIsOurs = true;
    dialog.starter.run = c.run;
    dialog.LoadWith(u"/user bob /domain LAB notepad");
    dialog.controls.texts[Control::PasswordBox] = u"wrong";
    // Both flags start at the opposite of what is expected, so a hook that never runs fails the
    // test instead of passing unnoticed.
    bool busyWhileWaiting = false;
    dialog.starter.whileAwaiting = [&] { busyWhileWaiting = dialog.controls.busy; };
    bool busyWhileShowing = true;
    dialog.host.whileShowing = [&] { busyWhileShowing = dialog.controls.busy; };

    dialog.form.OkClicked();

    EXPECT_EQ(dialog.starter.awaits, 1);
    EXPECT_TRUE(busyWhileWaiting) << "the dialog takes input while Quenvix runs";
    // Holds for success and failure alike: the busy state must not outlast the wait.
    EXPECT_FALSE(dialog.controls.busy);
    EXPECT_EQ(dialog.controls.Closed(), c.ends);
    if (c.ends) {
        EXPECT_TRUE(dialog.host.messages.empty());
        // A success has no message and no second try, so the rest applies to failures only.
        return;
    }
    ASSERT_EQ(dialog.host.messages.size(), 1U);
    EXPECT_EQ(dialog.host.messages[0].text, c.message);
    EXPECT_EQ(dialog.host.messages[0].style, MessageStyle::Error);
    EXPECT_FALSE(busyWhileShowing) << "the box is shown while the dialog is still disabled";
    EXPECT_EQ(dialog.controls.texts[Control::UserBox], u"bob");
    EXPECT_EQ(dialog.controls.texts[Control::DomainBox], u"LAB");
    EXPECT_EQ(dialog.controls.texts[Control::PasswordBox], u"");
    // Being the last call, the focus comes after the dialog is enabled again; Windows gives no
    // focus to a disabled window.
    EXPECT_EQ(dialog.controls.calls.back(), "SetFocus PasswordBox");

    // OK may try again, and starts again.
    dialog.controls.texts[Control::PasswordBox] = u"right";
    // The second run succeeds, which shows that the first failure left nothing behind that blocks
    // OK.
    dialog.starter.run = {QuenvixReport{true, 0, {}}, std::nullopt};
    dialog.form.OkClicked();
    // The list still holds the failed first start, hence two.
    EXPECT_EQ(dialog.starter.starts.size(), 2U);
    EXPECT_TRUE(dialog.controls.Closed());
}

// The two reported failures differ only in their words: given a text, the box shows it unchanged;
// given an empty one, the form writes its own sentence around the code, here 1326.
INSTANTIATE_TEST_SUITE_P(
    Runs, RunAsFormOutcome,
    testing::Values(
        OutcomeCase{"ReportedStart", {QuenvixReport{true, 0, {}}, std::nullopt}, true, u""},
        OutcomeCase{"ReportedFailure",
                    {QuenvixReport{false, 1326, u"「LAB\\bob」としてログオンできませんでした。"}, std::nullopt},
                    false,
                    u"「LAB\\bob」としてログオンできませんでした。"},
        OutcomeCase{"ReportedFailureWithoutWords",
                    {QuenvixReport{false, 1326, u""}, std::nullopt},
                    false,
                    u"Quenvix はプログラムを起動できませんでした (エラー コード 1326)。"},
        OutcomeCase{"EndedWithZeroWithoutReport", {std::nullopt, 0U}, true, u""},
        OutcomeCase{"EndedWithACodeWithoutReport",
                    {std::nullopt, 2U},
                    false,
                    u"Quenvix は結果を知らせないまま、終了コード 2 で終了しました。プログラムは起動されていません。"},
        OutcomeCase{"NothingLearnt",
                    {std::nullopt, std::nullopt},
                    false,
                    u"Quenvix がプログラムを起動できたかどうか、確認できませんでした。"}),
    [](const auto& param) { return std::string(param.param.name); });

// Another Quenvix.exe is not waited for: the dialog ends once it has started.
TEST(RunAsFormOutcome, AnyOtherQuenvixIsNotWaitedFor) {
    // The harness is left at its default, under which the Quenvix found is not this project's.
    DialogHarness dialog;
    dialog.LoadWith(u"/user bob notepad");
    dialog.form.OkClicked();
    ASSERT_EQ(dialog.starter.starts.size(), 1U);
    // No report is requested from a Quenvix that is not ours, so there would be nothing to wait
    // for.
    EXPECT_FALSE(dialog.starter.starts[0].report);
    EXPECT_EQ(dialog.starter.awaits, 0);
    EXPECT_FALSE(dialog.controls.Logged("SetBusy"));
    EXPECT_TRUE(dialog.controls.Closed());
}

// An OK that arrives while Quenvix is awaited starts nothing.
TEST(RunAsFormOutcome, SecondOkWhileWaitingStartsNothing) {
    DialogHarness dialog;
    dialog.starter.quenvixIsOurs = true;
    dialog.LoadWith(u"/user bob notepad");
    // Calls OkClicked again from inside the first call's wait, before that call has returned, so
    // the form must already know it is waiting.
    dialog.starter.whileAwaiting = [&] { dialog.form.OkClicked(); };
    dialog.form.OkClicked();
    EXPECT_EQ(dialog.starter.starts.size(), 1U);
    // The inner OK must return without closing; the single close belongs to the outer one, once
    // its wait has ended.
    EXPECT_EQ(dialog.controls.closeCount, 1);
}

}  // namespace
}  // namespace quenvix::test
