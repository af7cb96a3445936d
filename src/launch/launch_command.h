#pragma once
// The launch action's decisions, free of any platform: whether OK starts the program
// directly, and the command line handed to Quenvix.
#include <string_view>

#include "common/secret_text.h"

namespace quenvix {

// True when the program is started directly rather than through Quenvix: the user name
// is the current user and the domain is empty or the default logon domain. Exact,
// case-sensitive comparisons.
bool IsDirectStart(std::u16string_view user, std::u16string_view domain, std::u16string_view currentUser,
                   std::u16string_view defaultDomain);

// Appends `value` as one argument: unchanged when it is not empty and holds no space,
// tab, line feed, vertical tab or double quote, or already stands in one pair of double
// quotes with no other quote inside; otherwise quoted by the rules Windows programs parse
// (the empty value becomes "").
void AppendArgument(SecretText& commandLine, std::u16string_view value);

// Appends `value` so that it parses back to exactly `value`: unchanged when it needs no
// quotes, otherwise quoted, also when it already stands in quotes of its own.
void AppendExactArgument(SecretText& commandLine, std::u16string_view value);

// "Quenvix /user U[ /password P][ /domain D] <options> <program>", where `options` is
// empty or begins with its own space; user and domain already trimmed.
SecretText ComposeQuenvixCommandLine(std::u16string_view user, std::u16string_view password, std::u16string_view domain,
                                     std::u16string_view options, std::u16string_view program);

}  // namespace quenvix
