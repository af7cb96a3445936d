// Start-up: the usage message without a program, otherwise the pre-filled boxes and the
// current account in the two captions.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "fakes.h"

namespace quenvix::test {
namespace {

using Calls = std::vector<std::string>;

// The caution label's text up to the account. It ends in the caption's only line break, so the
// account name opens the second line.
constexpr std::u16string_view kCautionBeforeAccount =
    u"実行しようとしたプログラムのすべての機能を使う権限がない可能性があります。"
    u"このプログラムを別のユーザーとして実行することも、\r\n";

// Spells out the whole expected caption, so a lost or doubled account and a change in the fixed
// wording both fail the comparison.
std::u16string CautionFor(std::u16string_view account) {
    return std::u16string(kCautionBeforeAccount) + std::u16string(account) + u" として実行を継続することもできます。";
}

// The "&" before R marks the option's access key in Windows captions; the comparison is on the raw
// text, so it has to be written out here.
std::u16string CurrentAccountCaptionFor(std::u16string_view account) {
    return std::u16string(account) + u" としてプログラムを実行する(&R)";
}

// "/?" as the program asks for the usage, not for a dialog that would start "/?".
TEST(RunAsFormLoad, WithoutProgramOrWithQuestionMarkShowsUsageAndClosesWithoutTouchingTheBoxes) {
    // A value in last place names no program: the password is never taken for one.
    for (const std::u16string_view commandLine :
         {u"", u"  \t  ", u"/?", u"/user bob /?", u"/user bob /domain LAB /password S3cretPW", u"/user bob"}) {
        // All the command lines run through one body; the trace names the one that failed.
        SCOPED_TRACE(testing::PrintToString(std::u16string(commandLine)));
        // A new harness for each command line, since messages and calls accumulate and the counts
        // below would otherwise include earlier rounds.
        DialogHarness dialog;
        dialog.host.commandLine = commandLine;
        // A name unlike the program's own, so the usage line can match only if Load takes the name
        // from the host.
        dialog.host.executableName = u"RunAsTool";
        dialog.form.Load();

        // ASSERT rather than EXPECT: with no message, reading messages[0] below would be out of
        // bounds.
        ASSERT_EQ(dialog.host.messages.size(), 1U);
        EXPECT_EQ(dialog.host.messages[0].text,
                  u"実行可能なコマンドラインを指定してください。\r\n"
                  u"\r\n"
                  u"使い方:\r\n"
                  u"    RunAsTool  [オプション] プログラム\r\n"
                  u"\r\n"
                  u"オプション /user, /password, /domain\r\n"
                  u"を指定すると、ダイアログ内に表示されます。\r\n"
                  u"上記以外のオプションはそのまま Quenvix に引き渡されます。\r\n"
                  u"\r\n"
                  u"これらの詳細は Quenvix のヘルプを参考にして下さい。");
        EXPECT_EQ(dialog.host.messages[0].style, MessageStyle::Information);
        // The exact list, not just a closed dialog: any box or caption written before closing
        // would show up here.
        EXPECT_EQ(dialog.controls.calls, Calls{"Close"});
        EXPECT_TRUE(dialog.account.calls.empty());
        EXPECT_TRUE(dialog.starter.starts.empty());
    }
}

// The first three fields are what Load is given, the rest what it must produce. The boxes show the
// command line's values as written, quotes included, and "Administrator" stands in the user box
// when no user is given.
struct PrefillCase {
    std::u16string_view commandLine;
    std::u16string_view currentUser;
    std::u16string_view defaultDomain;
    std::u16string_view userBox, passwordBox, domainBox;
    // Domain, backslash, user. The domain is the command line's if it has one, otherwise the
    // default, and the backslash stays when either half is empty: no default domain gives
    // "\alice", no current user with "/domain X" gives "X\".
    std::u16string_view currentAccount;
    // 0 when the command line names a domain, because the default is then not asked for; otherwise
    // 1.
    int defaultDomainCalls;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace;
// without it a failing case would be printed as raw bytes.
void PrintTo(const PrefillCase& c, std::ostream* os) { *os << testing::PrintToString(std::u16string(c.commandLine)); }

class RunAsFormPrefill : public testing::TestWithParam<PrefillCase> {};

TEST_P(RunAsFormPrefill, FillsTheBoxesAndNamesTheCurrentAccount) {
    const PrefillCase& c = GetParam();
    DialogHarness dialog;
    // The account has to be in place before Load, which asks for it while building the captions.
    dialog.account.currentUser = c.currentUser;
    dialog.account.defaultDomain = c.defaultDomain;
    dialog.host.commandLine = c.commandLine;
    dialog.form.Load();

    EXPECT_EQ(dialog.controls.texts[Control::UserBox], c.userBox);
    EXPECT_EQ(dialog.controls.texts[Control::PasswordBox], c.passwordBox);
    EXPECT_EQ(dialog.controls.texts[Control::DomainBox], c.domainBox);
    EXPECT_EQ(dialog.controls.captions[Control::CautionLabel], CautionFor(c.currentAccount));
    EXPECT_EQ(dialog.controls.captions[Control::CurrentAccountOption], CurrentAccountCaptionFor(c.currentAccount));
    // Two captions need the name, but one lookup serves both.
    EXPECT_EQ(dialog.account.currentUserCalls, 1);
    EXPECT_EQ(dialog.account.defaultDomainCalls, c.defaultDomainCalls);
    EXPECT_TRUE(dialog.host.messages.empty());
    EXPECT_FALSE(dialog.controls.Closed());
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, RunAsFormPrefill,
    testing::Values(
        // The captions name the current user, never the request's user.
        PrefillCase{u"/user bob /domain LAB notepad", u"alice", u"CORP", u"bob", u"", u"LAB", u"LAB\\alice", 0},
        PrefillCase{u"notepad", u"alice", u"CORP", u"Administrator", u"", u"", u"CORP\\alice", 1},
        PrefillCase{u"/password s3 notepad", u"alice", u"", u"Administrator", u"s3", u"", u"\\alice", 1},
        PrefillCase{u"/domain X notepad", u"", u"CORP", u"Administrator", u"", u"X", u"X\\", 0},
        PrefillCase{u"/user \"j doe\" \"C:\\Tools\\app.exe\"", u"alice", u"LAB", u"\"j doe\"", u"", u"", u"LAB\\alice",
                    1},
        // Inserted text is not searched again for "%s".
        PrefillCase{u"/user %s /domain D%s notepad", u"u%s", u"CORP", u"%s", u"", u"D%s", u"D%s\\u%s", 0}));

// Compares complete logs, so an additional call fails as well as a changed order. Each caption is
// read before it is written because the text the control holds is the template for the new one.
TEST(RunAsFormLoad, WritesTheBoxesThenTheCaptionsInOrderAndNothingElse) {
    DialogHarness dialog;
    dialog.host.commandLine = u"/user bob notepad";
    dialog.form.Load();
    EXPECT_EQ(dialog.controls.calls, (Calls{"SetText UserBox", "SetText DomainBox", "SetText PasswordBox",
                                            "LabelText CautionLabel", "SetLabelText CautionLabel",
                                            "LabelText CurrentAccountOption", "SetLabelText CurrentAccountOption"}));
    EXPECT_EQ(dialog.account.calls, (Calls{"CurrentUserName", "DefaultLogonDomain"}));
}

// Start-up looks for nothing on disk: OK's decision is made when first asked for.
TEST(RunAsFormLoad, LooksForNeitherTheProgramNorQuenvix) {
    // The option to hand on and the bare program name would both give a search something to do, so
    // the zero counts below mean that none was made.
    DialogHarness dialog;
    dialog.host.commandLine = u"/user bob /noprofile notepad";
    dialog.form.Load();
    EXPECT_TRUE(dialog.files.probed.empty());
    EXPECT_EQ(dialog.starter.findQuenvixCalls, 0);
}

TEST(RunAsFormLoad, ReplacesEveryPlaceholderOfTheCaptionTheControlsHold) {
    DialogHarness dialog;
    // Two placeholders to replace and two near misses: "%S" differs in case and the last "%" has
    // nothing after it, so both must survive.
    dialog.controls.captions[Control::CurrentAccountOption] = u"[%s] %S %s%";
    dialog.host.commandLine = u"/domain D notepad";
    dialog.form.Load();
    EXPECT_EQ(dialog.controls.captions[Control::CurrentAccountOption], u"[D\\alice] %S D\\alice%");
}

}  // namespace
}  // namespace quenvix::test
