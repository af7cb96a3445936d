#pragma once
// The process's own command line as Windows hands it over: separating the program's path
// from the arguments, and the program's name from its path.
#include <string_view>

namespace quenvix {

// Everything after the program path and the spaces and tabs that follow it, as typed.
// The path is read by the rule Windows has for the first token: double quotes only group
// (they toggle, with no escapes), and a space or tab outside quotes ends it.
std::u16string_view ArgumentsAfterProgramPath(std::u16string_view commandLine) noexcept;

// The last component of a path, without its extension.
std::u16string_view FileNameWithoutExtension(std::u16string_view path) noexcept;

}  // namespace quenvix
