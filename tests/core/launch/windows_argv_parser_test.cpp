#include "windows_argv_parser.h"

#include <gtest/gtest.h>

#include <vector>

namespace quenvix::test {
namespace {

using Arguments = std::vector<std::u16string>;

// The examples of Microsoft's documentation of the C runtime's parsing, after "p".
TEST(WindowsArgvParser, FollowsTheDocumentedBackslashAndQuoteRules) {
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

TEST(WindowsArgvParser, DoubledQuoteInsideQuotesDiffersBetweenTheParsers) {
    EXPECT_EQ(ParseWindowsArguments(u"p \"a\"\"b c\" d", DoubleQuoteRule::CRuntime),
              (Arguments{u"p", u"a\"b c", u"d"}));
    EXPECT_EQ(ParseWindowsArguments(u"p \"a\"\"b c\" d", DoubleQuoteRule::CommandLineToArgvW),
              (Arguments{u"p", u"a\"b", u"c d"}));
}

}  // namespace
}  // namespace quenvix::test
