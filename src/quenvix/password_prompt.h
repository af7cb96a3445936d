#pragma once
// Asking for the password on the console, with the typed characters not echoed.
#include "common/secret_buffer.h"
#include "quenvix/quenvix_ports.h"

namespace quenvix {

inline constexpr std::u16string_view kPasswordPrompt = u"パスワード: ";

enum class PromptOutcome { Entered, Cancelled, EchoNotHidden, Failed };

struct PromptResult {
    PromptOutcome outcome = PromptOutcome::Failed;
    SecretText password;  // when entered
};

// Writes the prompt, reads one line with echo off and ends the prompt's line. The input
// mode is restored on every way out, a thrown exception included.
PromptResult PromptForPassword(PasswordConsole& console);

}  // namespace quenvix
