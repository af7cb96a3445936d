#pragma once
// The file and the parameters that the elevated start gets for a program and its
// arguments: the one place that decides how the arguments are written for whoever reads
// them.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cmdline/batch_command_line.h"
#include "common/secret_text.h"

namespace quenvix {

struct ElevatedLaunch {
    std::u16string file;    // what is started
    SecretText parameters;  // its command line after its own name
};

// `program` is a full path. A batch file is started as cmd.exe of `systemFolder` with the
// batch-file parameters (every argument quoted for cmd.exe), or refused when an argument
// cannot be passed that way; any other program is started itself, each argument written
// so that its argv gives it back exactly.
std::variant<ElevatedLaunch, BatchRefusal> ComposeElevatedLaunch(std::u16string_view program,
                                                                 std::u16string_view systemFolder,
                                                                 const std::vector<SecretText>& arguments);

// Why ComposeElevatedLaunch would refuse, or none.
std::optional<BatchRefusal> ElevatedLaunchRefusal(std::u16string_view program,
                                                  const std::vector<SecretText>& arguments);

}  // namespace quenvix
