/*
 * Runs the whole command, from argument vector to exit code, against fakes for the logon call, the
 * program search, the console, standard input, the reporter and the system's texts. A test sets up
 * the fakes, calls Run and then looks at what the starter or the reporter recorded. The order of
 * the steps is part of what is checked: parse, find and vet the program, obtain the password, log
 * on, and wait only with /wait, where a failure must leave the later fakes untouched. Recordings
 * add up within a test, so one that runs the command again clears the list it is about to read.
 */
#include "quenvix/run_quenvix.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cmdline/windows_arguments.h"
#include "common/standard_input_password.h"
#include "quenvix/quenvix_help.h"
#include "quenvix_fakes.h"

namespace quenvix {
namespace {

using test::FakeLogonStarter;
using test::FakePasswordInput;
using test::FakeReporter;
using test::FakeSystemTexts;
using test::RecordedStart;

using test::Contains;

// Adds nothing to the shared fixture; it gives these tests a suite name of their own, apart from
// the elevation and report tests built on the same base.
class RunQuenvixTest : public test::QuenvixRunTest {};

// One command line and the start it must lead to. The rows fill RecordedStart by position: user,
// domain, password, logon flags, application, command line, folder, environment. A change in the
// order of those fields has to be carried into the table.
struct StartCase {
    const char* name;
    std::u16string_view commandLine;
    RecordedStart expected;
    friend void PrintTo(const StartCase& row, std::ostream* os) { *os << row.name; }
};

class RunQuenvixStarts : public RunQuenvixTest, public testing::WithParamInterface<StartCase> {};

// Compares field by field instead of whole records, so that a failure names the argument of the
// call that is wrong.
TEST_P(RunQuenvixStarts, HandsTheCallExactlyWhatWasAskedFor) {
    EXPECT_EQ(Run(GetParam().commandLine), kExitStarted);
    const RecordedStart start = TheStart();
    const RecordedStart& expected = GetParam().expected;
    EXPECT_EQ(start.user, expected.user);
    EXPECT_EQ(start.domain, expected.domain);
    EXPECT_EQ(start.password, expected.password);
    EXPECT_EQ(start.logonFlags, expected.logonFlags);
    EXPECT_EQ(start.application, expected.application);
    // The line is put together again from the split arguments, so quoting may differ from what was
    // typed while the meaning stays. A typed \"q\" is the argument "q" with its quotes and comes
    // out as "\"q\"". A typed "C:\d \\" is C:\d followed by a blank and one backslash, which is
    // doubled again before the closing quote.
    EXPECT_EQ(start.commandLine, expected.commandLine);
    EXPECT_EQ(start.folder, expected.folder);
    EXPECT_EQ(start.environment, expected.environment);
    // Checked against a constant because the rows leave this field out. Only the first stage of
    // /elevate starts its program hidden.
    EXPECT_FALSE(start.hidden) << "the program is shown normally";
    EXPECT_TRUE(reporter_.errors.empty());
}

// The environment expected unless /env is given; kCurrent below is for the one row that has it.
constexpr auto kUser = EnvironmentSource::User;
constexpr auto kCurrent = EnvironmentSource::Current;
// The path found by the search. It is handed over as the application, while the command line keeps
// the name as typed, so the program sees "notepad" or "notepad.exe" as its own name.
const std::u16string kNotepad = u"C:\\Windows\\system32\\notepad.exe";

// A batch file is started through cmd.exe. In the tool.cmd row, each % of %PATH% becomes %%cd:~,%
// so that cmd expands an empty piece of the cd variable there and leaves a plain percent sign
// instead of the value of PATH. The argument x" & calc & " is quoted with its inner quotes
// doubled, which keeps the & from separating commands. The extra quotes around everything after /c
// are the pair that cmd strips. Rows without /password expect an empty password, because no
// console is set up to ask on.
INSTANTIATE_TEST_SUITE_P(
    Lines, RunQuenvixStarts,
    testing::Values(
        StartCase{"Defaults",
                  u"Quenvix /user LAB\\bob /password pw notepad",
                  {u"bob", u"LAB", u"pw", kLogonWithProfile, kNotepad, u"notepad", u"C:\\cur", kUser}},
        StartCase{"DomainSwitch",
                  u"Quenvix /user bob /domain LAB notepad.exe",
                  {u"bob", u"LAB", u"", kLogonWithProfile, kNotepad, u"notepad.exe", u"C:\\cur", kUser}},
        StartCase{
            "UpnWithoutDomain",
            u"Quenvix /user bob@lab.example /password pw notepad",
            {u"bob@lab.example", std::nullopt, u"pw", kLogonWithProfile, kNotepad, u"notepad", u"C:\\cur", kUser}},
        StartCase{"PlainUserWithoutDomain",
                  u"Quenvix /user bob notepad",
                  {u"bob", std::nullopt, u"", kLogonWithProfile, kNotepad, u"notepad", u"C:\\cur", kUser}},
        StartCase{"NoProfile",
                  u"Quenvix /user bob /noprofile notepad",
                  {u"bob", std::nullopt, u"", kLogonWithoutProfile, kNotepad, u"notepad", u"C:\\cur", kUser}},
        StartCase{"NetOnly",
                  u"Quenvix /user bob /netonly notepad",
                  {u"bob", std::nullopt, u"", kLogonNetworkCredentialsOnly, kNotepad, u"notepad", u"C:\\cur", kUser}},
        StartCase{"CurrentEnvironment",
                  u"Quenvix /env /user bob notepad",
                  {u"bob", std::nullopt, u"", kLogonWithProfile, kNotepad, u"notepad", u"C:\\cur", kCurrent}},
        StartCase{"RelativeFolder",
                  u"Quenvix /user bob /dir work notepad",
                  {u"bob", std::nullopt, u"", kLogonWithProfile, kNotepad, u"notepad", u"C:\\cur\\work", kUser}},
        StartCase{"FullFolder",
                  u"Quenvix /user bob /dir \"D:\\My Work\" notepad",
                  {u"bob", std::nullopt, u"", kLogonWithProfile, kNotepad, u"notepad", u"D:\\My Work", kUser}},
        StartCase{"ProgramWithFolderIsNotSearched",
                  u"Quenvix /user bob .\\setup.exe /quiet",
                  {u"bob", std::nullopt, u"", kLogonWithProfile, u"C:\\cur\\.\\setup.exe", u".\\setup.exe /quiet",
                   u"C:\\cur", kUser}},
        StartCase{"QuotedProgramIsQuotedAgain",
                  u"Quenvix /user bob \"C:\\Program Files\\x.exe\" \"a b\" c",
                  {u"bob", std::nullopt, u"", kLogonWithProfile, u"C:\\Program Files\\x.exe",
                   u"\"C:\\Program Files\\x.exe\" \"a b\" c", u"C:\\cur", kUser}},
        StartCase{"UncProgram",
                  u"Quenvix /user bob \\\\srv\\share\\app.exe",
                  {u"bob", std::nullopt, u"", kLogonWithProfile, u"\\\\srv\\share\\app.exe", u"\\\\srv\\share\\app.exe",
                   u"C:\\cur", kUser}},
        StartCase{"ArgumentsRequotedExactly",
                  u"Quenvix /user bob cmd /c \"dir /s\" \\\"q\\\" \"\" \"C:\\d \\\\\"",
                  {u"bob", std::nullopt, u"", kLogonWithProfile, u"C:\\Windows\\system32\\cmd.exe",
                   u"cmd /c \"dir /s\" \"\\\"q\\\"\" \"\" \"C:\\d \\\\\"", u"C:\\cur", kUser}},
        StartCase{"BatchFileOnThePathRunsThroughTheSystemCmd",
                  u"Quenvix /user bob tool.cmd alpha \"a b\" %PATH% \"x\\\" & calc & \\\"\"",
                  {u"bob", std::nullopt, u"", kLogonWithProfile, u"C:\\Windows\\system32\\cmd.exe",
                   u"cmd.exe /d /e:ON /v:OFF /c \"\"C:\\Tools\\tool.cmd\" alpha \"a b\" \"%%cd:~,%PATH%%cd:~,%\" "
                   u"\"x\"\" & calc & \"\"\"\"",
                   u"C:\\cur", kUser}},
        StartCase{"BatchFileWithAFolderInAnyCase",
                  u"Quenvix /user bob \"C:\\My Tools\\build.BAT\"",
                  {u"bob", std::nullopt, u"", kLogonWithProfile, u"C:\\Windows\\system32\\cmd.exe",
                   u"cmd.exe /d /e:ON /v:OFF /c \"\"C:\\My Tools\\build.BAT\"\"", u"C:\\cur", kUser}},
        StartCase{"PasswordThatLooksLikeASwitch",
                  u"Quenvix /user bob /password /netonly notepad",
                  {u"bob", std::nullopt, u"/netonly", kLogonWithProfile, kNotepad, u"notepad", u"C:\\cur", kUser}}),
    [](const auto& row) { return std::string(row.param.name); });

// Only a name without an extension gets .exe: tool.cmd is searched for as it stands, notepad as
// notepad.exe. The recorded list also shows that each run searches once, with no second try under
// another name.
TEST_F(RunQuenvixTest, BareNamesAreLookedForWithExeAddedOnlyOnTheSearchPath) {
    // The key is the name the search is asked for, the value the path it answers with.
    finder_.onSearchPath[u"tool.cmd"] = u"C:\\Tools\\tool.cmd";
    EXPECT_EQ(Run(u"Quenvix /user bob tool.cmd"), kExitStarted);
    EXPECT_EQ(Run(u"Quenvix /user bob notepad"), kExitStarted);
    EXPECT_EQ(finder_.searched, (std::vector<std::u16string>{u"tool.cmd", u"notepad.exe"}));
}

// The current folder is not searched, so a file lying there is not picked up by its bare name. The
// message offers .\planted.exe as the way to ask for it explicitly.
TEST_F(RunQuenvixTest, ProgramMissingFromTheSearchPathIsReportedAndNotStarted) {
    EXPECT_EQ(Run(u"Quenvix /user bob /password pw planted"), kExitStartFailed);
    EXPECT_TRUE(starter_.starts.empty());
    const std::u16string error = TheError();
    EXPECT_TRUE(Contains(error, u"プログラム「planted.exe」がシステム フォルダーにも PATH にも見つかりません。"));
    EXPECT_TRUE(Contains(error, u".\\planted.exe"));
    EXPECT_TRUE(Contains(error, u"system text 2 (エラー コード 2)"));
}

TEST_F(RunQuenvixTest, BatchArgumentThatCannotBePassedIsRefusedBeforeThePasswordOrTheLogon) {
    // The console is able to prompt and no password is given, so had the run got as far as the
    // password, console_.calls would not be empty.
    console_.canPrompt = true;
    EXPECT_EQ(Run(u"Quenvix /user bob tool.cmd ok \"line\nbreak\""), kExitUsageError);
    EXPECT_TRUE(starter_.starts.empty());
    EXPECT_TRUE(console_.calls.empty());
    // Arguments are counted from 1 and without the batch file itself: "ok" is number 1, the one
    // with the line break number 2.
    EXPECT_TRUE(Contains(TheError(), u"バッチ ファイルへの引数 2 に改行 (CR、LF) か Ctrl+Z が含まれている"));

    // Cleared so that TheError below reads the message of the next run and not this one.
    reporter_.errors.clear();
    // A percent sign in the batch file's own path is refused, whereas one in an argument is
    // rewritten and passed on, as the tool.cmd row in the table above shows.
    EXPECT_EQ(Run(u"Quenvix /user bob C:\\100%\\tool.cmd"), kExitUsageError);
    EXPECT_TRUE(Contains(TheError(),
                         u"バッチ ファイル「C:\\100%\\tool.cmd」は、パスに \"、%、^ のどれかが含まれているか、"
                         u"パスが \\ で終わっているため、安全に起動できません。何も起動しませんでした。\r\n"
                         u"ファイル名やフォルダー名を変更するか、別のフォルダーに置いてください。"));
    EXPECT_TRUE(starter_.starts.empty());

    // A path refused for a line end says so, not that it holds % or ^.
    reporter_.errors.clear();
    EXPECT_EQ(Run(u"Quenvix /user bob \"C:\\a\nb\\tool.cmd\""), kExitUsageError);
    EXPECT_TRUE(Contains(TheError(), u"は、パスに改行 (CR、LF) か Ctrl+Z が含まれているため"));
    EXPECT_TRUE(starter_.starts.empty());
}

// The search's find is made normal too: "u.cmd." is the batch file u.cmd, and starts as one.
TEST_F(RunQuenvixTest, FoundProgramIsMadeNormalBeforeTheBatchFileTest) {
    // The search answers with the trailing dot still on. Windows ignores such a dot when it opens
    // a file, so a test on the unaltered name would miss the .cmd ending and the file would not go
    // through cmd.exe.
    finder_.onSearchPath[u"u.cmd."] = u"C:\\b\\u.cmd.";
    EXPECT_EQ(Run(u"Quenvix /user bob u.cmd. & x"), kExitStarted);
    EXPECT_EQ(TheStart().application, u"C:\\Windows\\system32\\cmd.exe");
    // The dot is gone from the path, and the argument & is quoted although it has no blank, since
    // a bare one would end the command for cmd.
    EXPECT_EQ(TheStart().commandLine, u"cmd.exe /d /e:ON /v:OFF /c \"\"C:\\b\\u.cmd\" \"&\" x\"");
}

// A stream of a file would start as a program whatever its name says; refused before the
// password is asked for or the logon is tried.
TEST_F(RunQuenvixTest, ProgramThatNamesAStreamIsRefused) {
    console_.canPrompt = true;
    for (const std::u16string_view program : {u"C:\\x\\u.cmd::$DATA", u"u.cmd:x", u"\\\\?\\C:\\x\\u.cmd:s"}) {
        SCOPED_TRACE(test::Utf8(std::u16string(program)));
        reporter_.errors.clear();
        // The argument a&b would matter to cmd, but the program name is refused before it is
        // looked at: the message is about the stream.
        EXPECT_EQ(Run(u"Quenvix /user bob /password pw " + std::u16string(program) + u" a&b"), kExitUsageError);
        EXPECT_TRUE(starter_.starts.empty());
        EXPECT_TRUE(Contains(TheError(), u"ファイルのストリームは起動できません。"));
    }
    EXPECT_TRUE(console_.calls.empty());
}

// Other tests expect "system text 2 (エラー コード 2)", with a blank before the bracket. After a
// full-width full stop that blank is left out.
TEST_F(RunQuenvixTest, SystemTextEndingInAFullStopIsFollowedByTheCodeWithoutASpace) {
    class JapaneseTexts : public FakeSystemTexts {
    public:
        // Answers with the same sentence whatever the code, so the test depends only on how the
        // sentence ends.
        std::u16string TextOf(std::uint32_t) override { return u"ユーザー名またはパスワードが正しくありません。"; }
    } japanese;
    starter_.succeeds = false;
    starter_.failureCode = 1326;
    arguments_ = SplitWindowsArguments(u"Quenvix /user bob notepad");
    // Called directly because one port is replaced. The ports are given by position, and the
    // reporter is still the fixture's, so TheError keeps working.
    RunQuenvix(arguments_, {starter_, finder_, console_, input_, reporter_, japanese, elevator_, reportPipes_});
    EXPECT_TRUE(Contains(TheError(), u"正しくありません。(エラー コード 1326)")) << testing::PrintToString(TheError());
}

// The exit code of the program is passed on unchanged, also when it equals none of Quenvix's own.
TEST_F(RunQuenvixTest, WaitEndsWithTheProgramsExitCode) {
    starter_.exitCode = 7;
    EXPECT_EQ(Run(u"Quenvix /user bob /password pw /wait notepad"), 7u);
    // The starter notes at the moment of the wait whether the secrets it was handed had been
    // wiped. A program may run for hours, and the password must not stay in memory for that time.
    EXPECT_EQ(starter_.secretsWipedBeforeWait, true);
    // A value above 0x7FFFFFFF, as a crashed program returns it, shows that the code is carried as
    // unsigned 32 bits without being cut or changed.
    starter_.exitCode = 0xC0000005;
    EXPECT_EQ(Run(u"Quenvix /user bob /wait notepad"), 0xC0000005u);
}

TEST_F(RunQuenvixTest, WithoutWaitTheProgramIsNotWaitedFor) {
    // Set to something other than kExitStarted, so that a run that waited by mistake would return
    // 7 and fail the next line.
    starter_.exitCode = 7;
    EXPECT_EQ(Run(u"Quenvix /user bob notepad"), kExitStarted);
    // The field is set only when a wait takes place, so nullopt means there was none.
    EXPECT_EQ(starter_.secretsWipedBeforeWait, std::nullopt);
}

// The program has been started by then, yet the exit code is kExitStartFailed: its own exit code
// cannot be known, and the message says that the wait failed and not the start.
TEST_F(RunQuenvixTest, FailingWaitIsReported) {
    starter_.waitFails = true;
    EXPECT_EQ(Run(u"Quenvix /user bob /wait notepad"), kExitStartFailed);
    EXPECT_TRUE(Contains(TheError(), u"終了を待てませんでした"));
}

// Asking for help counts as success, so it shares the exit code of a start and goes to the
// reporter's help and not to its errors.
TEST_F(RunQuenvixTest, HelpIsShownAndNothingStarted) {
    EXPECT_EQ(Run(u"Quenvix /?"), kExitStarted);
    ASSERT_EQ(reporter_.help.size(), 1u);
    EXPECT_EQ(reporter_.help.front(), QuenvixHelpText());
    EXPECT_TRUE(reporter_.errors.empty());
    EXPECT_TRUE(starter_.starts.empty());
}

TEST_F(RunQuenvixTest, HelpForAMessageBoxHasEachOptionOnALineOfItsOwnAndNoPaddedColumns) {
    class BoxReporter : public FakeReporter {
    public:
        // The reporter decides the layout; RunQuenvix asks it and builds the text to match. A
        // reporter that shows a message box prefers one option per line, since columns do not line
        // up in a proportional font.
        HelpLayout PreferredHelpLayout() const override { return HelpLayout::OnePerLine; }
    } box;
    arguments_ = SplitWindowsArguments(u"Quenvix /?");
    EXPECT_EQ(RunQuenvix(arguments_, {starter_, finder_, console_, input_, box, texts_, elevator_, reportPipes_}),
              kExitStarted);
    ASSERT_EQ(box.help.size(), 1u);
    const std::u16string& help = box.help.front();
    // Compared with the text made for this layout, then examined piece by piece below, so that a
    // change to the text itself is noticed too.
    EXPECT_EQ(help, QuenvixHelpText(HelpLayout::OnePerLine));
    for (const std::u16string_view option :
         {u"\r\n/user ユーザー名: ログオンするユーザー (", u"\r\n/wait: プログラムの終了を",
          u"\r\n/?, /help, -h: このヘルプ", u"\r\n1: コマンドラインの誤り", u"コマンド プロンプトで Quenvix /? を実行"})
        EXPECT_TRUE(Contains(help, option)) << testing::PrintToString(std::u16string(option));
    // Kept short enough for a screen: the long rules and the examples are the console's.
    EXPECT_FALSE(Contains(help, u"バッチ ファイル (.bat、.cmd) は"));
    EXPECT_FALSE(Contains(help, u"例:"));
    // Blanks only as the indent that begins a line, never to pad out a column.
    for (std::size_t line = 0; line < help.size();) {
        const std::size_t end = help.find(u"\r\n", line);
        const std::u16string_view text = std::u16string_view(help).substr(line, end - line);
        // Skips the indent, so only blanks after the first visible character count as padding. A
        // line that is empty or all blanks gives npos and is passed over.
        const std::size_t content = text.find_first_not_of(u' ');
        if (content != std::u16string_view::npos) {
            EXPECT_EQ(text.find(u"  ", content), std::u16string_view::npos)
                << testing::PrintToString(std::u16string(text));
        }
        line = end + 2;
    }
    // Shows that the layout makes a difference; if both gave the same text, the checks above would
    // say nothing about the choice.
    EXPECT_NE(QuenvixHelpText(HelpLayout::Columns), help);
}

// Compared as a whole: the problem, one empty line, the synopsis, and nothing before, between or
// after.
TEST_F(RunQuenvixTest, UsageErrorNamesTheProblemThenTheSynopsis) {
    EXPECT_EQ(Run(u"Quenvix /user bob /x 1 notepad"), kExitUsageError);
    EXPECT_EQ(TheError(), u"不明なオプションです: /x\r\n\r\n" + QuenvixSynopsis());
    EXPECT_TRUE(starter_.starts.empty());
}

// Run keeps its vector in arguments_, which makes it possible to look at it afterwards. It is
// emptied whole, the harmless words included, so nobody has to decide which of them might be the
// password.
TEST_F(RunQuenvixTest, ArgumentsAreWipedOnceParsed) {
    Run(u"Quenvix /user bob /password pw notepad");
    for (const SecretText& argument : arguments_) EXPECT_TRUE(argument.Empty());
}

// The limit is that of the Windows logon call. It is checked beforehand so that the user learns
// the length and the limit, and it ends as a failed start and not as a usage error.
TEST_F(RunQuenvixTest, CommandLineOfTheCallsLimitPassesOneLongerIsRefusedBeforeTheCall) {
    // "notepad " and the rest: exactly 1,024 characters, then one more.
    const std::u16string fits = u"Quenvix /user bob notepad " + std::u16string(1024 - 8, u'x');
    EXPECT_EQ(Run(fits), kExitStarted);
    EXPECT_EQ(TheStart().commandLine.size(), 1024u);

    // Emptied so that the check after the second run speaks of that run alone.
    starter_.starts.clear();
    EXPECT_EQ(Run(fits + u"x"), kExitStartFailed);
    EXPECT_TRUE(starter_.starts.empty());
    const std::u16string error = TheError();
    EXPECT_TRUE(Contains(error, u"コマンドラインが長すぎる"));
    EXPECT_TRUE(Contains(error, u"(1,025 文字)"));
    EXPECT_TRUE(Contains(error, u"1,024 文字まで"));
}

// Without /password or /passwordstdin the console is asked, exactly once, and the echo that was
// switched off for typing must be on again afterwards.
TEST_F(RunQuenvixTest, MissingPasswordIsAskedForOnAConsole) {
    console_.canPrompt = true;
    console_.line = u"typed pw";
    EXPECT_EQ(Run(u"Quenvix /user bob notepad"), kExitStarted);
    EXPECT_EQ(TheStart().password, u"typed pw");
    EXPECT_EQ(console_.reads, 1);
    EXPECT_FALSE(console_.EchoIsOff());
}

// An empty password given on purpose is still a password. Testing for an empty string where the
// run should test for an unset value would bring up the prompt here.
TEST_F(RunQuenvixTest, PasswordOnTheCommandLineIsNeverAskedFor) {
    console_.canPrompt = true;
    EXPECT_EQ(Run(u"Quenvix /user bob /password \"\" notepad"), kExitStarted);
    EXPECT_EQ(TheStart().password, u"");
    EXPECT_TRUE(console_.calls.empty());
}

// canPrompt is left at its default, which stands for a run without a console. There is no error
// then: the logon is tried with an empty password and may fail by itself.
TEST_F(RunQuenvixTest, WithoutAConsoleTheEmptyPasswordIsUsed) {
    EXPECT_EQ(Run(u"Quenvix /user bob notepad"), kExitStarted);
    EXPECT_EQ(TheStart().password, u"");
    EXPECT_TRUE(console_.calls.empty());
}

// The bytes are read as UTF-8, E5 AF 86 being 密, and the closing line end is dropped. Quotes and
// the blank inside are part of the password and stay. canPrompt is on to show that the console is
// left alone even if it could be used.
TEST_F(RunQuenvixTest, PasswordFromInputIsReadAndNeverAskedFor) {
    console_.canPrompt = true;
    input_.bytes = "\"abc\" \xE5\xAF\x86\r\n";
    EXPECT_EQ(Run(u"Quenvix /user bob /passwordstdin notepad"), kExitStarted);
    EXPECT_EQ(TheStart().password, u"\"abc\" 密");
    EXPECT_TRUE(console_.calls.empty());
    EXPECT_TRUE(reporter_.errors.empty());
}

TEST_F(RunQuenvixTest, PasswordFromInputThatCannotBeReadStartsNothing) {
    struct Case {
        bool isConsole;
        std::string bytes;
        std::u16string_view message;
    };
    // The second row is one byte over the limit, the smallest input that is too long. The last one
    // gives its length, 7, because a string built from the bare literal would end at the NUL and
    // hold only "ab".
    const Case cases[] = {
        {true, "typed", u"標準入力がコンソールです"},
        {false, std::string(kMaxPasswordInputBytes + 1, 'x'), u"標準入力が長すぎる"},
        {false, "\xFF", u"文字として読めませんでした"},
        {false, std::string("ab\0cd\r\n", 7), u"NUL 文字が含まれている"},  // no logon with "ab"
    };
    for (const Case& c : cases) {
        // New fakes for each row, so that the starts and errors checked below belong to it alone.
        // The remaining ports are the fixture's and are shared.
        FakeLogonStarter starter;
        FakePasswordInput input;
        FakeReporter reporter;
        input.isConsole = c.isConsole;
        input.bytes = c.bytes;
        input.chunk = 4096;
        // Split anew in each round because the run before has wiped the vector.
        arguments_ = SplitWindowsArguments(u"Quenvix /user bob /passwordstdin notepad");
        EXPECT_EQ(
            RunQuenvix(arguments_, {starter, finder_, console_, input, reporter, texts_, elevator_, reportPipes_}),
            kExitStartFailed);
        EXPECT_TRUE(starter.starts.empty());
        ASSERT_EQ(reporter.errors.size(), 1u);
        EXPECT_TRUE(Contains(reporter.errors.front(), c.message)) << test::Utf8(reporter.errors.front());
        EXPECT_TRUE(Contains(reporter.errors.front(), u"何も起動しませんでした。"));
    }
}

// Cancelling the prompt is not the same as entering an empty password: nothing may be started.
TEST_F(RunQuenvixTest, CancelledPromptStartsNothing) {
    console_.canPrompt = true;
    console_.readResult = LineResult::Cancelled;
    EXPECT_EQ(Run(u"Quenvix /user bob notepad"), kExitStartFailed);
    EXPECT_TRUE(starter_.starts.empty());
    EXPECT_TRUE(Contains(TheError(), u"パスワードの入力が取り消されました。"));
    // The echo has to come back on this path too, or the user's console would stay without it
    // after Quenvix has ended.
    EXPECT_FALSE(console_.EchoIsOff());
}

// The user should not have to type a password only to learn that the program does not exist. The
// prompt is possible here, so an untouched console proves the order.
TEST_F(RunQuenvixTest, ProgramIsLookedForBeforeThePasswordIsAskedFor) {
    console_.canPrompt = true;
    EXPECT_EQ(Run(u"Quenvix /user bob missing"), kExitStartFailed);
    EXPECT_TRUE(console_.calls.empty());
}

// An error code of the logon call and the pieces that must each appear in the message.
struct FailureCase {
    const char* name;
    std::uint32_t code;
    std::vector<std::u16string_view> parts;  // each in the message
    friend void PrintTo(const FailureCase& row, std::ostream* os) { *os << row.name; }
};

class RunQuenvixFailures : public RunQuenvixTest, public testing::WithParamInterface<FailureCase> {};

// The rows differ only in the code; the command line is the same, so the names in the expected
// texts come from it: LAB\bob, notepad, and C:\cur\work as the full form of /dir work.
TEST_P(RunQuenvixFailures, EndWithTwoAndSayWhatToDo) {
    starter_.succeeds = false;
    starter_.failureCode = GetParam().code;
    // The system's text for a bad executable, as read without its inserts filled in.
    texts_.texts[193] = u"%1 は有効な Win32 アプリケーションではありません。";
    EXPECT_EQ(Run(u"Quenvix /user LAB\\bob /password hunter2 /dir work /wait notepad"), kExitStartFailed);
    const std::u16string error = TheError();
    for (const std::u16string_view part : GetParam().parts)
        EXPECT_TRUE(Contains(error, part))
            << testing::PrintToString(error) << " lacks " << testing::PrintToString(std::u16string(part));
    EXPECT_FALSE(Contains(error, u"hunter2"));
    // The command line has /wait for the sake of this check: after a failed start there is nothing
    // to wait for.
    EXPECT_EQ(starter_.secretsWipedBeforeWait, std::nullopt) << "a failed start was waited for";
}

// Started hidden, the report is a message box that waits for the user.
TEST_F(RunQuenvixTest, FailedStartIsReportedOnlyOnceThePasswordAndTheCommandLineAreZeros) {
    starter_.succeeds = false;
    // The reporter calls this whenever it is handed an error and stores the answer, so the state
    // is seen at the moment of reporting and not after the run.
    reporter_.secretsWiped = [this] { return starter_.HandedSecretsAreZeros(); };
    EXPECT_EQ(Run(u"Quenvix /user bob /password hunter2-long-enough cmd /c \"echo long enough\""), kExitStartFailed);
    // A list with a single true checks two things: exactly one error was reported, and the secrets
    // were zeros by then.
    EXPECT_EQ(reporter_.secretsWipedAtEachError, std::vector<bool>{true});
}

// 1326, 1327 and 1385 concern the account, 1058 and 1062 the Secondary Logon service, 267 the
// folder, 2 and 3 the program file, and 740 points to /elevate. 193 and 5 have no advice of their
// own and rely on the system's text, where %1 is replaced by the program as typed: "%1 は有効な"
// becomes "notepad は有効な". For 0 there is no system text to look up, so the message says that no
// reason was returned.
INSTANTIATE_TEST_SUITE_P(
    Codes, RunQuenvixFailures,
    testing::Values(
        FailureCase{"WrongPassword",
                    1326,
                    {u"「LAB\\bob」としてログオンできませんでした。ユーザー名またはパスワードが正しくありません。",
                     u"\r\nユーザー名、ドメイン、パスワード (大文字と小文字) を確認して、もう一度実行してください。"
                     u"\r\n\r\n詳細: system text 1326 (エラー コード 1326)"}},
        FailureCase{"AccountRestriction",
                    1327,
                    {u"アカウントの制限", u"ログオン時間などの制限を管理者に確認してください。",
                     u"system text 1327 (エラー コード 1327)"}},
        FailureCase{"LogonTypeNotGranted",
                    1385,
                    {u"ログオンが許可されていません", u"ローカル ログオンを許可", u"(エラー コード 1385)"}},
        FailureCase{
            "SecondaryLogonDisabled", 1058, {u"Secondary Logon サービス", u"seclogon", u"(エラー コード 1058)"}},
        FailureCase{"SecondaryLogonStopped", 1062, {u"Secondary Logon サービス", u"(エラー コード 1062)"}},
        FailureCase{
            "FolderNotReachable",
            267,
            {u"「LAB\\bob」では作業フォルダー「C:\\cur\\work」を使用できません。", u"/dir", u"(エラー コード 267)"}},
        FailureCase{"ProgramNotFound",
                    2,
                    {u"プログラム「notepad」が見つかりません。\r\n"
                     u"パスを確認してください。「LAB\\bob」にそのファイルの読み取り権限が必要です。",
                     u"(エラー コード 2)"}},
        FailureCase{"PathNotFound", 3, {u"プログラム「notepad」が見つかりません。", u"(エラー コード 3)"}},
        FailureCase{"ElevationRequired",
                    740,
                    {u"プログラム「notepad」は管理者特権が必要なため、起動できませんでした。\r\n"
                     u"管理者特権で起動するには、/elevate を付けてもう一度実行してください。UAC の確認が表示されます。",
                     u"(エラー コード 740)"}},
        FailureCase{"NoReasonGiven",
                    0,
                    {u"「LAB\\bob」としてログオンできませんでした。",
                     u"\r\n\r\n詳細: 理由は返されませんでした (エラー コード 0)。"}},
        FailureCase{"SystemTextWithInsert",
                    193,
                    {u"notepad は有効な Win32 アプリケーションではありません。(エラー コード 193)"}},
        FailureCase{
            "AnyOther",
            5,
            {u"プログラム「notepad」を「LAB\\bob」として起動できませんでした。", u"system text 5 (エラー コード 5)"}}),
    [](const auto& row) { return std::string(row.param.name); });

// Every way Quenvix can end without starting, each with the password on its command line
// somewhere: no message holds it, in whatever spelling it was given.
TEST_F(RunQuenvixTest, NoMessageOnAnyPathHoldsThePassword) {
    constexpr std::u16string_view kPassword = u"s3cretPW";
    // Gives a program command line of 8 + 1,100 = 1,108 characters, over the limit of 1,024. It is
    // a named string because the list below keeps only a view of it.
    const std::u16string tooLong = u"Quenvix /user bob /password s3cretPW notepad " + std::u16string(1100, u'x');
    const std::u16string_view lines[] = {
        u"Quenvix /user bob /password s3cretPW /bogus notepad",
        u"Quenvix /user bob /password:s3cretPW notepad",
        u"Quenvix /user bob -password=s3cretPW notepad",
        u"Quenvix /user bob --PASSWORD=s3cretPW notepad",
        u"Quenvix /user bob /passwords3cretPW notepad",
        u"Quenvix /user /password s3cretPW notepad",
        u"Quenvix /user /password:s3cretPW notepad",
        u"Quenvix /user bob /domain --PASSWORD=s3cretPW notepad",
        u"Quenvix /domain /password s3cretPW /user bob notepad",
        u"Quenvix /dir /password s3cretPW /user bob notepad",
        u"Quenvix /user bob /password s3cretPW /password s3cretPW notepad",
        u"Quenvix /password s3cretPW /user",
        u"Quenvix /password s3cretPW notepad",
        u"Quenvix /password s3cretPW /user bob",
        u"Quenvix /password s3cretPW /user \" \" notepad",
        u"Quenvix /password s3cretPW /user A\\B\\c notepad",
        u"Quenvix /password s3cretPW /user bob@lab /domain LAB notepad",
        u"Quenvix /user bob /password s3cretPW missing",
        u"Quenvix /user bob /password s3cretPW tool.cmd \"a\rb\"",
        u"Quenvix /user bob /password s3cretPW C:\\100%\\tool.cmd",
        tooLong,
        u"Quenvix /user bob /password s3cretPW notepad",        // the logon fails
        u"Quenvix /user bob /password s3cretPW /wait notepad",  // the wait fails
    };
    for (const std::u16string_view line : lines) {
        // Cut to 80 characters so that the overlong line does not fill the test's output.
        SCOPED_TRACE(testing::PrintToString(std::u16string(line.substr(0, 80))));
        reporter_.errors.clear();
        // Only the last line has /wait. For it the logon succeeds and the failing wait ends the
        // run; any other line that gets as far as the logon fails there.
        starter_.succeeds = line.find(u"/wait") != std::u16string_view::npos;
        starter_.waitFails = true;
        // Either failure code will do, since the lines end at different steps; what matters is
        // that none of them counts as a start.
        EXPECT_NE(Run(line), kExitStarted);
        // Exactly one message per line. It has to be an ASSERT because the next check reads the
        // first element.
        ASSERT_EQ(reporter_.errors.size(), 1u);
        EXPECT_FALSE(Contains(reporter_.errors.front(), kPassword)) << testing::PrintToString(reporter_.errors.front());
        EXPECT_TRUE(reporter_.help.empty());
    }
}

}  // namespace
}  // namespace quenvix
