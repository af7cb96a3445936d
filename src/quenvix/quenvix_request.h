#pragma once
// Quenvix's own command line, parsed: what to start as whom, a request for the help, or
// the one problem that makes the command line unusable.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "common/secret_buffer.h"

namespace quenvix {

struct QuenvixRequest {
    std::u16string user;                   // a plain name or a UPN (user@domain)
    std::optional<std::u16string> domain;  // none: a UPN, or a plain name left to the system
    std::optional<SecretText> password;    // none: not on the command line
    bool passwordFromInput = false;        // /passwordstdin: read it from standard input
    bool noProfile = false;
    bool networkOnly = false;
    bool currentEnvironment = false;
    bool wait = false;
    bool elevate = false;  // start the program through the consent prompt, as that user's administrator
    std::optional<std::u16string> workingFolder;
    std::u16string program;  // as given
    std::vector<SecretText> programArguments;
};

struct HelpRequest {};

struct UsageError {
    std::u16string problem;  // one Japanese sentence or two that name what is wrong
};

using QuenvixCommand = std::variant<QuenvixRequest, HelpRequest, UsageError>;

// Parses argv (Quenvix's own name first, as SplitWindowsArguments gives it). Switches
// before the program, in any letter case; /password takes the next argument whatever it
// looks like; /user, /domain and /dir take it unless it is one of the switch names or
// begins with the password switch, when they have no value. Everything after the
// program is its arguments. No problem text holds a value that could be the password.
QuenvixCommand ParseQuenvixArguments(const std::vector<SecretText>& arguments);

// The handle value that "/report N" among the switches names: the pipe the dialog reads
// Quenvix's outcome from. Read apart from the parse, so that a command line the parse
// rejects is reported there too. None when absent or not a handle's number.
std::optional<std::uint32_t> ReportPipeOf(const std::vector<SecretText>& arguments);

}  // namespace quenvix
