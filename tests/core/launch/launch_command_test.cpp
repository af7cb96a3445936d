#include "launch/launch_command.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "windows_argv_parser.h"

namespace quenvix {
namespace {

using test::DoubleQuoteRule;
using test::ParseWindowsArguments;

TEST(IsDirectStart, OnlyTheCurrentUserInAnEmptyOrTheDefaultDomain) {
    const struct {
        std::u16string_view user, domain, currentUser, defaultDomain;
        bool direct;
    } cases[] = {
        {u"alice", u"", u"alice", u"LAB", true},
        {u"alice", u"LAB", u"alice", u"LAB", true},
        {u"alice", u"lab", u"alice", u"LAB", false},
        {u"Alice", u"", u"alice", u"LAB", false},
        {u"bob", u"LAB", u"alice", u"LAB", false},
        {u"alice", u"", u"", u"LAB", false},   // no current user known
        {u"alice", u"", u"alice", u"", true},  // no default domain known
        {u"alice", u"LAB", u"alice", u"", false},
        {u"alice ", u"", u"alice", u"LAB", false},  // the caller trims, not this
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::u16string(c.user) + u"|" + std::u16string(c.domain) + u"|" +
                                            std::u16string(c.currentUser) + u"|" + std::u16string(c.defaultDomain)));
        EXPECT_EQ(IsDirectStart(c.user, c.domain, c.currentUser, c.defaultDomain), c.direct);
    }
}

TEST(ComposeQuenvixCommandLine, PiecesOrderAndSpacing) {
    const struct {
        std::u16string_view user, password, domain, options, program;
        PasswordHandOver handOver;
        std::u16string_view expected;
    } cases[] = {
        {u"bob", u"", u"LAB", u"", u"notepad", PasswordHandOver::CommandLine,
         u"Quenvix /user bob /domain LAB  notepad"},
        {u"bob", u"", u"", u" /x 1", u"notepad", PasswordHandOver::CommandLine, u"Quenvix /user bob  /x 1 notepad"},
        {u"bob", u"secret", u"", u"", u"notepad", PasswordHandOver::CommandLine,
         u"Quenvix /user bob /password secret  notepad"},
        {u"bob", u"secret", u"LAB", u" /x", u"\"C:\\Tools\\app.exe\"", PasswordHandOver::CommandLine,
         u"Quenvix /user bob /password secret /domain LAB  /x \"C:\\Tools\\app.exe\""},
        // Values that would fall apart are quoted; the password keeps its outer spaces.
        {u"bob", u" two words ", u"", u"", u"notepad", PasswordHandOver::CommandLine,
         u"Quenvix /user bob /password \" two words \"  notepad"},
        {u"John Smith", u"p\"w", u"MY LAB", u"", u"notepad", PasswordHandOver::CommandLine,
         u"Quenvix /user \"John Smith\" /password \"p\\\"w\" /domain \"MY LAB\"  notepad"},
        // On standard input the password is no part of the line, empty or not.
        {u"bob", u"secret", u"LAB", u" /x", u"notepad", PasswordHandOver::StandardInput,
         u"Quenvix /user bob /passwordstdin /domain LAB  /x notepad"},
        {u"bob", u"", u"", u"", u"notepad", PasswordHandOver::StandardInput,
         u"Quenvix /user bob /passwordstdin  notepad"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::u16string(c.expected)));
        EXPECT_EQ(
            ComposeQuenvixCommandLine({c.user}, {c.password}, {c.domain}, c.options, c.program, c.handOver).View(),
            c.expected);
    }
}

// A box's text that the user typed arrives exactly; one that is still the token that
// pre-filled it arrives as that token did on our own command line.
TEST(ComposeQuenvixCommandLine, TypedValuesArriveExactlyPreFilledOnesAsTheirToken) {
    const struct {
        std::u16string_view text;
        bool preFilled;
        std::u16string_view arrives;
    } cases[] = {
        {u"\"abc\"", false, u"\"abc\""},
        {u"\"abc\"", true, u"abc"},
        {u"\"j doe\"", false, u"\"j doe\""},
        {u"\"j doe\"", true, u"j doe"},
        {u"\"C:\\dir\\\\\"", false, u"\"C:\\dir\\\\\""},
        {u"\"C:\\dir\\\\\"", true, u"C:\\dir\\"},
        {u"\"\"", false, u"\"\""},
        {u"\"\"", true, u""},
        {u"a\\\\\"b c", false, u"a\\\\\"b c"},
        {u"a\\\\\"b c", true, u"a\\\\\"b c"},  // no token of ours stands so: passed exactly too
        {u"back\\slash\\\\", false, u"back\\slash\\\\"},
        {u"trail \\\\", false, u"trail \\\\"},
        {u"\"odd\\\"", true, u"\"odd\\\""},  // an escaped closing quote would swallow the rest
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::u16string(c.text)) + (c.preFilled ? " pre-filled" : " typed"));
        const BoxValue value{c.text, c.preFilled};
        const SecretText line =
            ComposeQuenvixCommandLine(value, value, value, u" /x", u"notepad", PasswordHandOver::CommandLine);
        const std::u16string arrives(c.arrives);
        for (const auto rule : {DoubleQuoteRule::CRuntime, DoubleQuoteRule::CommandLineToArgvW}) {
            EXPECT_EQ(ParseWindowsArguments(line.View(), rule),
                      (std::vector<std::u16string>{u"Quenvix", u"/user", arrives, u"/password", arrives, u"/domain",
                                                   arrives, u"/x", u"notepad"}));
        }
        // On standard input the password is the very argument the command line would give.
        EXPECT_EQ(ArgumentOfBoxValue(value).View(), c.arrives);
    }
}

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
}  // namespace quenvix
