#pragma once
// The program of a run-as start: where it is looked for, and the command line it gets.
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

// True when `program` names a folder (".\setup.exe", "C:\x\y.exe", "C:y.exe", a UNC
// path): it is then used as given, never searched for.
bool NamesFolder(std::u16string_view program) noexcept;

// `name` with ".exe" added when its last component has no extension.
std::u16string WithDefaultExtension(std::u16string_view name);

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
