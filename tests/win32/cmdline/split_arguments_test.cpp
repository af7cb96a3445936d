// The portable splitter that Quenvix reads its command line with, against Windows' own
// CommandLineToArgvW on the same lines.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "cmdline/windows_arguments.h"
#include "command_line_to_argv.h"

namespace quenvix::test {
namespace {

std::vector<std::u16string> Split(std::u16string_view line) {
    std::vector<std::u16string> arguments;
    for (const SecretText& argument : SplitWindowsArguments(line, DoubleQuoteRule::CommandLineToArgvW))
        arguments.emplace_back(argument.View());
    return arguments;
}

TEST(SplitWindowsArgumentsUnderWine, AgreesWithCommandLineToArgvWOnTrickyLines) {
    for (const std::u16string_view line : {
             u"Quenvix /user bob notepad",
             u"\"C:\\Program Files\\Quenvix.exe\" /user \"John Smith\" /password \"p\\\"w\" x",
             u"Quenvix /password \"a\\\\\" b",
             u"Quenvix a\\\\\\\"b \"c\\\\\\\\\" d",
             u"Quenvix \"a\"\"b c\" d",
             u"Quenvix \"\" \"\"\"\" \t x",
             u"Quenvix\t/user\tbob\t\t",
             u"Quenvix \"unterminated quote",
             u"\"C:\\a b\"c d",
             u"Qu\"en vix\" next",
             u"Quenvix J\u00fcrgen \u5bc6\u7801 \U0001F511",
         }) {
        SCOPED_TRACE(testing::PrintToString(std::u16string(line)));
        EXPECT_EQ(Split(line), CommandLineToArguments(line));
    }
}

TEST(SplitWindowsArgumentsUnderWine, AgreesWithCommandLineToArgvWOnRandomLines) {
    constexpr char16_t kUnits[] = {u'a', u' ', u'\t', u'"', u'\\', u'/', u'x', u'\u5bc6'};
    std::mt19937 random(20240612);
    int failures = 0;
    for (int i = 0; i < 5000 && failures < 10; ++i) {
        std::u16string line = u"Quenvix ";
        for (std::size_t n = random() % 24; n > 0; --n) line.push_back(kUnits[random() % std::size(kUnits)]);
        const bool same = Split(line) == CommandLineToArguments(line);
        if (!same) ++failures;
        EXPECT_TRUE(same) << testing::PrintToString(line);
    }
}

}  // namespace
}  // namespace quenvix::test
