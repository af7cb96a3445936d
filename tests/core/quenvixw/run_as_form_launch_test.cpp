// OK: what is started, how, and that the form closes afterwards. The current user is
// alice, the default logon domain LAB, the program notepad unless a case says otherwise.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "fakes.h"
#include "quenvixw/launch_command.h"

namespace quenvix::test {
namespace {

using Calls = std::vector<std::string>;

struct Expected {
    StartTarget target;
    std::u16string_view commandLine;
    ShowMode mode;
};

constexpr Expected kNotepadDirectly{StartTarget::Program, u"notepad", ShowMode::Normal};

Expected ThroughQuenvix(std::u16string_view commandLine) {
    return {StartTarget::Quenvix, commandLine, ShowMode::Hidden};
}

struct LaunchCase {
    std::u16string_view user, password, domain;
    Expected expected;
    std::u16string_view commandLine = u"notepad";
    std::u16string_view currentUser = u"alice";
    std::u16string_view defaultDomain = u"LAB";
};

void PrintTo(const LaunchCase& c, std::ostream* os) {
    *os << testing::PrintToString(std::u16string(c.user) + u"|" + std::u16string(c.password) + u"|" +
                                  std::u16string(c.domain));
}

class RunAsFormLaunchAsEnteredUser : public testing::TestWithParam<LaunchCase> {};

TEST_P(RunAsFormLaunchAsEnteredUser, StartsOneProcessThenCloses) {
    const LaunchCase& c = GetParam();
    DialogHarness dialog;
    dialog.account.currentUser = c.currentUser;
    dialog.account.defaultDomain = c.defaultDomain;
    dialog.LoadWith(c.commandLine);
    dialog.controls.texts[Control::UserBox] = c.user;
    dialog.controls.texts[Control::PasswordBox] = c.password;
    dialog.controls.texts[Control::DomainBox] = c.domain;

    dialog.form.OkClicked();

    ASSERT_EQ(dialog.starter.starts.size(), 1U);
    EXPECT_EQ(dialog.starter.starts[0].target, c.expected.target);
    EXPECT_EQ(dialog.starter.starts[0].commandLine, c.expected.commandLine);
    EXPECT_EQ(dialog.starter.starts[0].mode, c.expected.mode);
    EXPECT_EQ(dialog.account.calls, (Calls{"CurrentUserName", "DefaultLogonDomain"}));
    EXPECT_EQ(dialog.controls.closeCount, 1);
    EXPECT_TRUE(dialog.host.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunAsFormLaunchAsEnteredUser,
    testing::Values(LaunchCase{u"alice", u"whatever", u"", kNotepadDirectly},
                    LaunchCase{u"alice", u"", u"LAB", kNotepadDirectly},
                    LaunchCase{u"  alice  ", u"", u"  LAB  ", kNotepadDirectly},
                    LaunchCase{u"alice", u"", u"lab", ThroughQuenvix(u"Quenvix /user alice /domain lab  notepad")},
                    LaunchCase{u"Alice", u"", u"", ThroughQuenvix(u"Quenvix /user Alice  notepad")},
                    LaunchCase{u"bob", u"", u"LAB", ThroughQuenvix(u"Quenvix /user bob /domain LAB  notepad")},
                    LaunchCase{u"bob", u"", u"", ThroughQuenvix(u"Quenvix /user bob  /x 1 notepad"), u"/x 1 notepad"},
                    LaunchCase{u"bob", u"secret", u"", ThroughQuenvix(u"Quenvix /user bob /password secret  notepad")},
                    LaunchCase{u"bob", u" pass word ", u"",
                               ThroughQuenvix(u"Quenvix /user bob /password \" pass word \"  notepad")},
                    LaunchCase{u"  bob  ", u"", u"  LAB  ", ThroughQuenvix(u"Quenvix /user bob /domain LAB  notepad")},
                    // Only U+0020 is trimmed.
                    LaunchCase{u"\talice", u"", u"", ThroughQuenvix(u"Quenvix /user \"\talice\"  notepad")},
                    LaunchCase{u"\u3000alice", u"", u"", ThroughQuenvix(u"Quenvix /user \u3000alice  notepad")},
                    // Without a current user everyone goes through Quenvix; without a default domain
                    // only an empty domain allows the direct start.
                    LaunchCase{u"alice", u"", u"", ThroughQuenvix(u"Quenvix /user alice  notepad"), u"notepad", u""},
                    LaunchCase{u"alice", u"", u"", kNotepadDirectly, u"notepad", u"alice", u""},
                    LaunchCase{u"alice", u"", u"LAB", ThroughQuenvix(u"Quenvix /user alice /domain LAB  notepad"),
                               u"notepad", u"alice", u""},
                    // A quoted program is handed on with its quotes, both ways.
                    LaunchCase{u"alice",
                               u"",
                               u"",
                               {StartTarget::Program, u"\"C:\\Tools\\app.exe\"", ShowMode::Normal},
                               u"\"C:\\Tools\\app.exe\""},
                    // A box still holding its quoted token passes the token as written.
                    LaunchCase{u"\"j doe\"", u"", u"",
                               ThroughQuenvix(u"Quenvix /user \"j doe\"  \"C:\\Tools\\app.exe\""),
                               u"/user \"j doe\" \"C:\\Tools\\app.exe\""}));

class RunAsFormLaunch : public testing::Test {
protected:
    DialogHarness dialog;
};

TEST_F(RunAsFormLaunch, CurrentAccountOptionReadsNoBoxAndAsksNoAccount) {
    dialog.LoadWith(u"/user bob /password pw /noprofile notepad");
    dialog.controls.Select(0);
    dialog.form.OkClicked();

    ASSERT_EQ(dialog.starter.starts.size(), 1U);
    EXPECT_EQ(dialog.starter.starts[0].target, StartTarget::Program);
    EXPECT_EQ(dialog.starter.starts[0].commandLine, u"notepad");
    EXPECT_EQ(dialog.starter.starts[0].mode, ShowMode::Normal);
    EXPECT_EQ(dialog.controls.calls, (Calls{"IsChosen EnteredUserOption", "Close"}));
    EXPECT_TRUE(dialog.account.calls.empty());
}

TEST_F(RunAsFormLaunch, ReadsTheThreeBoxesInOrderThenCloses) {
    dialog.LoadWith(u"/user bob notepad");
    dialog.form.OkClicked();
    EXPECT_EQ(dialog.controls.calls,
              (Calls{"IsChosen EnteredUserOption", "Text UserBox", "Text PasswordBox", "Text DomainBox", "Close"}));
}

// A blank user name is said, not passed over: the dialog stays with the focus in the user
// box, and a later OK with a name starts as usual.
TEST_F(RunAsFormLaunch, EmptyUserNameIsSaidStartsNothingAndKeepsTheDialog) {
    for (const std::u16string_view user : {u"", u"    "}) {
        SCOPED_TRACE(testing::PrintToString(std::u16string(user)));
        DialogHarness fresh;
        fresh.LoadWith(u"notepad");
        fresh.controls.texts[Control::UserBox] = user;
        fresh.controls.texts[Control::PasswordBox] = u"pw";
        fresh.form.OkClicked();

        EXPECT_TRUE(fresh.starter.starts.empty());
        EXPECT_TRUE(fresh.account.calls.empty());
        ASSERT_EQ(fresh.host.messages.size(), 1U);
        EXPECT_EQ(fresh.host.messages[0].text, u"ユーザー名を入力してください。");
        EXPECT_EQ(fresh.host.messages[0].style, MessageStyle::Warning);
        EXPECT_EQ(fresh.controls.calls.back(), "SetFocus UserBox");
        EXPECT_FALSE(fresh.controls.Closed());

        fresh.controls.texts[Control::UserBox] = u"bob";
        fresh.form.OkClicked();
        ASSERT_EQ(fresh.starter.starts.size(), 1U);
        EXPECT_EQ(fresh.starter.starts[0].commandLine, u"Quenvix /user bob /password pw  notepad");
        EXPECT_EQ(fresh.controls.closeCount, 1);
    }
}

// A bare name that no search folder holds is told where it was looked for, before any
// start; one with a folder gets the system's reason. The dialog stays for another try:
// user and domain kept, the password box emptied (when the entered user was chosen) and
// focused.
TEST_F(RunAsFormLaunch, FailedStartIsReportedWithoutTheCommandLineAndTheDialogStays) {
    constexpr std::u16string_view kSearched =
        u"次のプログラムを起動できませんでした:\r\nmissing\r\n\r\n"
        u"「missing.exe」がシステム フォルダー、Windows フォルダー、PATH、現在のフォルダーのどこにも見つかりません。"
        u"\r\nプログラム名を確認するか、C:\\…\\missing.exe のようにフォルダー付きで指定してください。";
    const struct {
        int option;
        std::u16string_view user;
        std::u16string_view program;
        std::u16string_view message;
        bool started;  // tried, and failed
    } cases[] = {
        {0, u"bob", u"missing", kSearched, false},
        {1, u"alice", u"missing", kSearched, false},
        {0, u"bob", u"C:\\x\\notepad.exe",
         u"次のプログラムを起動できませんでした:\r\nC:\\x\\notepad.exe\r\n\r\n指定されたファイルが見つかりません。",
         true},
        // Named as what runs: the program of the handed-on options, not the last token.
        {0, u"bob", u"missing compmgmt.msc", kSearched, false},
        {0, u"bob", u"C:\\x\\notepad.exe a.txt",
         u"次のプログラムを起動できませんでした:\r\nC:\\x\\notepad.exe\r\n\r\n指定されたファイルが見つかりません。",
         true},
        {1, u"bob", u"notepad",
         u"Quenvix を起動できませんでした。\r\n\r\n指定されたファイルが見つかりません。\r\n\r\n"
         u"Quenvix.exe を QuenvixW.exe と同じフォルダーに置いてください。",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::u16string(c.user) + u" " + std::u16string(c.program)));
        DialogHarness fresh;
        fresh.LoadWith(c.program);
        fresh.controls.Select(c.option);
        fresh.controls.texts[Control::UserBox] = c.user;
        fresh.controls.texts[Control::PasswordBox] = u"hunter2";
        fresh.controls.texts[Control::DomainBox] = u"LAB";
        fresh.starter.failureCode = 2;
        fresh.systemTexts.texts[2] = u"指定されたファイルが見つかりません。";

        fresh.form.OkClicked();

        EXPECT_EQ(fresh.starter.starts.size(), c.started ? 1U : 0U);
        if (c.started) {
            EXPECT_EQ(fresh.systemTexts.asked, (std::vector<std::uint32_t>{2}));
        }
        ASSERT_EQ(fresh.host.messages.size(), 1U);
        EXPECT_EQ(fresh.host.messages[0].text, c.message);
        EXPECT_EQ(fresh.host.messages[0].style, MessageStyle::Error);
        EXPECT_EQ(fresh.host.messages[0].text.find(u"hunter2"), std::u16string::npos);
        EXPECT_FALSE(fresh.controls.Closed());
        EXPECT_EQ(fresh.controls.texts[Control::UserBox], c.user);
        EXPECT_EQ(fresh.controls.texts[Control::DomainBox], u"LAB");
        if (c.option == 1) {
            EXPECT_EQ(fresh.controls.texts[Control::PasswordBox], u"");
            EXPECT_EQ(fresh.controls.calls.back(), "SetFocus PasswordBox");
        } else {
            EXPECT_FALSE(fresh.controls.Logged("EmptyPasswordBox"));
        }
    }
}

// The system's text as read without its inserts: "%1" names what failed.
TEST_F(RunAsFormLaunch, FailedStartsSystemTextNamesTheProgramForItsInsert) {
    dialog.LoadWith(u"/user bob \"C:\\x y\\app.exe\"");
    dialog.controls.Select(0);
    dialog.starter.failureCode = 193;
    dialog.systemTexts.texts[193] = u"%1 の EXE フォーマットが不正です。%2";
    dialog.form.OkClicked();
    ASSERT_EQ(dialog.host.messages.size(), 1U);
    EXPECT_EQ(dialog.host.messages[0].text,
              u"次のプログラムを起動できませんでした:\r\n\"C:\\x y\\app.exe\"\r\n\r\n"
              u"\"C:\\x y\\app.exe\" の EXE フォーマットが不正です。");
}

// Longer than a process start takes: refused before any start, with words of its own (the
// system's text for the code would speak of a file name).
TEST_F(RunAsFormLaunch, OverLongCommandLineIsRefusedBeforeAnyStart) {
    const std::u16string reason = u"コマンドラインが長すぎます。Windows で使えるコマンドラインは 32,767 文字までです。";
    // With a folder, so that nothing is looked for.
    const std::u16string longest = u"C:\\" + std::u16string(kMaxProcessCommandLine - 3, u'x');
    const std::u16string overLong = longest + u"x";
    const struct {
        const char* name;
        int option;
        std::u16string commandLine;
        std::u16string message;  // empty: started
    } cases[] = {
        {"longest program", 0, longest, u""},
        {"program", 0, overLong, u"次のプログラムを起動できませんでした:\r\n" + overLong + u"\r\n\r\n" + reason},
        // Never named by its command line: that holds the password.
        {"Quenvix", 1, u"/password secret " + longest, u"Quenvix を起動できませんでした。\r\n\r\n" + reason},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DialogHarness fresh;
        fresh.LoadWith(c.commandLine);
        fresh.controls.Select(c.option);
        fresh.controls.texts[Control::UserBox] = u"bob";

        fresh.form.OkClicked();

        EXPECT_EQ(fresh.controls.closeCount, c.message.empty() ? 1 : 0);
        if (c.message.empty()) {
            EXPECT_EQ(fresh.starter.starts.size(), 1U);
            EXPECT_TRUE(fresh.host.messages.empty());
            continue;
        }
        EXPECT_TRUE(fresh.starter.starts.empty());
        ASSERT_EQ(fresh.host.messages.size(), 1U);
        EXPECT_EQ(fresh.host.messages[0].text, c.message);
        EXPECT_EQ(fresh.host.messages[0].style, MessageStyle::Error);
    }
}

// Wiped means every unit of the buffer is zero; a wipe keeps the buffer, so it can still
// be read while its owner lives.
std::u16string Zeros(std::size_t units) { return std::u16string(units, u'\0'); }

TEST_F(RunAsFormLaunch, PasswordBoxCopyIsWipedBeforeTheStart) {
    constexpr std::u16string_view kPassword = u"a password too long for a short-string buffer";
    for (const bool quenvixIsOurs : {false, true}) {  // on the command line; on the standard input
        SCOPED_TRACE(quenvixIsOurs);
        DialogHarness fresh;
        fresh.starter.quenvixIsOurs = quenvixIsOurs;
        fresh.LoadWith(u"/user bob notepad");
        fresh.controls.texts[Control::PasswordBox] = kPassword;
        std::u16string copyDuringStart;
        fresh.starter.whileStarting = [&] { copyDuringStart = fresh.controls.handedOut.at(Control::PasswordBox); };

        fresh.form.OkClicked();

        ASSERT_EQ(fresh.starter.starts.size(), 1U);
        const auto& start = fresh.starter.starts[0];
        EXPECT_EQ(start.commandLine.find(kPassword) != std::u16string::npos, !quenvixIsOurs);
        EXPECT_EQ(start.input.has_value(), quenvixIsOurs);
        EXPECT_EQ(copyDuringStart, Zeros(kPassword.size()));
    }
}

TEST_F(RunAsFormLaunch, FailedStartsCommandLineIsWipedBeforeTheMessageShows) {
    for (const int option : {0, 1}) {  // the program itself; Quenvix with the password
        SCOPED_TRACE(option);
        DialogHarness fresh;
        fresh.LoadWith(u"/user bob /password hunter2 notepad");
        fresh.controls.Select(option);
        fresh.starter.failureCode = 2;
        std::u16string handedWhileShowing;
        fresh.host.whileShowing = [&] { handedWhileShowing = fresh.starter.handed; };

        fresh.form.OkClicked();

        ASSERT_EQ(fresh.starter.starts.size(), 1U);
        ASSERT_EQ(fresh.host.messages.size(), 1U);
        EXPECT_EQ(handedWhileShowing, Zeros(fresh.starter.starts[0].commandLine.size()));
    }
}

}  // namespace
}  // namespace quenvix::test
