// Hostile launches: a program that cannot be started, a Quenvix command line longer than
// Windows takes, and credentials that look like switches. Each gives an error message box
// or exactly one argument to Quenvix, and never a start of anything else. The recorder
// stands in for Quenvix.exe beside QuenvixW.exe.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "driver/dialog_process.h"
#include "driver/message_box_view.h"
#include "driver/text_for_messages.h"
#include "hostile/hostile_support.h"
#include "launch_sandbox.h"
#include "quenvixw/win32/control_ids.h"

namespace quenvix::e2e::hostile {
namespace {

namespace id = control_id;

std::vector<std::wstring> ArgumentsOf(const recorder::Record& record) {
    std::vector<std::wstring> arguments;
    for (const auto& argument : record.arguments) arguments.push_back(Wide(argument));
    return arguments;
}

class HostileLaunch {
protected:
    HostileLaunch() { sandbox_.InstallStandInBesideQuenvixW(); }

    DialogProcess StartWith(const std::wstring& arguments) const {
        DialogProcess dialog = DialogProcess::Start(sandbox_.QuenvixWWith(arguments));
        EXPECT_TRUE(dialog.WaitForFocus(id::kEnteredUserOption)) << "the dialog did not start on EnteredUserOption";
        return dialog;
    }

    // The error box that OK led to: title QuenvixW, error icon, OK alone. Returns its text
    // after clicking OK, which leaves the dialog for another try; closed then, the program
    // must end without any start.
    std::wstring AcknowledgeErrorBox(const DialogProcess& dialog) const {
        const std::optional<MessageBoxView> box = MessageBoxView::WaitFor(dialog.Process().Id());
        if (!box) {
            ADD_FAILURE() << "no message box titled QuenvixW appeared";
            return {};
        }
        EXPECT_TRUE(dialog.Process().IsRunning());
        EXPECT_EQ(box->Icon(), MessageIcon::kError) << NameOf(box->Icon());
        const std::vector<MessageButton> buttons = box->Buttons();
        EXPECT_EQ(buttons.size(), 1u);
        const std::wstring text = box->Text();
        if (!buttons.empty()) box->ClickButton(buttons.front().id);
        EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(dialog.Window()) != FALSE; })) << "the dialog went";
        PostMessageW(dialog.Window(), WM_CLOSE, 0, 0);
        ExpectCleanEndWithoutStart(dialog.Process());
        EXPECT_TRUE(sandbox_.Records().empty()) << "Quenvix.exe or the program was started";
        return text;
    }

    // QuenvixW.exe has ended after starting the one Quenvix.exe, hidden; its record.
    std::optional<recorder::Record> TheQuenvixStart(const DialogProcess& dialog) const {
        const std::optional<DWORD> code = dialog.WaitForExit();
        EXPECT_TRUE(code.has_value()) << "QuenvixW.exe still runs";
        EXPECT_EQ(code.value_or(1), 0u);
        EXPECT_TRUE(dialog.Process().WaitForAllEnded());
        EXPECT_EQ(dialog.Process().StartedProcessCount(), 2u) << "not just QuenvixW.exe and Quenvix.exe";
        const std::vector<recorder::Record> records = sandbox_.Records();
        if (records.size() != 1) {
            ADD_FAILURE() << "expected one recorded start, got " << records.size();
            return std::nullopt;
        }
        EXPECT_TRUE(SamePath(Wide(records.front().module), sandbox_.QuenvixPath()))
            << Narrow(Wide(records.front().module));
        EXPECT_EQ(records.front().showWindow, SW_HIDE);
        return records.front();
    }

    LaunchSandbox sandbox_;
};

// --- A program that cannot be started, with the current-account option -----------------

struct MissingProgramCase {
    const char* name;
    std::function<std::wstring(const LaunchSandbox&)> program;  // as written on the command line
};

void PrintTo(const MissingProgramCase& testCase, std::ostream* out) { *out << testCase.name; }

class UnstartableProgram : public HostileLaunch, public testing::TestWithParam<MissingProgramCase> {};

TEST_P(UnstartableProgram, CurrentAccountOptionReportsItByNameAndStays) {
    const std::wstring program = GetParam().program(sandbox_);
    DialogProcess dialog = StartWith(L"/user bob " + program);
    dialog.Press('R', {VK_MENU});
    ASSERT_TRUE(WaitUntil([&] { return dialog.IsChecked(id::kCurrentAccountOption); }))
        << "Alt+R did not select CurrentAccountOption";
    dialog.Press(VK_RETURN);
    const std::wstring text = AcknowledgeErrorBox(dialog);
    EXPECT_NE(text.find(program), std::wstring::npos) << "the message does not name the program: " << Units(text);
}

std::wstring FolderOf(const std::wstring& path) { return path.substr(0, path.find_last_of(L'\\')); }

INSTANTIATE_TEST_SUITE_P(
    Programs, UnstartableProgram,
    testing::Values(
        MissingProgramCase{"MissingPathInQuotes",
                           [](const LaunchSandbox& s) { return L"\"" + s.MissingProgramPath() + L"\""; }},
        MissingProgramCase{"MissingBareName", [](const LaunchSandbox&) { return std::wstring(L"quenvix-missing-42"); }},
        MissingProgramCase{"MissingNameWithLoneSurrogates",
                           [](const LaunchSandbox&) { return std::wstring(L"missing\xDC00\xD800.exe"); }},
        MissingProgramCase{"AFolder", [](const LaunchSandbox& s) { return L"\"" + FolderOf(s.ProgramPath()) + L"\""; }},
        MissingProgramCase{"OnlyAQuote", [](const LaunchSandbox&) { return std::wstring(L"\""); }}),
    CaseName());

// --- A Quenvix command line at and over the limit of Windows -----------------------------

// "/password" followed by a quote, n backslashes, a quote and x: quoting turns the run
// before the inner quote into 2n+1 backslashes, so the composed line outgrows QuenvixW's.
std::wstring BackslashPassword(std::size_t backslashes) { return L"\"" + std::wstring(backslashes, L'\\') + L"\"x"; }

// Composed: "Quenvix /user bob /password " (28), the quoted password (2n + 7), one space,
// the options " /x 1" and one space before the program: 2n + 42 + program.
constexpr std::size_t kBackslashesAtLimit = 16361;

struct LimitCase {
    const char* name;
    std::size_t backslashes;
    std::wstring program;
    bool started;
};

void PrintTo(const LimitCase& testCase, std::ostream* out) { *out << testCase.name; }

class ComposedLineLimit : public HostileLaunch, public testing::TestWithParam<LimitCase> {};

TEST_P(ComposedLineLimit, StartsQuenvixUpToTheLimitAndReportsBeyondIt) {
    const LimitCase& limit = GetParam();
    const std::wstring password = BackslashPassword(limit.backslashes);
    DialogProcess dialog = StartWith(L"/user bob /password " + password + L" /x 1 " + limit.program);
    ASSERT_EQ(dialog.Text(id::kPasswordBox), password);
    dialog.Press(VK_RETURN);

    if (!limit.started) {
        const std::wstring text = AcknowledgeErrorBox(dialog);
        EXPECT_NE(text.find(L"Quenvix"), std::wstring::npos) << Narrow(text);
        EXPECT_EQ(text.find(L"\\\\\\\\"), std::wstring::npos) << "the message shows the password";
        return;
    }
    const std::optional<recorder::Record> start = TheQuenvixStart(dialog);
    ASSERT_TRUE(start.has_value());
    EXPECT_EQ(start->commandLine.size(), kMaxCommandLine) << "the case is not at the limit";
    EXPECT_EQ(ArgumentsOf(*start), (std::vector<std::wstring>{L"Quenvix", L"/user", L"bob", L"/password", password,
                                                              L"/x", L"1", limit.program}));
}

INSTANTIATE_TEST_SUITE_P(Lengths, ComposedLineLimit,
                         testing::Values(LimitCase{"AtTheLimit", kBackslashesAtLimit, L"pp", true},
                                         LimitCase{"OneOver", kBackslashesAtLimit, L"ppp", false},
                                         LimitCase{"FarOver", 16400, L"p", false}),
                         CaseName());

class LongBoxText : public HostileLaunch, public testing::Test {};

TEST_F(LongBoxText, UserNameSetBeyondTheLimitIsReportedAndNothingStarts) {
    DialogProcess dialog = StartWith(L"/user bob p");
    // Composed: "Quenvix /user " (14), the name, two spaces and p: one over the limit.
    const std::wstring user(kMaxCommandLine - 14 - 3 + 1, L'u');
    ASSERT_TRUE(SetTextOf(dialog.Control(id::kUserBox), user));
    ASSERT_EQ(dialog.Text(id::kUserBox), user);
    dialog.Press(VK_RETURN);
    const std::wstring text = AcknowledgeErrorBox(dialog);
    EXPECT_EQ(text.find(L"uuuu"), std::wstring::npos) << "the message shows the command line";
}

// --- Credentials that look like switches, quotes or escapes ------------------------------

struct CredentialCase {
    const char* name;
    const wchar_t* arguments;  // before the program
    int box;                   // the box typed into, 0 for none
    WORD accessKey;
    const wchar_t* typed;
    std::vector<std::wstring> expected;  // Quenvix's arguments before the program
};

void PrintTo(const CredentialCase& testCase, std::ostream* out) { *out << testCase.name; }

class HostileCredentials : public HostileLaunch, public testing::TestWithParam<CredentialCase> {};

TEST_P(HostileCredentials, ReachQuenvixAsExactlyOneArgument) {
    const CredentialCase& credentials = GetParam();
    DialogProcess dialog = StartWith(std::wstring(credentials.arguments) + L" " + sandbox_.QuotedProgram());
    if (credentials.box != 0) {
        dialog.Press(credentials.accessKey, {VK_MENU});
        ASSERT_TRUE(dialog.WaitForFocus(credentials.box));
        dialog.Type(credentials.typed);
        ASSERT_TRUE(WaitUntil([&] { return dialog.Text(credentials.box) == credentials.typed; }))
            << "the box holds " << Narrow(dialog.Text(credentials.box));
    }
    dialog.Press(VK_RETURN);
    const std::optional<recorder::Record> start = TheQuenvixStart(dialog);
    ASSERT_TRUE(start.has_value());
    std::vector<std::wstring> expected = credentials.expected;
    expected.push_back(sandbox_.ProgramPath());
    EXPECT_EQ(ArgumentsOf(*start), expected) << Narrow(Wide(start->commandLine));
}

INSTANTIATE_TEST_SUITE_P(
    Values, HostileCredentials,
    testing::Values(
        CredentialCase{
            "TypedUser", L"/user bob", id::kUserBox, 'U', L"bob /user evil", {L"Quenvix", L"/user", L"bob /user evil"}},
        CredentialCase{"TypedPassword",
                       L"/user bob",
                       id::kPasswordBox,
                       'P',
                       L"x /domain EVIL",
                       {L"Quenvix", L"/user", L"bob", L"/password", L"x /domain EVIL"}},
        CredentialCase{"TypedDomain",
                       L"/user bob",
                       id::kDomainBox,
                       'D',
                       L"LAB /user evil",
                       {L"Quenvix", L"/user", L"bob", L"/domain", L"LAB /user evil"}},
        CredentialCase{"TypedUserWithQuotes",
                       L"/user bob",
                       id::kUserBox,
                       'U',
                       L"bob\" /user \"evil",
                       {L"Quenvix", L"/user", L"bob\" /user \"evil"}},
        CredentialCase{"TypedPasswordWithBackslashes",
                       L"/user bob",
                       id::kPasswordBox,
                       'P',
                       L"x\\\" /domain EVIL \\",
                       {L"Quenvix", L"/user", L"bob", L"/password", L"x\\\" /domain EVIL \\"}},
        CredentialCase{"QuotedUserFromTheCommandLine",
                       L"/user \"bob /user evil\"",
                       0,
                       0,
                       L"",
                       {L"Quenvix", L"/user", L"bob /user evil"}},
        // Passed as written, the backslash would escape the closing quote and the value
        // would swallow what follows; quoted anew, it arrives whole, quotes included.
        CredentialCase{"QuotedValuesEndingInBackslashFromTheCommandLine",
                       L"/user \"bob\\\" /password \"x /domain EVIL\"",
                       0,
                       0,
                       L"",
                       {L"Quenvix", L"/user", L"\"bob\\\"", L"/password", L"x /domain EVIL"}},
        CredentialCase{"TypedQuotedUserEndingInBackslash",
                       L"/user bob",
                       id::kUserBox,
                       'U',
                       L"\"bob\\\"",
                       {L"Quenvix", L"/user", L"\"bob\\\""}},
        CredentialCase{"SurrogatesAndLineFeedFromTheCommandLine",
                       L"/user \xD800x /password \xDC00 /domain a\nb",
                       0,
                       0,
                       L"",
                       {L"Quenvix", L"/user", L"\xD800x", L"/password", L"\xDC00", L"/domain", L"a\nb"}}),
    CaseName());

}  // namespace
}  // namespace quenvix::e2e::hostile
