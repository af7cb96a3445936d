#pragma once
// The Windows argument rules as plain texts, for checking quoting by parsing it back.
#include <string>
#include <string_view>
#include <vector>

#include "cmdline/windows_arguments.h"

namespace quenvix::test {

using quenvix::DoubleQuoteRule;

// argv of `commandLine` by SplitWindowsArguments, as std::u16string.
std::vector<std::u16string> ParseWindowsArguments(std::u16string_view commandLine,
                                                  DoubleQuoteRule rule = DoubleQuoteRule::CRuntime);

}  // namespace quenvix::test
