#pragma once
// What Quenvix tells the user when it cannot start the program: what failed, what to do
// next, and the system's own reason. No message ever holds the password.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/system_error.h"
#include "quenvix/password_prompt.h"

namespace quenvix {

// Who, what and where a start was about.
struct StartContext {
    std::u16string_view account;  // as the user wrote it: DOMAIN\user, user@domain or user
    std::u16string_view program;  // as given
    std::u16string_view folder;   // the working folder, full path
};

// A command-line error: the problem, then the synopsis.
std::u16string UsageErrorText(std::u16string_view problem);

// The logon or the start failed with `systemCode`; `systemText` is the system's text for it
// (unused for 0, for which the system has no reason to give). The codes of system_error::
// get advice of their own.
std::u16string StartFailureText(const StartContext& context, std::uint32_t systemCode, std::u16string_view systemText);

// A bare program name that none of the search folders holds.
std::u16string ProgramNotFoundText(std::u16string_view fileName, std::u16string_view systemText);

std::u16string CommandLineTooLongText(std::size_t length);

// The password prompt did not give a password.
std::u16string PromptFailureText(PromptOutcome outcome);

std::u16string WaitFailureText(std::u16string_view program, std::uint32_t systemCode, std::u16string_view systemText);

}  // namespace quenvix
