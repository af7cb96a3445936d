#include "quenvix/program_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cmdline/windows_arguments.h"

namespace quenvix {
namespace {

TEST(ComposeProgramCommandLine, QuotesOnlyWhatNeedsIt) {
    std::vector<SecretText> arguments;
    // A line feed or vertical tab splits no argument, but is quoted all the same.
    for (const auto* text : {u"/c", u"dir /s", u"", u"C:\\dir\\", u"a\"b", u"a\nb", u"a\vb"})
        arguments.emplace_back(text);
    EXPECT_EQ(ComposeProgramCommandLine(u"C:\\Program Files\\x.exe", arguments).View(),
              u"\"C:\\Program Files\\x.exe\" /c \"dir /s\" \"\" C:\\dir\\ \"a\\\"b\" \"a\nb\" \"a\vb\"");
}

TEST(ComposeProgramCommandLine, EveryArgumentParsesBackExactly) {
    const std::vector<std::u16string> values = {
        u"plain",     u"two words", u"",         u"\"already quoted\"", u"\"x\"",       u"tab\there",
        u"C:\\dir\\", u"a\\\\",     u"a\\\"b",   u"a\\\\\"b",           u"\"",          u"\"\"",
        u" lead",     u"trail ",    u"x\"y z\"", u"line\nfeed",         u"Jürgen 密码", u"\U0001F600 face"};
    std::vector<SecretText> arguments;
    arguments.reserve(values.size());
    for (const auto& value : values) arguments.emplace_back(value);
    const SecretText line = ComposeProgramCommandLine(u"C:\\Program Files\\x.exe", arguments);

    for (const auto rule : {DoubleQuoteRule::CRuntime, DoubleQuoteRule::CommandLineToArgvW}) {
        const std::vector<SecretText> parsed = SplitWindowsArguments(line.View(), rule);
        ASSERT_EQ(parsed.size(), values.size() + 1) << testing::PrintToString(std::u16string(line.View()));
        EXPECT_EQ(parsed[0].View(), u"C:\\Program Files\\x.exe");
        for (std::size_t i = 0; i < values.size(); ++i) EXPECT_EQ(parsed[i + 1].View(), values[i]) << i;
    }
}

}  // namespace
}  // namespace quenvix
