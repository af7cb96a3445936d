#pragma once
// Whether the arguments that Windows parsed out of a composed Quenvix command line are
// the values that went into it.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "compose_case.h"

namespace quenvix::test {

// A value arrives as itself. One that stands in its own pair of quotes, with no quote
// inside, is passed as the user wrote it and may arrive as Windows reads it on its own:
// the text between the quotes, a run of backslashes before the closing one halved.
bool ArrivesAs(std::u16string_view value, std::u16string_view argument);

// `arguments` must be "Quenvix", "/user", the user, ["/password", the password],
// ["/domain", the domain], then `tail`: what the options and the program parse into on
// their own. The message shows the command line and the arguments.
testing::AssertionResult ArgumentsMatch(const ComposeCase& values, std::u16string_view commandLine,
                                        const std::vector<std::u16string>& arguments,
                                        const std::vector<std::u16string>& tail);

// A C-style literal: printable ASCII as it is, \\ and \" escaped, every other unit as \uXXXX.
std::string Printable(std::u16string_view text);

}  // namespace quenvix::test
