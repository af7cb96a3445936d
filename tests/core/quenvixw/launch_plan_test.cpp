// One decision of what OK starts, read by both the tip and the start: the same program and
// arguments on both routes, the file found once, and no start of what was not found.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "fakes.h"

namespace quenvix::test {
namespace {

// The same constant goes into the fake file system and into the expected application, so a row
// naming plain mmc.exe passes only when the lookup resolves it to this full path.
constexpr std::u16string_view kMmc = u"C:\\Windows\\system32\\mmc.exe";

// Compared field by field with the single recorded start. The application is empty when the
// program was written with a folder: the command line alone then carries the path.
struct ExpectedStart {
    StartTarget target;
    std::u16string_view application;
    std::u16string_view commandLine;
};

// One row is a command line plus the dialog state set after loading it, with the tip and the start
// that must both follow from them. The two flags come last and have defaults, so only rows about
// an unusual Quenvix.exe spell them out.
struct PlanCase {
    const char* name;
    std::u16string_view commandLine;
    int option;  // 0: the current account; 1: the user entered
    std::u16string_view user;
    std::u16string_view tip;
    std::optional<ExpectedStart> start;  // none: nothing starts
    // When false, the tip adds a note saying so, and the expected command line lacks
    // /passwordstdin.
    bool quenvixIsOurs = true;
    bool quenvixFound = true;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PlanCase; a failing row is then reported by name and not as raw bytes.
void PrintTo(const PlanCase& c, std::ostream* os) { *os << c.name; }

class LaunchDecision : public testing::TestWithParam<PlanCase> {};

// The tip is read before OK is clicked, so the lookups made for the tip are the ones the start has
// to reuse. Swapping the two steps would no longer test that.
TEST_P(LaunchDecision, TipShowsWhatTheStartRuns) {
    const PlanCase& c = GetParam();
    DialogHarness dialog;
    dialog.files.files.insert(std::u16string(kMmc));
    dialog.files.files.insert(u"C:\\Work\\tool.exe");  // only in the current folder
    dialog.starter.quenvixIsOurs = c.quenvixIsOurs;
    dialog.starter.quenvixFound = c.quenvixFound;
    // Loading comes before the option and the user are set, because it fills the boxes from the
    // command line; done later, it would overwrite the row's own values.
    dialog.LoadWith(c.commandLine);
    dialog.controls.Select(c.option);
    dialog.controls.texts[Control::UserBox] = c.user;

    EXPECT_EQ(dialog.form.OkTipText(), c.tip);
    dialog.form.OkClicked();

    // A refused start shows exactly one message and leaves the dialog open.
    if (!c.start) {
        EXPECT_TRUE(dialog.starter.starts.empty());
        EXPECT_EQ(dialog.host.messages.size(), 1U);
        EXPECT_FALSE(dialog.controls.Closed());
        return;
    }
    // ASSERT and not EXPECT: with no recorded start, the access to starts[0] below would be out of
    // range.
    ASSERT_EQ(dialog.starter.starts.size(), 1U);
    const auto& start = dialog.starter.starts[0];
    EXPECT_EQ(start.target, c.start->target);
    EXPECT_EQ(start.application, c.start->application);
    EXPECT_EQ(start.commandLine, c.start->commandLine);
    // The report flag is expected only when both hold: the start goes through Quenvix and that
    // Quenvix is ours. A direct start expects false even though quenvixIsOurs defaults to true.
    EXPECT_EQ(start.report, c.start->target == StartTarget::Quenvix && c.quenvixIsOurs);
    EXPECT_TRUE(dialog.controls.Closed());
    // Each file was looked for once, for the tip, and not again for the start.
    EXPECT_LE(dialog.starter.findQuenvixCalls, 1);
}

// The two spaces in some expected lines come from the options text, which brings its own leading
// space and still gets a separator on each side. Empty options give "/passwordstdin  tool", and "
// /noprofile" gives "/user bob  /noprofile notepad". The user alice counts as the current account,
// so option 1 with alice starts directly and drops the flags. A program not found stops a direct
// start only: for bob, "tool" is still handed to Quenvix although the tip says it was not found.
INSTANTIATE_TEST_SUITE_P(
    Routes, LaunchDecision,
    testing::Values(
        PlanCase{"MmcWithItsArgumentAsTheCurrentAccount", u"/user admin mmc.exe compmgmt.msc", 0, u"admin",
                 u"起動するプログラム: C:\\Windows\\system32\\mmc.exe\r\n引数: compmgmt.msc\r\n"
                 u"現在のアカウントで直接起動します。",
                 ExpectedStart{StartTarget::Program, kMmc, u"mmc.exe compmgmt.msc"}},
        PlanCase{"MmcWithItsArgumentThroughOurQuenvix", u"/user admin mmc.exe compmgmt.msc", 1, u"admin",
                 u"起動するプログラム: C:\\Windows\\system32\\mmc.exe\r\n引数: compmgmt.msc\r\nユーザー: admin\r\n"
                 u"Quenvix: C:\\Users\\me\\Downloads\\Quenvix.exe",
                 ExpectedStart{StartTarget::Quenvix, kQuenvixPath,
                               u"Quenvix /user admin /passwordstdin  mmc.exe compmgmt.msc"}},
        PlanCase{"FlagBeforeTheProgramStaysWithQuenvix", u"/noprofile notepad a.txt", 1, u"bob",
                 u"起動するプログラム: C:\\Windows\\system32\\notepad.exe\r\n引数: a.txt\r\nユーザー: bob\r\n"
                 u"Quenvix に渡すオプション: /noprofile\r\n"
                 u"Quenvix: C:\\Users\\me\\Downloads\\Quenvix.exe (このプログラムに付属のものではありません)",
                 ExpectedStart{StartTarget::Quenvix, kQuenvixPath, u"Quenvix /user bob  /noprofile notepad a.txt"},
                 false},
        PlanCase{"FlagBeforeTheProgramIsDroppedWhenDirect", u"/noprofile notepad a.txt", 1, u"alice",
                 u"起動するプログラム: C:\\Windows\\system32\\notepad.exe\r\n引数: a.txt\r\n"
                 u"現在のアカウントで直接起動します。",
                 ExpectedStart{StartTarget::Program, kNotepadPath, u"notepad a.txt"}},
        PlanCase{"DirValueIsNotTheProgram", u"/dir C:\\Work notepad", 0, u"",
                 u"起動するプログラム: C:\\Windows\\system32\\notepad.exe\r\n現在のアカウントで直接起動します。",
                 ExpectedStart{StartTarget::Program, kNotepadPath, u"notepad"}},
        PlanCase{"OnlySwitchesBeforeTheLastTokenLeaveItTheProgram", u"/noprofile /wait notepad", 0, u"",
                 u"起動するプログラム: C:\\Windows\\system32\\notepad.exe\r\n現在のアカウントで直接起動します。",
                 ExpectedStart{StartTarget::Program, kNotepadPath, u"notepad"}},
        PlanCase{
            "ProgramWithAFolderIsStartedAsWritten", u"\"C:\\x y\\app.exe\" \"a b.txt\" c", 0, u"",
            u"起動するプログラム: \"C:\\x y\\app.exe\"\r\n引数: \"a b.txt\" c\r\n現在のアカウントで直接起動します。",
            ExpectedStart{StartTarget::Program, u"", u"\"C:\\x y\\app.exe\" \"a b.txt\" c"}},
        PlanCase{"QuotedSwitchValueBeforeTheProgram", u"/dir \"C:\\My Work\" notepad", 0, u"",
                 u"起動するプログラム: C:\\Windows\\system32\\notepad.exe\r\n現在のアカウントで直接起動します。",
                 ExpectedStart{StartTarget::Program, kNotepadPath, u"notepad"}},
        // The current folder is searched for the current account only, as Quenvix does.
        PlanCase{"CurrentFolderForTheCurrentAccount", u"tool", 0, u"",
                 u"起動するプログラム: C:\\Work\\tool.exe\r\n現在のアカウントで直接起動します。",
                 ExpectedStart{StartTarget::Program, u"C:\\Work\\tool.exe", u"tool"}},
        PlanCase{"NotTheCurrentFolderForAnotherAccount", u"tool", 1, u"bob",
                 u"起動するプログラム: tool (見つかりません)\r\nユーザー: bob\r\n"
                 u"Quenvix: C:\\Users\\me\\Downloads\\Quenvix.exe",
                 ExpectedStart{StartTarget::Quenvix, kQuenvixPath, u"Quenvix /user bob /passwordstdin  tool"}},
        PlanCase{"ProgramNotFoundStartsNothing", u"missing", 0, u"",
                 u"起動するプログラム: missing (見つかりません)\r\n現在のアカウントで直接起動します。", std::nullopt},
        PlanCase{"NoQuenvixStartsNothing", u"notepad", 1, u"bob",
                 u"起動するプログラム: C:\\Windows\\system32\\notepad.exe\r\nユーザー: bob\r\n"
                 u"Quenvix: Quenvix.exe が見つかりません",
                 std::nullopt, true, false},
        PlanCase{"NoUserStartsNothing", u"notepad", 1, u"  ",
                 u"起動するプログラム: C:\\Windows\\system32\\notepad.exe\r\nユーザー名を入力してください。",
                 std::nullopt}),
    [](const auto& param) { return std::string(param.param.name); });

// The tip follows the option and the boxes; Quenvix.exe and its version record are looked
// at once, however often the tip is shown.
TEST(LaunchDecision, TipFollowsTheBoxesAndLooksForQuenvixOnce) {
    DialogHarness dialog;
    dialog.LoadWith(u"notepad");
    // No option is selected here, yet alice still leads to a direct start, since she is the
    // current account.
    dialog.controls.texts[Control::UserBox] = u"alice";
    EXPECT_TRUE(dialog.form.OkTipText().ends_with(u"現在のアカウントで直接起動します。"));
    // A direct start does not need Quenvix.exe, so showing its tip must not search for it.
    EXPECT_EQ(dialog.starter.findQuenvixCalls, 0);
    dialog.controls.texts[Control::UserBox] = u"bob";
    dialog.controls.texts[Control::DomainBox] = u"LAB";
    // The first tip that needs Quenvix, and so the one search that the final count allows. A
    // filled domain box is joined to the user with a backslash.
    EXPECT_NE(dialog.form.OkTipText().find(u"ユーザー: LAB\\bob"), std::u16string::npos);
    // The boxes still hold LAB and bob; the option alone must turn the tip back to a direct start.
    dialog.controls.Select(0);
    EXPECT_TRUE(dialog.form.OkTipText().ends_with(u"現在のアカウントで直接起動します。"));
    dialog.controls.Select(1);
    // The text is not checked again; the call is here to give the form another chance to search
    // before the click does.
    dialog.form.OkTipText();
    dialog.form.OkClicked();
    // Two tips for bob and one click share this single search.
    EXPECT_EQ(dialog.starter.findQuenvixCalls, 1);
    ASSERT_EQ(dialog.starter.starts.size(), 1U);
    EXPECT_EQ(dialog.starter.starts[0].application, kQuenvixPath);
}

}  // namespace
}  // namespace quenvix::test
