// Esc, Cancel and the close box end QuenvixW without starting anything.
#include <gtest/gtest.h>

#include <functional>

#include "driver/dialog_process.h"
#include "launch_sandbox.h"
#include "quenvixw/win32/control_ids.h"

namespace quenvix::e2e {
namespace {

struct EndingCase {
    const char* name;
    std::function<void(DialogProcess&)> end;
};

void PrintTo(const EndingCase& testCase, std::ostream* out) { *out << testCase.name; }

class DialogEnding : public testing::TestWithParam<EndingCase> {};

TEST_P(DialogEnding, EndsTheProgramAndStartsNothing) {
    const LaunchSandbox sandbox;
    sandbox.InstallStandInBesideQuenvixW();
    DialogProcess dialog = DialogProcess::Start(sandbox.QuenvixWWith(L"/user bob " + sandbox.QuotedProgram()));
    ASSERT_TRUE(dialog.WaitForFocus(control_id::kEnteredUserOption));

    GetParam().end(dialog);

    ASSERT_TRUE(dialog.WaitForExit().has_value()) << "QuenvixW.exe still runs";
    EXPECT_TRUE(dialog.Process().WaitForAllEnded());
    EXPECT_EQ(dialog.Process().StartedProcessCount(), 1u) << "QuenvixW.exe started a process";
    EXPECT_TRUE(sandbox.Records().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, DialogEnding,
    testing::Values(EndingCase{"Escape", [](DialogProcess& d) { d.Press(VK_ESCAPE); }},
                    EndingCase{"CancelClick", [](DialogProcess& d) { d.Click(control_id::kCancelButton); }},
                    EndingCase{"CloseMessage", [](DialogProcess& d) { PostMessageW(d.Window(), WM_CLOSE, 0, 0); }},
                    EndingCase{"CloseCommand",
                               [](DialogProcess& d) { PostMessageW(d.Window(), WM_SYSCOMMAND, SC_CLOSE, 0); }}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace quenvix::e2e
