#pragma once
// How a Windows program splits its command line into arguments, written out independently
// of the code that quotes them, so that quoting can be checked by parsing it back.
#include <string>
#include <string_view>
#include <vector>

namespace quenvix::test {

// The two common parsers agree except on "" inside a quoted stretch: both read a literal
// quote, but the C runtime (since 2008) stays inside the quotes and CommandLineToArgvW
// leaves them.
enum class DoubleQuoteRule { CRuntime, CommandLineToArgvW };

// argv of `commandLine`. The first argument, the program, only groups with quotes and
// knows no escapes; a line that begins with a blank gives an empty first argument.
std::vector<std::u16string> ParseWindowsArguments(std::u16string_view commandLine,
                                                  DoubleQuoteRule rule = DoubleQuoteRule::CRuntime);

}  // namespace quenvix::test
