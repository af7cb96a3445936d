#include "quenvix/elevation_stage_run.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "cmdline/batch_command_line.h"
#include "cmdline/windows_arguments.h"
#include "quenvix/run_quenvix.h"
#include "quenvix_fakes.h"

namespace quenvix {
namespace {

using test::FakeElevator;
using test::FakeFinder;
using test::FakeReporter;
using test::FakeSystemTexts;

using test::Contains;

class ElevationStageRun : public testing::Test {
protected:
    std::uint32_t Run(std::u16string_view commandLine) {
        arguments_ = SplitWindowsArguments(commandLine);
        return RunElevationStage(arguments_, {elevator_, finder_, reporter_, texts_});
    }

    std::u16string TheError() {
        EXPECT_EQ(reporter_.errors.size(), 1u);
        return reporter_.errors.empty() ? std::u16string() : reporter_.errors.front();
    }

    std::vector<SecretText> arguments_;
    FakeElevator elevator_;
    FakeFinder finder_;
    FakeReporter reporter_;
    FakeSystemTexts texts_;
};

TEST_F(ElevationStageRun, AsksForElevationWithTheProgramItsExactParametersAndTheFolder) {
    EXPECT_EQ(Run(u"Q.exe /elevation-stage /nowait \"C:\\Program Files\\x.exe\" \"D:\\My Work\\\\\" "
                  u"\"a b\" \"\\\"c d\\\"\" \"\" \"q\\\"x\" /elevation-stage"),
              kExitStarted);
    ASSERT_EQ(elevator_.starts.size(), 1u);
    EXPECT_EQ(elevator_.starts[0].file, u"C:\\Program Files\\x.exe");
    // An argument that stands in quotes of its own keeps them: "c d" arrives with its quotes.
    EXPECT_EQ(elevator_.starts[0].parameters, u"\"a b\" \"\\\"c d\\\"\" \"\" \"q\\\"x\" /elevation-stage");
    EXPECT_EQ(elevator_.starts[0].folder, u"D:\\My Work\\");
    EXPECT_EQ(elevator_.waits, 0);
    EXPECT_TRUE(reporter_.errors.empty());
    for (const SecretText& argument : arguments_) EXPECT_TRUE(argument.Empty());
}

TEST_F(ElevationStageRun, BatchFileIsElevatedAsTheSystemFoldersCmdWithTheBatchFileRule) {
    EXPECT_EQ(Run(u"Q.exe /elevation-stage /nowait C:\\x\\tool.cmd C:\\cur \"a & calc\" %PATH% \"q\\\"x\""),
              kExitStarted);
    ASSERT_EQ(elevator_.starts.size(), 1u);
    EXPECT_EQ(elevator_.starts[0].file, u"C:\\Windows\\system32\\cmd.exe");
    std::vector<SecretText> arguments;
    for (const std::u16string_view argument : {u"a & calc", u"%PATH%", u"q\"x"}) arguments.emplace_back(argument);
    const BatchCommand expected = BatchFileParameters(u"C:\\x\\tool.cmd", arguments);
    ASSERT_TRUE(std::holds_alternative<SecretText>(expected));
    EXPECT_EQ(elevator_.starts[0].parameters, std::get<SecretText>(expected).View());
    EXPECT_TRUE(elevator_.starts[0].parameters.starts_with(u"/d /e:ON /v:OFF /c \""));
}

TEST_F(ElevationStageRun, BatchArgumentThatCannotBePassedStartsNothing) {
    EXPECT_EQ(Run(u"Q.exe /elevation-stage /wait C:\\x\\tool.cmd C:\\cur ok \"a\nb\""), kExitUsageError);
    EXPECT_TRUE(elevator_.starts.empty());
    EXPECT_TRUE(Contains(TheError(), u"バッチ ファイルへの引数 2"));
}

TEST_F(ElevationStageRun, WaitEndsWithTheElevatedProgramsExitCode) {
    for (const std::uint32_t code : {0u, 7u, 0xC0000005u}) {
        elevator_.exitCode = code;
        EXPECT_EQ(Run(u"Q.exe /elevation-stage /wait C:\\x\\y.exe C:\\cur"), code);
    }
    EXPECT_EQ(elevator_.waits, 3);
    ASSERT_FALSE(elevator_.starts.empty());
    EXPECT_EQ(elevator_.starts[0].parameters, u"");
}

// The user named the batch file; cmd.exe is only how it is run.
TEST_F(ElevationStageRun, FailedBatchFileIsNamedInTheFailureNotCmd) {
    elevator_.succeeds = false;
    elevator_.failureCode = 193;
    texts_.texts[193] = u"%1 is not a valid application.";
    EXPECT_EQ(Run(u"Q.exe /elevation-stage /wait C:\\x\\tool.cmd C:\\cur"), kExitStartFailed);
    const std::u16string error = TheError();
    EXPECT_TRUE(Contains(error, u"プログラム「C:\\x\\tool.cmd」は管理者特権で起動できません。"))
        << testing::PrintToString(error);
    EXPECT_TRUE(Contains(error, u"C:\\x\\tool.cmd is not a valid application.")) << testing::PrintToString(error);
    EXPECT_FALSE(Contains(error, u"cmd.exe"));
}

TEST_F(ElevationStageRun, WaitWithoutAProcessToWaitForIsReported) {
    elevator_.handsOverProcess = false;
    EXPECT_EQ(Run(u"Q.exe /elevation-stage /nowait C:\\x\\y.exe C:\\cur"), kExitStarted);
    EXPECT_EQ(Run(u"Q.exe /elevation-stage /wait C:\\x\\y.exe C:\\cur"), kExitStartFailed);
    EXPECT_TRUE(Contains(TheError(), u"終了を待てませんでした"));
}

TEST_F(ElevationStageRun, ProgramThatIsNotThereIsReportedAndNotElevated) {
    finder_.missingFiles.insert(u"C:\\x\\gone.exe");
    EXPECT_EQ(Run(u"Q.exe /elevation-stage /wait C:\\x\\gone.exe C:\\cur"), kExitStartFailed);
    EXPECT_TRUE(elevator_.starts.empty());
    const std::u16string error = TheError();
    EXPECT_TRUE(Contains(error, u"プログラム「C:\\x\\gone.exe」が見つかりません。"));
    EXPECT_TRUE(Contains(error, u"(エラー コード 2)"));
}

TEST_F(ElevationStageRun, ValuesTheFirstStageWouldNotWriteStartNothing) {
    EXPECT_EQ(Run(u"Q.exe /elevation-stage /wait C:\\x\\notes.txt C:\\cur"), kExitUsageError);
    EXPECT_TRUE(elevator_.starts.empty());
    const std::u16string error = TheError();
    EXPECT_TRUE(Contains(error, u"/elevate で起動した Quenvix に渡された値が正しくないため、何も起動しませんでした。"));
    EXPECT_TRUE(Contains(error, u".exe、.com、.bat、.cmd"));
}

struct ElevationFailureCase {
    const char* name;
    std::uint32_t code;
    std::vector<std::u16string_view> parts;  // each in the message
    friend void PrintTo(const ElevationFailureCase& row, std::ostream* os) { *os << row.name; }
};

class ElevationStageFailures : public ElevationStageRun, public testing::WithParamInterface<ElevationFailureCase> {};

TEST_P(ElevationStageFailures, EndWithTwoAndAreReported) {
    elevator_.succeeds = false;
    elevator_.failureCode = GetParam().code;
    EXPECT_EQ(Run(u"Q.exe /elevation-stage /wait C:\\x\\y.exe C:\\cur secret-looking"), kExitStartFailed);
    EXPECT_EQ(elevator_.waits, 0);
    const std::u16string error = TheError();
    for (const std::u16string_view part : GetParam().parts)
        EXPECT_TRUE(Contains(error, part))
            << testing::PrintToString(error) << " lacks " << testing::PrintToString(std::u16string(part));
    EXPECT_FALSE(Contains(error, u"secret-looking"));
}

INSTANTIATE_TEST_SUITE_P(
    Codes, ElevationStageFailures,
    testing::Values(
        ElevationFailureCase{"Declined",
                             1223,
                             {u"プログラム「C:\\x\\y.exe」の管理者特権での起動が取り消されました。", u"「はい」",
                              u"system text 1223 (エラー コード 1223)"}},
        ElevationFailureCase{"NotFound", 2, {u"が見つかりません。", u"(エラー コード 2)"}},
        ElevationFailureCase{"NotAProgram", 193, {u"は管理者特権で起動できません。", u"(エラー コード 193)"}},
        ElevationFailureCase{"NoRunasVerb", 1155, {u"は管理者特権で起動できません。", u"(エラー コード 1155)"}},
        ElevationFailureCase{
            "AnyOther",
            5,
            {u"プログラム「C:\\x\\y.exe」を管理者特権で起動できませんでした。", u"system text 5 (エラー コード 5)"}},
        ElevationFailureCase{"NoReasonGiven", 0, {u"を管理者特権で起動できませんでした。", u"(エラー コード 0)"}}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace quenvix
