#include "windows_argv_parser.h"

namespace quenvix::test {

std::vector<std::u16string> ParseWindowsArguments(std::u16string_view line, DoubleQuoteRule rule) {
    std::vector<std::u16string> arguments;
    for (const SecretText& argument : SplitWindowsArguments(line, rule)) arguments.emplace_back(argument.View());
    return arguments;
}

}  // namespace quenvix::test
