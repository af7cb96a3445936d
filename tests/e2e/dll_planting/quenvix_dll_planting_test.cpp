// Quenvix.exe started from a folder where someone laid DLLs beside it, with Wine told to
// prefer those over its own: none of them runs, whether it prints its help, fails a logon
// on a console, shows its error box when started hidden as the dialog starts it, or, as
// the second stage of /elevate, loads the shell to ask for elevation.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "dll_planting/planted_dll_folder.h"
#include "driver/e2e_settings.h"
#include "driver/message_box_view.h"
#include "quenvix/quenvix_process.h"

namespace quenvix::e2e {
namespace {

class QuenvixBesidePlantedDlls : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(NativeFirstDllNames().empty())
            << "QUENVIX_WINE_DLL_OVERRIDES names no DLL to load native first: the test would prove nothing";
    }

    QuenvixProcess Start(const std::wstring& arguments, bool hidden) const {
        QuenvixStart start;
        start.executable = folder_.PathOf(L"Quenvix.exe");
        start.arguments = arguments;
        start.hidden = hidden;
        start.currentDirectory = folder_.PathOf(L"");
        return QuenvixProcess::Start(start);
    }

    PlantedDllFolder folder_{Settings().quenvix, L"Quenvix.exe", Settings().plantedDll, NativeFirstDllNames()};
};

TEST_F(QuenvixBesidePlantedDlls, HelpAndAFailedLogonLoadNoneOfThem) {
    try {
        QuenvixProcess help = Start(L"/?", false);
        EXPECT_EQ(help.WaitForExit(), 0u);
        // Wine's logon call always fails; the way to the failure message is what counts.
        QuenvixProcess logon = Start(L"/user bob /password secret cmd.exe /c exit", false);
        EXPECT_EQ(logon.WaitForExit(), 2u);
    } catch (const std::runtime_error& error) {
        ADD_FAILURE() << error.what();
    }
    EXPECT_THAT(folder_.LoadedDlls(), testing::IsEmpty());
}

TEST_F(QuenvixBesidePlantedDlls, ErrorBoxOfAHiddenStartLoadsNoneOfThem) {
    try {
        QuenvixProcess run = Start(L"/user bob /password secret cmd.exe", true);
        const std::optional<MessageBoxView> box = MessageBoxView::WaitFor(run.Id(), kDefaultTimeout, L"Quenvix");
        EXPECT_TRUE(box.has_value()) << "no message box titled Quenvix";
        if (box) box->ClickButton(IDOK);
        EXPECT_EQ(run.WaitForExit(), 2u);
    } catch (const std::runtime_error& error) {
        ADD_FAILURE() << error.what();
    }
    EXPECT_THAT(folder_.LoadedDlls(), testing::IsEmpty());
}

TEST_F(QuenvixBesidePlantedDlls, ElevationStageLoadsNoneOfThem) {
    ASSERT_FALSE(Settings().recorder.empty()) << "this test needs --recorder=PATH";
    const std::wstring record = folder_.PathOf(L"record.txt");
    const std::wstring folder = std::filesystem::path(record).parent_path().wstring();
    SetEnvironmentVariableW(L"QUENVIX_RECORD", record.c_str());
    try {
        // The recorder lies elsewhere: only what Quenvix itself loads counts here.
        QuenvixProcess stage =
            Start(L"/elevation-stage /wait \"" + Settings().recorder + L"\" \"" + folder + L"\"", false);
        EXPECT_EQ(stage.WaitForExit(), 0u) << stage.Errors();
    } catch (const std::runtime_error& error) {
        ADD_FAILURE() << error.what();
    }
    SetEnvironmentVariableW(L"QUENVIX_RECORD", nullptr);
    EXPECT_TRUE(std::filesystem::exists(record)) << "the program was not started";
    EXPECT_THAT(folder_.LoadedDlls(), testing::IsEmpty());
}

}  // namespace
}  // namespace quenvix::e2e
