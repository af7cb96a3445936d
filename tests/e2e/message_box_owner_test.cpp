// A message box shown during OK is owned by the dialog, which stays disabled while it is up,
// also when the user has switched to another window before the start failed: an unowned box
// would leave the dialog open to a second OK.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "driver/dialog_process.h"
#include "driver/message_box_view.h"
#include "launch_sandbox.h"
#include "quenvixw/win32/control_ids.h"

namespace quenvix::e2e {
namespace {

// A visible window of the test program, to switch to away from the dialog.
class OtherWindow {
public:
    OtherWindow()
        : window_(CreateWindowExW(0, L"STATIC", L"elsewhere", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                                  nullptr, GetModuleHandleW(nullptr), nullptr)) {}
    OtherWindow(const OtherWindow&) = delete;
    OtherWindow& operator=(const OtherWindow&) = delete;
    ~OtherWindow() {
        if (window_ != nullptr) DestroyWindow(window_);
    }
    HWND Get() const noexcept { return window_; }

private:
    HWND window_;
};

void PumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

struct OwnerCase {
    const char* name;
    bool switchAwayFirst;  // OK reaches the dialog while another window is active
};

void PrintTo(const OwnerCase& testCase, std::ostream* out) { *out << testCase.name; }

class StartFailureBox : public testing::TestWithParam<OwnerCase> {};

TEST_P(StartFailureBox, IsOwnedByTheDialogWhichIsDisabledMeanwhile) {
    // No Quenvix.exe anywhere it is looked for: OK fails and says so.
    const LaunchSandbox sandbox;
    DialogProcess dialog =
        DialogProcess::Start(sandbox.QuenvixWWith(L"/user bob /domain LAB " + sandbox.QuotedProgram()));
    OtherWindow other;
    if (GetParam().switchAwayFirst) {
        ASSERT_NE(other.Get(), nullptr);
        ASSERT_TRUE(WaitUntil(
            [&] {
                SetForegroundWindow(other.Get());
                PumpMessages();
                return GetForegroundWindow() == other.Get();
            },
            std::chrono::seconds(5)))
            << "could not switch away from the dialog";
        PostMessageW(dialog.Window(), WM_COMMAND, MAKEWPARAM(control_id::kOkButton, BN_CLICKED),
                     reinterpret_cast<LPARAM>(dialog.Control(control_id::kOkButton)));
    } else {
        dialog.Press(VK_RETURN);
    }

    const std::optional<MessageBoxView> box = MessageBoxView::WaitFor(dialog.Process().Id());
    ASSERT_TRUE(box.has_value()) << "no message box titled QuenvixW appeared";
    EXPECT_EQ(GetWindow(box->Window(), GW_OWNER), dialog.Window());
    EXPECT_FALSE(IsWindowEnabled(dialog.Window())) << "the dialog takes input while the box is up";
    box->ClickButton(IDOK);
    // The dialog stays for another try, until it is cancelled.
    ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(dialog.Window()) != FALSE; }));
    PostMessageW(dialog.Window(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(dialog.WaitForExit().has_value()) << "QuenvixW.exe still runs";
    EXPECT_EQ(dialog.Process().StartedProcessCount(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Ok, StartFailureBox,
                         testing::Values(OwnerCase{"FromTheActiveDialog", false},
                                         OwnerCase{"AfterTheUserSwitchedAway", true}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace quenvix::e2e
