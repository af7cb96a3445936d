#pragma once
// Starting a batch file (.bat, .cmd) so that its arguments cannot become commands.
// Windows runs a batch file through cmd.exe, which reads the command line by rules of its
// own: a backslash escapes nothing, so the exact-argv quoting of other programs does not
// protect `&`, `|`, `<`, `>`, `^` or `%` there. The only safe form is to start cmd.exe
// ourselves, with switches that fix its behaviour, and to quote every argument for it.
#include <cstddef>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "common/secret_buffer.h"

namespace quenvix {

// The switches cmd.exe gets before the batch file: no AutoRun commands (/d), command
// extensions on (/e:ON; the `%` neutraliser below needs them), delayed `!` expansion off
// (/v:OFF, whatever the registry says).
inline constexpr std::u16string_view kBatchSwitches = u"/d /e:ON /v:OFF /c ";

// True when `path` names a batch file: its extension, after the trailing dots and spaces
// that Windows drops from a file name, is .bat or .cmd in any letter case.
bool IsBatchFile(std::u16string_view path) noexcept;

enum class BatchRefusalReason {
    LineEnd,        // CR, LF or Ctrl+Z: cmd.exe would end the command there
    Nul,            // cannot be part of a command line at all
    PathCharacter,  // the batch file's path holds `"`, `%` or `^`, or ends in `\`
};

// Which text cannot be passed, and why. Position 0 is the batch file's path; n is the n-th
// argument after it.
struct BatchRefusal {
    std::size_t position = 0;
    BatchRefusalReason reason = BatchRefusalReason::LineEnd;
};

using BatchCommand = std::variant<SecretText, BatchRefusal>;

// The first text of `batchPath` and `arguments` that cannot be passed, or none: what the
// two functions below refuse, found without composing anything.
std::optional<BatchRefusal> BatchFileRefusal(std::u16string_view batchPath, const std::vector<SecretText>& arguments);

// The parameters for cmd.exe that run `batchPath` (a full path) with `arguments`:
//   /d /e:ON /v:OFF /c ""<batchPath>" <argument> <argument> ..."
// cmd.exe /c drops the first and the last quote of a line that holds more than two.
// An argument made only of letters, digits and `#$*+-./:?@\_` (and not ending in `\`)
// stands as it is; any other is put in double quotes, where `&|<>()^,;=` and blanks are
// plain text, with each `"` written `""` and a run of backslashes before a quote or at the
// end doubled (so that a program the batch file starts with "%~1" or %* reads it exactly by
// the C runtime's rules; CommandLineToArgvW leaves the quotes at a doubled `"`, so a value
// with a quote before a blank, such as `" "`, reaches such a program split),
// and each `%` followed by `%cd:~,%`, an empty substring that cmd.exe expands to nothing
// and that keeps the `%` from pairing with another one. The result is what ShellExecuteExW
// takes as parameters; the refusal names the first text that cannot be passed.
BatchCommand BatchFileParameters(std::u16string_view batchPath, const std::vector<SecretText>& arguments);

// "cmd.exe " and the parameters above: the command line for CreateProcess-style calls,
// whose application is cmd.exe of the system folder.
BatchCommand BatchFileCommandLine(std::u16string_view batchPath, const std::vector<SecretText>& arguments);

}  // namespace quenvix
