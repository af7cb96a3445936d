// OK starts exactly one process: the program itself, shown, or Quenvix.exe from beside
// QuenvixW.exe, hidden, with the composed command line; failures are reported and keep
// the dialog. The recorder stands in for both and tells how it was started.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "current_account.h"
#include "driver/dialog_process.h"
#include "driver/message_box_view.h"
#include "driver/text_for_messages.h"
#include "launch_sandbox.h"
#include "quenvixw/win32/control_ids.h"

namespace quenvix::e2e {
namespace {

namespace id = control_id;

std::wstring Wide(const std::u16string& text) { return {text.begin(), text.end()}; }

bool SamePath(const std::wstring& a, const std::wstring& b) {
    return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()), TRUE) ==
           CSTR_EQUAL;
}

std::vector<std::wstring> ArgumentsOf(const recorder::Record& record) {
    std::vector<std::wstring> arguments;
    for (const auto& argument : record.arguments) arguments.push_back(Wide(argument));
    return arguments;
}

class Launch : public testing::Test {
protected:
    DialogProcess StartWith(const std::wstring& arguments) {
        DialogProcess dialog = DialogProcess::Start(sandbox_.QuenvixWWith(arguments));
        EXPECT_TRUE(dialog.WaitForFocus(id::kEnteredUserOption)) << "the dialog did not start on EnteredUserOption";
        return dialog;
    }

    void SelectCurrentAccountOption(DialogProcess& dialog) {
        dialog.Press('R', {VK_MENU});
        ASSERT_TRUE(WaitUntil([&] { return dialog.IsChecked(id::kCurrentAccountOption); }))
            << "Alt+R did not select CurrentAccountOption";
    }

    // Waits for QuenvixW.exe and all it started to end; returns what was recorded.
    std::vector<recorder::Record> RecordsAfterEnd(const DialogProcess& dialog) {
        EXPECT_TRUE(dialog.WaitForExit().has_value()) << "QuenvixW.exe still runs";
        EXPECT_TRUE(dialog.Process().WaitForAllEnded()) << "a started process still runs";
        return sandbox_.Records();
    }

    // Expects exactly one start: QuenvixW.exe itself and one more process, recorded once.
    recorder::Record TheOneStart(const DialogProcess& dialog) {
        const std::vector<recorder::Record> records = RecordsAfterEnd(dialog);
        EXPECT_EQ(dialog.Process().StartedProcessCount(), 2u);
        if (records.size() != 1) {
            ADD_FAILURE() << "expected one recorded start, got " << records.size();
            return {};
        }
        return records.front();
    }

    void ExpectStartedDirectly(const recorder::Record& start) {
        EXPECT_TRUE(SamePath(Wide(start.module), sandbox_.ProgramPath())) << Narrow(Wide(start.module));
        EXPECT_EQ(Wide(start.commandLine), sandbox_.QuotedProgram());
        EXPECT_TRUE(start.usesShowWindow);
        EXPECT_EQ(start.showWindow, SW_SHOWNORMAL);
    }

    void ExpectStartedThroughQuenvix(const recorder::Record& start) {
        EXPECT_TRUE(SamePath(Wide(start.module), sandbox_.QuenvixPath())) << Narrow(Wide(start.module));
        EXPECT_TRUE(start.usesShowWindow);
        EXPECT_EQ(start.showWindow, SW_HIDE);
    }

    LaunchSandbox sandbox_;
};

TEST_F(Launch, CurrentAccountOptionStartsTheProgramShownWhateverTheBoxesHold) {
    sandbox_.InstallStandInBesideQuenvixW();
    DialogProcess dialog = StartWith(L"/user bob /password pw /domain LAB " + sandbox_.QuotedProgram());
    SelectCurrentAccountOption(dialog);
    dialog.Press(VK_RETURN);
    ExpectStartedDirectly(TheOneStart(dialog));
}

TEST_F(Launch, CurrentUserWithoutDomainStartsTheProgramDirectly) {
    sandbox_.InstallStandInBesideQuenvixW();
    DialogProcess dialog = StartWith(L"/user " + CurrentUser() + L" /password pw " + sandbox_.QuotedProgram());
    dialog.Click(id::kOkButton);
    ExpectStartedDirectly(TheOneStart(dialog));
}

struct QuenvixCommandCase {
    const char* name;
    std::wstring optionsBeforeProgram;   // of QuenvixW's command line
    std::wstring typedUser;              // typed over the user box when not empty
    std::wstring expectedBeforeProgram;  // of Quenvix's command line
};

void PrintTo(const QuenvixCommandCase& testCase, std::ostream* out) { *out << testCase.name; }

class LaunchThroughQuenvix : public Launch, public testing::WithParamInterface<QuenvixCommandCase> {};

TEST_P(LaunchThroughQuenvix, StartsQuenvixHiddenWithTheComposedCommandLine) {
    const QuenvixCommandCase& command = GetParam();
    sandbox_.InstallStandInBesideQuenvixW();
    DialogProcess dialog = StartWith(command.optionsBeforeProgram + L" " + sandbox_.QuotedProgram());
    if (!command.typedUser.empty()) {
        dialog.Press(VK_TAB);
        ASSERT_TRUE(dialog.WaitForFocus(id::kUserBox));
        dialog.Type(command.typedUser);
        ASSERT_TRUE(WaitUntil([&] { return dialog.Text(id::kUserBox) == command.typedUser; }));
    }
    dialog.Press(VK_RETURN);
    const recorder::Record start = TheOneStart(dialog);
    ExpectStartedThroughQuenvix(start);
    EXPECT_EQ(Wide(start.commandLine), command.expectedBeforeProgram + sandbox_.QuotedProgram());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, LaunchThroughQuenvix,
    testing::Values(QuenvixCommandCase{"UserAndDomain", L"/user bob /domain LAB", L"",
                                       L"Quenvix /user bob /domain LAB  "},
                    QuenvixCommandCase{"PassedOnOptions", L"/x 1 /user bob", L"", L"Quenvix /user bob  /x 1 "},
                    QuenvixCommandCase{"TypedUserIsTrimmed", L"/user alice", L"  bob  ", L"Quenvix /user bob  "}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(Launch, OtherUserReachesQuenvixAsSeparateArguments) {
    sandbox_.InstallStandInBesideQuenvixW();
    DialogProcess dialog = StartWith(L"/user bob /domain LAB " + sandbox_.QuotedProgram());
    dialog.Press(VK_RETURN);
    EXPECT_EQ(ArgumentsOf(TheOneStart(dialog)),
              (std::vector<std::wstring>{L"Quenvix", L"/user", L"bob", L"/domain", L"LAB", sandbox_.ProgramPath()}));
}

TEST_F(Launch, CurrentUserInOtherCaseGoesThroughQuenvix) {
    std::wstring upper = CurrentUser();
    CharUpperBuffW(upper.data(), static_cast<DWORD>(upper.size()));
    if (upper == CurrentUser()) GTEST_SKIP() << "the current user name has no lower-case letters";
    sandbox_.InstallStandInBesideQuenvixW();
    DialogProcess dialog = StartWith(L"/user " + upper + L" " + sandbox_.QuotedProgram());
    dialog.Press(VK_RETURN);
    const recorder::Record start = TheOneStart(dialog);
    ExpectStartedThroughQuenvix(start);
    EXPECT_EQ(Wide(start.commandLine), L"Quenvix /user " + upper + L"  " + sandbox_.QuotedProgram());
}

TEST_F(Launch, TypedPasswordWithSpaceAndQuoteArrivesAsOneArgument) {
    sandbox_.InstallStandInBesideQuenvixW();
    DialogProcess dialog = StartWith(L"/user bob " + sandbox_.QuotedProgram());
    dialog.Press(VK_TAB);
    dialog.Press(VK_TAB);
    ASSERT_TRUE(dialog.WaitForFocus(id::kPasswordBox));
    const std::wstring password = L"pa ss\"wd";
    dialog.Type(password);
    ASSERT_TRUE(WaitUntil([&] { return dialog.Text(id::kPasswordBox) == password; }));
    dialog.Press(VK_RETURN);
    const recorder::Record start = TheOneStart(dialog);
    ExpectStartedThroughQuenvix(start);
    EXPECT_EQ(ArgumentsOf(start), (std::vector<std::wstring>{L"Quenvix", L"/user", L"bob", L"/password", password,
                                                             sandbox_.ProgramPath()}));
}

struct EmptyUserCase {
    const char* name;
    std::function<void(DialogProcess&)> clearUserBox;  // with the whole text selected
};

void PrintTo(const EmptyUserCase& testCase, std::ostream* out) { *out << testCase.name; }

class LaunchWithEmptyUser : public Launch, public testing::WithParamInterface<EmptyUserCase> {};

// OK says that a user name is needed, in a box the dialog owns, and the dialog stays for
// the name to be typed.
TEST_P(LaunchWithEmptyUser, SaysSoStartsNothingAndStaysOpenWithTheFocusInTheUserBox) {
    sandbox_.InstallStandInBesideQuenvixW();
    DialogProcess dialog = StartWith(L"/user bob " + sandbox_.QuotedProgram());
    dialog.Press(VK_TAB);
    ASSERT_TRUE(dialog.WaitForFocus(id::kUserBox));
    GetParam().clearUserBox(dialog);
    ASSERT_TRUE(WaitUntil([&] { return dialog.Text(id::kUserBox).find(L"bob") == std::wstring::npos; }));
    dialog.Click(id::kOkButton);

    const std::optional<MessageBoxView> box = MessageBoxView::WaitFor(dialog.Process().Id());
    ASSERT_TRUE(box.has_value()) << "no message box titled QuenvixW appeared";
    EXPECT_EQ(box->Text(), L"ユーザー名を入力してください。") << Narrow(box->Text());
    EXPECT_EQ(box->Icon(), MessageIcon::kWarning) << NameOf(box->Icon());
    EXPECT_EQ(GetWindow(box->Window(), GW_OWNER), dialog.Window());
    EXPECT_FALSE(IsWindowEnabled(dialog.Window())) << "the dialog takes input while the box is up";
    box->ClickButton(IDOK);

    EXPECT_TRUE(dialog.WaitForFocus(id::kUserBox)) << "the focus is not in the user box";
    EXPECT_TRUE(dialog.Process().IsRunning()) << "the dialog closed";
    EXPECT_TRUE(IsWindowVisible(dialog.Window()));
    EXPECT_TRUE(sandbox_.Records().empty());
    EXPECT_EQ(dialog.Process().StartedProcessCount(), 1u);
    dialog.Press(VK_ESCAPE);
    EXPECT_TRUE(RecordsAfterEnd(dialog).empty());
}

INSTANTIATE_TEST_SUITE_P(Boxes, LaunchWithEmptyUser,
                         testing::Values(EmptyUserCase{"Deleted", [](DialogProcess& d) { d.Press(VK_DELETE); }},
                                         EmptyUserCase{"OnlySpaces", [](DialogProcess& d) { d.Type(L"   "); }}),
                         [](const auto& param) { return std::string(param.param.name); });

struct StartFailureCase {
    const char* name;
    bool standInBesideQuenvixW;
    bool programExists;
    bool currentAccountOption;
    bool userIsCurrentUser;
};

void PrintTo(const StartFailureCase& testCase, std::ostream* out) { *out << testCase.name; }

class LaunchFailure : public Launch, public testing::WithParamInterface<StartFailureCase> {};

TEST_P(LaunchFailure, ReportsTheErrorAndKeepsTheDialog) {
    const StartFailureCase& failure = GetParam();
    if (failure.standInBesideQuenvixW) sandbox_.InstallStandInBesideQuenvixW();
    const std::wstring program =
        failure.programExists ? sandbox_.QuotedProgram() : L"\"" + sandbox_.MissingProgramPath() + L"\"";
    const std::wstring user = failure.userIsCurrentUser ? CurrentUser() : L"bob /domain LAB";
    DialogProcess dialog = StartWith(L"/user " + user + L" " + program);
    if (failure.currentAccountOption) SelectCurrentAccountOption(dialog);
    dialog.Press(VK_RETURN);

    const std::optional<MessageBoxView> box = MessageBoxView::WaitFor(dialog.Process().Id());
    ASSERT_TRUE(box.has_value()) << "no message box titled QuenvixW appeared";
    EXPECT_EQ(box->Icon(), MessageIcon::kError) << NameOf(box->Icon());
    // The start failure's own message, naming what failed, then the system's reason; not
    // the box of an error nobody caught.
    const std::wstring heading = failure.standInBesideQuenvixW
                                     ? L"次のプログラムを起動できませんでした:\r\n" + program + L"\r\n\r\n"
                                     : std::wstring(L"Quenvix を起動できませんでした。\r\n\r\n");
    const std::wstring text = box->Text();
    EXPECT_TRUE(text.starts_with(heading) && text.size() > heading.size()) << Narrow(text);
    const std::vector<MessageButton> buttons = box->Buttons();
    ASSERT_EQ(buttons.size(), 1u);
    box->ClickButton(buttons.front().id);

    EXPECT_FALSE(dialog.WaitForExit(std::chrono::milliseconds(500)).has_value()) << "the dialog ended";
    ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(dialog.Window()) != FALSE; }));
    dialog.Press(VK_ESCAPE);
    EXPECT_TRUE(RecordsAfterEnd(dialog).empty());
    EXPECT_EQ(dialog.Process().StartedProcessCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Missing, LaunchFailure,
                         testing::Values(StartFailureCase{"Quenvix", false, true, false, false},
                                         StartFailureCase{"ProgramWithCurrentAccountOption", true, false, true, false},
                                         StartFailureCase{"ProgramForCurrentUser", true, false, false, true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(Launch, QuenvixOnlyInTheCurrentFolderIsNotRun) {
    sandbox_.InstallStandInInCurrentFolder();
    DialogProcess dialog = StartWith(L"/user bob /domain LAB " + sandbox_.QuotedProgram());
    dialog.Press(VK_RETURN);
    // The missing Quenvix is reported; the dialog stays until it is cancelled.
    const std::optional<MessageBoxView> box = MessageBoxView::WaitFor(dialog.Process().Id());
    ASSERT_TRUE(box.has_value()) << "no message box titled QuenvixW appeared";
    box->ClickButton(IDOK);
    ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(dialog.Window()) != FALSE; }));
    dialog.Press(VK_ESCAPE);
    EXPECT_TRUE(RecordsAfterEnd(dialog).empty()) << "Quenvix.exe of the current folder was run";
    EXPECT_EQ(dialog.Process().StartedProcessCount(), 1u);
}

}  // namespace
}  // namespace quenvix::e2e
