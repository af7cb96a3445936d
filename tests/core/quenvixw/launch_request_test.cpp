/*
 * Checks how a command line is split into user, password, domain, options and program. A table
 * feeds one line per row to ParseLaunchRequest and compares the five fields, starting from a
 * request that already holds other values, so a field the parser forgets to reset shows up. A
 * separate test uses a very long line with thousands of tokens. The rows together fix the rules
 * for which token is a switch, which is its value and which is the program.
 */
#include "quenvixw/launch_request.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace quenvix {
namespace {

// Options are written here exactly as the field holds them, with their leading space.
struct RequestCase {
    const char* name;
    // The text fields own their strings because some rows are built by concatenation; a view of
    // such a temporary would dangle once the table was set up.
    std::u16string commandLine;
    std::u16string user;
    std::u16string password;
    std::u16string domain;
    // Each token handed on is preceded by one space, whatever separated it before: the tabs in
    // "/x\t1\t" come out as " /x 1". The text can thus be appended to a command line as it is.
    std::u16string options;
    std::u16string program;
    // GoogleTest prints the row through this friend, so a failure shows the row's name in place of
    // its bytes.
    friend void PrintTo(const RequestCase& row, std::ostream* os) { *os << row.name; }
};

class ParseLaunchRequestTable : public testing::TestWithParam<RequestCase> {};

TEST_P(ParseLaunchRequestTable, FillsEveryField) {
    const auto& expected = GetParam();
    // Earlier values never survive the parse.
    LaunchRequest request{u"old user", u"old password", u"old domain", u" old", u"old.exe"};
    // The request is filled in place, which is why the old values above matter: for an empty
    // command line all five fields must end up empty.
    ParseLaunchRequest(expected.commandLine, request);
    EXPECT_EQ(request.user, expected.user);
    EXPECT_EQ(request.password, expected.password);
    EXPECT_EQ(request.domain, expected.domain);
    EXPECT_EQ(request.options, expected.options);
    EXPECT_EQ(request.program, expected.program);
}

// One character outside the basic plane, held as two UTF-16 units, D83D and DE00.
const std::u16string kFace = u"\U0001F600";
// A high surrogate with no partner, which is not valid UTF-16. It is built from its number because
// a universal character name cannot denote a surrogate. The parser must copy it unchanged.
const std::u16string kLoneHigh(1, char16_t{0xD83D});

// A known switch takes the next token unless that token is itself a switch: "/user /domain LAB
// notepad" leaves the user empty. A later switch overwrites an earlier one, even with nothing. The
// last token is the program unless it is the value of a known switch, so "/user alice" has no
// program, while "/x notepad" keeps notepad as one. A lone "/user" has nothing to take and becomes
// the program itself. Row names become test names, so they must be unique and contain only letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseLaunchRequestTable,
    testing::Values(
        RequestCase{"Empty", u"", u"", u"", u"", u"", u""},
        RequestCase{"OnlySpacesAndTabs", u" \t \t ", u"", u"", u"", u"", u""},
        RequestCase{"ProgramOnly", u"notepad", u"", u"", u"", u"", u"notepad"},
        RequestCase{"UserAndDomain", u"/user alice /domain LAB notepad", u"alice", u"", u"LAB", u"", u"notepad"},
        RequestCase{"UpperCaseSwitch", u"/USER alice notepad", u"alice", u"", u"", u"", u"notepad"},
        RequestCase{"SwitchAfterSwitchEmptiesField", u"/user /domain LAB notepad", u"", u"", u"LAB", u"", u"notepad"},
        RequestCase{"RepeatedSwitchOverwrites", u"/user alice /user /domain LAB notepad", u"", u"", u"LAB", u"",
                    u"notepad"},
        // A value in last place is no program as well: a forgotten program must not make
        // the password the program.
        RequestCase{"LastTokenAsValueIsNoProgram", u"/user alice", u"alice", u"", u"", u"", u""},
        RequestCase{"PasswordInLastPlaceIsNoProgram", u"/user bob /domain LAB /password S3cretPW", u"bob", u"S3cretPW",
                    u"LAB", u"", u""},
        RequestCase{"OptionsKeptWhenTheLastTokenIsAValue", u"/x 1 /noprofile /domain LAB", u"", u"", u"LAB",
                    u" /x 1 /noprofile", u""},
        RequestCase{"LoneKnownSwitchIsProgram", u"/user", u"", u"", u"", u"", u"/user"},
        RequestCase{"PlainTokensPassThrough", u"a b notepad", u"", u"", u"", u" a b", u"notepad"},
        RequestCase{"PassThroughSwitchTakesValue", u"/x 1 notepad", u"", u"", u"", u" /x 1", u"notepad"},
        RequestCase{"PassThroughSwitchBeforeSwitch", u"/x /y 1 notepad", u"", u"", u"", u" /x /y 1", u"notepad"},
        // A switch handed on never takes the program along: Quenvix would get it twice.
        RequestCase{"PassThroughSwitchLeavesTheProgram", u"/x notepad", u"", u"", u"", u" /x", u"notepad"},
        RequestCase{"FlagsBeforeTheProgram", u"/user bob /noprofile /wait notepad", u"bob", u"", u"",
                    u" /noprofile /wait", u"notepad"},
        RequestCase{"SwitchValueThenFlag", u"/dir C:\\Work /wait notepad", u"", u"", u"", u" /dir C:\\Work /wait",
                    u"notepad"},
        RequestCase{"FlagAfterKnownSwitch", u"/user bob /netonly \"C:\\x y\\app.exe\"", u"bob", u"", u"", u" /netonly",
                    u"\"C:\\x y\\app.exe\""},
        RequestCase{"LastSwitchIsProgram", u"notepad /x", u"", u"", u"", u" notepad /x", u"/x"},
        RequestCase{"SwitchWithColonPassesThrough", u"/user:alice notepad", u"", u"", u"", u" /user:alice", u"notepad"},
        RequestCase{"QuotedSwitchIsNoSwitch", u"\"/user\" alice notepad", u"", u"", u"", u" \"/user\" alice",
                    u"notepad"},
        RequestCase{"QuotesKeptInValues", u"/user \"j doe\" \"C:\\Tools\\app.exe\"", u"\"j doe\"", u"", u"", u"",
                    u"\"C:\\Tools\\app.exe\""},
        // The password switch behaves like the user switch.
        RequestCase{"Password", u"/password secret notepad", u"", u"secret", u"", u"", u"notepad"},
        RequestCase{"PasswordAnyCaseQuoted", u"/PassWord \"pa ss\" notepad", u"", u"\"pa ss\"", u"", u"", u"notepad"},
        RequestCase{"PasswordBeforeSwitchIsEmpty", u"/password /user bob notepad", u"bob", u"", u"", u"", u"notepad"},
        RequestCase{"PasswordOverwritten", u"/password one /PASSWORD two notepad", u"", u"two", u"", u"", u"notepad"},
        RequestCase{"LonePasswordSwitchIsProgram", u"/PASSWORD", u"", u"", u"", u"", u"/PASSWORD"},
        RequestCase{"LongerSwitchPassesThrough", u"/passwords x notepad", u"", u"", u"", u" /passwords x", u"notepad"},
        RequestCase{"ValuesKeepTheirCase", u"/DoMaIn Lab /user ALICE notepad", u"ALICE", u"", u"Lab", u"", u"notepad"},
        RequestCase{"TabsSeparate", u"/user\talice\t/x\t1\tnotepad", u"alice", u"", u"", u" /x 1", u"notepad"},
        RequestCase{"QuotedSlashIsAValue", u"/domain \"/x\" notepad", u"", u"", u"\"/x\"", u"", u"notepad"},
        // Only ASCII letters are lower-cased: dotted capital I never becomes the i of domain.
        RequestCase{"DottedCapitalIIsNoI", u"/domaİn LAB notepad", u"", u"", u"", u" /domaİn LAB", u"notepad"},
        RequestCase{"KelvinSignStaysKelvinSign", u"/\u212A /user bob notepad", u"bob", u"", u"", u" /\u212A",
                    u"notepad"},
        RequestCase{"FullwidthSlashIsNoSwitch", u"／user alice notepad", u"", u"", u"", u" ／user alice", u"notepad"},
        RequestCase{"SurrogatesKeptInValues", u"/user " + kFace + kLoneHigh + u" " + kLoneHigh + u"x",
                    kFace + kLoneHigh, u"", u"", u"", kLoneHigh + u"x"}),
    [](const testing::TestParamInfo<RequestCase>& row) { return std::string(row.param.name); });

TEST(ParseLaunchRequest, ParsesAMaximalCommandLine) {
    constexpr std::size_t kMaxLength = 32767;
    constexpr std::size_t kOptionCount = 10000;
    std::u16string line;
    std::u16string options;
    for (std::size_t i = 0; i < kOptionCount; ++i) {
        // The line has the space after each token and the expected options have it before, since
        // the parser puts one in front of every token it hands on.
        line += u"a ";
        options += u" a";
    }
    // The tokens take 20000 units, which leaves 12767 for the program, so the line comes to
    // exactly the maximum.
    const std::u16string program(kMaxLength - line.size(), u'p');
    line += program;
    // Stops here if the constants are changed so that they no longer add up; the checks below
    // would then test a different length.
    ASSERT_EQ(line.size(), kMaxLength);

    LaunchRequest request;
    ParseLaunchRequest(line, request);
    EXPECT_EQ(request.options, options);
    EXPECT_EQ(request.program, program);
    EXPECT_TRUE(request.user.empty());
}

}  // namespace
}  // namespace quenvix
