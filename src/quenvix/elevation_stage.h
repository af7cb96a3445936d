#pragma once
// The hand-over between the two Quenvix of an elevated start. The first, which logs on,
// starts the second as the user with this command line:
//   "<Quenvix.exe>" /elevation-stage /wait|/nowait "<program>" "<folder>" [argument...]
// every value written by the exact argv quoting and read back by the Windows rules, so
// the fields sit at fixed places and an argument can never become a field or a switch.
// No password is part of it. Both stages check the same rules: the second accepts nothing
// the first would not write.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/secret_buffer.h"

namespace quenvix {

inline constexpr std::u16string_view kElevationStageSwitch = u"/elevation-stage";

struct ElevationStage {
    std::u16string program;  // full path
    std::u16string folder;   // full path
    bool wait = false;
    std::vector<SecretText> arguments;
};

struct ElevationStageError {
    std::u16string problem;
};

// Why `program`, `folder` and `arguments` cannot be started elevated, or none: both full
// paths with a drive letter or a server and share, holding no character a path cannot; a
// program that Windows starts itself (.exe, .com) or through cmd.exe (.bat, .cmd), never a
// document that the shell would open with whatever program it is associated with; and
// arguments that can be handed to that program safely (the batch-file rule).
std::optional<std::u16string> ElevationProblem(std::u16string_view program, std::u16string_view folder,
                                               const std::vector<SecretText>& arguments);

// The second Quenvix's command line, `quenvix` (its own full path) first.
SecretText ComposeElevationStageCommandLine(std::u16string_view quenvix, const ElevationStage& stage);

// True when argv (the tool's name first) asks for the elevation stage.
bool IsElevationStage(const std::vector<SecretText>& arguments) noexcept;

// The stage read back from argv, checked as the first stage checks it.
std::variant<ElevationStage, ElevationStageError> ParseElevationStage(const std::vector<SecretText>& arguments);

}  // namespace quenvix
