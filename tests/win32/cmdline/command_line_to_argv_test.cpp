// Composed Quenvix command lines split back by Windows' own CommandLineToArgvW.
#include <gtest/gtest.h>

#include "argument_check.h"
#include "command_line_to_argv.h"
#include "compose_case.h"
#include "quenvixw/launch_command.h"

namespace quenvix::test {
namespace {

constexpr std::uint32_t kSeed = 20240611;
constexpr int kRandomCases = 5000;
constexpr int kReportedFailures = 10;

testing::AssertionResult RoundTrips(const ComposeCase& values) {
    const SecretText line = ComposeCommandLine(values);
    return ArgumentsMatch(values, line.View(), CommandLineToArguments(line.View()),
                          TailArguments(values.options, values.program));
}

TEST(QuenvixCommandLineRoundTrip, TrickyValuesArriveUnderCommandLineToArgvW) {
    for (const ComposeCase& values : TrickyCases()) EXPECT_TRUE(RoundTrips(values));
}

TEST(QuenvixCommandLineRoundTrip, RandomValuesArriveUnderCommandLineToArgvW) {
    CaseGenerator generator(kSeed);
    int failures = 0;
    for (int i = 0; i < kRandomCases && failures < kReportedFailures; ++i) {
        const testing::AssertionResult result = RoundTrips(generator.Next());
        if (!result) ++failures;
        EXPECT_TRUE(result) << "random case " << i << " of seed " << kSeed;
    }
}

}  // namespace
}  // namespace quenvix::test
