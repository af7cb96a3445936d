#include "cmdline/batch_command_line.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "cmd_reference_reader.h"
#include "cmdline/windows_quoting.h"
#include "parse_windows_arguments.h"

namespace quenvix {
namespace {

using test::CmdEnvironment;
using test::CmdReading;
using test::ReadAsCmd;

constexpr std::u16string_view kBatch = u"C:\\Tools\\tool.cmd";
constexpr std::u16string_view kQuotedBatch = u"\"C:\\Tools\\tool.cmd\"";

const CmdEnvironment kEnvironment{{u"PATH", u"C:\\Windows"}, {u"INJ", u"expanded"}};

std::vector<SecretText> Secrets(const std::vector<std::u16string>& values) {
    std::vector<SecretText> secrets;
    secrets.reserve(values.size());
    for (const std::u16string& value : values) secrets.emplace_back(value);
    return secrets;
}

std::u16string LineFor(const std::vector<std::u16string>& values) {
    BatchCommand command = BatchFileCommandLine(kBatch, Secrets(values));
    const auto* line = std::get_if<SecretText>(&command);
    EXPECT_NE(line, nullptr) << "refused";
    return line == nullptr ? std::u16string() : std::u16string(line->View());
}

// What a program started by the batch file with %n reads, by the C runtime's rules.
std::u16string ValueOf(const std::u16string& token) {
    const std::vector<std::u16string> argv = test::ParseWindowsArguments(u"x " + token);
    EXPECT_EQ(argv.size(), 2u) << testing::PrintToString(token) << " is not one argument";
    return argv.size() == 2 ? argv[1] : std::u16string();
}

// The same with "%~n": cmd.exe drops one quote at each end of the parameter, and the batch
// file quotes it again.
std::u16string TildeValueOf(std::u16string_view token) {
    if (token.starts_with(u'"')) token.remove_prefix(1);
    if (token.ends_with(u'"')) token.remove_suffix(1);
    std::u16string quoted(1, u'"');
    quoted.append(token).push_back(u'"');
    return ValueOf(quoted);
}

void ExpectOneCommandWithArguments(const CmdReading& reading, const std::vector<std::u16string>& values) {
    EXPECT_EQ(reading.operators, u"") << "cmd.exe would run more than the batch file";
    ASSERT_EQ(reading.tokens.size(), values.size() + 1) << testing::PrintToString(reading.command);
    EXPECT_EQ(reading.tokens[0], kQuotedBatch);
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(ValueOf(reading.tokens[i + 1]), values[i]) << "%" << i + 1;
        EXPECT_EQ(TildeValueOf(reading.tokens[i + 1]), values[i]) << "\"%~" << i + 1 << "\"";
    }
}

struct ValueCase {
    const char* name;
    std::u16string value;
    friend void PrintTo(const ValueCase& row, std::ostream* os) { *os << row.name; }
};

class BatchArgumentTable : public testing::TestWithParam<ValueCase> {};

TEST_P(BatchArgumentTable, ReachesTheBatchFileAsOneArgumentWithNothingRunOrExpanded) {
    const std::u16string line = LineFor({GetParam().value});
    ExpectOneCommandWithArguments(ReadAsCmd(line, kEnvironment, u"C:\\cur"), {GetParam().value});
}

const ValueCase kValues[] = {
    {"Plain", u"alpha"},
    {"PathWithSpaces", u"C:\\Program Files\\x y.txt"},
    {"Empty", u""},
    {"EscapedQuoteThenCommands", u"a\\\" & echo INJ > x & \\\"b"},
    {"CaretQuoteAmpersand", u"^\"&echo"},
    {"PercentVariable", u"%PATH%"},
    {"PercentVariableTwice", u"%PATH%PATH%"},
    {"OwnNeutraliser", u"%%cd:~,%"},
    {"PercentCd", u"%cd%"},
    {"LonePercents", u"100% %"},
    {"BangVariable", u"!PATH!"},
    {"OpeningParenthesis", u"("},
    {"ClosingParenthesis", u")"},
    {"TrailingBackslash", u"C:\\dir\\"},
    {"TrailingBackslashes", u"a\\\\"},
    {"LoneBackslash", u"\\"},
    {"BackslashesBeforeQuote", u"a\\\\\"b"},
    {"Quote", u"\""},
    {"TwoQuotes", u"\"\""},
    {"QuotedBlank", u"\" \""},
    {"Delimiters", u"key=value,a;b"},
    {"Comma", u"a,b"},
    {"Caret", u"a^b"},
    {"Operators", u"&whoami|x<y>z"},
    {"CaretsInAndOut", u"hello^\"world ^^"},
    {"RedirectFirst", u">file.txt"},
    {"Tab", u"a\tb"},
    {"Japanese", u"日本語 テスト"},
    {"Switchlike", u"/?"},
};

INSTANTIATE_TEST_SUITE_P(Values, BatchArgumentTable, testing::ValuesIn(kValues),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(BatchCommandLine, AllHostileValuesTogetherStayApart) {
    std::vector<std::u16string> values;
    values.reserve(std::size(kValues));
    for (const ValueCase& row : kValues) values.push_back(row.value);
    ExpectOneCommandWithArguments(ReadAsCmd(LineFor(values), kEnvironment, u"C:\\cur"), values);
}

TEST(BatchCommandLine, PlainArgumentsStandAsTheyAreAndTheLineHasItsFixedForm) {
    EXPECT_EQ(LineFor({u"alpha", u"beta", u"C:\\x\\y.txt", u"-v", u"a b"}),
              u"cmd.exe /d /e:ON /v:OFF /c \"\"C:\\Tools\\tool.cmd\" alpha beta C:\\x\\y.txt -v \"a b\"\"");
    EXPECT_EQ(LineFor({}), u"cmd.exe /d /e:ON /v:OFF /c \"\"C:\\Tools\\tool.cmd\"\"");
    const CmdReading reading = ReadAsCmd(LineFor({u"alpha", u"beta"}), kEnvironment, u"C:\\cur");
    EXPECT_EQ(reading.tokens, (std::vector<std::u16string>{std::u16string(kQuotedBatch), u"alpha", u"beta"}));
}

TEST(BatchCommandLine, ParametersAreTheCommandLineWithoutTheProgramName) {
    const std::vector<SecretText> arguments = Secrets({u"a b", u"%x%"});
    const BatchCommand line = BatchFileCommandLine(kBatch, arguments);
    const BatchCommand parameters = BatchFileParameters(kBatch, arguments);
    ASSERT_TRUE(std::holds_alternative<SecretText>(line));
    ASSERT_TRUE(std::holds_alternative<SecretText>(parameters));
    EXPECT_EQ(std::u16string(u"cmd.exe ") + std::u16string(std::get<SecretText>(parameters).View()),
              std::get<SecretText>(line).View());
}

// The reader is only worth as much as its verdict on the lines that were injected: the
// exact-argv quoting, as Windows runs a batch file with it, lets commands through.
TEST(BatchCommandLine, ReaderSeesTheInjectionOfExactArgvQuoting) {
    SecretText exact(u"tool.cmd ");
    AppendExactArgument(exact, u"a\\\" & echo INJ > x & \\\"b");
    const CmdReading injected =
        ReadAsCmd(u"cmd.exe /c \"" + std::u16string(exact.View()) + u"\"", kEnvironment, u"C:\\");
    EXPECT_EQ(injected.operators, u"&>&");

    SecretText percent(u"tool.cmd ");
    AppendExactArgument(percent, u"%PATH% x");
    EXPECT_EQ(ReadAsCmd(u"cmd.exe /c \"" + std::u16string(percent.View()) + u"\"", kEnvironment, u"C:\\").tokens.back(),
              u"\"C:\\Windows x\"");
}

// "%~1" is exact only for the C runtime's rules: CommandLineToArgvW leaves the quotes at a
// doubled quote, and the blank after it splits the value.
TEST(BatchCommandLine, TildeParameterIsSplitByCommandLineToArgvWAtAQuoteBeforeABlank) {
    const CmdReading reading = ReadAsCmd(LineFor({u"\" \""}), kEnvironment, u"C:\\cur");
    ASSERT_EQ(reading.tokens.size(), 2u);
    EXPECT_EQ(TildeValueOf(reading.tokens[1]), u"\" \"");
    std::u16string_view inner = reading.tokens[1];
    inner = inner.substr(1, inner.size() - 2);
    std::u16string line(u"x \"");
    line.append(inner).push_back(u'"');
    EXPECT_GT(test::ParseWindowsArguments(line, DoubleQuoteRule::CommandLineToArgvW).size(), 2u);
}

TEST(BatchCommandLine, DelayedExpansionOffIsWhatKeepsBangVariables) {
    std::u16string line = LineFor({u"!PATH!"});
    line.replace(line.find(u"/v:OFF"), 6, u"/v:ON");
    EXPECT_EQ(ReadAsCmd(line, kEnvironment, u"C:\\cur").tokens.back(), u"\"C:\\Windows\"");
}

TEST(BatchCommandLine, TextsThatCannotBePassedAreRefusedByPosition) {
    const struct {
        std::u16string_view path;
        std::vector<std::u16string> arguments;
        std::size_t position;
        BatchRefusalReason reason;
    } cases[] = {
        {kBatch, {u"ok", u"a\rb"}, 2, BatchRefusalReason::LineEnd},
        {kBatch, {u"a\nb"}, 1, BatchRefusalReason::LineEnd},
        {kBatch, {u"ok", u"ok", u"end\x1A"}, 3, BatchRefusalReason::LineEnd},
        {kBatch, {std::u16string(u"a\0b", 3)}, 1, BatchRefusalReason::Nul},
        {u"C:\\100%\\tool.cmd", {u"ok"}, 0, BatchRefusalReason::PathCharacter},
        {u"C:\\a^b\\tool.bat", {}, 0, BatchRefusalReason::PathCharacter},
        {u"C:\\a\"b\\tool.bat", {}, 0, BatchRefusalReason::PathCharacter},
        {u"C:\\Tools\\", {}, 0, BatchRefusalReason::PathCharacter},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::u16string(c.path)));
        const BatchCommand command = BatchFileCommandLine(c.path, Secrets(c.arguments));
        const auto* refusal = std::get_if<BatchRefusal>(&command);
        ASSERT_NE(refusal, nullptr);
        EXPECT_EQ(refusal->position, c.position);
        EXPECT_EQ(refusal->reason, c.reason);
    }
}

TEST(IsBatchFile, ByExtensionInAnyCaseAfterTrailingDotsAndSpaces) {
    for (const std::u16string_view yes : {u"C:\\x\\tool.cmd", u"tool.BAT", u"a.b.Cmd", u"C:\\x\\tool.cmd. .", u".bat"})
        EXPECT_TRUE(IsBatchFile(yes)) << testing::PrintToString(std::u16string(yes));
    for (const std::u16string_view no :
         {u"C:\\x\\tool.exe", u"tool.cmdx", u"toolcmd", u"cmd", u"C:\\x.cmd\\tool.exe", u"tool.bat.exe", u""})
        EXPECT_FALSE(IsBatchFile(no)) << testing::PrintToString(std::u16string(no));
}

}  // namespace
}  // namespace quenvix
