// Started without a program, or with "/?" as the program, QuenvixW shows its usage in a
// message box and ends; the dialog never appears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog_launcher.h"
#include "driver/message_box_view.h"
#include "driver/text_for_messages.h"

namespace quenvix::e2e {
namespace {

const std::wstring kUsage =
    L"実行可能なコマンドラインを指定してください。\r\n"
    L"\r\n"
    L"使い方:\r\n"
    L"    QuenvixW  [オプション] プログラム\r\n"
    L"\r\n"
    L"オプション /user, /password, /domain\r\n"
    L"を指定すると、ダイアログ内に表示されます。\r\n"
    L"上記以外のオプションはそのまま Quenvix に引き渡されます。\r\n"
    L"\r\n"
    L"これらの詳細は Quenvix のヘルプを参考にして下さい。";

struct CommandLineCase {
    const char* name;
    const wchar_t* arguments;
};

void PrintTo(const CommandLineCase& testCase, std::ostream* out) { *out << testCase.name; }

class UsageMessage : public testing::TestWithParam<CommandLineCase> {};

TEST_P(UsageMessage, ShowsUsageWithInformationIconAndOkThenEnds) {
    const ChildProcess process = ChildProcess::Start(QuenvixWWith(GetParam().arguments));
    bool dialogSeen = false;
    const std::optional<MessageBoxView> box = MessageBoxView::WaitForInsteadOfDialog(process, dialogSeen);
    ASSERT_TRUE(box.has_value()) << "no message box titled QuenvixW appeared";

    EXPECT_EQ(box->Text(), kUsage) << Narrow(box->Text());
    EXPECT_EQ(box->Icon(), MessageIcon::kInformation) << NameOf(box->Icon());
    const std::vector<MessageButton> buttons = box->Buttons();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0].id, IDOK);
    EXPECT_EQ(buttons[0].text, L"OK");

    box->ClickButton(IDOK);
    EXPECT_TRUE(WaitUntil([&] {
        dialogSeen = dialogSeen || FindVisibleDialog(process.Id(), kDialogCaption) != nullptr;
        return !process.IsRunning();
    })) << "QuenvixW.exe still runs after OK";
    EXPECT_FALSE(dialogSeen) << "the run-as dialog appeared";
    EXPECT_EQ(process.StartedProcessCount(), 1u) << "QuenvixW.exe started another process";
}

INSTANTIATE_TEST_SUITE_P(
    CommandLinesWithoutProgram, UsageMessage,
    testing::Values(CommandLineCase{"Empty", L""}, CommandLineCase{"OnlySpaces", L"   "},
                    CommandLineCase{"SpacesAndTab", L" \t "}, CommandLineCase{"QuestionMark", L"/?"},
                    CommandLineCase{"QuestionMarkAfterUser", L"/user bob /?"},
                    CommandLineCase{"PasswordInLastPlace", L"/user bob /domain LAB /password S3cretPW"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace quenvix::e2e
