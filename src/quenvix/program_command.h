#pragma once
// The program of a run-as start: the command line it gets.
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cmdline/batch_command_line.h"
#include "common/secret_text.h"

namespace quenvix {

// The most characters CreateProcessWithLogonW takes in a command line, by its
// documentation; the terminating NUL not counted.
inline constexpr std::size_t kMaxLogonCommandLine = 1024;

// The program as given, then each argument, each quoted so that the program's argv gives
// back exactly that text.
SecretText ComposeProgramCommandLine(std::u16string_view program, const std::vector<SecretText>& arguments);

// What the logon call is handed to start the program: the application's full path and the
// command line.
struct ProgramCommand {
    std::u16string application;
    SecretText commandLine;
};

// The start of `resolved` (the program's full path; `program` as given): a batch file runs
// through cmd.exe of `systemFolder` with every argument quoted for cmd.exe, or is refused
// when an argument cannot be passed that way; any other program gets the exact-argv line.
std::variant<ProgramCommand, BatchRefusal> ComposeProgramCommand(std::u16string_view program,
                                                                 std::u16string_view resolved,
                                                                 std::u16string_view systemFolder,
                                                                 const std::vector<SecretText>& arguments);

}  // namespace quenvix
