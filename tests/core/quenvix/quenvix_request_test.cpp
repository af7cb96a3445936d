/*
 * Turns command lines into argument vectors, hands them to the request parser and checks which
 * alternative of the returned variant comes back: a filled request, a help request or a usage
 * error. Most tests write the line as a user would type it and go through the Windows argument
 * splitter first, so quoting and parsing are exercised together. The last test skips the splitter
 * and builds the vector by hand, so that its tokens reach the parser character for character. Two
 * tables carry the bulk of the cases, one for fields and one for messages, and the tests share no
 * state, so rows can be added or moved freely.
 */
#include "quenvix/quenvix_request.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cmdline/windows_arguments.h"

namespace quenvix {
namespace {

// The vector carries the program's own name as its first element, as argv does, which is why the
// lines in these tests begin with "Quenvix" and the hand-built vector in the last test does too.
QuenvixCommand Parse(std::u16string_view commandLine) {
    return ParseQuenvixArguments(SplitWindowsArguments(commandLine));
}

// Unwraps the secrets into plain strings so that a whole list can be compared and printed by one
// EXPECT_EQ. Order and empty entries are kept: the arguments "a b" and "" come out as two
// elements, so a dropped empty argument shows up as a difference.
std::vector<std::u16string> Texts(const std::vector<SecretText>& texts) {
    std::vector<std::u16string> plain;
    plain.reserve(texts.size());
    for (const SecretText& text : texts) plain.emplace_back(text.View());
    return plain;
}

// One command line and the request it must give. The optionals separate a switch that was not
// given (nullopt) from one given with an empty value: /password "" expects u"", not nullopt. The
// command line is only a view, so a row has to be written with a literal or other text that
// outlives the test run.
struct RequestCase {
    const char* name;
    std::u16string_view commandLine;
    std::u16string user;
    std::optional<std::u16string> domain;
    std::optional<std::u16string> password;
    std::u16string program;
    std::vector<std::u16string> arguments;
    // GoogleTest finds this by argument-dependent lookup. Without it a failing row would be
    // printed as the raw bytes of the struct.
    friend void PrintTo(const RequestCase& row, std::ostream* os) { *os << row.name; }
};

class QuenvixRequestTable : public testing::TestWithParam<RequestCase> {};

// Compares the request field by field, so that a failure names the field that differs. A line that
// ends in help or in a usage error stops the test at the first assertion.
TEST_P(QuenvixRequestTable, FillsTheRequest) {
    const RequestCase& expected = GetParam();
    // Kept in a named local because request below points into this variant; taking the pointer
    // from a temporary would leave it dangling.
    QuenvixCommand command = Parse(expected.commandLine);
    const auto* request = std::get_if<QuenvixRequest>(&command);
    // Has to be an ASSERT, as the pointer is null when the variant holds another alternative. The
    // streamed text then shows the parser's own message, or "help" when it was not an error.
    ASSERT_NE(request, nullptr) << (std::holds_alternative<UsageError>(command)
                                        ? testing::PrintToString(std::get<UsageError>(command).problem)
                                        : "help");
    EXPECT_EQ(request->user, expected.user);
    EXPECT_EQ(request->domain, expected.domain);
    // ASSERT rather than EXPECT: the comparison below dereferences both optionals once a password
    // is expected, which is valid only if both hold one.
    ASSERT_EQ(request->password.has_value(), expected.password.has_value());
    if (expected.password) {
        EXPECT_EQ(request->password->View(), *expected.password);
    }
    EXPECT_EQ(request->program, expected.program);
    EXPECT_EQ(Texts(request->programArguments), expected.arguments);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, QuenvixRequestTable,
    testing::Values(
        RequestCase{"Plain", u"Quenvix /user bob notepad", u"bob", std::nullopt, std::nullopt, u"notepad", {}},
        RequestCase{"SwitchesInAnyCase",
                    u"Quenvix /USER bob /PassWord pw /Domain LAB NotePad",
                    u"bob",
                    u"LAB",
                    u"pw",
                    u"NotePad",
                    {}},
        RequestCase{"ValuesMayBeginWithASlash",
                    u"Quenvix /user /x /password /y /domain -z notepad",
                    u"/x",
                    u"-z",
                    u"/y",
                    u"notepad",
                    {}},
        RequestCase{"PasswordMayBeASwitchName",
                    u"Quenvix /password /user /user bob notepad",
                    u"bob",
                    std::nullopt,
                    u"/user",
                    u"notepad",
                    {}},
        RequestCase{"EmptyPasswordIsAPassword",
                    u"Quenvix /user bob /password \"\" notepad",
                    u"bob",
                    std::nullopt,
                    u"",
                    u"notepad",
                    {}},
        RequestCase{"QuotedPasswordWithBlanksAndQuote",
                    u"Quenvix /user bob /password \"pa ss\\\"wd\" notepad",
                    u"bob",
                    std::nullopt,
                    u"pa ss\"wd",
                    u"notepad",
                    {}},
        RequestCase{
            "DomainBackslashUser", u"Quenvix /user LAB\\bob notepad", u"bob", u"LAB", std::nullopt, u"notepad", {}},
        RequestCase{"LocalComputerDot", u"Quenvix /user .\\bob notepad", u"bob", u".", std::nullopt, u"notepad", {}},
        RequestCase{"UpnPassesNoDomain",
                    u"Quenvix /user bob@lab.example notepad",
                    u"bob@lab.example",
                    std::nullopt,
                    std::nullopt,
                    u"notepad",
                    {}},
        RequestCase{"QuotedProgramLosesItsQuotes",
                    u"Quenvix /user bob \"C:\\Program Files\\x.exe\"",
                    u"bob",
                    std::nullopt,
                    std::nullopt,
                    u"C:\\Program Files\\x.exe",
                    {}},
        RequestCase{"EverythingAfterTheProgramIsItsArguments",
                    u"Quenvix /user bob cmd /c /noprofile /? \"a b\" d\\\"e \"\" C:\\dir\\\\",
                    u"bob",
                    std::nullopt,
                    std::nullopt,
                    u"cmd",
                    {u"/c", u"/noprofile", u"/?", u"a b", u"d\"e", u"", u"C:\\dir\\\\"}},
        RequestCase{"NonAsciiValues",
                    u"Quenvix /user 山田 /password 密码 /domain 研究所 メモ帳",
                    u"山田",
                    u"研究所",
                    u"密码",
                    u"メモ帳",
                    {}}),
    [](const auto& row) { return std::string(row.param.name); });

// Parses one line with the options set, in mixed case and before /user, then one with none of
// them, so that both the setting and the defaults are covered.
TEST(QuenvixRequest, OptionsSetTheirFields) {
    QuenvixCommand command = Parse(u"Quenvix /noprofile /NetOnly /ENV /Wait /dir \"D:\\My Work\" /user bob x");
    const auto* request = std::get_if<QuenvixRequest>(&command);
    ASSERT_NE(request, nullptr);
    EXPECT_TRUE(request->noProfile);
    EXPECT_TRUE(request->networkOnly);
    EXPECT_TRUE(request->currentEnvironment);
    EXPECT_TRUE(request->wait);
    // The folder is kept as typed, less its quotes; making a relative one full is not the parser's
    // work but happens later, when the program is run.
    EXPECT_EQ(request->workingFolder, u"D:\\My Work");

    // The assignment may replace the object that request points at, so the pointer is fetched and
    // checked again before use.
    command = Parse(u"Quenvix /user bob x");
    request = std::get_if<QuenvixRequest>(&command);
    ASSERT_NE(request, nullptr);
    // One check for the four defaults: a single flag that starts out true makes the whole
    // expression true.
    EXPECT_FALSE(request->noProfile || request->networkOnly || request->currentEnvironment || request->wait);
    // A folder that was not given is nullopt. An empty one cannot stand for that, since /dir "" is
    // refused as a usage error.
    EXPECT_EQ(request->workingFolder, std::nullopt);
}

// Help is recognised even where a value is due: "/user /? notepad" asks for help instead of naming
// a user "/?". Once found, it ends the parse, so the /user without a value in "/? /user" raises no
// error. After the program name the same token is an ordinary argument, as the "cmd /c /noprofile
// /?" row above shows.
TEST(QuenvixRequest, HelpBeforeTheProgramWinsWhateverFollows) {
    for (const std::u16string_view line :
         {u"Quenvix /?", u"Quenvix /HELP", u"Quenvix -h", u"Quenvix -H", u"Quenvix /user bob /? notepad",
          u"Quenvix /? /user", u"Quenvix /user /? notepad", u"Quenvix /user bob /dir -H x"}) {
        SCOPED_TRACE(testing::PrintToString(std::u16string(line)));
        EXPECT_TRUE(std::holds_alternative<HelpRequest>(Parse(line)));
    }
    // What stands before it is still checked.
    EXPECT_TRUE(std::holds_alternative<UsageError>(Parse(u"Quenvix /bogus /?")));
}

// One command line and a piece of the message it must produce. The piece is looked for as a
// substring, so it must not be empty: an empty one would be found in whatever message came back.
struct ErrorCase {
    const char* name;
    std::u16string_view commandLine;
    std::u16string_view problem;  // a part of the message
    friend void PrintTo(const ErrorCase& row, std::ostream* os) { *os << row.name; }
};

class QuenvixUsageErrors : public testing::TestWithParam<ErrorCase> {};

// The word after the flag shows whether it took a value: had /PASSWORDSTDIN consumed "notepad",
// the program would be "x".
TEST(QuenvixRequest, PasswordFromInputIsAFlagThatTakesNoValue) {
    const QuenvixCommand command = Parse(u"Quenvix /user bob /PASSWORDSTDIN notepad x");
    const auto* request = std::get_if<QuenvixRequest>(&command);
    ASSERT_NE(request, nullptr);
    EXPECT_TRUE(request->passwordFromInput);
    // The parser only notes that the password is to come from standard input. Reading it is left
    // to the run, so the password field stays unset here.
    EXPECT_FALSE(request->password.has_value());
    EXPECT_EQ(request->program, u"notepad");
}

// Tried in both orders because the clash is noticed at whichever switch comes second, and in one
// of them the password value has been read by then and in the other it has not.
TEST(QuenvixRequest, PasswordGivenTwoWaysIsRefusedWithoutEchoingIt) {
    for (const std::u16string_view line : {u"Quenvix /user bob /password s3cr3t /passwordstdin notepad",
                                           u"Quenvix /passwordstdin /user bob /password s3cr3t notepad"}) {
        const QuenvixCommand command = Parse(line);
        const auto* error = std::get_if<UsageError>(&command);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->problem.find(u"s3cr3t"), std::u16string::npos);
    }
}

// Only the presence of the expected piece is checked here, so wording around it may change without
// touching a row. The exact messages for unknown options are compared in the test at the end.
TEST_P(QuenvixUsageErrors, NameTheProblem) {
    const QuenvixCommand command = Parse(GetParam().commandLine);
    const auto* error = std::get_if<UsageError>(&command);
    ASSERT_NE(error, nullptr);
    EXPECT_NE(error->problem.find(GetParam().problem), std::u16string::npos) << testing::PrintToString(error->problem);
}

// Messages repeat a switch as it was typed, and for a repeated one they name the later spelling:
// /wait /WAIT reports /WAIT. A value made only of blanks counts as empty, be it a space, a tab or
// the ideographic space U+3000. A user name may hold one backslash or one @, with text on both
// sides: LAB\bob and bob@lab pass, while \bob, LAB\, A\B\c, a@b@c and LAB\bob@x do not. A name
// that already carries a domain excludes /domain, even if both name the same one.
INSTANTIATE_TEST_SUITE_P(
    Lines, QuenvixUsageErrors,
    testing::Values(
        ErrorCase{"UnknownSwitch", u"Quenvix /user bob /x 1 notepad", u"不明なオプションです: /x"},
        ErrorCase{"SwitchWithColon", u"Quenvix /user:bob notepad",
                  u"オプション「/user」の値は、「:」ではなく空白で区切って指定してください (例: /user bob)。"},
        ErrorCase{"UserWithoutValue", u"Quenvix /user", u"オプション /user の後に値がありません。"},
        ErrorCase{"PasswordWithoutValue", u"Quenvix /user bob /PASSWORD",
                  u"オプション /PASSWORD の後に値がありません。"},
        ErrorCase{"DirWithoutValue", u"Quenvix /user bob /dir", u"オプション /dir の後に値がありません。"},
        ErrorCase{"UserFollowedByASwitchName", u"Quenvix /user /password pw notepad",
                  u"オプション /user の後に値がありません。"},
        ErrorCase{"DomainFollowedByASwitchName", u"Quenvix /user bob /domain /WAIT notepad",
                  u"オプション /domain の後に値がありません。"},
        ErrorCase{"DirFollowedByASwitchName", u"Quenvix /dir /user bob notepad",
                  u"オプション /dir の後に値がありません。"},
        ErrorCase{"EmptyDir", u"Quenvix /user bob /dir \"\" notepad", u"オプション /dir の値が空です。"},
        ErrorCase{"EmptyUser", u"Quenvix /user \"\" notepad", u"オプション /user の値が空です。"},
        ErrorCase{"BlankUser", u"Quenvix /user \" \" notepad", u"オプション /user の値が空です。"},
        ErrorCase{"BlankDomain", u"Quenvix /user bob /domain \"\t \" notepad", u"オプション /domain の値が空です。"},
        ErrorCase{"IdeographicSpaceFolder", u"Quenvix /user bob /dir \"\u3000\" notepad",
                  u"オプション /dir の値が空です。"},
        ErrorCase{"EmptyDomain", u"Quenvix /user bob /domain \"\" notepad", u"オプション /domain の値が空です。"},
        ErrorCase{"MissingUser", u"Quenvix notepad",
                  u"ユーザー名が指定されていません。/user でユーザー名を指定してください。"},
        ErrorCase{"MissingUserWithOptions", u"Quenvix /wait /password pw notepad", u"ユーザー名が指定されていません。"},
        ErrorCase{"MissingProgram", u"Quenvix /user bob",
                  u"起動するプログラムが指定されていません。オプションの後にプログラムを指定してください。"},
        ErrorCase{"EmptyProgram", u"Quenvix /user bob \"\" x", u"起動するプログラムが指定されていません。"},
        ErrorCase{"RepeatedSwitch", u"Quenvix /user bob /wait /WAIT notepad", u"/WAIT が 2 回指定されています。"},
        ErrorCase{"RepeatedUser", u"Quenvix /user bob /user alice notepad", u"/user が 2 回指定されています。"},
        ErrorCase{"DomainTwice", u"Quenvix /user LAB\\bob /domain LAB notepad",
                  u"ユーザー名「LAB\\bob」にはドメインが含まれているため、/domain と同時には指定できません。"},
        ErrorCase{"UpnAndDomain", u"Quenvix /user bob@lab /domain LAB notepad", u"/domain と同時には指定できません"},
        ErrorCase{"EmptyDomainPart", u"Quenvix /user \\bob notepad",
                  u"ユーザー名「\\bob」の形式が正しくありません。「ユーザー名」「ドメイン\\ユーザー名」「ユーザー名@"
                  u"ドメイン」"
                  u"のいずれかの形式で指定してください。"},
        ErrorCase{"EmptyUserPart", u"Quenvix /user LAB\\ notepad", u"ユーザー名「LAB\\」の形式が正しくありません。"},
        ErrorCase{"TwoBackslashes", u"Quenvix /user A\\B\\c notepad", u"の形式が正しくありません。"},
        ErrorCase{"DomainUserWithAt", u"Quenvix /user LAB\\bob@x notepad", u"の形式が正しくありません。"},
        ErrorCase{"TwoAts", u"Quenvix /user a@b@c notepad", u"の形式が正しくありません。"},
        ErrorCase{"UpnWithoutDomain", u"Quenvix /user bob@ notepad", u"の形式が正しくありません。"},
        ErrorCase{"UpnWithoutUser", u"Quenvix /user @lab notepad", u"の形式が正しくありません。"},
        ErrorCase{"PasswordAndPasswordFromInput", u"Quenvix /user bob /password s3cr3t /passwordstdin notepad",
                  u"/password と /passwordstdin は同時には指定できません。どちらか一方だけを指定してください。"},
        ErrorCase{"PasswordFromInputTwice", u"Quenvix /user bob /passwordstdin /PasswordStdin notepad",
                  u"/PasswordStdin が 2 回指定されています。"}),
    [](const auto& row) { return std::string(row.param.name); });

// What follows a ':' or '=', and whatever follows a spelling of the password switch, may
// be the password typed after the wrong name: only the name is repeated, and the switch
// probably meant is named.
TEST(QuenvixRequest, UnknownOptionIsNamedWithoutItsValueAndPointsAtTheSwitchMeant) {
    // The opening shared by the messages for a value glued to /password. The rows wrap it in a
    // u16string before adding to it, because a string view has no operator+ with a literal.
    constexpr std::u16string_view kPasswordValue = u"オプション「/password」の値は、";
    // The problem is an owning string because some rows join it at run time; a view of such a
    // temporary would dangle. For the rows below, one edit is a letter missing, added or swapped
    // with its neighbour: /nopofile, /users and /NOPROFLIE each get a suggestion, while /nprfile
    // lacks two letters and gets none. /passwordstdn reads as /password with "stdn" glued on and
    // is also one edit away from /passwordstdin, so its message has both parts.
    const struct {
        std::u16string_view token;
        std::u16string problem;
    } cases[] = {
        {u"/pwd:PwQ9", u"不明なオプションです: /pwd"},
        {u"/pass:PwQ9", u"不明なオプションです: /pass"},
        {u"/p:PwQ9", u"不明なオプションです: /p"},
        {u"/passwd=PwQ9", u"不明なオプションです: /passwd"},
        {u"-p=PwQ9", u"不明なオプションです: -p"},
        {u"/x", u"不明なオプションです: /x"},
        // A valid switch with its value glued on.
        {u"/password:PwQ9", std::u16string(kPasswordValue) + u"「:」ではなく空白で区切って指定してください (例: "
                                                             u"/password パスワード)。"},
        {u"/PASSWORD=PwQ9", std::u16string(kPasswordValue) + u"「=」ではなく空白で区切って指定してください (例: "
                                                             u"/password パスワード)。"},
        {u"/PASSWORDPwQ9",
         std::u16string(kPasswordValue) + u"空白で区切って指定してください (例: /password パスワード)。"},
        {u"/passwordstdn",
         std::u16string(kPasswordValue) +
             u"空白で区切って指定してください (例: /password パスワード)。\r\n「/passwordstdin」のことですか?"},
        {u"/Dir=C:\\PwQ9",
         u"オプション「/dir」の値は、「=」ではなく空白で区切って指定してください (例: /dir C:\\Work)。"},
        {u"/passwordstdin:PwQ9", u"オプション「/passwordstdin」には値を指定できません。"},
        {u"/wait=PwQ9", u"オプション「/wait」には値を指定できません。"},
        // Another leader, or one typo: the switch meant.
        {u"-password=PwQ9", u"不明なオプションです: -password\r\n「/password」のことですか?"},
        {u"--PassWord=PwQ9", u"不明なオプションです: --PassWord\r\n「/password」のことですか?"},
        {u"-passwordPwQ9", u"不明なオプションです: -password\r\n「/password」のことですか?"},
        {u"//password", u"不明なオプションです: //password\r\n「/password」のことですか?"},
        {u"--user=PwQ9", u"不明なオプションです: --user\r\n「/user」のことですか?"},
        {u"-noprofile", u"不明なオプションです: -noprofile\r\n「/noprofile」のことですか?"},
        {u"--wait", u"不明なオプションです: --wait\r\n「/wait」のことですか?"},
        {u"/nopofile", u"不明なオプションです: /nopofile\r\n「/noprofile」のことですか?"},
        {u"/NOPROFLIE", u"不明なオプションです: /NOPROFLIE\r\n「/noprofile」のことですか?"},
        {u"/noprofiles", u"不明なオプションです: /noprofiles\r\n「/noprofile」のことですか?"},
        {u"/netonyl", u"不明なオプションです: /netonyl\r\n「/netonly」のことですか?"},
        {u"/elevat:PwQ9", u"不明なオプションです: /elevat\r\n「/elevate」のことですか?"},
        {u"/users", u"不明なオプションです: /users\r\n「/user」のことですか?"},
        {u"/nprfile", u"不明なオプションです: /nprfile"},  // two edits: no guess
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::u16string(c.token)));
        // Filled without the splitter, so quotes and backslashes in a token are not interpreted.
        // The user and the program around the token are valid, which leaves the token as the only
        // thing to complain about.
        std::vector<SecretText> arguments;
        // The elements are spelled out as views because the braced list needs one common type and
        // c.token already is a view.
        for (const std::u16string_view text : {std::u16string_view(u"Quenvix"), std::u16string_view(u"/user"),
                                               std::u16string_view(u"bob"), c.token, std::u16string_view(u"notepad")})
            arguments.emplace_back(text);
        const QuenvixCommand command = ParseQuenvixArguments(arguments);
        const auto* error = std::get_if<UsageError>(&command);
        ASSERT_NE(error, nullptr);
        // Compared in full, unlike the table above, so a suggestion that appears where none is
        // expected fails the row.
        EXPECT_EQ(error->problem, c.problem);
        // PwQ9 stands for the typed password in the tokens. This check matters even beside the
        // exact comparison: it catches a row whose expected text was itself written with the value
        // in it.
        EXPECT_EQ(error->problem.find(u"PwQ9"), std::u16string::npos);
    }
}

}  // namespace
}  // namespace quenvix
