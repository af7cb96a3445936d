#pragma once
// The launch action's decisions, free of any platform: whether OK starts the program
// directly, and the command line handed to Quenvix.
#include <cstddef>
#include <string_view>

#include "common/secret_buffer.h"
#include "quenvixw/credential_fields.h"

namespace quenvix {

// The longest command line a process can be started with (CreateProcessW's limit),
// without its terminating NUL.
inline constexpr std::size_t kMaxProcessCommandLine = 32766;

// True when the program is started directly rather than through Quenvix: the user name
// is the current user and the domain is empty or the default logon domain. Exact,
// case-sensitive comparisons.
bool IsDirectStart(std::u16string_view user, std::u16string_view domain, std::u16string_view currentUser,
                   std::u16string_view defaultDomain);

// A credential box's text and where it came from. A text that is still exactly the token
// of our own command line that pre-filled the box passes as that token did (one in its own
// quotes stays the one argument it was); any other text was typed, and passes so that
// Quenvix's argv gives back exactly the box's text, quotes and backslashes included.
struct BoxValue {
    std::u16string_view text;
    bool preFilled = false;
};

// Appends the box's value as one argument, by the rule above.
void AppendBoxValue(SecretText& commandLine, BoxValue value);

// The argument Quenvix's argv gets for the box's value, the same on its command line and
// on its standard input.
SecretText ArgumentOfBoxValue(BoxValue value);

// How the password goes to Quenvix: on its command line as "/password P" (left out when
// empty), or, for this project's Quenvix, as "/passwordstdin" with the password written to
// its standard input.
enum class PasswordHandOver { CommandLine, StandardInput };

inline constexpr std::u16string_view kPasswordFromInputSwitch = u"/passwordstdin";

// "Quenvix /user U[ /password P | /passwordstdin][ /domain D] <options> <program>": each
// credential field's switch and value, in the table's order (credential_fields.h), then
// `options`, which is empty or begins with its own space. The values already trimmed as
// their rows say. With StandardInput a secret field is "/passwordstdin" alone.
SecretText ComposeQuenvixCommandLine(const PerCredentialField<BoxValue>& values, std::u16string_view options,
                                     std::u16string_view program, PasswordHandOver handOver);

}  // namespace quenvix
