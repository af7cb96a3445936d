#pragma once
// The program of a start, as a logon start or an elevated start is handed it: the file
// that is started and the command line it gets. The one place that decides how the
// arguments are written for whoever reads them.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cmdline/batch_command_line.h"
#include "common/secret_buffer.h"

namespace quenvix {

// The most characters CreateProcessWithLogonW takes in a command line, by its
// documentation; the terminating NUL not counted.
inline constexpr std::size_t kMaxLogonCommandLine = 1024;

// The program as given, then each argument, each quoted so that the program's argv gives
// back exactly that text.
SecretText ComposeProgramCommandLine(std::u16string_view program, const std::vector<SecretText>& arguments);

// How the start call takes the command line: whole, the program's own name first (the
// logon start), or only the parameters after that name (the elevated start).
enum class CommandLineForm { WithProgramName, ParametersOnly };

// What is started, and the command line (or the parameters) it gets.
struct ProgramCommand {
    std::u16string application;
    SecretText commandLine;
};

// The start of `resolved` (the program's full path; `program` as given, which heads a
// whole command line): a batch file runs through cmd.exe of `systemFolder` with every
// argument quoted for cmd.exe, or is refused when an argument cannot be passed that way;
// any other program is started itself, each argument written so that its argv gives it
// back exactly.
std::variant<ProgramCommand, BatchRefusal> ComposeProgramCommand(std::u16string_view program,
                                                                 std::u16string_view resolved,
                                                                 std::u16string_view systemFolder,
                                                                 const std::vector<SecretText>& arguments,
                                                                 CommandLineForm form);

// Why ComposeProgramCommand would refuse `resolved` with `arguments`, or none.
std::optional<BatchRefusal> ProgramCommandRefusal(std::u16string_view resolved,
                                                  const std::vector<SecretText>& arguments);

}  // namespace quenvix
