#pragma once
// The program's own command line, parsed: the credentials that pre-fill the dialog, the
// options handed on to Quenvix, and the program to run.
#include <string>

namespace quenvix {

struct LaunchRequest {
    // One member per credential field (credential_fields.h).
    std::u16string user;
    std::u16string password;
    std::u16string domain;
    std::u16string options;  // empty, or pieces each preceded by one space
    // The last token; empty when the command line holds none, or when a known switch took
    // it as its value (then it names no program).
    std::u16string program;
};

// Parses `commandLine` (everything after the program's own path) into `request`.
void ParseLaunchRequest(std::u16string commandLine, LaunchRequest& request);

}  // namespace quenvix
