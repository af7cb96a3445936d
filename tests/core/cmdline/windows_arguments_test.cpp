#include "cmdline/windows_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quenvix {
namespace {

using Arguments = std::vector<std::u16string>;

Arguments Split(std::u16string_view line, DoubleQuoteRule rule) {
    Arguments arguments;
    for (const SecretText& argument : SplitWindowsArguments(line, rule)) arguments.emplace_back(argument.View());
    return arguments;
}

// The program is the one place where the two parsers also differ on quotes.
TEST(SplitWindowsArguments, ProgramByTheRuleOfEachParser) {
    const struct {
        std::u16string_view line;
        Arguments commandLineToArgvW;
        Arguments cRuntime;
    } cases[] = {
        {u"\"C:\\a b\\q.exe\" x", {u"C:\\a b\\q.exe", u"x"}, {u"C:\\a b\\q.exe", u"x"}},
        {u"\"C:\\a b\"c d", {u"C:\\a b", u"c", u"d"}, {u"C:\\a bc", u"d"}},
        {u"Qu\"en vix\" next", {u"Qu\"en", u"vix next"}, {u"Quen vix", u"next"}},
        {u"\"unterminated program", {u"unterminated program"}, {u"unterminated program"}},
        {u"C:\\dir\\\\ x", {u"C:\\dir\\\\", u"x"}, {u"C:\\dir\\\\", u"x"}},
        {u" x", {u"", u"x"}, {u"", u"x"}},
        {u"", {u""}, {u""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::u16string(c.line)));
        EXPECT_EQ(Split(c.line, DoubleQuoteRule::CommandLineToArgvW), c.commandLineToArgvW);
        EXPECT_EQ(Split(c.line, DoubleQuoteRule::CRuntime), c.cRuntime);
    }
}

}  // namespace
}  // namespace quenvix
