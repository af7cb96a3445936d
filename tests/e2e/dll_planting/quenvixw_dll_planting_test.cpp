// QuenvixW.exe started from a folder where someone laid DLLs beside it, with Wine told to
// prefer those over its own: none of them runs, neither at start-up, nor while the dialog
// is shown with OK's tip, nor when OK starts Quenvix, nor on the way to the usage message.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "dll_planting/planted_dll_folder.h"
#include "driver/dialog_process.h"
#include "driver/e2e_settings.h"
#include "driver/message_box_view.h"
#include "driver/windows_of_process.h"
#include "quenvixw/win32/control_ids.h"
#include "tests/tools/recorder/record_file.h"

namespace quenvix::e2e {
namespace {

class QuenvixWBesidePlantedDlls : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(NativeFirstDllNames().empty())
            << "QUENVIX_WINE_DLL_OVERRIDES names no DLL to load native first: the test would prove nothing";
    }

    PlantedDllFolder folder_{Settings().quenvixW, L"QuenvixW.exe", Settings().plantedDll, NativeFirstDllNames()};
};

TEST_F(QuenvixWBesidePlantedDlls, OkThroughQuenvixLoadsNoneOfThem) {
    folder_.Install(Settings().recorder, L"Quenvix.exe");
    try {
        DialogProcess dialog = DialogProcess::Start(folder_.ExecutableWith(L"/user bob /domain LAB notepad"));
        // OK's tip is drawn too before OK is pressed.
        dialog.Hover(control_id::kOkButton);
        EXPECT_TRUE(WaitUntil([&] {
            for (const HWND window : VisibleTopLevelWindowsOf(dialog.Process().Id())) {
                if (ClassNameOf(window) == L"tooltips_class32") return true;
            }
            return false;
        })) << "OK's tip did not show";
        dialog.Press(VK_RETURN);
        EXPECT_TRUE(dialog.WaitForExit().has_value()) << "QuenvixW.exe still runs after OK";
        EXPECT_TRUE(dialog.Process().WaitForAllEnded()) << "a started process still runs";
        EXPECT_EQ(recorder::ReadRecords(folder_.PathOf(L"record.txt")).size(), 1U) << "Quenvix was not started once";
    } catch (const std::runtime_error& error) {
        ADD_FAILURE() << error.what();
    }
    EXPECT_THAT(folder_.LoadedDlls(), testing::IsEmpty());
}

TEST_F(QuenvixWBesidePlantedDlls, UsageMessageLoadsNoneOfThem) {
    const ChildProcess process = ChildProcess::Start(folder_.ExecutableWith(L""));
    bool dialogSeen = false;
    const std::optional<MessageBoxView> box = MessageBoxView::WaitForInsteadOfDialog(process, dialogSeen);
    EXPECT_TRUE(box.has_value()) << "no usage message appeared";
    if (box) box->ClickButton(IDOK);
    EXPECT_TRUE(process.WaitForExit().has_value()) << "QuenvixW.exe still runs";
    EXPECT_THAT(folder_.LoadedDlls(), testing::IsEmpty());
}

}  // namespace
}  // namespace quenvix::e2e
