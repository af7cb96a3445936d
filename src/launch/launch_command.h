#pragma once
// The launch action's decisions, free of any platform: whether OK starts the program
// directly, and the command line handed to Quenvix.
#include <cstddef>
#include <string_view>

#include "common/secret_text.h"

namespace quenvix {

// The longest command line a process can be started with (CreateProcessW's limit),
// without its terminating NUL.
inline constexpr std::size_t kMaxProcessCommandLine = 32766;

// True when the program is started directly rather than through Quenvix: the user name
// is the current user and the domain is empty or the default logon domain. Exact,
// case-sensitive comparisons.
bool IsDirectStart(std::u16string_view user, std::u16string_view domain, std::u16string_view currentUser,
                   std::u16string_view defaultDomain);

// "Quenvix /user U[ /password P][ /domain D] <options> <program>", where `options` is
// empty or begins with its own space; user and domain already trimmed.
SecretText ComposeQuenvixCommandLine(std::u16string_view user, std::u16string_view password, std::u16string_view domain,
                                     std::u16string_view options, std::u16string_view program);

}  // namespace quenvix
