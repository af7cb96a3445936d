#pragma once
// What Quenvix tells the user when it cannot start the program: what failed, what to do
// next, and the system's own reason. No message ever holds the password.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cmdline/batch_command_line.h"
#include "common/system_error.h"
#include "quenvix/input_password.h"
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
std::u16string LogonStartFailureText(const StartContext& context, std::uint32_t systemCode,
                                     std::u16string_view systemText);

// A bare program name that none of the search folders holds.
std::u16string ProgramNotFoundText(std::u16string_view fileName, std::u16string_view systemText);

// A program name that names a stream of a file (a ':' past the drive letter).
std::u16string StreamProgramText(std::u16string_view program);

std::u16string CommandLineTooLongText(std::size_t length);

// A batch file's argument (or its path, `batchPath`) that cmd.exe cannot be given safely:
// named by its position, never by its text.
std::u16string BatchRefusalText(const BatchRefusal& refusal, std::u16string_view batchPath);

// The password prompt did not give a password.
std::u16string PromptFailureText(PromptOutcome outcome);

// /passwordstdin did not give a password.
std::u16string InputPasswordFailureText(InputPasswordOutcome outcome);

std::u16string WaitFailureText(std::u16string_view program, std::uint32_t systemCode, std::u16string_view systemText);

// The second Quenvix of /elevate was handed values it does not accept; `problem` says which.
std::u16string ElevationStageUsageText(std::u16string_view problem);

// The elevated start of `program` failed with `systemCode` (1223: declined at the prompt).
std::u16string ElevationFailureText(std::u16string_view program, std::uint32_t systemCode,
                                    std::u16string_view systemText);

// The logon start of Quenvix itself, for /elevate, failed with a code that says the account
// cannot reach `quenvix` where it lies; none for any other code.
std::optional<std::u16string> QuenvixNotReachableText(std::u16string_view account, std::u16string_view quenvix,
                                                      std::uint32_t systemCode, std::u16string_view systemText);

}  // namespace quenvix
