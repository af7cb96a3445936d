#pragma once
// /passwordstdin: the password read from standard input to its end, by the rules of
// common/standard_input_password.h, into self-wiping storage only.
#include "common/secret_buffer.h"
#include "quenvix/quenvix_ports.h"

namespace quenvix {

enum class InputPasswordOutcome { Read, InputIsConsole, TooLong, ReadFailed, HoldsNul, NotText };

struct InputPasswordResult {
    InputPasswordOutcome outcome = InputPasswordOutcome::ReadFailed;
    SecretText password;  // when read
};

// Never reads from a console: what is typed there would be echoed. Reads at most
// kMaxPasswordInputBytes; more is refused, not cut.
InputPasswordResult ReadPasswordFromInput(PasswordInput& input);

}  // namespace quenvix
