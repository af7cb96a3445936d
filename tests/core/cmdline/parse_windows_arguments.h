#pragma once
// The Windows argument rules as plain texts, for checking quoting by parsing it back.
#include <string>
#include <string_view>
#include <vector>

#include "cmdline/windows_arguments.h"

namespace quenvix::test {

// argv of `commandLine` by SplitWindowsArguments, as std::u16string.
inline std::vector<std::u16string> ParseWindowsArguments(std::u16string_view commandLine,
                                                         DoubleQuoteRule rule = DoubleQuoteRule::CRuntime) {
    std::vector<std::u16string> arguments;
    for (const SecretText& argument : SplitWindowsArguments(commandLine, rule)) arguments.emplace_back(argument.View());
    return arguments;
}

}  // namespace quenvix::test
