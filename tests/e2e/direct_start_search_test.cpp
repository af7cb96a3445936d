// A program named without a folder and started directly is looked for where no download
// can have put it first: never beside QuenvixW.exe, the current folder only after the
// system folders and PATH. The recorder, copied under one name into several folders,
// tells which copy ran. OK's tip names the file that will start.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "current_account.h"
#include "driver/dialog_process.h"
#include "driver/message_box_view.h"
#include "driver/text_for_messages.h"
#include "driver/windows_of_process.h"
#include "launch_sandbox.h"
#include "quenvixw/win32/control_ids.h"

namespace quenvix::e2e {
namespace {

namespace id = control_id;
using Folder = LaunchSandbox::Folder;

constexpr wchar_t kProgram[] = L"quenvixprobe";
constexpr wchar_t kProgramFile[] = L"quenvixprobe.exe";

std::wstring Wide(const std::u16string& text) { return {text.begin(), text.end()}; }

bool SamePath(const std::wstring& a, const std::wstring& b) {
    return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()), TRUE) ==
           CSTR_EQUAL;
}

struct SearchCase {
    const char* name;
    std::vector<Folder> copies;
    std::optional<Folder> runs;  // none: nothing runs, the start failure is reported
    bool asCurrentUser;          // the entered user is the current one, instead of Alt+R
};

void PrintTo(const SearchCase& testCase, std::ostream* out) { *out << testCase.name; }

class DirectStartSearch : public testing::TestWithParam<SearchCase> {};

TEST_P(DirectStartSearch, RunsTheCopyTheSafeOrderFindsAndNeverTheOneBesideTheDialog) {
    const SearchCase& search = GetParam();
    const LaunchSandbox sandbox;
    std::optional<std::wstring> expected;
    for (const Folder folder : search.copies) {
        const std::wstring path = sandbox.InstallRecorderAs(folder, kProgramFile);
        if (search.runs == folder) expected = path;
    }
    const std::wstring user = search.asCurrentUser ? CurrentUser() : L"bob";
    DialogProcess dialog = DialogProcess::Start(sandbox.QuenvixWWith(L"/user " + user + L" " + kProgram));
    ASSERT_TRUE(dialog.WaitForFocus(id::kEnteredUserOption));
    if (!search.asCurrentUser) {
        dialog.Press('R', {VK_MENU});
        ASSERT_TRUE(WaitUntil([&] { return dialog.IsChecked(id::kCurrentAccountOption); }));
    }
    dialog.Press(VK_RETURN);

    if (!expected) {
        const std::optional<MessageBoxView> box = MessageBoxView::WaitFor(dialog.Process().Id());
        ASSERT_TRUE(box.has_value()) << "no message box titled QuenvixW appeared";
        // The start failure's own message, then where the file was looked for.
        const std::wstring expectedText =
            std::wstring(L"次のプログラムを起動できませんでした:\r\n") + kProgram + L"\r\n\r\n「" + kProgramFile +
            L"」がシステム フォルダー、Windows フォルダー、PATH、現在のフォルダーのどこにも"
            L"見つかりません。\r\nプログラム名を確認するか、C:\\…\\" +
            kProgramFile + L" のようにフォルダー付きで指定してください。";
        EXPECT_EQ(box->Text(), expectedText) << Narrow(box->Text());
        box->ClickButton(IDOK);
        // The dialog stays for another try, until it is cancelled.
        ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(dialog.Window()) != FALSE; }));
        dialog.Press(VK_ESCAPE);
    }
    EXPECT_TRUE(dialog.WaitForExit().has_value()) << "QuenvixW.exe still runs";
    EXPECT_TRUE(dialog.Process().WaitForAllEnded()) << "a started process still runs";
    const std::vector<recorder::Record> records = sandbox.Records();
    if (!expected) {
        EXPECT_TRUE(records.empty()) << "a copy ran: " << Narrow(Wide(records.front().module));
        return;
    }
    ASSERT_EQ(records.size(), 1u);
    EXPECT_TRUE(SamePath(Wide(records[0].module), *expected)) << Narrow(Wide(records[0].module));
    EXPECT_EQ(Wide(records[0].commandLine), kProgram);
}

INSTANTIATE_TEST_SUITE_P(
    Copies, DirectStartSearch,
    testing::Values(SearchCase{"OnlyBesideTheDialog", {Folder::BesideQuenvixW}, std::nullopt, false},
                    SearchCase{"OnlyBesideTheDialogForTheCurrentUser", {Folder::BesideQuenvixW}, std::nullopt, true},
                    SearchCase{"BesideTheDialogAndInTheCurrentFolder",
                               {Folder::BesideQuenvixW, Folder::Current},
                               Folder::Current,
                               false},
                    SearchCase{"PathBeforeTheCurrentFolder",
                               {Folder::BesideQuenvixW, Folder::Current, Folder::OnPath},
                               Folder::OnPath,
                               true}),
    [](const auto& param) { return std::string(param.param.name); });

// The tip of the OK button, once it shows.
std::optional<std::wstring> OkTipOf(DialogProcess& dialog) {
    dialog.Hover(id::kOkButton);
    std::optional<std::wstring> tip;
    WaitUntil([&] {
        for (const HWND window : VisibleTopLevelWindowsOf(dialog.Process().Id())) {
            if (ClassNameOf(window) == L"tooltips_class32") tip = TextOf(window);
        }
        return tip.has_value() && !tip->empty();
    });
    return tip;
}

TEST(OkButtonTip, NamesTheFileFoundAndTheOptionsHandedOn) {
    const LaunchSandbox sandbox;
    const std::wstring onPath = sandbox.InstallRecorderAs(Folder::OnPath, kProgramFile);
    sandbox.InstallRecorderAs(Folder::BesideQuenvixW, kProgramFile);
    DialogProcess dialog =
        DialogProcess::Start(sandbox.QuenvixWWith(std::wstring(L"/user bob /noprofile /dir C:\\ ") + kProgram));
    const RECT okBefore = dialog.ClientRectOf(id::kOkButton);
    const SIZE sizeBefore = dialog.ClientSize();

    const std::optional<std::wstring> tip = OkTipOf(dialog);
    ASSERT_TRUE(tip.has_value()) << "no tip showed over OK";
    EXPECT_EQ(*tip, L"起動するプログラム: " + onPath +
                        L"\r\nユーザー: bob\r\nQuenvix に渡すオプション: /noprofile /dir C:\\\r\n"
                        L"Quenvix: Quenvix.exe が見つかりません")
        << Narrow(*tip);
    // The tip changes nothing of the layout.
    const RECT okAfter = dialog.ClientRectOf(id::kOkButton);
    EXPECT_TRUE(EqualRect(&okBefore, &okAfter));
    EXPECT_EQ(dialog.ClientSize().cx, sizeBefore.cx);
    EXPECT_EQ(dialog.ClientSize().cy, sizeBefore.cy);
    dialog.Press(VK_ESCAPE);
    EXPECT_TRUE(dialog.WaitForExit().has_value());
    EXPECT_TRUE(sandbox.Records().empty());
}

}  // namespace
}  // namespace quenvix::e2e
