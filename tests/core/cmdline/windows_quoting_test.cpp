#include "cmdline/windows_quoting.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "parse_windows_arguments.h"

namespace quenvix::test {
namespace {

struct ArgumentCase {
    std::u16string_view value;
    std::u16string_view appended;
    const char16_t* parsesTo = nullptr;  // when it is not the value itself
};

void PrintTo(const ArgumentCase& c, std::ostream* os) { *os << testing::PrintToString(std::u16string(c.value)); }

class AppendArgumentTest : public testing::TestWithParam<ArgumentCase> {};

TEST_P(AppendArgumentTest, WritesTheExpectedForm) {
    SecretText line(u"a ");
    AppendArgument(line, GetParam().value);
    EXPECT_EQ(line.View(), u"a " + std::u16string(GetParam().appended));
    // What the Quenvix command line sizes its one buffer by.
    EXPECT_EQ(ArgumentLength(GetParam().value), GetParam().appended.size());
}

TEST_P(AppendArgumentTest, ParsesBackAsOneArgumentInBothParsers) {
    const ArgumentCase& c = GetParam();
    SecretText line(u"Quenvix ");
    AppendArgument(line, c.value);
    line.Append(u" next");
    const std::u16string expected(c.parsesTo != nullptr ? std::u16string_view(c.parsesTo) : c.value);
    for (const auto rule : {DoubleQuoteRule::CRuntime, DoubleQuoteRule::CommandLineToArgvW}) {
        EXPECT_EQ(ParseWindowsArguments(line.View(), rule),
                  (std::vector<std::u16string>{u"Quenvix", expected, u"next"}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    TrickyValues, AppendArgumentTest,
    testing::Values(ArgumentCase{u"alice", u"alice"}, ArgumentCase{u"DOMAIN\\user", u"DOMAIN\\user"},
                    ArgumentCase{u"C:\\dir\\", u"C:\\dir\\"},  // no quote follows, so the backslash is plain
                    ArgumentCase{u"密码", u"密码"}, ArgumentCase{u"", u"\"\""},
                    ArgumentCase{u"John Smith", u"\"John Smith\""}, ArgumentCase{u"a\tb", u"\"a\tb\""},
                    ArgumentCase{u"a\nb", u"\"a\nb\""}, ArgumentCase{u"a\vb", u"\"a\vb\""},
                    ArgumentCase{u"p\"w", u"\"p\\\"w\""}, ArgumentCase{u"\"", u"\"\\\"\""},
                    ArgumentCase{u"\"abc", u"\"\\\"abc\""},
                    ArgumentCase{u"\"a\"b\"", u"\"\\\"a\\\"b\\\"\""},  // quotes at both ends, but one inside
                    ArgumentCase{u"pa ss\\", u"\"pa ss\\\\\""}, ArgumentCase{u"a b\\\\", u"\"a b\\\\\\\\\""},
                    ArgumentCase{u"a\\\"b", u"\"a\\\\\\\"b\""}, ArgumentCase{u"a\\\\\"b", u"\"a\\\\\\\\\\\"b\""},
                    ArgumentCase{u"\\\\server\\share x", u"\"\\\\server\\share x\""},
                    ArgumentCase{u"x\"y z\"", u"\"x\\\"y z\\\"\""}, ArgumentCase{u" lead", u"\" lead\""},
                    ArgumentCase{u"trail ", u"\"trail \""}, ArgumentCase{u"Jürgen 密码", u"\"Jürgen 密码\""},
                    ArgumentCase{u"\"j doe\"", u"\"j doe\"", u"j doe"}, ArgumentCase{u"\"\"", u"\"\"", u""},
                    ArgumentCase{u"\"C:\\dir\\\\\"", u"\"C:\\dir\\\\\"", u"C:\\dir\\"},
                    // An escaped closing quote would swallow what follows: quoted anew instead.
                    ArgumentCase{u"\"abc\\\"", u"\"\\\"abc\\\\\\\"\""}));

}  // namespace
}  // namespace quenvix::test
