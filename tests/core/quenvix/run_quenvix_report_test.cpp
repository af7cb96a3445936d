// With "/report N" naming the dialog's pipe, Quenvix tells the outcome there, once, and
// shows nothing of its own: the start as soon as it has happened (before /wait waits), or
// the failure with its system code and the message it would have shown.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "quenvix/quenvix_request.h"
#include "quenvix_fakes.h"

namespace quenvix {
namespace {

class RunQuenvixReport : public test::QuenvixRunTest {};

struct ReportCase {
    const char* name;
    std::u16string_view commandLine;
    bool logonSucceeds;
    std::uint32_t exitCode;
    std::u16string_view written;  // how the one record begins
    friend void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }
};

class RunQuenvixReports : public RunQuenvixReport, public testing::WithParamInterface<ReportCase> {};

TEST_P(RunQuenvixReports, OutcomeGoesToThePipeOnceAndNothingIsShown) {
    const ReportCase& c = GetParam();
    starter_.succeeds = c.logonSucceeds;
    starter_.failureCode = 1326;
    bool reportedBeforeTheWait = false;
    starter_.runWhenWaited = [&](const test::RecordedStart&) {
        reportedBeforeTheWait = reportPipes_.written.size() == 1 && reportPipes_.written[0] == u"started";
        return 3U;
    };
    EXPECT_EQ(Run(c.commandLine), c.exitCode);
    EXPECT_EQ(reportPipes_.opened, (std::vector<std::uint32_t>{test::FakeReportPipes::kPipe}));
    ASSERT_EQ(reportPipes_.written.size(), 1U);
    EXPECT_TRUE(reportPipes_.written[0].starts_with(c.written)) << test::Utf8(reportPipes_.written[0]);
    EXPECT_TRUE(reporter_.errors.empty());
    EXPECT_TRUE(reporter_.help.empty());
    if (c.exitCode == 3) {
        EXPECT_TRUE(reportedBeforeTheWait);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, RunQuenvixReports,
    testing::Values(
        ReportCase{"Started", u"Quenvix /report 7 /user bob notepad", true, kExitStarted, u"started"},
        ReportCase{"StartedBeforeTheWait", u"Quenvix /report 7 /user bob /wait notepad", true, 3, u"started"},
        ReportCase{"LogonFailed", u"Quenvix /report 7 /user bob notepad", false, kExitStartFailed,
                   u"failed 1326: 「bob」としてログオンできませんでした。"},
        ReportCase{"NotFound", u"Quenvix /report 7 /user bob nothing", true, kExitStartFailed, u"failed 2: "},
        ReportCase{"UsageError", u"Quenvix /report 7 /user bob /bogus notepad", true, kExitUsageError, u"failed 0: "},
        // A later switch's error reaches the pipe too: it is read before the parse.
        ReportCase{"BlankUserAfterThePipe", u"Quenvix /report 7 /user \"\t\" notepad", true, kExitUsageError,
                   u"failed 0: "}),
    [](const auto& param) { return std::string(param.param.name); });

// A value that names no pipe of ours leaves Quenvix reporting as it would without it; a
// value that is no handle's number is a usage error.
TEST_F(RunQuenvixReport, AValueThatNamesNoPipeFallsBackAndANonNumberIsRefused) {
    EXPECT_EQ(Run(u"Quenvix /report 9 /user bob nothing"), kExitStartFailed);
    EXPECT_EQ(reportPipes_.opened, (std::vector<std::uint32_t>{9}));
    EXPECT_EQ(reporter_.errors.size(), 1U);
}

TEST(QuenvixReportValue, ThatIsNoHandlesNumberIsRefused) {
    for (const std::u16string_view value : {u"x1", u"0", u"4294967296", u"-1"}) {
        SCOPED_TRACE(test::Utf8(value));
        std::u16string line(u"Quenvix /report ");
        line.append(value).append(u" /user bob notepad");
        const std::vector<SecretText> arguments = SplitWindowsArguments(line);
        EXPECT_FALSE(ReportPipeOf(arguments).has_value());
        const QuenvixCommand command = ParseQuenvixArguments(arguments);
        const auto* error = std::get_if<UsageError>(&command);
        ASSERT_NE(error, nullptr);
        EXPECT_TRUE(test::Contains(error->problem, u"/report")) << test::Utf8(error->problem);
    }
}

}  // namespace
}  // namespace quenvix
