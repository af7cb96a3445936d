#include "quenvixw/launch_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../cmdline/parse_windows_arguments.h"

namespace quenvix {
namespace {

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
            ComposeQuenvixCommandLine({{{c.user}, {c.password}, {c.domain}}}, c.options, c.program, c.handOver).View(),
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
            ComposeQuenvixCommandLine({value, value, value}, u" /x", u"notepad", PasswordHandOver::CommandLine);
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

}  // namespace
}  // namespace quenvix
