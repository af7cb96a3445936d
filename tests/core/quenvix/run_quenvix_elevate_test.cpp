// Quenvix /elevate: the first stage logs on and starts Quenvix itself as the user, hidden,
// in its elevation stage; that second stage asks for elevation. Both against fakes, and
// chained the way Windows chains them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "cmdline/windows_arguments.h"
#include "quenvix/quenvix_help.h"
#include "quenvix/run_quenvix.h"
#include "quenvix_fakes.h"

namespace quenvix {
namespace {

using test::RecordedStart;

// The path expected both as the application and as the first word of the stage's command line. It
// contains a blank, so in the command line it must appear in quotes.
constexpr std::u16string_view kQuenvix = u"C:\\Program Files\\Quenvix\\Quenvix.exe";

using test::Contains;

// The fakes used here (starter_, elevator_, reporter_) come from the shared fixture. This class
// adds only the means to run the second stage inside the first.
class Elevate : public test::QuenvixRunTest {
protected:
    // The logon's start played as Windows would: the application run with that command
    // line, which is Quenvix's own argv once more.
    void PlayTheSecondStageWhenWaitedFor() {
        // The starter calls this when the first stage waits, and takes the returned value as the
        // exit code of the started process. Both stages get the same Ports(), so elevator_ and
        // reporter_ record what either of them does. Without a wait the function is not called and
        // the second stage does not run.
        starter_.runWhenWaited = [this](const RecordedStart& start) {
            EXPECT_EQ(start.application, kQuenvix);
            // Splitting the recorded command line again proves its quoting: the path with a blank
            // must come back as one argument. The vector is a named, changeable local because
            // RunQuenvix wipes the arguments it is given.
            std::vector<SecretText> argv = SplitWindowsArguments(start.commandLine);
            EXPECT_EQ(argv.front().View(), start.application);
            return RunQuenvix(argv, Ports());
        };
    }
};

// What the first stage must hand to the logon call for one command line. The user and the password
// are the same in the rows, so the test itself holds them.
struct FirstStageCase {
    const char* name;
    std::u16string_view commandLine;
    std::u16string_view stageCommandLine;  // what the logon call is handed
    std::uint32_t logonFlags;
    std::u16string_view folder;
    friend void PrintTo(const FirstStageCase& row, std::ostream* os) { *os << row.name; }
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second testing::Test
// base beside the one that Elevate already has.
class ElevateFirstStage : public Elevate, public testing::WithParamInterface<FirstStageCase> {};

// The password reaches the logon call as its own field and must not appear in the command line,
// which other processes could read. The second stage is not played here, so an elevation recorded
// by elevator_ could only come from the first stage.
TEST_P(ElevateFirstStage, LogsOnAndStartsQuenvixHiddenWithTheResolvedProgramButNoPassword) {
    EXPECT_EQ(Run(GetParam().commandLine), kExitStarted);
    const RecordedStart start = TheStart();
    EXPECT_EQ(start.user, u"bob");
    EXPECT_EQ(start.password, u"hunter2");
    EXPECT_EQ(start.application, kQuenvix);
    EXPECT_EQ(start.commandLine, GetParam().stageCommandLine);
    EXPECT_FALSE(Contains(start.commandLine, u"hunter2"));
    EXPECT_EQ(start.logonFlags, GetParam().logonFlags);
    EXPECT_EQ(start.folder, GetParam().folder);
    EXPECT_TRUE(start.hidden);
    EXPECT_TRUE(elevator_.starts.empty()) << "the first stage elevated by itself";
    EXPECT_TRUE(reporter_.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ElevateFirstStage,
    testing::Values(
        FirstStageCase{"BareName", u"Quenvix /user LAB\\bob /password hunter2 /elevate notepad",
                       u"\"C:\\Program Files\\Quenvix\\Quenvix.exe\" /elevation-stage /nowait "
                       u"C:\\Windows\\system32\\notepad.exe C:\\cur",
                       kLogonWithProfile, u"C:\\cur"},
        FirstStageCase{
            "WaitFolderAndExactArguments",
            u"Quenvix /elevate /wait /noprofile /dir \"D:\\My Work\\\\\" /user bob /password hunter2 "
            u"cmd /c \"dir /s\" \"\" \"a\\\"b\" /elevation-stage",
            u"\"C:\\Program Files\\Quenvix\\Quenvix.exe\" /elevation-stage /wait "
            u"C:\\Windows\\system32\\cmd.exe \"D:\\My Work\\\\\" /c \"dir /s\" \"\" \"a\\\"b\" /elevation-stage",
            kLogonWithoutProfile, u"D:\\My Work\\"},
        FirstStageCase{"ProgramWithAFolderMadeFull",
                       u"Quenvix /user bob /password hunter2 /ELEVATE \"setup files\\setup.exe\" /quiet",
                       u"\"C:\\Program Files\\Quenvix\\Quenvix.exe\" /elevation-stage /nowait "
                       u"\"C:\\cur\\setup files\\setup.exe\" C:\\cur /quiet",
                       kLogonWithProfile, u"C:\\cur"}),
    [](const auto& row) { return std::string(row.param.name); });

// A command line that /elevate cannot serve, with a piece of the message expected for it.
struct RefusalCase {
    const char* name;
    std::u16string_view commandLine;
    std::u16string_view part;  // in the message
    friend void PrintTo(const RefusalCase& row, std::ostream* os) { *os << row.name; }
};

class ElevateRefusals : public Elevate, public testing::WithParamInterface<RefusalCase> {};

// These are found before the logon, so the starter must have recorded nothing, and they end like
// other usage errors: the problem first, the synopsis last.
TEST_P(ElevateRefusals, AreCommandLineErrorsAndStartNothing) {
    EXPECT_EQ(Run(GetParam().commandLine), kExitUsageError);
    EXPECT_TRUE(starter_.starts.empty());
    const std::u16string error = TheError();
    EXPECT_TRUE(Contains(error, GetParam().part)) << testing::PrintToString(error);
    EXPECT_TRUE(error.ends_with(QuenvixSynopsis()));
    EXPECT_FALSE(Contains(error, u"hunter2"));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ElevateRefusals,
    testing::Values(RefusalCase{"WithNetOnly", u"Quenvix /user bob /password hunter2 /elevate /netonly notepad",
                                u"/elevate と /netonly は同時には指定できません。"},
                    RefusalCase{"WithCurrentEnvironment", u"Quenvix /env /user bob /password hunter2 /elevate notepad",
                                u"/elevate と /env は同時には指定できません。"},
                    RefusalCase{"Document", u"Quenvix /user bob /password hunter2 /elevate C:\\x\\notes.txt",
                                u"/elevate で起動できるのは .exe、.com、.bat、.cmd のファイルだけです。"},
                    RefusalCase{"BatchArgumentWithLineBreak",
                                u"Quenvix /user bob /password hunter2 /elevate C:\\x\\tool.cmd \"a\rb\"",
                                u"バッチ ファイルへの引数 1"},
                    RefusalCase{"DeviceFolder",
                                u"Quenvix /user bob /password hunter2 /elevate /dir \\\\?\\C:\\x notepad",
                                u"作業フォルダー「\\\\?\\C:\\x」は /elevate では使用できません。"}),
    [](const auto& row) { return std::string(row.param.name); });

// The program's own line would be 8 + 1,000 = 1,008 characters, within the limit of 1,024. The
// stage's line puts 103 characters before the x's (quoted Quenvix path, stage switch, /nowait,
// program path, folder and the blanks between), which makes 1,103.
TEST_F(Elevate, CommandLineLimitCountsWhatTheLogonIsHanded) {
    // Short enough as the program's own command line, too long with the stage's fields.
    EXPECT_EQ(Run(u"Quenvix /user bob /elevate notepad " + std::u16string(1000, u'x')), kExitStartFailed);
    EXPECT_TRUE(starter_.starts.empty());
    EXPECT_TRUE(Contains(TheError(), u"コマンドラインが長すぎる"));
}

// The 7 travels from the elevator to the second stage's return value, from there through the
// starter as the exit code of the started process, and out of the first stage.
TEST_F(Elevate, WaitCarriesTheElevatedProgramsExitCodeThroughBothStages) {
    PlayTheSecondStageWhenWaitedFor();
    elevator_.exitCode = 7;
    EXPECT_EQ(Run(u"Quenvix /user bob /password hunter2 /elevate /wait /dir D:\\w cmd /c \"dir /s\" \"a\\\"b\" \"\""),
              7u);
    ASSERT_EQ(elevator_.starts.size(), 1u);
    EXPECT_EQ(elevator_.starts[0].file, u"C:\\Windows\\system32\\cmd.exe");
    // The parameters leave out the program, which is passed as the file, and each argument keeps
    // its quoting, including the empty one at the end.
    EXPECT_EQ(elevator_.starts[0].parameters, u"/c \"dir /s\" \"a\\\"b\" \"\"");
    EXPECT_EQ(elevator_.starts[0].folder, u"D:\\w");
    EXPECT_EQ(elevator_.waits, 1);
    EXPECT_TRUE(reporter_.errors.empty());
}

TEST_F(Elevate, DeclinedElevationIsReportedByTheSecondStageAndEndsBothWithTwo) {
    PlayTheSecondStageWhenWaitedFor();
    // Only the elevator fails. The logon still succeeds, so the failure arises in the second
    // stage, and 1223 is the Windows code for an operation cancelled by the user.
    elevator_.succeeds = false;
    elevator_.failureCode = 1223;
    EXPECT_EQ(Run(u"Quenvix /user bob /password hunter2 /elevate /wait notepad"), kExitStartFailed);
    const std::u16string error = TheError();
    EXPECT_TRUE(Contains(error, u"管理者特権での起動が取り消されました。")) << testing::PrintToString(error);
    EXPECT_TRUE(Contains(error, u"(エラー コード 1223)"));
}

// The second stage is set up although it should not run: secretsWipedBeforeWait gets a value only
// when the starter is waited on, so nullopt shows that no wait took place.
TEST_F(Elevate, WithoutWaitTheFirstStageEndsOnceTheSecondIsStarted) {
    PlayTheSecondStageWhenWaitedFor();
    EXPECT_EQ(Run(u"Quenvix /user bob /elevate notepad"), kExitStarted);
    EXPECT_EQ(starter_.secretsWipedBeforeWait, std::nullopt) << "the first stage waited";
}

// A code returned by the logon call and the pieces that must each appear in the message.
struct LogonFailureCase {
    const char* name;
    std::uint32_t code;
    std::vector<std::u16string_view> parts;
    friend void PrintTo(const LogonFailureCase& row, std::ostream* os) { *os << row.name; }
};

class ElevateLogonFailures : public Elevate, public testing::WithParamInterface<LogonFailureCase> {};

TEST_P(ElevateLogonFailures, SayWhetherTheUserCannotReadQuenvixWhereItLies) {
    starter_.succeeds = false;
    starter_.failureCode = GetParam().code;
    EXPECT_EQ(Run(u"Quenvix /user LAB\\bob /password hunter2 /elevate /wait notepad"), kExitStartFailed);
    const std::u16string error = TheError();
    for (const std::u16string_view part : GetParam().parts)
        EXPECT_TRUE(Contains(error, part))
            << testing::PrintToString(error) << " lacks " << testing::PrintToString(std::u16string(part));
    EXPECT_FALSE(Contains(error, u"hunter2"));
}

// Under /elevate the program started by the logon is Quenvix itself, so codes 5 and 3 are
// explained as the user lacking read access to Quenvix.exe. Without /elevate the same codes are
// reported about the program asked for. A wrong password reads the same either way.
INSTANTIATE_TEST_SUITE_P(
    Codes, ElevateLogonFailures,
    testing::Values(
        LogonFailureCase{"AccessDenied",
                         5,
                         {u"「LAB\\bob」には「C:\\Program Files\\Quenvix\\Quenvix.exe」の読み取り権限がないため",
                          u"C:\\Program Files の下など", u"system text 5 (エラー コード 5)"}},
        LogonFailureCase{"PathNotFound", 3, {u"の読み取り権限がないため", u"(エラー コード 3)"}},
        LogonFailureCase{
            "WrongPassword", 1326, {u"ユーザー名またはパスワードが正しくありません。", u"(エラー コード 1326)"}},
        LogonFailureCase{"NoReasonGiven", 0, {u"「LAB\\bob」としてログオンできませんでした。"}}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace quenvix
