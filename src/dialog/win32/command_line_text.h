#pragma once
// Separating the program's own path from the rest of a process command line.
#include <string_view>

namespace quenvix {

// Everything after the program path and the spaces and tabs that follow it, as typed.
// The path is read by the rule Windows has for the first token: double quotes only group
// (they toggle, with no escapes), and a space or tab outside quotes ends it.
std::wstring_view ArgumentsAfterProgramPath(std::wstring_view commandLine) noexcept;

// The last component of a path, without its extension.
std::wstring_view FileNameWithoutExtension(std::wstring_view path) noexcept;

}  // namespace quenvix
