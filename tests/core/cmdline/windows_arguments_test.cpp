#include "cmdline/windows_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parse_windows_arguments.h"

namespace quenvix::test {
namespace {

using Arguments = std::vector<std::u16string>;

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
        EXPECT_EQ(ParseWindowsArguments(c.line, DoubleQuoteRule::CommandLineToArgvW), c.commandLineToArgvW);
        EXPECT_EQ(ParseWindowsArguments(c.line, DoubleQuoteRule::CRuntime), c.cRuntime);
    }
}

// The examples of Microsoft's documentation of the C runtime's parsing, after "p".
TEST(SplitWindowsArguments, FollowsTheDocumentedBackslashAndQuoteRules) {
    const struct {
        std::u16string_view line;
        Arguments expected;
    } cases[] = {
        {u"p \"a b c\" d e", {u"p", u"a b c", u"d", u"e"}},
        {u"p \"ab\\\"c\" \"\\\\\" d", {u"p", u"ab\"c", u"\\", u"d"}},
        {u"p a\\\\\\b d\"e f\"g h", {u"p", u"a\\\\\\b", u"de fg", u"h"}},
        {u"p a\\\\\\\"b c d", {u"p", u"a\\\"b", u"c", u"d"}},
        {u"p a\\\\\\\\\"b c\" d e", {u"p", u"a\\\\b c", u"d", u"e"}},
        {u"p \"\" \t x", {u"p", u"", u"x"}},
        {u"\"C:\\Program Files\\p.exe\" x", {u"C:\\Program Files\\p.exe", u"x"}},
        {u" x", {u"", u"x"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::u16string(c.line)));
        EXPECT_EQ(ParseWindowsArguments(c.line, DoubleQuoteRule::CRuntime), c.expected);
        EXPECT_EQ(ParseWindowsArguments(c.line, DoubleQuoteRule::CommandLineToArgvW), c.expected);
    }
}

TEST(SplitWindowsArguments, DoubledQuoteInsideQuotesDiffersBetweenTheParsers) {
    EXPECT_EQ(ParseWindowsArguments(u"p \"a\"\"b c\" d", DoubleQuoteRule::CRuntime),
              (Arguments{u"p", u"a\"b c", u"d"}));
    EXPECT_EQ(ParseWindowsArguments(u"p \"a\"\"b c\" d", DoubleQuoteRule::CommandLineToArgvW),
              (Arguments{u"p", u"a\"b", u"c d"}));
}

}  // namespace
}  // namespace quenvix::test
